#include "foundation/XVMouseInfoItem.h"
#include "platform/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QTest>

class tst_XVMouseInfoItem : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nothingStored();
    void typeIsKeptInMemoryAndWrittenOnlyWhenChanged();
    void dpiAndFamilyFallBackToTheStoreWhenZero();
    void persistedFieldsSurviveARestart();
};

void tst_XVMouseInfoItem::nothingStored()
{
    TestEnvironment env;
    XVMouseInfoItem item;
    QCOMPARE(item.type(), 2);
    QCOMPARE(item.vid(), quint16(0));
    QCOMPARE(item.pid(), quint16(0));
    QCOMPARE(item.devieType(), 0);
    QCOMPARE(item.dpi(), 0);
    QCOMPARE(item.led(), 0);
    QCOMPARE(item.power(), 0.0);
    QCOMPARE(item.deviceConnectionMode(), 0);
    QVERIFY(item.sn().isEmpty());
}

void tst_XVMouseInfoItem::typeIsKeptInMemoryAndWrittenOnlyWhenChanged()
{
    TestEnvironment env;
    UserDefaults *d = env.defaults();
    XVMouseInfoItem item;
    item.setType(5);
    QCOMPARE(d->integerForKey("XV_oMira_Type_Key"), 5);
    d->setInteger(7, "XV_oMira_Type_Key");
    QCOMPARE(item.type(), 5); // the in-memory value wins
    d->removeObjectForKey("XV_oMira_Type_Key");
    item.setType(5);
    QVERIFY(!d->contains("XV_oMira_Type_Key"));

    // vid, pid, led and power always come from the store.
    item.setVid(0x248a);
    item.setLed(1);
    d->setInteger(0x1234, "XV_oMira_Vid_Key");
    d->setInteger(3, "XV_oMira_Led_Key");
    QCOMPARE(item.vid(), quint16(0x1234));
    QCOMPARE(item.led(), 3);
}

void tst_XVMouseInfoItem::dpiAndFamilyFallBackToTheStoreWhenZero()
{
    TestEnvironment env;
    UserDefaults *d = env.defaults();
    XVMouseInfoItem item;
    item.setDpi(0);
    QVERIFY(d->contains("XV_oMira_Dpi_Key"));
    QCOMPARE(item.dpi(), 0);
    d->setInteger(42, "XV_oMira_Dpi_Key");
    QCOMPARE(item.dpi(), 42);
    item.setDpi(37);
    d->setInteger(42, "XV_oMira_Dpi_Key");
    QCOMPARE(item.dpi(), 37);

    // devieType writes on every call, unchanged or not.
    item.setDevieType(6);
    d->removeObjectForKey("XV_oMira_DevieType_Key");
    item.setDevieType(6);
    QCOMPARE(d->integerForKey("XV_oMira_DevieType_Key"), 6);
}

void tst_XVMouseInfoItem::persistedFieldsSurviveARestart()
{
    TestEnvironment env;
    {
        XVMouseInfoItem item;
        item.setVid(0xffff);
        item.setPid(0x0102);
        item.setType(6);
        item.setDevieType(1);
        item.setDpi(54);
        item.setLed(2);
        item.setPower(0.75);
        item.setSn(QStringLiteral("zerv001122330844"));
        item.setDeviceConnectionMode(3);
    }
    env.reopenDefaults();
    XVMouseInfoItem item;
    QCOMPARE(item.vid(), quint16(0xffff));
    QCOMPARE(item.pid(), quint16(0x0102));
    QCOMPARE(item.type(), 6);
    QCOMPARE(item.devieType(), 1);
    QCOMPARE(item.dpi(), 54);
    QCOMPARE(item.led(), 2);
    QCOMPARE(item.power(), 0.75);
    QVERIFY(item.sn().isEmpty());
    QCOMPARE(item.deviceConnectionMode(), 0);
}

QTEST_GUILESS_MAIN(tst_XVMouseInfoItem)
#include "tst_XVMouseInfoItem.moc"
