#pragma once

#include <functional>

class QWindow;

// Start-up work that must not hold up the first window: it runs from the event loop once that
// window has been exposed on screen (the first paint is allowed), in the order it was queued.
// Showing a window and flushing it to the display server spins the event loop, so work that was
// merely queued would otherwise run before the window is there. Main thread only.
namespace XVLaunchQueue {

// Runs `work` from the event loop: after the held window's first exposure while one is held,
// else at once from the next turn of the loop.
void afterWindowShown(std::function<void()> work);

// Holds queued work until `window` is exposed (or destroyed), a second at the longest. Does
// nothing when the window is already exposed.
void holdUntilExposed(QWindow *window);

// While one exists, queued work waits even when the window has been exposed: the launch sequence
// runs the event loop itself (putting the window on screen flushes the display connection), and
// work queued for after the window must not run in the middle of it. Holds may nest.
class LaunchHold
{
public:
    LaunchHold();
    ~LaunchHold();
    LaunchHold(const LaunchHold &) = delete;
    LaunchHold &operator=(const LaunchHold &) = delete;
};

} // namespace XVLaunchQueue
