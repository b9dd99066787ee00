#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/SystemClock.h"
#include "support/FakeClock.h"
#include "support/TestEnvironment.h"

#include <QTest>

class tst_NotificationCenter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void deliversByExactNameInOrder();
    void contextDestroyedRemovesObserver();
    void observerMayRemoveItselfWhilePosting();
    void platformInstallsAndResetsSeams();
};

void tst_NotificationCenter::deliversByExactNameInOrder()
{
    NotificationCenter nc;
    QStringList calls;
    nc.addObserver("HadUSBDpiInfoNotification", nullptr,
                   [&](const QVariant &o, const QVariantMap &) { calls << "1:" + o.toString(); });
    nc.addObserver(
        "HadUSBDpiInfoNotification", nullptr,
        [&](const QVariant &, const QVariantMap &u) { calls << "2:" + u["k"].toString(); });
    nc.addObserver("HadUSBVidInfoNotification", nullptr,
                   [&](const QVariant &, const QVariantMap &) { calls << "other"; });
    nc.postNotification("HadUSBDpiInfoNotification", "obj", {{"k", "v"}});
    nc.postNotification("hadusbdpiinfonotification");
    QCOMPARE(calls, (QStringList{"1:obj", "2:v"}));
}

void tst_NotificationCenter::contextDestroyedRemovesObserver()
{
    NotificationCenter nc;
    int n = 0;
    auto *ctx = new QObject;
    nc.addObserver("N", ctx, [&](const QVariant &, const QVariantMap &) { ++n; });
    nc.postNotification("N");
    delete ctx;
    nc.postNotification("N");
    QCOMPARE(n, 1);
    QCOMPARE(nc.observerCount("N"), 0);
}

void tst_NotificationCenter::observerMayRemoveItselfWhilePosting()
{
    NotificationCenter nc;
    int first = 0, second = 0;
    NotificationCenter::Token t2 = 0;
    nc.addObserver("N", nullptr, [&](const QVariant &, const QVariantMap &) {
        ++first;
        nc.removeObserver(t2);
    });
    t2 = nc.addObserver("N", nullptr, [&](const QVariant &, const QVariantMap &) { ++second; });
    nc.postNotification("N");
    nc.postNotification("N");
    QCOMPARE(first, 2);
    QCOMPARE(second, 0);
}

void tst_NotificationCenter::platformInstallsAndResetsSeams()
{
    TestEnvironment env;
    auto owned = std::make_unique<FakeClock>();
    FakeClock *fake = owned.get();
    Platform::install<Clock>(std::move(owned));
    QCOMPARE(Platform::get<Clock>(), fake);
    fake->advanceMs(1500);
    QCOMPARE(Platform::get<Clock>()->monotonicMs(), 1500);
    Platform::reset();
    QVERIFY(!Platform::isInstalled<Clock>());
    // After a reset get<>() creates the registered default again (main registers the backends).
    Platform::registerDefault<Clock>([] { return std::make_unique<SystemClock>(); });
    QVERIFY(Platform::get<Clock>() != fake);
    QCOMPARE(fake->monotonicMs(), 1500); // a retired seam stays usable
}

QTEST_GUILESS_MAIN(tst_NotificationCenter)
#include "tst_NotificationCenter.moc"
