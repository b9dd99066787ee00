#pragma once

#include "capture/SnipDesktop.h"

#include <QImage>
#include <QPointer>
#include <functional>
#include <memory>

class SnipViewController;
#include "capture/SnipWindow.h"

// One capture window: takes its screen's still image, then covers the screen with a SnipWindow
// holding a SnipViewController, and passes the selection's start and end up. Made with
// std::make_shared: the selection's end callback keeps its controller alive while it runs, so a
// session may drop its controllers from inside that callback.
class SnipWindowController : public std::enable_shared_from_this<SnipWindowController>
{
public:
    using StartBlock = std::function<void(SnipWindowController *)>;
    using EndBlock = std::function<void(SnipWindowController *, const QImage &)>;

    SnipWindowController() = default;
    ~SnipWindowController();
    SnipWindowController(const SnipWindowController &) = delete;
    SnipWindowController &operator=(const SnipWindowController &) = delete;

    void setStartBlock(StartBlock block) { m_startBlock = std::move(block); }
    void setEndBlock(EndBlock block) { m_endBlock = std::move(block); }

    void captureWithScreen(const SnipScreen &screen);
    static QImage screenshot(const SnipScreen &screen);

    SnipWindow *window() const { return m_window; }
    SnipViewController *snipViewController() const;
    // Closes the window; it is deleted once control is back in the event loop, so closing from
    // one of its own event handlers is safe.
    void close();

private:
    StartBlock m_startBlock;
    EndBlock m_endBlock;
    QPointer<SnipWindow> m_window;
};
