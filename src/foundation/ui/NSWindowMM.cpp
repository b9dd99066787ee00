#include "foundation/ui/NSWindowMM.h"

#include "platform/ScreenGeometry.h"

QRectF MMWindowFrame::frame() const
{
    if (!m_window)
        return {};
    return ScreenGeometry::rectToBottomLeft(QRectF(m_window->geometry()));
}

void MMWindowFrame::setFrame(const QRectF &frame)
{
    if (!m_window)
        return;
    const QRectF r = ScreenGeometry::rectFromBottomLeft(frame);
    m_window->setGeometry(
        QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height())));
    if (m_window->isVisible())
        m_window->repaint();
}
