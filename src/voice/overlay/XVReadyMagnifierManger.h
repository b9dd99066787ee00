#pragma once

#include <QPointF>
#include <QPointer>
#include <QString>

class QWidget;
class XVTextFiledCenter;

// A small grey tip window with one line of text, centred on a point (bottom-left global
// coordinates, ScreenGeometry). Nothing in the application shows it. Main thread only.
class XVReadyMagnifierManger
{
public:
    static XVReadyMagnifierManger *sharedInstance();

    XVReadyMagnifierManger();
    ~XVReadyMagnifierManger();
    XVReadyMagnifierManger(const XVReadyMagnifierManger &) = delete;
    XVReadyMagnifierManger &operator=(const XVReadyMagnifierManger &) = delete;

    // The same instance with its parameters back at their defaults, as a copy of it is.
    XVReadyMagnifierManger *copy();
    // Width 200, height 36.
    void initParameter();

    float magnifierWidth() const { return m_magnifierWidth; }
    void setMagnifierWidth(float width) { m_magnifierWidth = width; }
    float magnifierHeight() const { return m_magnifierHeight; }
    void setMagnifierHeight(float height) { m_magnifierHeight = height; }

    // Created on first access, at the size of that moment.
    QWidget *speechWindow();
    XVTextFiledCenter *tipTextView();

    void magnifier_touchesPoint(const QPointF &point, const QString &text);
    void magnifier_touchesEnded();

private:
    float m_magnifierWidth = 200;
    float m_magnifierHeight = 36;
    QPointer<QWidget> m_speechWindow;
    XVTextFiledCenter *m_tipTextView = nullptr;
};
