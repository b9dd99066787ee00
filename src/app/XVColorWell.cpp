#include "app/XVColorWell.h"

#include <QPainter>

XVColorWell::XVColorWell(QWidget *parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void XVColorWell::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void XVColorWell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(m_color);
    p.drawRoundedRect(r, 4, 4);
}
