#include "translate/PanelPlacement.h"

namespace {
constexpr double kMargin = 10;
}

bool MMPointInRectInclusive(const QPointF &p, const QRectF &r)
{
    // Written as plain comparisons so that a NaN anywhere makes one of them false.
    return p.x() >= r.x() && p.y() >= r.y() && p.x() <= r.x() + r.width() &&
           p.y() <= r.y() + r.height();
}

bool MMPointInRectHalfOpen(const QPointF &p, const QRectF &r)
{
    return p.x() >= r.x() && p.y() >= r.y() && p.x() < r.x() + r.width() &&
           p.y() < r.y() + r.height();
}

std::optional<ScreenFrames> screenForPoint(const QPointF &point, const QList<ScreenFrames> &screens)
{
    for (const ScreenFrames &screen : screens) {
        if (MMPointInRectHalfOpen(point, screen.frame))
            return screen;
    }
    for (const ScreenFrames &screen : screens) {
        if (MMPointInRectInclusive(point, screen.frame))
            return screen;
    }
    return std::nullopt;
}

std::optional<QPointF> panelTopLeftAtMouseLocation(const QPointF &mouse, const QSizeF &panelSize,
                                                   const QList<ScreenFrames> &screens)
{
    const std::optional<ScreenFrames> screen = screenForPoint(mouse, screens);
    if (!screen)
        return std::nullopt;
    const double w = panelSize.width(), h = panelSize.height();
    const QRectF v = screen->visibleFrame;
    double x = mouse.x(), y = mouse.y();
    if (v.x() + kMargin > x)
        x = v.x() + kMargin;
    if (v.y() + h + kMargin > y)
        y = v.y() + h + kMargin;
    if (x > v.x() + v.width() - w - kMargin)
        x = v.x() + v.width() - w - kMargin;
    if (y > v.y() + v.height() - kMargin)
        y = v.y() + v.height() - kMargin;
    return QPointF(x, y);
}

QRectF panelFrameKeptOnScreen(const QRectF &frame, const QRectF &v)
{
    QRectF kept = frame;
    if (v.y() + kMargin > kept.y())
        kept.moveTop(v.y() + kMargin); // QRectF's "top" is its origin y here, the bottom edge
    if (kept.x() > v.x() + v.width() - kept.width() - kMargin)
        kept.moveLeft(v.x() + v.width() - kept.width() - kMargin);
    return kept;
}
