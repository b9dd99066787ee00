#include "foundation/ui/XVTextFiledCenter.h"

#include <QEvent>
#include <QFontMetricsF>
#include <cfloat>
#include <cmath>

XVTextFiledCenter::XVTextFiledCenter(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
}

void XVTextFiledCenter::setCenteringRect(const QRectF &rect)
{
    m_rect = rect;
    m_hasRect = true;
    applyCentering();
}

void XVTextFiledCenter::setText(const QString &text)
{
    QLabel::setText(text);
    applyCentering();
}

double XVTextFiledCenter::fittedTextHeight(double width) const
{
    const QFontMetricsF metrics(font());
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, width, FLT_MAX), Qt::TextWordWrap | alignment(), text());
    const QMargins m = contentsMargins();
    return bounds.height() + m.top() + m.bottom() + 2 * margin();
}

namespace {
// d = floor((height - ceil(t)) / 2): the ceiling in single precision, the floor in double.
double centringOffset(double rectHeight, double textHeight)
{
    return std::floor((rectHeight - double(std::ceil(float(textHeight)))) / 2.0);
}
} // namespace

QRectF XVTextFiledCenter::adjustedFrameToVerticallyCenterText(const QRectF &rect) const
{
    const double t = fittedTextHeight(rect.width());
    const QRect current = geometry();
    return QRectF(current.x(), current.y() + centringOffset(rect.height(), t), rect.width(), t);
}

void XVTextFiledCenter::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyCentering();
}

void XVTextFiledCenter::applyCentering()
{
    if (!m_hasRect)
        return;
    // Placed from the rectangle itself, so applying it again never moves the label further.
    const double t = fittedTextHeight(m_rect.width());
    const double top = m_rect.y() + centringOffset(m_rect.height(), t);
    setGeometry(QRect(qRound(m_rect.x()), qRound(top), qRound(m_rect.width()), int(std::ceil(t))));
}
