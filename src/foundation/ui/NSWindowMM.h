#pragma once

#include "foundation/ui/MMFrameAccessors.h"

#include <QPointer>
#include <QWidget>

// Frame accessors of a top-level window in bottom-left global coordinates (origin at the bottom
// left of the primary screen, y up; see ScreenGeometry). A window is never flipped. Every setter
// applies the new geometry and repaints a visible window at once.
class MMWindowFrame : public MMFrameAccessors<MMWindowFrame>
{
public:
    explicit MMWindowFrame(QWidget *window)
        : m_window(window)
    {}
    QRectF frame() const;
    void setFrame(const QRectF &frame);
    bool isFlipped() const { return false; }
    QPointF centerPoint() const { return centerOf(); }
    void setCenterPoint(const QPointF &p) { setCenterOf(p); }

private:
    QPointer<QWidget> m_window;
};

inline MMWindowFrame mm_window(QWidget *window)
{
    return MMWindowFrame(window);
}
