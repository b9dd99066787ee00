#include "device/HidOrderService.h"
#include "device/XVHidHelper.h"

#include <QTest>

class tst_XVHidHelper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void packets_data();
    void packets();
    void enterAndDeleteAreTheUnpaddedUsbCommands();
};

void tst_XVHidHelper::packets_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QByteArray>("expected");
    const XVHidHelper *h = XVHidHelper::sharedManager();

    QTest::newRow("information") << h->sendGetBleInfo() << QByteArray::fromHex("0f04a00000");
    QTest::newRow("dpi") << h->sendSetDpiNum(3) << QByteArray::fromHex("0a032203");
    QTest::newRow("dpi keeps the low byte")
        << h->sendSetDpiNum(0x1FF) << QByteArray::fromHex("0a0322ff");
    QTest::newRow("random number")
        << h->sendSetRandomNumber(0x1234) << QByteArray::fromHex("0f033034");
    // Linux pastes with Control (01), not Command (08).
    QTest::newRow("paste") << h->sendControlV() << QByteArray::fromHex("0f05a1011901");
    QTest::newRow("light") << h->sendSetLedState(0x101) << QByteArray::fromHex("0f032101");
    QTest::newRow("enter") << h->sendEnter() << QByteArray::fromHex("0a05a1002803");
    QTest::newRow("delete") << h->sendDel() << QByteArray::fromHex("0a05a1002a03");
    QTest::newRow("url state") << h->sendSetURLState(-1) << QByteArray::fromHex("0f0323ff");
}

void tst_XVHidHelper::packets()
{
    QFETCH(QByteArray, packet);
    QFETCH(QByteArray, expected);
    QCOMPARE(packet.toHex(' '), expected.toHex(' '));
}

void tst_XVHidHelper::enterAndDeleteAreTheUnpaddedUsbCommands()
{
    const XVHidHelper *h = XVHidHelper::sharedManager();
    QCOMPARE(HidOrderService::getEnterOrder().left(6), h->sendEnter());
    QCOMPARE(HidOrderService::getDelOrder().left(6), h->sendDel());
    QCOMPARE(HidOrderService::getEnterOrder().mid(6), QByteArray(2, '\0'));
}

QTEST_GUILESS_MAIN(tst_XVHidHelper)
#include "tst_XVHidHelper.moc"
