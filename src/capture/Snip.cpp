#include "capture/Snip.h"

#include "capture/SnipDesktop.h"
#include "capture/SnipGeometry.h"
#include "capture/SnipViewController.h"
#include "capture/SnipWindow.h"
#include "capture/SnipWindowController.h"
#include "foundation/MMEventMonitor.h"
#include "platform/Platform.h"
#include "platform/ScreenGeometry.h"
#include "platform/windowmanager/WindowManager.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

Snip *Snip::shared()
{
    static Snip *instance = new Snip;
    return instance;
}

Snip::~Snip() = default;

void Snip::startWithCompletion(Completion completion)
{
    if (m_isSnapshotting) {
        if (completion)
            m_completion = std::move(completion);
        return;
    }
    m_isSnapshotting = true;
    m_completion = std::move(completion);

    closeWindows();
    for (const SnipScreen &screen : SnipDesktop::shared()->screens()) {
        auto controller = std::make_shared<SnipWindowController>();
        controller->setStartBlock(
            [](SnipWindowController *) { qInfo().noquote() << QStringLiteral("截图开始"); });
        controller->setEndBlock([this](SnipWindowController *, const QImage &image) {
            qInfo().noquote() << QStringLiteral("截图结束：%1")
                                     .arg(image.isNull() ? QStringLiteral("失败")
                                                         : QStringLiteral("成功"));
            stopWithImage(image);
        });
        controller->captureWithScreen(screen);
        m_controllerList.append(controller.get());
        m_windowControllers.push_back(std::move(controller));
    }

    m_mouseMoveMonitor =
        MMEventMonitor::bothMonitorWithEvent(MonitoredEvent::maskBit(MonitoredEvent::MouseMoved),
                                             [this](const MonitoredEvent &) { mouseMoved(); });
    m_mouseMoveMonitor->start();
    m_rightMouseDownMonitor = MMEventMonitor::bothMonitorWithEvent(
        MonitoredEvent::maskBit(MonitoredEvent::RightMouseDown),
        [this](const MonitoredEvent &) { stop(); });
    m_rightMouseDownMonitor->start();

    observeScreens();
    mouseMoved();
}

void Snip::observeScreens()
{
    delete m_observations;
    m_observations = new QObject(this);
    stopObservingWorkspaces();
    m_workspaceSource = Platform::get<WindowManager>();
    m_workspaceObserver = m_workspaceSource->addWorkspaceObserver(
        [this] { screenChanged(QStringLiteral("workspace switched")); });
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    auto changed = [this](const QString &what) { return [this, what] { screenChanged(what); }; };
    connect(app, &QGuiApplication::screenAdded, m_observations, changed("screen added"));
    connect(app, &QGuiApplication::screenRemoved, m_observations, changed("screen removed"));
    connect(app, &QGuiApplication::primaryScreenChanged, m_observations,
            changed("primary screen changed"));
    for (QScreen *screen : QGuiApplication::screens()) {
        connect(screen, &QScreen::geometryChanged, m_observations,
                changed("screen geometry changed: " + screen->name()));
    }
}

void Snip::stop()
{
    if (m_isSnapshotting)
        stopWithImage(QImage());
}

void Snip::stopWithImage(const QImage &image)
{
    m_isSnapshotting = false;
    if (m_mouseMoveMonitor)
        m_mouseMoveMonitor->stop();
    if (m_rightMouseDownMonitor)
        m_rightMouseDownMonitor->stop();
    m_mouseMoveMonitor.reset();
    m_rightMouseDownMonitor.reset();
    delete m_observations;
    m_observations = nullptr;
    stopObservingWorkspaces();
    closeWindows();
    m_current = nullptr;

    // Taken out first: a completion that starts a new capture keeps that capture's completion,
    // and one that throws is never called a second time.
    Completion completion = std::move(m_completion);
    m_completion = nullptr;
    if (completion)
        completion(image);
}

void Snip::stopObservingWorkspaces()
{
    if (m_workspaceSource)
        m_workspaceSource->removeWorkspaceObserver(m_workspaceObserver);
    m_workspaceSource = nullptr;
    m_workspaceObserver = 0;
}

void Snip::closeWindows()
{
    // The windows go once control is back in the event loop: this may run inside one of their
    // own event handlers.
    for (const auto &controller : m_windowControllers)
        controller->close();
    m_windowControllers.clear();
    m_controllerList.clear();
}

void Snip::screenChanged(const QString &what)
{
    qInfo().noquote() << QStringLiteral("屏幕改变 %1").arg(what);
    stop();
}

void Snip::makeCurrent(SnipWindowController *controller)
{
    m_current = controller;
    if (SnipWindow *window = controller->window()) {
        window->raise();
        window->activateWindow();
    }
    controller->snipViewController()->showAndUpdateFocusView();
}

void Snip::mouseMoved()
{
    const QPointF pointer = SnipDesktop::shared()->pointerLocation();
    auto frameOf = [](SnipWindowController *c) {
        return c->window() ? ScreenGeometry::rectToBottomLeft(QRectF(c->window()->geometry()))
                           : QRectF();
    };
    auto controllerUnderPointer = [&]() -> SnipWindowController * {
        for (SnipWindowController *c : std::as_const(m_controllerList)) {
            if (SnipGeometry::contains(frameOf(c), pointer))
                return c;
        }
        return nullptr;
    };

    if (!m_current) {
        if (SnipWindowController *found = controllerUnderPointer())
            makeCurrent(found);
        return;
    }

    SnipViewController *current = m_current->snipViewController();
    if (SnipGeometry::contains(frameOf(m_current), pointer) || current->isStart()) {
        current->showAndUpdateFocusView();
    } else if (SnipWindowController *found = controllerUnderPointer()) {
        current->hiddenFocusView();
        makeCurrent(found);
    } else {
        current->showAndUpdateFocusView();
    }

    SnipWindow *window = m_current->window();
    if (window && !window->isActiveWindow()) {
        qInfo().noquote() << QStringLiteral("设置 main window");
        window->raise();
        window->activateWindow();
    }
}
