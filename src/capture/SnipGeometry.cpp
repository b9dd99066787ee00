#include "capture/SnipGeometry.h"

#include <cmath>

namespace SnipGeometry {

namespace {

QString number(double v)
{
    // Whole values as integers, others as the shortest text that reads back the same.
    return v == std::floor(v) && std::fabs(v) < 1e15 ? QString::number(qint64(v))
                                                     : QString::number(v, 'g', 17);
}

} // namespace

QPointF rounded(const QPointF &p)
{
    return {std::round(p.x()), std::round(p.y())};
}

QRectF integral(const QRectF &r)
{
    if (r.width() <= 0 || r.height() <= 0)
        return {};
    const double x1 = std::floor(r.x()), y1 = std::floor(r.y());
    const double x2 = std::ceil(r.x() + r.width()), y2 = std::ceil(r.y() + r.height());
    return {x1, y1, x2 - x1, y2 - y1};
}

bool contains(const QRectF &frame, const QPointF &p)
{
    return frame.width() > 0 && frame.height() > 0 && p.x() >= frame.x() &&
           p.x() < frame.x() + frame.width() && p.y() >= frame.y() &&
           p.y() < frame.y() + frame.height();
}

QPointF clamped(const QPointF &p, const QRectF &frame)
{
    return {std::clamp(p.x(), frame.x(), frame.x() + frame.width()),
            std::clamp(p.y(), frame.y(), frame.y() + frame.height())};
}

QRectF selectionRect(const QPointF &start, const QPointF &end, const QRectF &windowFrame)
{
    const double x = std::min(start.x(), end.x()), y = std::min(start.y(), end.y());
    const QRectF span(x, y, std::fabs(end.x() - start.x()) + 1, std::fabs(end.y() - start.y()) + 1);
    const QRectF clipped = span.intersected(windowFrame);
    if (clipped.isEmpty())
        return {};
    return integral(clipped.translated(-windowFrame.topLeft()));
}

bool yieldsImage(const QRectF &selection)
{
    return selection.width() >= kMinimumSelection && selection.height() >= kMinimumSelection;
}

QRectF pixelRectForCrop(const QRectF &windowRect, double scale, double imagePixelHeight)
{
    QRectF px(windowRect.x() * scale, windowRect.y() * scale, windowRect.width() * scale,
              windowRect.height() * scale);
    px.moveTop(imagePixelHeight - px.y() - px.height());
    return integral(px);
}

QRectF loupeFrame(const QPointF &p, double windowWidth)
{
    const double w = kLoupeSize.width(), h = kLoupeSize.height(), m = kLoupeGap;
    QPointF o(p.x() - w - m, p.y() - h - m);
    if (o.y() < m)
        o = QPointF(p.x() + m, p.y() + m);
    if (o.x() < m)
        o.setX(p.x() + m);
    if (o.x() > windowWidth - w - m)
        o.setX(p.x() - m - w);
    return integral(QRectF(o, kLoupeSize));
}

QRectF loupeSample(const QPointF &p, double scale)
{
    const double side = 2 * kSampleHalf;
    return {(p.x() - kSampleHalf) * scale, (p.y() - kSampleHalf) * scale, side * scale,
            side * scale};
}

QString coordinatesLabel(const QPointF &p, double windowHeight)
{
    return QString::asprintf("坐标: (%.0f, %.0f)", p.x(), windowHeight - p.y());
}

QString sizeLabel(bool selecting, const QRectF &selection)
{
    if (!selecting)
        return QStringLiteral("尺寸: (0, 0)");
    return QString::asprintf("尺寸: (%.0f, %.0f)", selection.width(), selection.height());
}

QRectF topLeftScreenRect(const QRectF &screenFrame, double referenceHeight)
{
    return {screenFrame.x(), referenceHeight - (screenFrame.y() + screenFrame.height()),
            screenFrame.width(), screenFrame.height()};
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()));
}

} // namespace SnipGeometry
