#include "app/XVLaunchQueue.h"

#include "app/StartupTrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

int g_launchHolds = 0;
// Work whose window was shown while a launch hold existed, in order.
QList<std::function<void()>> &afterLaunch()
{
    static QList<std::function<void()>> pending;
    return pending;
}

void runSoon(std::function<void()> work)
{
    if (g_launchHolds > 0) {
        afterLaunch().append(std::move(work));
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

// A window may never be exposed while the launch goes on (the window manager keeps it on another
// workspace, or minimised): the queue does not wait for it longer than this.
constexpr int kLongestHoldMs = 1000;

// Watches the held window; releases the queue at its first exposure, when the window goes, or
// after kLongestHoldMs.
class ExposureGate final : public QObject
{
public:
    explicit ExposureGate(QWindow *window)
        : QObject(window)
    {
        window->installEventFilter(this);
        QTimer::singleShot(kLongestHoldMs, this, [this] {
            release();
            deleteLater();
        });
    }
    ~ExposureGate() override { release(); }

    void hold(std::function<void()> work) { m_pending.append(std::move(work)); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            StartupTrace::mark("window exposed");
            watched->removeEventFilter(this);
            release();
            deleteLater();
        }
        return false;
    }

private:
    void release();

    QList<std::function<void()>> m_pending;
};

QPointer<ExposureGate> &gate()
{
    static QPointer<ExposureGate> g;
    return g;
}

void ExposureGate::release()
{
    if (gate() == this)
        gate() = nullptr;
    const QList<std::function<void()>> pending = std::move(m_pending);
    m_pending.clear();
    for (const std::function<void()> &work : pending)
        runSoon(work);
}

} // namespace

void XVLaunchQueue::afterWindowShown(std::function<void()> work)
{
    if (ExposureGate *held = gate())
        held->hold(std::move(work));
    else
        runSoon(std::move(work));
}

void XVLaunchQueue::holdUntilExposed(QWindow *window)
{
    if (!window || window->isExposed() || gate())
        return;
    gate() = new ExposureGate(window);
}

XVLaunchQueue::LaunchHold::LaunchHold()
{
    ++g_launchHolds;
}

XVLaunchQueue::LaunchHold::~LaunchHold()
{
    if (--g_launchHolds > 0)
        return;
    const QList<std::function<void()>> pending = std::move(afterLaunch());
    afterLaunch().clear();
    for (const std::function<void()> &work : pending)
        runSoon(work);
}
