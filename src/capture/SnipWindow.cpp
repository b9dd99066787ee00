#include "capture/SnipWindow.h"

#include "capture/Snip.h"

#include <QKeyEvent>

// Not managed by the window manager (override-redirect on X11): it stays where it is put, over the
// whole screen with its docks and panels, on every workspace and above full-screen windows, and no
// task bar or pager lists it. Such a window takes the keyboard straight from the server when it
// is activated, so Escape still reaches it.
SnipWindow::SnipWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::NoDropShadowWindowHint | Qt::BypassWindowManagerHint)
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
