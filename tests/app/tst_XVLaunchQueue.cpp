#include "app/XVLaunchQueue.h"

#include <QStringList>
#include <QTest>
#include <QWindow>

class tst_XVLaunchQueue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void heldWorkRunsAfterTheFirstExposureInOrder();
    void aWindowThatGoesReleasesTheQueue();
    void aWindowNeverExposedHoldsTheQueueOnlyAWhile();
    void theLaunchHoldsTheQueueUntilItEnds();
};

void tst_XVLaunchQueue::heldWorkRunsAfterTheFirstExposureInOrder()
{
    QStringList ran;
    // Nothing held: from the next turn of the event loop.
    XVLaunchQueue::afterWindowShown([&] { ran << "before"; });
    QVERIFY(ran.isEmpty());
    QTRY_COMPARE(ran, QStringList{"before"});

    QWindow window;
    window.resize(200, 100);
    window.create();
    XVLaunchQueue::holdUntilExposed(&window);
    XVLaunchQueue::afterWindowShown([&] { ran << "a"; });
    XVLaunchQueue::afterWindowShown([&] { ran << "b"; });
    QTest::qWait(50);
    QCOMPARE(ran, QStringList{"before"}); // the window is not on screen yet

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(ran, (QStringList{"before", "a", "b"}));

    // Once it was exposed, nothing waits any more.
    XVLaunchQueue::holdUntilExposed(&window);
    XVLaunchQueue::afterWindowShown([&] { ran << "after"; });
    QTRY_COMPARE(ran.size(), 4);
    QCOMPARE(ran.last(), QStringLiteral("after"));
}

void tst_XVLaunchQueue::aWindowThatGoesReleasesTheQueue()
{
    QStringList ran;
    auto *window = new QWindow;
    window->create();
    XVLaunchQueue::holdUntilExposed(window);
    XVLaunchQueue::afterWindowShown([&] { ran << "held"; });
    QTest::qWait(20);
    QVERIFY(ran.isEmpty());
    delete window;
    QTRY_COMPARE(ran, QStringList{"held"});
}

void tst_XVLaunchQueue::aWindowNeverExposedHoldsTheQueueOnlyAWhile()
{
    QStringList ran;
    QWindow window; // never shown, as on a workspace the user is not looking at
    window.create();
    XVLaunchQueue::holdUntilExposed(&window);
    XVLaunchQueue::afterWindowShown([&] { ran << "held"; });
    QTest::qWait(300);
    QVERIFY(ran.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(ran, QStringList{"held"}, 3000);
}

void tst_XVLaunchQueue::theLaunchHoldsTheQueueUntilItEnds()
{
    QStringList ran;
    {
        const XVLaunchQueue::LaunchHold launching;
        XVLaunchQueue::afterWindowShown([&] { ran << "a"; });
        {
            const XVLaunchQueue::LaunchHold nested;
        }
        // The launch turns the event loop itself while it shows the window.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(ran.isEmpty());
        XVLaunchQueue::afterWindowShown([&] { ran << "b"; });
    }
    QVERIFY(ran.isEmpty());
    QTRY_COMPARE(ran, (QStringList{"a", "b"}));
}

QTEST_MAIN(tst_XVLaunchQueue)
#include "tst_XVLaunchQueue.moc"
