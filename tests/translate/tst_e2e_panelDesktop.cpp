// The translation panel on a real X11 desktop: two X screens of the test's own under a real
// window manager (openbox). The panel opens on the X screen that holds the pointer, the pointer
// is watched on every X screen, a drag belongs to the window of its press wherever it goes, a
// click outside the panel closes it on either screen, and the application that had the keyboard
// before the panel gets it back.
#include "foundation/MMEventMonitor.h"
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
#include <QWidget>

class tst_e2e_panelDesktop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void panelOpensOnThePointersScreen_data();
    void panelOpensOnThePointersScreen();
    void dragsAreSeenOnEveryXScreen_data();
    void dragsAreSeenOnEveryXScreen();
    void dragsBelongToTheWindowOfTheirPress_data();
    void dragsBelongToTheWindowOfTheirPress();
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

namespace {
struct Seen
{
    int type;
    QPoint position;
    bool operator==(const Seen &) const = default;
};
} // namespace

void tst_e2e_panelDesktop::dragsBelongToTheWindowOfTheirPress_data()
{
    QTest::addColumn<bool>("fromOurWindow");
    QTest::addColumn<bool>("secondHand"); // another pointer clicks our window during the drag
    QTest::newRow("begun on the desktop, let go over our window") << false << false;
    QTest::newRow("begun on our window, let go on the desktop") << true << false;
    QTest::newRow("another pointer clicks our window during the drag") << false << true;
}

void tst_e2e_panelDesktop::dragsBelongToTheWindowOfTheirPress()
{
    QFETCH(bool, fromOurWindow);
    QFETCH(bool, secondHand);
    auto monitor = createLinuxGlobalEventMonitor();
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    const int otherPointer = secondHand ? desktop.addPointer() : 0;
    QVERIFY(!secondHand || otherPointer);
    QWidget ours(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ours.setGeometry(300, 200, 200, 150);
    ours.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ours));
    const QPoint onOurs = ours.geometry().center();
    const QPoint onDesktop(620, 460);
    QVERIFY(!ours.frameGeometry().contains(onDesktop));
    const QPoint from = fromOurWindow ? onOurs : onDesktop;
    const QPoint to = fromOurWindow ? onDesktop : onOurs;
    desktop.movePointer(0, from);
    QTRY_COMPARE(QCursor::pos(), from);

    // Seen once: by the global monitor when the press was elsewhere, by a local one when on ours.
    QList<Seen> global, local;
    const quint64 mask = MonitoredEvent::maskBit(MonitoredEvent::LeftMouseDown) |
                         MonitoredEvent::maskBit(MonitoredEvent::LeftMouseDragged) |
                         MonitoredEvent::maskBit(MonitoredEvent::LeftMouseUp);
    QVERIFY(monitor->addMonitor(mask, [&](const MonitoredEvent &e) {
        global.append({e.type, e.globalPosition});
    }));
    const auto localMonitor =
        MMEventMonitor::localMonitorWithEvent(mask, [&](const MonitoredEvent &e) {
            local.append({e.type, e.globalPosition});
        });
    localMonitor->start();
    QList<Seen> &seen = fromOurWindow ? local : global;

    // One step at a time: the position of a raw event is read when it is reported. The first
    // step stays where the press was, so the global monitor has read the press (the same round
    // trip) before the pointer leaves.
    const QPoint step = from + QPoint(3, 3);
    desktop.button(1, true);
    QTRY_COMPARE(seen.size(), 1);
    desktop.movePointer(0, step);
    QTRY_COMPARE(seen.size(), 2);
    if (secondHand) {
        // Its press and release go to our window; the first pointer's drag goes on.
        desktop.movePointerOf(otherPointer, onOurs + QPoint(20, 20));
        desktop.buttonOf(otherPointer, 1, true);
        desktop.buttonOf(otherPointer, 1, false);
        QTRY_VERIFY(local.size() >= 2);
    }
    desktop.movePointer(0, to);
    QTRY_COMPARE(seen.size(), 3);
    desktop.button(1, false);
    QTRY_COMPARE(seen.size(), 4);
    // A click on the desktop after it: whatever the drag would have given came before.
    desktop.movePointer(0, onDesktop + QPoint(10, 10));
    desktop.button(1, true);
    desktop.button(1, false);
    QTRY_COMPARE(int(global.size()), fromOurWindow ? 2 : 6);

    const QList<Seen> drag{{MonitoredEvent::LeftMouseDown, from},
                           {MonitoredEvent::LeftMouseDragged, step},
                           {MonitoredEvent::LeftMouseDragged, to},
                           {MonitoredEvent::LeftMouseUp, to}};
    const QList<Seen> click{{MonitoredEvent::LeftMouseDown, onDesktop + QPoint(10, 10)},
                            {MonitoredEvent::LeftMouseUp, onDesktop + QPoint(10, 10)}};
    QCOMPARE(global, fromOurWindow ? click : drag + click);
    if (fromOurWindow)
        QCOMPARE(local, drag);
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
