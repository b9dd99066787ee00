#pragma once

#include <QWidget>

// A plain view whose y grows downwards from its top edge (as every Qt widget's does); kept so
// layouts written against it read the same.
class FlippedView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    bool isFlipped() const { return true; }
};
