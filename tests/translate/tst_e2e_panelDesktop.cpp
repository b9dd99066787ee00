// The translation panel on a real X11 desktop: two X screens of the test's own under a real
// window manager (openbox). The panel opens on the X screen that holds the pointer, the pointer
// is watched on every X screen, a click outside the panel closes it on either, and the
// application that had the keyboard before the panel gets it back.
#include "platform/Platform.h"
#include "platform/ScreenGeometry.h"
#include "platform/events/GlobalEventMonitor.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/windowmanager/WindowManager.h"
#include "support/PrivateDesktop.h"
#include "support/TranslatePanelRig.h"
#include "support/XTestDesktop.h"
#include "translate/TranslateWindow.h"
#include "translate/TranslateWindowController.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTest>

class tst_e2e_panelDesktop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void panelOpensOnThePointersScreen_data();
    void panelOpensOnThePointersScreen();
    void dragsAreSeenOnEveryXScreen_data();
    void dragsAreSeenOnEveryXScreen();
    void outsideClickClosesThePanel_data();
    void outsideClickClosesThePanel();
    void keyboardGoesBackToTheApplicationThatHadIt();
};

void tst_e2e_panelDesktop::panelOpensOnThePointersScreen_data()
{
    QTest::addColumn<int>("xScreen");
    QTest::addColumn<QPoint>("pointer");
    QTest::newRow("second screen, near its right edge") << 1 << QPoint(630, 20);
    QTest::newRow("first screen, near its right edge") << 0 << QPoint(790, 20);
    QTest::newRow("second screen, near its bottom") << 1 << QPoint(20, 475);
}

void tst_e2e_panelDesktop::panelOpensOnThePointersScreen()
{
    QFETCH(int, xScreen);
    QFETCH(QPoint, pointer);
    TranslatePanelRig rig;
    Platform::install<WindowManager>(createLinuxWindowManager());
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    desktop.movePointer(xScreen, pointer);
    QTRY_COMPARE(QCursor::pos(), pointer);

    rig.controller()->showAtMouseLocation();
    TranslateWindow *panel = rig.window();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QScreen *screen = QGuiApplication::screens().at(xScreen);
    QCOMPARE(panel->screen(), screen);
    QCOMPARE(desktop.screenOf(panel->winId()), xScreen);

    // Kept 10 points inside that screen's own edges, by its own size.
    const QRect available = screen->availableGeometry();
    const QSize size = panel->size();
    const QPoint expected(std::min(pointer.x(), available.right() + 1 - size.width() - 10),
                          std::min(pointer.y(), available.bottom() + 1 - size.height() - 10));
    QTRY_COMPARE(panel->geometry().topLeft(), expected);
}

void tst_e2e_panelDesktop::dragsAreSeenOnEveryXScreen_data()
{
    QTest::addColumn<int>("xScreen");
    QTest::newRow("first screen") << 0;
    QTest::newRow("second screen") << 1;
}

void tst_e2e_panelDesktop::dragsAreSeenOnEveryXScreen()
{
    QFETCH(int, xScreen);
    auto monitor = createLinuxGlobalEventMonitor();
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    desktop.movePointer(xScreen, QPoint(600, 50));

    struct Seen
    {
        int type;
        QPoint position;
        QScreen *screen;
        bool operator==(const Seen &) const = default;
    };
    QList<Seen> seen;
    const quint64 mask = MonitoredEvent::maskBit(MonitoredEvent::LeftMouseDown) |
                         MonitoredEvent::maskBit(MonitoredEvent::LeftMouseDragged) |
                         MonitoredEvent::maskBit(MonitoredEvent::LeftMouseUp);
    QVERIFY(monitor->addMonitor(mask, [&](const MonitoredEvent &e) {
        seen.append({e.type, e.globalPosition, e.screen});
    }));
    // One step at a time: the position of a raw event is read when it is reported.
    desktop.button(1, true);
    QTRY_COMPARE(seen.size(), 1);
    desktop.movePointer(xScreen, QPoint(620, 70));
    QTRY_COMPARE(seen.size(), 2);
    desktop.button(1, false);
    QTRY_COMPARE(seen.size(), 3);
    QScreen *screen = QGuiApplication::screens().at(xScreen);
    QCOMPARE(seen, (QList<Seen>{{MonitoredEvent::LeftMouseDown, QPoint(600, 50), screen},
                                {MonitoredEvent::LeftMouseDragged, QPoint(620, 70), screen},
                                {MonitoredEvent::LeftMouseUp, QPoint(620, 70), screen}}));
}

void tst_e2e_panelDesktop::outsideClickClosesThePanel_data()
{
    QTest::addColumn<int>("xScreen");
    QTest::addColumn<bool>("atThePanelsPlace");
    // The panel is on the second screen.
    QTest::newRow("the desktop of the panel's own screen") << 1 << false;
    QTest::newRow("the other screen, where the panel would be on it") << 0 << true;
}

void tst_e2e_panelDesktop::outsideClickClosesThePanel()
{
    QFETCH(int, xScreen);
    QFETCH(bool, atThePanelsPlace);
    TranslatePanelRig rig;
    Platform::install<WindowManager>(createLinuxWindowManager());
    Platform::install<GlobalEventMonitor>(createLinuxGlobalEventMonitor());
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    desktop.movePointer(1, QPoint(60, 40));
    QTRY_COMPARE(QCursor::pos(), QPoint(60, 40));
    rig.controller()->showAtMouseLocation();
    TranslateWindow *panel = rig.window();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QCOMPARE(desktop.screenOf(panel->winId()), 1);

    const QPoint click = atThePanelsPlace ? panel->geometry().center() : QPoint(630, 10);
    QVERIFY(atThePanelsPlace || !panel->frameGeometry().contains(click));
    desktop.movePointer(xScreen, click);
    desktop.button(1, true);
    desktop.button(1, false);
    QTRY_VERIFY(!panel->isVisible());
}

void tst_e2e_panelDesktop::keyboardGoesBackToTheApplicationThatHadIt()
{
    TranslatePanelRig rig;
    WindowManager *windowManager = Platform::install<WindowManager>(createLinuxWindowManager());
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    const quint64 other = desktop.createWindow(QRect(100, 100, 300, 200));
    QTRY_COMPARE_WITH_TIMEOUT(windowManager->activeWindow(), other, 10000);

    // Remembered before the panel takes the keyboard; the panel's own window never replaces it.
    rig.controller()->selectionTranslate();
    QCOMPARE(rig.controller()->lastFrontmostApplication(), other);
    rig.controller()->showAtMouseLocation();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window()));
    rig.controller()->saveFrontmostApplication();
    QCOMPARE(rig.controller()->lastFrontmostApplication(), other);

    // The user has gone on to another window; the remembered one gets the keyboard back.
    const quint64 elsewhere = desktop.createWindow(QRect(400, 300, 200, 100));
    QTRY_COMPARE_WITH_TIMEOUT(windowManager->activeWindow(), elsewhere, 10000);
    rig.controller()->activeLastFrontmostApplication();
    QTRY_COMPARE_WITH_TIMEOUT(windowManager->activeWindow(), other, 10000);
    QCOMPARE(rig.controller()->lastFrontmostApplication(), 0u);
    desktop.destroyWindow(elsewhere);
    desktop.destroyWindow(other);
}

int main(int argc, char **argv)
{
    return runOnPrivateDesktops(argc, argv, {{{"800x600x24", "640x480x24"}}},
                                [](int childArgc, char **childArgv) {
                                    QApplication app(childArgc, childArgv);
                                    tst_e2e_panelDesktop test;
                                    return QTest::qExec(&test, childArgc, childArgv);
                                });
}

#include "tst_e2e_panelDesktop.moc"
