#include "translate/ViewLayer.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

void ViewLayer::paint(QWidget *view) const
{
    QPainter painter(view);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = borderWidth / 2;
    const QRectF rect = QRectF(view->rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(borderWidth > 0 && borderColor.isValid() ? QPen(borderColor, borderWidth)
                                                            : QPen(Qt::NoPen));
    painter.setBrush(backgroundColor.isValid() ? QBrush(backgroundColor) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(rect, cornerRadius, cornerRadius);
}

QRegion ViewLayer::clipRegion(const QSize &size) const
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size), cornerRadius, cornerRadius);
    return QRegion(path.toFillPolygon().toPolygon());
}
