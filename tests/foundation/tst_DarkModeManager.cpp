#include "foundation/DarkModeManager.h"
#include "foundation/NSObjectMMMake.h"
#include "support/FakeAppearanceSource.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QTest>
#include <QThread>

class tst_DarkModeManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void styleReading_data();
    void styleReading();
    void subscriptionFollowsChangesAndDropsRepeats();
    void subscriptionEndsWithItsOwner();
    void callbacksRunOnTheMainThread();
    void managerLevelPairHasNoRepeatFilter();
};

void tst_DarkModeManager::styleReading_data()
{
    QTest::addColumn<QVariant>("style");
    QTest::addColumn<bool>("dark");
    QTest::newRow("Dark") << QVariant("Dark") << true;
    QTest::newRow("dark") << QVariant("dark") << true;
    QTest::newRow("DARK") << QVariant("DARK") << true;
    QTest::newRow("Light") << QVariant("Light") << false;
    QTest::newRow("Dark with space") << QVariant("Dark ") << false;
    QTest::newRow("missing") << QVariant() << false;
    QTest::newRow("number") << QVariant(1) << false;
    QTest::newRow("bool") << QVariant(true) << false;
}

void tst_DarkModeManager::styleReading()
{
    QFETCH(QVariant, style);
    QFETCH(bool, dark);
    FakeAppearanceSource source;
    source.setStyle(style);
    DarkModeManager manager(&source);
    manager.fetch();
    QCOMPARE(manager.systemDarkMode(), dark);
}

void tst_DarkModeManager::subscriptionFollowsChangesAndDropsRepeats()
{
    FakeAppearanceSource source;
    DarkModeManager manager(&source);
    manager.load();
    QLabel label;
    QStringList calls;
    excuteLight<QLabel>(
        &label, [&](QLabel *l) { calls << "light:" + l->objectName(); },
        [&](QLabel *l) { calls << "dark:" + l->objectName(); }, &manager);
    label.setObjectName("x");
    QCOMPARE(calls, QStringList{"light:"}); // exactly one, at once

    source.setDark(true);
    source.setDark(true); // a theme notification without a change
    source.setDark(false);
    QCOMPARE(calls, (QStringList{"light:", "dark:x", "light:x"}));

    // A missing callback is skipped; a second pair on the same object adds a subscription.
    int darkOnly = 0;
    excuteLight<QLabel>(
        &label, nullptr, [&](QLabel *) { ++darkOnly; }, &manager);
    source.setDark(true);
    QCOMPARE(darkOnly, 1);
    QCOMPARE(calls.size(), 4);
}

void tst_DarkModeManager::subscriptionEndsWithItsOwner()
{
    FakeAppearanceSource source;
    DarkModeManager manager(&source);
    manager.load();
    int calls = 0;
    auto *owner = new QObject;
    excuteLight(
        owner, [&](QObject *) { ++calls; }, [&](QObject *) { ++calls; }, &manager);
    QCOMPARE(calls, 1);
    delete owner;
    source.setDark(true);
    source.setDark(false);
    QCOMPARE(calls, 1);
}

void tst_DarkModeManager::callbacksRunOnTheMainThread()
{
    FakeAppearanceSource source;
    DarkModeManager manager(&source);
    manager.load();
    QObject owner;
    QThread *seen = nullptr;
    excuteLight(
        &owner, nullptr, [&](QObject *) { seen = QThread::currentThread(); }, &manager);
    // The theme change is announced from another thread.
    QThread *worker = QThread::create([&] { source.setDark(true); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_VERIFY(seen);
    QCOMPARE(seen, QThread::currentThread());
}

void tst_DarkModeManager::managerLevelPairHasNoRepeatFilter()
{
    FakeAppearanceSource source;
    DarkModeManager manager(&source);
    manager.load();
    QStringList calls;
    manager.excuteLight([&] { calls << "light"; }, [&] { calls << "dark"; });
    source.setDark(false);
    source.setDark(true);
    QCOMPARE(calls, (QStringList{"light", "light", "dark"}));
}

QTEST_MAIN(tst_DarkModeManager)
#include "tst_DarkModeManager.moc"
