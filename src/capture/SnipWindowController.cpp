#include "capture/SnipWindowController.h"

#include "capture/SnipViewController.h"
#include "capture/SnipWindow.h"
#include "platform/ScreenGeometry.h"

#include <QVBoxLayout>

SnipWindowController::~SnipWindowController()
{
    close();
}

QImage SnipWindowController::screenshot(const SnipScreen &screen)
{
    return SnipDesktop::shared()->screenshot(screen);
}

void SnipWindowController::captureWithScreen(const SnipScreen &screen)
{
    // Taken before this screen's window exists, so the image never shows it.
    const QImage image = screenshot(screen);

    close();
    m_window = new SnipWindow;
    if (screen.screen)
        m_window->setScreen(screen.screen);

    auto *content = new SnipViewController(m_window);
    content->setScreen(screen);
    content->setWindow(m_window);
    content->setImage(image);
    content->setStartBlock([weak = weak_from_this()] {
        if (auto self = weak.lock(); self && self->m_startBlock)
            self->m_startBlock(self.get());
    });
    content->setEndBlock([self = shared_from_this()](const QImage &cropped) {
        if (!self->m_endBlock)
            return;
        EndBlock block = self->m_endBlock; // the session may clear it while it runs
        block(self.get(), cropped);
    });
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);

    m_window->setGeometry(ScreenGeometry::rectFromBottomLeft(screen.frame).toRect());
    m_window->show();
}

SnipViewController *SnipWindowController::snipViewController() const
{
    return m_window
               ? m_window->findChild<SnipViewController *>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
}

void SnipWindowController::close()
{
    if (!m_window)
        return;
    SnipWindow *window = m_window;
    m_window = nullptr;
    window->hide();
    window->deleteLater();
}
