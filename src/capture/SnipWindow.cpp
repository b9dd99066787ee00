#include "capture/SnipWindow.h"

#include "capture/Snip.h"

#include <QKeyEvent>

SnipWindow::SnipWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::NoDropShadowWindowHint)
{
    setMouseTracking(true);
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void SnipWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Snip::shared()->stop();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
