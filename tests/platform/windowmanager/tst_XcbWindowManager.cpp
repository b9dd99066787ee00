#include "platform/linux/XScreens.h"
#include "platform/windowmanager/linux/XcbWindowManager.h"
#include "support/PrivateDesktop.h"
#include "support/XTestDesktop.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// The window manager's view of the desktop, asked of a real one (openbox) on two X screens of the
// test's own.
class tst_XcbWindowManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void xScreenNumbers_data();
    void xScreenNumbers();
    void activeWindowAndActivation();
    void workspaceSwitchesAreReported();
    void screenOfPointerIsTheXScreenUnderIt();
};

using Numbers = QList<int>;

void tst_XcbWindowManager::xScreenNumbers_data()
{
    QTest::addColumn<Numbers>("groupOf");
    QTest::addColumn<int>("defaultScreen");
    QTest::addColumn<int>("xScreens");
    QTest::addColumn<Numbers>("numbers");
    QTest::newRow("one screen") << Numbers{0} << 0 << 1 << Numbers{0};
    QTest::newRow("two X screens") << Numbers{0, 1} << 0 << 2 << Numbers{0, 1};
    QTest::newRow("default X screen 1 comes first") << Numbers{0, 1} << 1 << 2 << Numbers{1, 0};
    QTest::newRow("two monitors on X screen 0") << Numbers{0, 0, 2} << 0 << 2 << Numbers{0, 0, 1};
    QTest::newRow("three X screens, default 1") << Numbers{0, 1, 2} << 1 << 3 << Numbers{1, 0, 2};
    QTest::newRow("more groups than X screens") << Numbers{0, 1} << 0 << 1 << Numbers{0, -1};
}

void tst_XcbWindowManager::xScreenNumbers()
{
    QFETCH(Numbers, groupOf);
    QFETCH(int, defaultScreen);
    QFETCH(int, xScreens);
    QFETCH(Numbers, numbers);
    QCOMPARE(::xScreenNumbers(groupOf, defaultScreen, xScreens), numbers);
}

void tst_XcbWindowManager::activeWindowAndActivation()
{
    XcbWindowManager windowManager;
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());

    // Another application's window takes the keyboard when it appears.
    const quint64 other = desktop.createWindow(QRect(100, 100, 300, 200));
    QTRY_COMPARE_WITH_TIMEOUT(windowManager.activeWindow(), other, 10000);
    QVERIFY(!windowManager.isOwnWindow(other));
    QVERIFY(windowManager.windowExists(other));

    QWidget own;
    own.setGeometry(200, 150, 300, 200);
    own.show();
    own.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&own));
    QTRY_COMPARE_WITH_TIMEOUT(windowManager.activeWindow(), quint64(own.winId()), 10000);
    QVERIFY(windowManager.isOwnWindow(own.winId()));

    // Given back through the window manager, as a task bar would.
    QVERIFY(windowManager.activateWindow(other));
    QTRY_COMPARE_WITH_TIMEOUT(windowManager.activeWindow(), other, 10000);
    QTRY_VERIFY(!own.isActiveWindow());

    desktop.destroyWindow(other);
    QTRY_VERIFY_WITH_TIMEOUT(!windowManager.windowExists(other), 10000);
    QVERIFY(!windowManager.activateWindow(0));
    QVERIFY(!windowManager.isOwnWindow(0));
}

void tst_XcbWindowManager::workspaceSwitchesAreReported()
{
    XcbWindowManager windowManager;
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    const qint64 first = desktop.currentWorkspace();
    QVERIFY(first >= 0);
    const int other = first == 0 ? 1 : 0;

    int switches = 0;
    const WindowManager::Token token = windowManager.addWorkspaceObserver([&] { ++switches; });
    QVERIFY(token != 0);
    desktop.switchToWorkspace(other);
    QTRY_COMPARE_WITH_TIMEOUT(switches, 1, 10000);

    // Once removed, a switch is no longer reported.
    windowManager.removeWorkspaceObserver(token);
    desktop.switchToWorkspace(int(first));
    QTRY_COMPARE_WITH_TIMEOUT(desktop.currentWorkspace(), first, 10000);
    const WindowManager::Token later = windowManager.addWorkspaceObserver([&] { ++switches; });
    QCoreApplication::processEvents();
    QCOMPARE(switches, 1);
    windowManager.removeWorkspaceObserver(later);
}

void tst_XcbWindowManager::screenOfPointerIsTheXScreenUnderIt()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    XcbWindowManager windowManager;
    XTestDesktop desktop;
    QVERIFY(desktop.isOpen());
    desktop.movePointer(1, QPoint(300, 200));
    QCOMPARE(windowManager.screenOfPointer(), screens.at(1));
    desktop.movePointer(0, QPoint(300, 200));
    QCOMPARE(windowManager.screenOfPointer(), screens.at(0));
}

int main(int argc, char **argv)
{
    return runOnPrivateDesktops(argc, argv, {{{"800x600x24", "640x480x24"}}},
                                [](int childArgc, char **childArgv) {
                                    QApplication app(childArgc, childArgv);
                                    tst_XcbWindowManager test;
                                    return QTest::qExec(&test, childArgc, childArgv);
                                });
}

#include "tst_XcbWindowManager.moc"
