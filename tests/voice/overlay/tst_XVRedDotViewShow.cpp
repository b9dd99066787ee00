#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/events/LocalEventMonitors.h"
#include "support/FakeGlobalEventMonitor.h"
#include "support/TestEnvironment.h"
#include "voice/overlay/XVRedDotViewShow.h"

#include <QCursor>
#include <QTest>
#include <QWidget>

class tst_XVRedDotViewShow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void dotCentredUnderThePointer_data();
    void dotCentredUnderThePointer();
    void followsPlainMovesOnly();
    void repeatedShowKeepsOnePairOfMonitors();
    void settingsTakeEffectWhenTheyShould();

private:
    std::unique_ptr<TestEnvironment> m_env;
    FakeGlobalEventMonitor *m_global = nullptr;
    std::unique_ptr<XVRedDotViewShow> m_dot;
};

void tst_XVRedDotViewShow::init()
{
    m_env = std::make_unique<TestEnvironment>();
    auto global = std::make_unique<FakeGlobalEventMonitor>();
    m_global = global.get();
    Platform::install<GlobalEventMonitor>(std::move(global));
    m_dot = std::make_unique<XVRedDotViewShow>();
}

void tst_XVRedDotViewShow::cleanup()
{
    m_dot.reset();
    m_env.reset();
}

void tst_XVRedDotViewShow::dotCentredUnderThePointer_data()
{
    QTest::addColumn<double>("largeNum");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("frame");
    QTest::newRow("default 1.5: 45 x 45") << 1.5 << QPoint(400, 300) << QRect(378, 278, 45, 45);
    QTest::newRow("1.0: a 30-point circle") << 1.0 << QPoint(400, 300) << QRect(385, 285, 30, 30);
    QTest::newRow("2.0 at the corner") << 2.0 << QPoint(0, 0) << QRect(-30, -30, 60, 60);
    QTest::newRow("0.5") << 0.5 << QPoint(100, 50) << QRect(93, 43, 15, 15);
}

void tst_XVRedDotViewShow::dotCentredUnderThePointer()
{
    QFETCH(double, largeNum);
    QFETCH(QPoint, pointer);
    QFETCH(QRect, frame);
    XVUserInfoData::sharedXVUserInfoData()->setLargeNum(largeNum);
    QCursor::setPos(pointer);
    m_dot->showView();
    QWidget *window = m_dot->speechWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), frame);
    QVERIFY(window->windowFlags().testFlag(Qt::WindowTransparentForInput));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(!window->isActiveWindow());
    m_dot->dismissView();
    QVERIFY(!window->isVisible());
}

void tst_XVRedDotViewShow::followsPlainMovesOnly()
{
    XVUserInfoData::sharedXVUserInfoData()->setLargeNum(1.0);
    QCursor::setPos(200, 200);
    m_dot->showView();
    QWidget *window = m_dot->speechWindow();

    // A move over another application.
    QCursor::setPos(500, 400);
    m_global->deliver(MonitoredEvent::MouseMoved, QPoint(500, 400));
    QCOMPARE(window->geometry(), QRect(485, 385, 30, 30));

    // A drag leaves the dot where it was.
    QCursor::setPos(600, 450);
    m_global->deliver(MonitoredEvent::LeftMouseDragged, QPoint(600, 450));
    QCOMPARE(window->geometry(), QRect(485, 385, 30, 30));

    // A move over one of our own windows reaches the local monitor.
    QWidget own;
    own.setGeometry(100, 100, 300, 200);
    own.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    QCursor::setPos(250, 150);
    QTest::mouseMove(own.windowHandle(), QPoint(150, 50));
    QTRY_COMPARE(window->geometry(), QRect(235, 135, 30, 30));

    // Once dismissed, moves no longer move it.
    m_dot->dismissView();
    QCursor::setPos(10, 10);
    m_global->deliver(MonitoredEvent::MouseMoved, QPoint(10, 10));
    QCOMPARE(window->geometry(), QRect(235, 135, 30, 30));
}

void tst_XVRedDotViewShow::repeatedShowKeepsOnePairOfMonitors()
{
    const int localBefore = LocalEventMonitors::shared()->monitorCount();
    m_dot->dismissView(); // before any show: nothing to remove
    m_dot->showView();
    m_dot->showView();
    QCOMPARE(m_global->monitorCount(), 1);
    QCOMPARE(LocalEventMonitors::shared()->monitorCount(), localBefore + 1);
    m_dot->dismissView();
    QCOMPARE(m_global->monitorCount(), 0);
    QCOMPARE(LocalEventMonitors::shared()->monitorCount(), localBefore);
}

void tst_XVRedDotViewShow::settingsTakeEffectWhenTheyShould()
{
    XVUserInfoData *info = XVUserInfoData::sharedXVUserInfoData();
    info->setLargeNum(1.0);
    info->setDigitalLaserColor(QColor("#00ff00"));
    QCursor::setPos(300, 300);
    m_dot->showView();
    QWidget *window = m_dot->speechWindow();
    QCOMPARE(window->grab().toImage().pixelColor(15, 15), QColor("#00ff00"));

    // Size at the next move, colour only at the next show.
    info->setLargeNum(2.0);
    info->setDigitalLaserColor(QColor("#0000ff"));
    QCOMPARE(window->size(), QSize(30, 30));
    m_global->deliver(MonitoredEvent::MouseMoved, QPoint(300, 300));
    QCOMPARE(window->geometry(), QRect(270, 270, 60, 60));
    QCOMPARE(window->grab().toImage().pixelColor(30, 30), QColor("#00ff00"));
    m_dot->showView();
    QCOMPARE(window->grab().toImage().pixelColor(30, 30), QColor("#0000ff"));
}

QTEST_MAIN(tst_XVRedDotViewShow)
#include "tst_XVRedDotViewShow.moc"
