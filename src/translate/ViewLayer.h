#pragma once

#include <QColor>
#include <QRegion>

class QWidget;

// What the panel's boxes draw behind their content: a background, a border and round corners.
// A view keeps one and paints it first in its paintEvent.
struct ViewLayer
{
    QColor backgroundColor; // invalid: none
    QColor borderColor;
    qreal borderWidth = 0;
    qreal cornerRadius = 0;

    void paint(QWidget *view) const;
    // The rounded outline of a view of that size, for clipping its children to the corners.
    QRegion clipRegion(const QSize &size) const;
};
