#include "device/SBCUtil.h"
#include "device/XVHidapiManager.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVStoreUserInfoManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "support/FakeHidManager.h"
#include "support/SbcTestEncoder.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {
const QString kA = QStringLiteral("/dev/hidraw3");
const QString kB = QStringLiteral("/dev/hidraw7");

// The receiver's 16-byte device report.
QByteArray deviceReport(quint8 connection, quint8 key = 0, quint8 power = 80, quint8 dpi = 2,
                        quint8 led = 1, quint8 b7 = 0x11, quint8 b9 = 0x00,
                        QByteArray serial = QByteArray::fromHex("a1b2c3d4e5f6"))
{
    QByteArray r(16, '\0');
    r[0] = 0x0A;
    r[1] = static_cast<char>(connection);
    r[3] = static_cast<char>(power);
    r[4] = static_cast<char>(dpi);
    r[5] = static_cast<char>(key);
    r[6] = static_cast<char>(led);
    r[7] = static_cast<char>(b7);
    r[9] = static_cast<char>(b9);
    r.replace(10, 6, serial);
    return r;
}

QByteArray keyReport(quint8 key)
{
    return deviceReport(0, key);
}

const QByteArray kInfoCommand = QByteArray::fromHex("0a04a00000000000");

// A fresh link with a fake receiver, its own settings store and notification centre.
struct Rig
{
    TestEnvironment env;
    FakeHidManager hid;
    NotificationCenter nc;
    XVUserInfoData info{env.defaults()};
    SBCUtil sbc;
    XVStoreUserInfoManager catalogue{env.defaults()};
    std::unique_ptr<XVHidapiManager> usb;
    QStringList posted;
    QList<bool> connections;
    QList<qint64> codes;

    Rig()
    {
        for (const char *name : {XVNotifications::HadUSBVidInfoNotification,
                                 XVNotifications::HadUSBDpiInfoNotification,
                                 XVNotifications::HadDeviceSnInfoNotification}) {
            const QString n = QString::fromLatin1(name);
            nc.addObserver(n, nullptr,
                           [this, n](const QVariant &, const QVariantMap &) { posted << n; });
        }
        usb = std::make_unique<XVHidapiManager>(&hid, &info, &nc, &sbc, &catalogue);
        usb->setMouseUsbConnectionCallback([this](bool c) { connections << c; });
        usb->setCallbackBlock([this](bool ok, qint64 code) {
            QVERIFY(ok);
            codes << code;
        });
    }
    XVMouseInfoItem *record() { return info.mouseInfoItem(); }
    void attach(const QString &path, quint16 vid = 0xABC8, quint16 pid = 0xCA01)
    {
        hid.attach(FakeHidManager::receiver(path, vid, pid));
    }
    void send(const QString &path, const QByteArray &report)
    {
        QVERIFY(hid.sendInputReport(path, report));
    }
};
} // namespace

class tst_XVHidapiManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void matchesTheReceiverOnly();
    void deviceReportIntoRecord_data();
    void deviceReportIntoRecord();
    void informationTakenOncePerAttach();
    void keyCodesOnlyOnChange_data();
    void keyCodesOnlyOnChange();
    void idsGiveTheFamily_data();
    void idsGiveTheFamily();
    void audioReportsDecodeToPcm();
    void commandsGoToTheCurrentReceiver();
    void twoReceiversAttachAndRemove();
    void removingTheTargetKeepsTheOtherReceiver();
    void eachReceiverHasItsOwnKeyCodes();
    void failedOpenIsNotAnnounced();
    void shortOrStrayReportsAreDropped();
};

void tst_XVHidapiManager::matchesTheReceiverOnly()
{
    Rig rig;
    QVERIFY(rig.hid.started());
    QCOMPARE(rig.hid.matching(), QStringLiteral("eKora"));

    // The receiver's keyboard and mouse interfaces match too; only the vendor page is used.
    rig.hid.attach(FakeHidManager::receiver("/dev/hidraw1", 0xABC8, 0xCA01, 0x0001));
    QVERIFY(!rig.hid.isOpen("/dev/hidraw1"));
    QVERIFY(rig.connections.isEmpty());
    QVERIFY(rig.posted.isEmpty());
    rig.hid.remove("/dev/hidraw1");
    QVERIFY(rig.connections.isEmpty());
    QVERIFY(rig.posted.isEmpty());
}

void tst_XVHidapiManager::deviceReportIntoRecord_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<double>("power");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("led");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("sn");

    const QByteArray serial = QByteArray::fromHex("010203040506");
    QTest::newRow("mouse connected") << deviceReport(1, 0, 100, 3, 0x10, 0x31, 0x10, serial) << true
                                     << true << 100.0 << 3 << 10 << 19 << "zerv010003040806";
    QTest::newRow("receiver only") << deviceReport(2, 0, 55, 4, 0x00, 0x21, 0x00, serial) << true
                                   << false << 55.0 << 4 << 0 << 2 << "zerv010003040806";
    QTest::newRow("light hex digits stop at a letter")
        << deviceReport(1, 0, 10, 1, 0x1a, 0x45, 0x00) << true << true << 10.0 << 1 << 1 << 4
        << "zerva100c3d408f6";
    QTest::newRow("light starting with a letter")
        << deviceReport(1, 0, 10, 1, 0xa1, 0x45, 0x00) << true << true << 10.0 << 1 << 0 << 4
        << "zerva100c3d408f6";
    QTest::newRow("largest model type") << deviceReport(1, 0, 10, 1, 0x01, 0xF6, 0xF3) << true
                                        << true << 10.0 << 1 << 1 << 255 << "zerva100c3d408f6";
    QTest::newRow("no information") << deviceReport(0, 0, 90, 5, 0x01, 0x31, 0x10) << false << false
                                    << 0.0 << 0 << 0 << 2 << "";
}

void tst_XVHidapiManager::deviceReportIntoRecord()
{
    QFETCH(QByteArray, report);
    QFETCH(bool, taken);
    QFETCH(bool, connected);
    QFETCH(double, power);
    QFETCH(int, dpi);
    QFETCH(int, led);
    QFETCH(int, type);
    QFETCH(QString, sn);

    Rig rig;
    rig.attach(kA);
    QCOMPARE(rig.posted, QStringList{"HadUSBVidInfoNotification"});
    rig.posted.clear();

    rig.send(kA, report);
    QCOMPARE(rig.usb->hidDeviceConnected(), connected);
    QCOMPARE(rig.usb->needRefreshInfo(), !taken);
    QCOMPARE(rig.record()->power(), power);
    QCOMPARE(rig.record()->dpi(), dpi);
    QCOMPARE(rig.record()->led(), led);
    QCOMPARE(rig.record()->type(), type);
    QCOMPARE(rig.record()->sn(), sn);
    QCOMPARE(rig.record()->deviceConnectionMode(), connected ? 1 : 0);
    const QStringList expected =
        taken ? QStringList{"HadDeviceSnInfoNotification", "HadUSBDpiInfoNotification"}
              : QStringList{};
    QCOMPARE(rig.posted, expected);
    if (taken && type >= 1 && type <= 7)
        QVERIFY(rig.info.dpiArray().has_value());
    QVERIFY(rig.codes.isEmpty());
}

void tst_XVHidapiManager::informationTakenOncePerAttach()
{
    Rig rig;
    rig.attach(kA);
    // Receiver plugged in while the mouse is off: the information stays pending.
    rig.send(kA, deviceReport(0, 0, 70));
    QVERIFY(rig.usb->needRefreshInfo());
    rig.send(kA, deviceReport(1, 0, 70));
    rig.send(kA, deviceReport(1, 0, 20));
    QCOMPARE(rig.record()->power(), 70.0);

    rig.hid.remove(kA);
    QVERIFY(!rig.usb->hidDeviceConnected());
    QCOMPARE(rig.record()->deviceConnectionMode(), 0);
    rig.attach(kA);
    rig.send(kA, deviceReport(1, 0, 20));
    QCOMPARE(rig.record()->power(), 20.0);
}

void tst_XVHidapiManager::keyCodesOnlyOnChange_data()
{
    QTest::addColumn<QList<int>>("bytes");
    QTest::addColumn<QList<qint64>>("delivered");

    QTest::newRow("press and release") << QList<int>{0x21, 0x22} << QList<qint64>{33, 34};
    QTest::newRow("same code twice") << QList<int>{0x21, 0x21} << QList<qint64>{33};
    QTest::newRow("zero does not reset") << QList<int>{0x21, 0x00, 0x21} << QList<qint64>{33};
    QTest::newRow("zero between a pair") << QList<int>{0x21, 0x00, 0x22} << QList<qint64>{33, 34};
    QTest::newRow("again after another code")
        << QList<int>{0x21, 0x22, 0x21} << QList<qint64>{33, 34, 33};
    QTest::newRow("only zeros") << QList<int>{0x00, 0x00} << QList<qint64>{};
    QTest::newRow("zoom and high codes")
        << QList<int>{0x29, 0x30, 0x41, 0xFF} << QList<qint64>{41, 48, 65, 255};
}

void tst_XVHidapiManager::keyCodesOnlyOnChange()
{
    QFETCH(QList<int>, bytes);
    QFETCH(QList<qint64>, delivered);
    Rig rig;
    rig.attach(kA);
    for (int b : bytes)
        rig.send(kA, keyReport(static_cast<quint8>(b)));
    QCOMPARE(rig.codes, delivered);
    QCOMPARE(rig.usb->type(), delivered.isEmpty() ? 0 : delivered.last());
}

void tst_XVHidapiManager::idsGiveTheFamily_data()
{
    QTest::addColumn<int>("vid");
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("devieType");
    QTest::addColumn<QString>("vidText");
    QTest::addColumn<QString>("pidText");

    QTest::newRow("5698:8723") << 0x5698 << 0x8723 << 1 << "5698"
                               << "8723";
    QTest::newRow("B75C:A217") << 0xB75C << 0xA217 << 2 << "B75C"
                               << "A217";
    QTest::newRow("ABC8:CA05") << 0xABC8 << 0xCA05 << 3 << "ABC8"
                               << "CA05";
    QTest::newRow("ABC8:CA06") << 0xABC8 << 0xCA06 << 4 << "ABC8"
                               << "CA06";
    QTest::newRow("ABC8:CA08") << 0xABC8 << 0xCA08 << 4 << "ABC8"
                               << "CA08";
    QTest::newRow("6007:0930 as text 930") << 0x6007 << 0x0930 << 4 << "6007"
                                           << "930";
    QTest::newRow("25A7:1064") << 0x25A7 << 0x1064 << 5 << "25A7"
                               << "1064";
    QTest::newRow("ABC8:CA01") << 0xABC8 << 0xCA01 << 6 << "ABC8"
                               << "CA01";
    QTest::newRow("ABC8:CA07") << 0xABC8 << 0xCA07 << 6 << "ABC8"
                               << "CA07";
    QTest::newRow("ABC6:CB01") << 0xABC6 << 0xCB01 << 7 << "ABC6"
                               << "CB01";
    QTest::newRow("ids swapped") << 0xCA01 << 0xABC8 << 0 << "CA01"
                                 << "ABC8";
    QTest::newRow("unknown") << 0x046D << 0xC077 << 0 << "46D"
                             << "C077";
    QTest::newRow("small ids") << 0x0005 << 0x000A << 0 << "05"
                               << "0A";
}

void tst_XVHidapiManager::idsGiveTheFamily()
{
    QFETCH(int, vid);
    QFETCH(int, pid);
    QFETCH(int, devieType);
    QFETCH(QString, vidText);
    QFETCH(QString, pidText);
    Rig rig;
    rig.record()->setDevieType(3); // left from an earlier receiver
    rig.attach(kA, static_cast<quint16>(vid), static_cast<quint16>(pid));
    QCOMPARE(rig.record()->devieType(), devieType);
    QCOMPARE(int(rig.record()->vid()), vid);
    QCOMPARE(int(rig.record()->pid()), pid);
    QCOMPARE(rig.catalogue.deviceInfoModel()->vid, vidText);
    QCOMPARE(rig.catalogue.deviceInfoModel()->pid, pidText);
    QCOMPARE(rig.posted, QStringList{"HadUSBVidInfoNotification"});
}

void tst_XVHidapiManager::audioReportsDecodeToPcm()
{
    Rig rig;
    QList<QPair<int, bool>> pcm;
    QList<int> recorded;
    rig.usb->setPcmCallBack([&](const QByteArray &data, bool last) {
        pcm.append({int(data.size()), last});
    });
    rig.usb->setPcmRecordSink([&](const QByteArray &data) { recorded << int(data.size()); });
    rig.attach(kA);

    const QByteArray twoFrames = SbcTestEncoder::frames(2);
    QCOMPARE(twoFrames.size(), 64);
    rig.send(kA, twoFrames);
    rig.usb->setTheLastPcmPack(true);
    rig.send(kA, twoFrames);
    QCOMPARE(pcm, (QList<QPair<int, bool>>{{512, false}, {512, true}}));

    // Damaged frames decode to nothing; a report shorter than a frame too. Neither reaches the
    // engines, both reach the recording.
    pcm.clear();
    QByteArray damaged = twoFrames;
    damaged[3] = static_cast<char>(damaged.at(3) ^ 0x5A);
    damaged[35] = static_cast<char>(damaged.at(35) ^ 0x5A);
    rig.send(kA, damaged);
    rig.send(kA, twoFrames.left(20));
    QVERIFY(pcm.isEmpty());
    QCOMPARE(recorded, (QList<int>{512, 512, 0, 0}));

    // The stream goes on after the bad report.
    rig.send(kA, twoFrames);
    QCOMPARE(pcm.size(), 1);
    QVERIFY(rig.codes.isEmpty());
}

void tst_XVHidapiManager::commandsGoToTheCurrentReceiver()
{
    Rig rig;
    QList<bool> results;
    auto collect = [&](bool ok) { results << ok; };

    // Nothing attached: dropped, no callback.
    rig.usb->hidRequestWriteDpiNum(3, collect);
    QVERIFY(rig.hid.writes().isEmpty());
    QVERIFY(results.isEmpty());

    rig.attach(kA, 0xABC8, 0xCA05); // family 3
    rig.usb->hidRequestWriteDpiNum(0x104, collect);
    rig.usb->hidRequestWriteLedOpen(true, collect);
    rig.usb->hidRequestWriteCmd(8);
    rig.usb->hidRequestWriteCmd(1);
    rig.usb->sendEnterClick();
    rig.usb->sendDelClick();
    rig.usb->sendHidData(QByteArray::fromHex("0a0102030405060708090a"), collect);
    rig.usb->sendHidData(QByteArray::fromHex("0a01"), collect);

    QStringList hex;
    for (const auto &w : rig.hid.writes()) {
        QCOMPARE(w.reportId, quint8(0));
        QCOMPARE(w.path, kA);
        hex << QString::fromLatin1(w.data.toHex());
    }
    QCOMPARE(hex, (QStringList{"0a04a00000000000", "0a03220400000000", "0a03210100000000",
                               "0a04830119000000", "0a04830119000000", "0a05a10028030000",
                               "0a05a1002a030000", "0a01020304050607", "0a01000000000000"}));
    QCOMPARE(results, (QList<bool>{true, true, true, true}));

    rig.hid.setWriteFails(true);
    rig.usb->hidRequestWriteDpiNum(1, collect);
    QCOMPARE(results.last(), false);
}

void tst_XVHidapiManager::twoReceiversAttachAndRemove()
{
    Rig rig;
    rig.attach(kA);
    rig.attach(kB);
    QCOMPARE(rig.connections, (QList<bool>{true, true}));
    QCOMPARE(rig.hid.writesTo(kA), QList<QByteArray>{kInfoCommand});
    QCOMPARE(rig.hid.writesTo(kB), QList<QByteArray>{kInfoCommand});
    QCOMPARE(rig.usb->deviceRef(), std::optional<QString>(kB));

    // Commands go to the later receiver.
    rig.usb->sendEnterClick();
    QCOMPARE(rig.hid.writesTo(kB).size(), 2);
    QCOMPARE(rig.hid.writesTo(kA).size(), 1);

    // The information is taken once, from whichever report comes first.
    rig.send(kA, deviceReport(1, 0, 40));
    rig.send(kB, deviceReport(1, 0, 90));
    QCOMPARE(rig.record()->power(), 40.0);

    // Removing the receiver we do not talk to changes nothing else.
    rig.posted.clear();
    rig.hid.remove(kA);
    QCOMPARE(rig.connections, (QList<bool>{true, true}));
    QCOMPARE(rig.usb->deviceRef(), std::optional<QString>(kB));
    QVERIFY(rig.usb->hidDeviceConnected());
    QCOMPARE(rig.record()->deviceConnectionMode(), 1);
    QVERIFY(rig.posted.isEmpty());

    rig.hid.remove(kB);
    QCOMPARE(rig.connections, (QList<bool>{true, true, false}));
    QCOMPARE(rig.usb->deviceRef(), std::nullopt);
    QVERIFY(!rig.usb->hidDeviceConnected());
    QVERIFY(rig.usb->needRefreshInfo());
    QCOMPARE(rig.record()->deviceConnectionMode(), 0);
    QCOMPARE(rig.posted, QStringList{"HadUSBDpiInfoNotification"});

    rig.hid.clearWrites();
    rig.usb->hidRequestWriteCmd(8);
    QVERIFY(rig.hid.writes().isEmpty());
}

void tst_XVHidapiManager::removingTheTargetKeepsTheOtherReceiver()
{
    Rig rig;
    rig.attach(kA);
    rig.attach(kB);
    rig.send(kB, deviceReport(1, 0, 90));
    rig.hid.clearWrites();

    rig.hid.remove(kB);
    QCOMPARE(rig.connections, (QList<bool>{true, true}));
    QCOMPARE(rig.usb->deviceRef(), std::optional<QString>(kA));
    // The remaining receiver is asked for its information afresh.
    QCOMPARE(rig.hid.writesTo(kA), QList<QByteArray>{kInfoCommand});
    QVERIFY(rig.usb->needRefreshInfo());
    rig.send(kA, deviceReport(1, 0, 35));
    QCOMPARE(rig.record()->power(), 35.0);
    QVERIFY(rig.usb->hidDeviceConnected());
    QCOMPARE(rig.record()->deviceConnectionMode(), 1);
}

void tst_XVHidapiManager::eachReceiverHasItsOwnKeyCodes()
{
    Rig rig;
    QStringList sources;
    rig.usb->setCallbackBlock([&](bool, qint64 code) {
        rig.codes << code;
        sources << rig.usb->keySource().value_or(QString());
    });
    QStringList removed;
    rig.usb->setReceiverRemovedCallback([&](const QString &path) { removed << path; });
    rig.attach(kA);
    rig.attach(kB);

    // A holds its key while B reports codes of its own: A's release still comes through.
    rig.send(kA, keyReport(0x21));
    rig.send(kB, keyReport(0x21));
    rig.send(kB, keyReport(0x22));
    rig.send(kA, keyReport(0x21));
    rig.send(kA, keyReport(0x22));
    rig.send(kA, keyReport(0x22));
    QCOMPARE(rig.codes, (QList<qint64>{33, 33, 34, 34}));
    QCOMPARE(sources, (QStringList{kA, kB, kB, kA}));
    QCOMPARE(rig.usb->type(), 34);

    // Each removal is told with its receiver; the last code's receiver takes the code with it.
    rig.hid.remove(kB);
    QCOMPARE(removed, QStringList{kB});
    QCOMPARE(rig.usb->keySource(), std::optional<QString>(kA));
    rig.hid.remove(kA);
    QCOMPARE(removed, (QStringList{kB, kA}));
    QCOMPARE(rig.usb->keySource(), std::nullopt);
    QCOMPARE(rig.usb->type(), 0);

    // Plugged in again, its last code is a new one.
    rig.attach(kA);
    rig.send(kA, keyReport(0x22));
    QCOMPARE(rig.codes.size(), 5);
    QCOMPARE(rig.codes.last(), 34);
}

void tst_XVHidapiManager::failedOpenIsNotAnnounced()
{
    Rig rig;
    rig.hid.setOpenFails(kA);
    rig.attach(kA, 0x5698, 0x8723);
    QVERIFY(rig.connections.isEmpty());
    QVERIFY(rig.hid.writes().isEmpty());
    QCOMPARE(rig.usb->deviceRef(), std::nullopt);
    QCOMPARE(rig.record()->devieType(), 0);
    rig.hid.remove(kA);
    QVERIFY(rig.connections.isEmpty());

    // A later receiver that opens works as usual.
    rig.attach(kB);
    QCOMPARE(rig.connections, QList<bool>{true});
}

void tst_XVHidapiManager::shortOrStrayReportsAreDropped()
{
    Rig rig;
    rig.attach(kA);
    // Wrong lengths for a device report, an empty report, an unknown first byte.
    rig.send(kA, deviceReport(1, 0x21).left(15));
    rig.send(kA, deviceReport(1, 0x21) + QByteArray(1, '\0'));
    rig.send(kA, QByteArray());
    rig.send(kA, QByteArray::fromHex("0b01006403210000"));
    // The branches themselves, given less than they read.
    rig.usb->getHidDataWithBuf(QByteArray::fromHex("0a0100"));
    rig.usb->pressActionWithBuf(QByteArray::fromHex("0a01"));
    rig.usb->audioDataWithBuf(QByteArray::fromHex("9c"));
    QVERIFY(rig.codes.isEmpty());
    QVERIFY(rig.usb->needRefreshInfo());
    QCOMPARE(rig.record()->sn(), QString());
}

QTEST_GUILESS_MAIN(tst_XVHidapiManager)
#include "tst_XVHidapiManager.moc"
