#include "capture/Snip.h"
#include "capture/SnipViewController.h"
#include "capture/SnipWindow.h"
#include "capture/SnipWindowController.h"
#include "platform/Platform.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/windowmanager/WindowManager.h"
#include "support/FakeGlobalEventMonitor.h"
#include "support/LogRecorder.h"
#include "support/PrivateDesktop.h"
#include "support/TestEnvironment.h"
#include "support/XTestDesktop.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <X11/keysym.h>

namespace {

// A window of one colour where it is put: nothing manages it, so nothing moves it.
std::unique_ptr<QWidget> colouredWindow(QScreen *screen, const QRect &geometry, QColor color)
{
    auto w =
        std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    w->setScreen(screen);
    w->setAutoFillBackground(true);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, color);
    w->setPalette(palette);
    w->setGeometry(geometry);
    w->show();
    return w;
}

// Waits until the screen shows the colour at a point of the window's (Qt's global points).
bool screenShows(QScreen *screen, QPoint global, QColor color)
{
    const QPoint pixel = (global - screen->geometry().topLeft()) * screen->devicePixelRatio();
    return QTest::qWaitFor(
        [&] { return screen->grabWindow(0).toImage().pixelColor(pixel) == color; }, 10000);
}

} // namespace

// Runs the real capture on X screens of its own, under a real window manager (openbox): the test
// starts an Xvfb for each configuration and runs itself in a child process on it.
class tst_e2e_capture : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void cropsEachScreenAtItsPixelResolution();
    void dragKeepsThePressedAndReleasedPixels();
    void captureWindowsAreLeftAloneByTheWindowManager();
    void escapeAndWorkspaceSwitchEndTheCapture_data();
    void escapeAndWorkspaceSwitchEndTheCapture();

private:
    SnipViewController *viewOn(QScreen *screen) const
    {
        for (SnipWindowController *c : Snip::shared()->windowControllers()) {
            if (c->snipViewController()->screen().screen == screen)
                return c->snipViewController();
        }
        return nullptr;
    }
    // Starts a capture and waits until every capture window is on screen.
    bool startCapture()
    {
        m_results.clear();
        Snip::shared()->startWithCompletion([this](const QImage &image) { m_results << image; });
        for (SnipWindowController *c : Snip::shared()->windowControllers()) {
            if (!QTest::qWaitForWindowExposed(c->window(), 10000))
                return false;
        }
        return true;
    }

    std::unique_ptr<TestEnvironment> m_env;
    QList<QImage> m_results;
};

void tst_e2e_capture::init()
{
    m_env = std::make_unique<TestEnvironment>();
    Platform::install<GlobalEventMonitor>(std::make_unique<FakeGlobalEventMonitor>());
    Platform::install<WindowManager>(createLinuxWindowManager());
}

void tst_e2e_capture::cleanup()
{
    Snip::shared()->stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_env.reset();
}

void tst_e2e_capture::cropsEachScreenAtItsPixelResolution()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), qEnvironmentVariableIntValue("LUMORA_DESKTOP_SCREENS"));
    const QList<QColor> colors{QColor(200, 30, 160), QColor(20, 190, 200), QColor(240, 200, 0)};

    // A window of a known colour on every screen, 40 x 30 points from the screen's corner.
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect geometry(screens.at(i)->geometry().topLeft() + QPoint(40, 30), QSize(120, 80));
        windows.push_back(colouredWindow(screens.at(i), geometry, colors.at(i)));
        QVERIFY(screenShows(screens.at(i), geometry.center(), colors.at(i)));
    }

    for (int i = 0; i < screens.size(); ++i) {
        QScreen *screen = screens.at(i);
        QVERIFY(startCapture());
        SnipViewController *view = viewOn(screen);
        QVERIFY(view);

        // Drag from 10,10 to 60,40 inside the coloured window: 51 x 31 points.
        const QPoint from = windows.at(i)->geometry().topLeft() + QPoint(10, 10);
        const QPoint to = from + QPoint(50, 30);
        QTest::mousePress(view, Qt::LeftButton, {}, view->mapFromGlobal(from));
        QTest::mouseMove(view, view->mapFromGlobal(to));
        QTest::mouseRelease(view, Qt::LeftButton, {}, view->mapFromGlobal(to));

        QCOMPARE(m_results.size(), 1);
        const QImage image = m_results.first();
        const double dpr = screen->devicePixelRatio();
        QCOMPARE(image.size(), QSize(qRound(51 * dpr), qRound(31 * dpr)));
        for (QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1),
                         QPoint(image.width() / 2, image.height() / 2)}) {
            QCOMPARE(image.pixelColor(p), colors.at(i));
        }
    }
}

// A drag with the real pointer over a 101 x 51 window from its top-left point to its bottom-right
// point gives exactly that window: the pixels pressed and released on are inside the selection.
void tst_e2e_capture::dragKeepsThePressedAndReleasedPixels()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const int scale = qRound(screen->devicePixelRatio());
    const QColor background(40, 40, 40), color(230, 120, 20);
    auto behind = colouredWindow(screen, QRect(480, 280, 161, 111), background);
    auto target = colouredWindow(screen, QRect(510, 310, 101, 51), color);
    QVERIFY(screenShows(screen, QPoint(490, 290), background));
    QVERIFY(screenShows(screen, QPoint(560, 335), color));

    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    // Device pixels; Qt rounds one between two points of a doubled screen to the nearer point.
    const QPoint pressed(510 * scale, 310 * scale);
    const QPoint released(610 * scale, 360 * scale);
    desktop.movePointer(0, pressed);
    QVERIFY(startCapture());
    desktop.button(1, true);
    desktop.movePointer(0, released - QPoint(20, 10));
    desktop.movePointer(0, released);
    desktop.button(1, false);
    QTRY_COMPARE_WITH_TIMEOUT(m_results.size(), 1, 10000);

    const QImage image = m_results.first();
    QCOMPARE(image.size(), QSize(101, 51) * scale);
    for (int x : {0, image.width() / 2, image.width() - 1}) {
        QCOMPARE(image.pixelColor(x, 0), color);                  // the pressed row
        QCOMPARE(image.pixelColor(x, image.height() - 1), color); // the released row
    }
    for (int y : {0, image.height() - 1}) {
        QCOMPARE(image.pixelColor(0, y), color);
        QCOMPARE(image.pixelColor(image.width() - 1, y), color);
    }
}

// Override-redirect: no task-bar entry, no frame, exactly over the screen, above a dock.
void tst_e2e_capture::captureWindowsAreLeftAloneByTheWindowManager()
{
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    const quint64 dock = desktop.createWindow(QRect(0, 0, pixels.width(), 40), true);
    QTRY_VERIFY_WITH_TIMEOUT(desktop.clientList().contains(dock), 10000);

    QVERIFY(startCapture());
    const QList<quint64> clients = desktop.clientList();
    for (SnipWindowController *c : Snip::shared()->windowControllers()) {
        const quint64 id = c->window()->winId();
        QVERIFY(!clients.contains(id));
        QCOMPARE(desktop.topLevelOf(id), id);
        QCOMPARE(c->window()->geometry(), c->snipViewController()->screen().screen->geometry());
    }
    const quint64 capture = viewOn(screen)->window()->winId();
    const QList<quint64> stacking = desktop.stackingOrder();
    QVERIFY(stacking.indexOf(capture) > stacking.indexOf(desktop.topLevelOf(dock)));
    desktop.destroyWindow(dock);
}

void tst_e2e_capture::escapeAndWorkspaceSwitchEndTheCapture_data()
{
    QTest::addColumn<bool>("switchWorkspace");
    QTest::newRow("escape") << false;
    QTest::newRow("workspace switch") << true;
}

void tst_e2e_capture::escapeAndWorkspaceSwitchEndTheCapture()
{
    QFETCH(bool, switchWorkspace);
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    LogRecorder log;
    desktop.movePointer(0, QPoint(100, 100));
    QTRY_COMPARE(QCursor::pos(),
                 QPoint(100, 100) / QGuiApplication::primaryScreen()->devicePixelRatio());
    QVERIFY(startCapture());
    QWidget *window = viewOn(QGuiApplication::primaryScreen())->window();
    QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), 10000);

    if (switchWorkspace) {
        const qint64 workspace = desktop.currentWorkspace();
        QVERIFY(workspace >= 0);
        desktop.switchToWorkspace(workspace == 0 ? 1 : 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_results.size(), 1, 10000);
        QVERIFY(log.messages().contains(QStringLiteral("屏幕改变 workspace switched")));
        desktop.switchToWorkspace(int(workspace));
    } else {
        desktop.key(XK_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(m_results.size(), 1, 10000);
    }
    QVERIFY(m_results.first().isNull());
    QVERIFY(!Snip::shared()->isSnapshotting());
}

int main(int argc, char **argv)
{
    // Two X screens give Qt two screens; the second run doubles every point.
    const QList<PrivateDesktopRun> runs{
        {{"800x600x24", "640x480x24"}, "1"},
        {{"1600x1200x24"}, "2"},
    };
    return runOnPrivateDesktops(argc, argv, runs, [](int childArgc, char **childArgv) {
        QApplication app(childArgc, childArgv);
        tst_e2e_capture test;
        return QTest::qExec(&test, childArgc, childArgv);
    });
}

#include "tst_e2e_capture.moc"
