#pragma once

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <functional>

#include "capture/SnipDesktop.h"

class SnipFocusView;

// The content of one capture window: the screen's still image, the selection the user drags on it
// with the left button, and the loupe. On release it crops the selection out of the still image
// at the screen's pixel resolution and hands it (or a null image) to `endBlock`.
//
// Geometry is worked out bottom-left (see SnipGeometry): `startPoint` and `endPoint` in global
// points, `targetRect` in window points.
class SnipViewController : public QWidget
{
    Q_OBJECT
public:
    using StartBlock = std::function<void()>;
    using EndBlock = std::function<void(const QImage &)>;

    // The screen, window and image must be set before the view is shown.
    explicit SnipViewController(QWidget *parent = nullptr);

    const SnipScreen &screen() const { return m_screen; }
    void setScreen(const SnipScreen &screen) { m_screen = screen; }
    QWidget *window() const { return m_window; }
    void setWindow(QWidget *window) { m_window = window; }
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);
    void setStartBlock(StartBlock block) { m_startBlock = std::move(block); }
    void setEndBlock(EndBlock block) { m_endBlock = std::move(block); }

    bool isStart() const { return m_isStart; }
    QPointF startPoint() const { return m_startPoint; }
    QPointF endPoint() const { return m_endPoint; }
    QRectF targetRect() const { return m_targetRect; }
    QWidget *imageView() const { return m_imageView; }
    QWidget *rectView() const { return m_rectView; }
    SnipFocusView *focusView() const { return m_focusView; }

    void updateRectFrame();
    void updateFocusFrame();
    void showAndUpdateFocusView();
    void hiddenFocusView();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void viewDidLoad();
    QRectF windowFrame() const;
    // A rectangle in window points (bottom-left) as a child geometry (top-left).
    QRect childGeometry(const QRectF &windowRect) const;
    QImage crop() const;
    QImage loupeImage(const QPointF &p, const QRectF &frame) const;
    QString windowText() const;

    SnipScreen m_screen;
    QPointer<QWidget> m_window;
    QImage m_image;
    StartBlock m_startBlock;
    EndBlock m_endBlock;
    bool m_isStart = false;
    QWidget *m_imageView = nullptr;
    QWidget *m_rectView = nullptr;
    SnipFocusView *m_focusView = nullptr;
    QPointF m_startPoint;
    QPointF m_endPoint;
    QRectF m_targetRect;
};
