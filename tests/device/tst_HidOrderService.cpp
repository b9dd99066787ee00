#include "device/HidOrderService.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"
#include "support/TestEnvironment.h"

#include <QTest>

// Every command report per receiver family, as the exact 8 bytes sent.
class tst_HidOrderService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commandBytes_data();
    void commandBytes();
    void readsTheSharedRecordAtCallTime();
};

void tst_HidOrderService::commandBytes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("devieType");
    QTest::addColumn<qint64>("argument");
    QTest::addColumn<QByteArray>("expected");

    auto hex = [](const char *s) { return QByteArray::fromHex(s); };
    for (int t : {0, 1, 2, 3, 4, 5, 6, 7}) {
        const QByteArray tag = QByteArray::number(t);
        QTest::newRow("info type " + tag) << "info" << t << qint64(0) << hex("0a04a00000000000");
        QTest::newRow("enter type " + tag) << "enter" << t << qint64(0) << hex("0a05a10028030000");
        QTest::newRow("delete type " + tag)
            << "delete" << t << qint64(0) << hex("0a05a1002a030000");
        const bool longForm = t == 1 || t == 3 || t == 4 || t == 6;
        QTest::newRow("light on type " + tag)
            << "light" << t << qint64(1) << hex(longForm ? "0a03210100000000" : "0aa1010000000000");
        QTest::newRow("light off type " + tag)
            << "light" << t << qint64(0) << hex(longForm ? "0a03210000000000" : "0aa1000000000000");
        QTest::newRow("dpi type " + tag)
            << "dpi" << t << qint64(3) << hex(longForm ? "0a03220300000000" : "0aa2030000000000");
        // The Command modifier (8) is sent as Control (1): Control+V pastes here.
        const char *paste = (t == 1 || t == 4 || t == 6) ? "0a04a10119000000"
                            : (t == 3 || t == 5)         ? "0a04830119000000"
                                                         : "0aa3011900000000";
        QTest::newRow("paste command type " + tag) << "paste" << t << qint64(8) << hex(paste);
    }
    QTest::newRow("paste control type 6") << "paste" << 6 << qint64(1) << hex("0a04a10119000000");
    QTest::newRow("dpi cut to low byte") << "dpi" << 0 << qint64(0x105) << hex("0aa2050000000000");
    QTest::newRow("dpi long form low byte")
        << "dpi" << 4 << qint64(0x1FF) << hex("0a0322ff00000000");
}

void tst_HidOrderService::commandBytes()
{
    QFETCH(QString, command);
    QFETCH(int, devieType);
    QFETCH(qint64, argument);
    QFETCH(QByteArray, expected);
    TestEnvironment env;
    XVMouseInfoItem record(env.defaults());
    record.setDevieType(devieType);

    QByteArray bytes;
    if (command == "info")
        bytes = HidOrderService::initDeviceInfo();
    else if (command == "enter")
        bytes = HidOrderService::getEnterOrder();
    else if (command == "delete")
        bytes = HidOrderService::getDelOrder();
    else if (command == "light")
        bytes = HidOrderService::hidRequestWriteLedOpen(argument != 0, &record);
    else if (command == "dpi")
        bytes = HidOrderService::getDpiNumOrder(argument, &record);
    else if (command == "paste")
        bytes = HidOrderService::getCmdAndVOrder(static_cast<qint32>(argument), &record);
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
}

void tst_HidOrderService::readsTheSharedRecordAtCallTime()
{
    TestEnvironment env;
    XVMouseInfoItem *shared = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem();
    shared->setDevieType(3);
    QCOMPARE(HidOrderService::getCmdAndVOrder(8).toHex(), QByteArray("0a04830119000000"));
    shared->setDevieType(0);
    QCOMPARE(HidOrderService::getCmdAndVOrder(8).toHex(), QByteArray("0aa3011900000000"));
}

QTEST_GUILESS_MAIN(tst_HidOrderService)
#include "tst_HidOrderService.moc"
