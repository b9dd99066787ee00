#pragma once

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <functional>

class QLabel;
class QWidget;

// The pointer magnifier: a round window of `magnifierWidth` points centred on a point, showing the
// screen around that point enlarged `magnification` times. Nothing in the application shows it.
//
// Points are in bottom-left global coordinates (ScreenGeometry). Main thread only.
class ASMagnifierManger
{
public:
    // An image of the whole desktop (device pixels, with its device pixel ratio set).
    using ScreenGrabber = std::function<QImage()>;

    static ASMagnifierManger *sharedInstance();

    // Tests pass a grabber that returns a known image; none grabs the screens.
    explicit ASMagnifierManger(ScreenGrabber grabber = {});
    ~ASMagnifierManger();
    ASMagnifierManger(const ASMagnifierManger &) = delete;
    ASMagnifierManger &operator=(const ASMagnifierManger &) = delete;

    // The same instance with its parameters back at their defaults, as a copy of it is.
    ASMagnifierManger *copy();
    // Width 80, style 0, magnification 1.5.
    void initParameter();

    float magnifierWidth() const { return m_magnifierWidth; }
    // The crop view follows; the window keeps the size it was made with.
    void setMagnifierWidth(float width);
    float magnification() const { return m_magnification; }
    // Only values above 1.0 are taken.
    void setMagnification(float magnification);
    int magStyle() const { return m_magStyle; }
    void setMagStyle(int style) { m_magStyle = style; }

    // Created on first access.
    QWidget *speechWindow();
    QLabel *cutImageView();
    QImage cutScreenImage() const { return m_cutScreenImage; }

    // The screen around `point`, enlarged to the size of `rect`.
    QImage snapshot(const QPointF &point, const QRectF &rect);
    void magnifier_touchesPoint(const QPointF &point);
    void magnifier_touchesEnded();

private:
    void applyCropViewShape();

    ScreenGrabber m_grabber;
    float m_magnifierWidth = 80;
    float m_magnification = 1.5f;
    int m_magStyle = 0;
    QPointer<QWidget> m_speechWindow;
    QLabel *m_cutImageView = nullptr;
    QImage m_cutScreenImage;
};
