#include "foundation/MMEventMonitor.h"
#include "platform/Platform.h"
#include "platform/events/LocalEventMonitors.h"
#include "support/FakeGlobalEventMonitor.h"
#include "support/TestEnvironment.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

class tst_MMEventMonitor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void typeOfQtEvents_data();
    void typeOfQtEvents();
    void startTwiceInstallsOnce();
    void stopEndsCallsAndIsIdempotent();
    void kindsWatchTheirSide_data();
    void kindsWatchTheirSide();
    void localEventsReachTheirWidgetOnce();
    void handlerSetAfterStartReachesLocalOnly();
    void unavailableGlobalLeavesNoToken();
    void destructorStops();

private:
    std::unique_ptr<TestEnvironment> m_env;
    FakeGlobalEventMonitor *m_global = nullptr;
    std::unique_ptr<QWidget> m_window;
    QPushButton *m_button = nullptr;
};

void tst_MMEventMonitor::init()
{
    m_env = std::make_unique<TestEnvironment>();
    auto global = std::make_unique<FakeGlobalEventMonitor>();
    m_global = global.get();
    Platform::install<GlobalEventMonitor>(std::move(global));
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_button = new QPushButton("b");
    layout->addWidget(m_button);
    m_window->resize(200, 100);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_MMEventMonitor::cleanup()
{
    m_window.reset();
    m_env.reset();
}

void tst_MMEventMonitor::typeOfQtEvents_data()
{
    QTest::addColumn<int>("qtType");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("type");
    const int L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton, N = Qt::NoButton;
    QTest::newRow("left down") << int(QEvent::MouseButtonPress) << L << L << 1;
    QTest::newRow("left double") << int(QEvent::MouseButtonDblClick) << L << L << 1;
    QTest::newRow("left up") << int(QEvent::MouseButtonRelease) << L << N << 2;
    QTest::newRow("right down") << int(QEvent::MouseButtonPress) << R << R << 3;
    QTest::newRow("right up") << int(QEvent::MouseButtonRelease) << R << N << 4;
    QTest::newRow("moved") << int(QEvent::MouseMove) << N << N << 5;
    QTest::newRow("left drag") << int(QEvent::MouseMove) << N << (L | R) << 6;
    QTest::newRow("right drag") << int(QEvent::MouseMove) << N << R << 7;
    QTest::newRow("wheel") << int(QEvent::Wheel) << N << N << 22;
    QTest::newRow("middle down") << int(QEvent::MouseButtonPress) << M << M << 25;
    QTest::newRow("middle up") << int(QEvent::MouseButtonRelease) << M << N << 26;
    QTest::newRow("middle drag") << int(QEvent::MouseMove) << N << M << 27;
    QTest::newRow("key") << int(QEvent::KeyPress) << N << N << 0;
}

void tst_MMEventMonitor::typeOfQtEvents()
{
    QFETCH(int, qtType);
    QFETCH(int, button);
    QFETCH(int, held);
    QFETCH(int, type);
    QCOMPARE(MonitoredEvent::typeFor(QEvent::Type(qtType), Qt::MouseButton(button),
                                     Qt::MouseButtons(held)),
             type);
}

void tst_MMEventMonitor::startTwiceInstallsOnce()
{
    int calls = 0;
    const int localBefore = LocalEventMonitors::shared()->monitorCount();
    auto monitor =
        MMEventMonitor::bothMonitorWithEvent(10, [&](const MonitoredEvent &) { ++calls; });
    monitor->start();
    monitor->start();
    QCOMPARE(m_global->monitorCount(), 1);
    QCOMPARE(LocalEventMonitors::shared()->monitorCount(), localBefore + 1);

    m_global->deliver(MonitoredEvent::LeftMouseDown);
    QTest::mouseClick(m_button, Qt::LeftButton);
    QCOMPARE(calls, 2);
    monitor->stop();
}

void tst_MMEventMonitor::stopEndsCallsAndIsIdempotent()
{
    int calls = 0;
    auto monitor = MMEventMonitor::bothMonitorWithEvent(MonitoredEvent::maskBit(3),
                                                        [&](const MonitoredEvent &) { ++calls; });
    monitor->stop(); // never started
    monitor->start();
    QVERIFY(monitor->hasLocalMonitor());
    QVERIFY(monitor->hasGlobalMonitor());
    monitor->stop();
    monitor->stop();
    QVERIFY(!monitor->hasLocalMonitor());
    QVERIFY(!monitor->hasGlobalMonitor());
    QCOMPARE(m_global->monitorCount(), 0);
    m_global->deliver(MonitoredEvent::RightMouseDown);
    QTest::mouseClick(m_button, Qt::RightButton);
    QCOMPARE(calls, 0);
}

void tst_MMEventMonitor::kindsWatchTheirSide_data()
{
    QTest::addColumn<uint>("kind");
    QTest::addColumn<QList<int>>("seen");
    // Events: a left press here, a left press elsewhere, a right press elsewhere (not in mask).
    QTest::newRow("local") << 0u << QList<int>{1};
    QTest::newRow("global") << 1u << QList<int>{-1};
    QTest::newRow("both") << 2u << QList<int>{1, -1};
    QTest::newRow("any other") << 7u << QList<int>{1, -1};
}

void tst_MMEventMonitor::kindsWatchTheirSide()
{
    QFETCH(uint, kind);
    QFETCH(QList<int>, seen);
    QList<int> got;
    auto monitor = MMEventMonitor::monitorWithType(kind, 10, [&](const MonitoredEvent &e) {
        // Global events of the fake come at (-1, -1).
        got << (e.globalPosition == QPoint(-1, -1) ? -e.type : e.type);
    });
    monitor->start();
    QTest::mousePress(m_button, Qt::LeftButton);
    QTest::mouseRelease(m_button, Qt::LeftButton); // not in the mask
    m_global->deliver(MonitoredEvent::LeftMouseDown, {-1, -1});
    m_global->deliver(MonitoredEvent::MouseMoved, {-1, -1}); // not in the mask
    QCOMPARE(got, seen);
}

void tst_MMEventMonitor::localEventsReachTheirWidgetOnce()
{
    QList<int> types;
    auto monitor = MMEventMonitor::localMonitorWithEvent(
        MonitoredEvent::maskBit(1) | MonitoredEvent::maskBit(2),
        [&](const MonitoredEvent &e) { types << e.type; });
    monitor->start();
    int clicked = 0;
    connect(m_button, &QPushButton::clicked, this, [&] { ++clicked; });

    // Straight to the widget, and through the window as the desktop delivers it (window first,
    // then a copy to the widget under the pointer).
    QTest::mouseClick(m_button, Qt::LeftButton);
    const QPoint inWindow = m_button->mapTo(m_window.get(), m_button->rect().center());
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(clicked, 2);
    QCOMPARE(types, (QList<int>{1, 2, 1, 2}));
}

void tst_MMEventMonitor::handlerSetAfterStartReachesLocalOnly()
{
    QStringList calls;
    auto monitor = MMEventMonitor::bothMonitorWithEvent(
        MonitoredEvent::maskBit(1), [&](const MonitoredEvent &) { calls << "first"; });
    monitor->start();
    monitor->setHandler([&](const MonitoredEvent &) { calls << "second"; });
    QTest::mousePress(m_button, Qt::LeftButton);
    QTest::mouseRelease(m_button, Qt::LeftButton);
    m_global->deliver(MonitoredEvent::LeftMouseDown);
    QCOMPARE(calls, (QStringList{"second", "first"}));
}

void tst_MMEventMonitor::unavailableGlobalLeavesNoToken()
{
    m_global->setAvailable(false);
    int calls = 0;
    auto monitor = MMEventMonitor::bothMonitorWithEvent(MonitoredEvent::maskBit(1),
                                                        [&](const MonitoredEvent &) { ++calls; });
    monitor->start();
    QVERIFY(monitor->hasLocalMonitor());
    QVERIFY(!monitor->hasGlobalMonitor());
    QTest::mousePress(m_button, Qt::LeftButton);
    QTest::mouseRelease(m_button, Qt::LeftButton);
    QCOMPARE(calls, 1);
    monitor->stop();
}

void tst_MMEventMonitor::destructorStops()
{
    int calls = 0;
    const int localBefore = LocalEventMonitors::shared()->monitorCount();
    {
        auto monitor = MMEventMonitor::bothMonitorWithEvent(
            MonitoredEvent::maskBit(1), [&](const MonitoredEvent &) { ++calls; });
        monitor->start();
    }
    QCOMPARE(m_global->monitorCount(), 0);
    QCOMPARE(LocalEventMonitors::shared()->monitorCount(), localBefore);
    QTest::mousePress(m_button, Qt::LeftButton);
    QTest::mouseRelease(m_button, Qt::LeftButton);
    QCOMPARE(calls, 0);
}

QTEST_MAIN(tst_MMEventMonitor)
#include "tst_MMEventMonitor.moc"
