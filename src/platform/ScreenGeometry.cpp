#include "platform/ScreenGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

QRectF ScreenGeometry::primaryScreenRect()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? QRectF(screen->geometry()) : QRectF();
}

QPointF ScreenGeometry::pointToBottomLeft(const QPointF &p)
{
    const QRectF primary = primaryScreenRect();
    return {p.x() - primary.x(), primary.y() + primary.height() - p.y()};
}

QPointF ScreenGeometry::pointFromBottomLeft(const QPointF &p)
{
    const QRectF primary = primaryScreenRect();
    return {p.x() + primary.x(), primary.y() + primary.height() - p.y()};
}

QPointF ScreenGeometry::pixelToBottomLeft(const QPointF &p)
{
    return pointToBottomLeft(QPointF(std::floor(p.x()), std::floor(p.y()) + 1));
}

QRectF ScreenGeometry::rectToBottomLeft(const QRectF &r)
{
    // The bottom edge of a top-left rectangle is its bottom-left origin.
    return QRectF(pointToBottomLeft(QPointF(r.x(), r.y() + r.height())), r.size());
}

QRectF ScreenGeometry::rectFromBottomLeft(const QRectF &r)
{
    // The top edge (y + h in bottom-left terms) becomes the top-left origin.
    return QRectF(pointFromBottomLeft(QPointF(r.x(), r.y() + r.height())), r.size());
}
