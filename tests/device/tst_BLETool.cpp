#include "device/BLETool.h"
#include "device/SBCUtil.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "support/FakeBleCentral.h"
#include "support/LogRecorder.h"
#include "support/SbcTestEncoder.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {
struct Event
{
    qint32 code;
    QString hex;
    QByteArray data;
};

struct Pcm
{
    int bytes;
    bool isLast;
};

// A parser with its own settings store, notification centre and decoder, recording what it hands
// on.
struct Rig
{
    TestEnvironment env;
    NotificationCenter nc;
    XVUserInfoData info{env.defaults()};
    SBCUtil sbc;
    BLETool tool{&info, &nc, &sbc};
    QList<Event> events;
    QList<Pcm> pcm;
    QList<int> levels; // bytes measured
    int levelEnds = 0;
    QStringList posted;

    Rig()
    {
        tool.bleEventCallBack([this](qint32 code, const QString &hex, const QByteArray &data) {
            events.append({code, hex, data});
        });
        tool.blePcmAudioCallBack([this](const QByteArray &p, bool isLast) {
            pcm.append({int(p.size()), isLast});
        });
        tool.setAudioLevelHooks([this](const QByteArray &p) { levels.append(int(p.size())); },
                                [this] { ++levelEnds; });
        for (const char *name : {XVNotifications::HadDeviceSnInfoNotification,
                                 XVNotifications::HadUSBDpiInfoNotification}) {
            const QString n = QString::fromLatin1(name);
            nc.addObserver(n, nullptr,
                           [this, n](const QVariant &, const QVariantMap &) { posted << n; });
        }
    }
    XVMouseInfoItem *record() { return info.mouseInfoItem(); }
    qint32 send(const QByteArray &m) { return tool.eventTypeConvertDataToHexStr(m); }
};

QByteArray withByte(QByteArray m, int index, quint8 value)
{
    m[index] = static_cast<char>(value);
    return m;
}
} // namespace

class tst_BLETool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void messages_data();
    void messages();
    void information_data();
    void information();
    void informationIsTakenOncePerConnection();
    void voiceMessageDecodesWholeFrames_data();
    void voiceMessageDecodesWholeFrames();
    void releaseDeliversOneLastPacketThenDrops();
    void textHelpers();
};

void tst_BLETool::messages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("lastPack");

    const auto key = FakeBleCentral::keyMessage;
    // Presses clear the last-packet flag, releases set it.
    QTest::newRow("typing press 21") << key(0x21) << 21 << false;
    QTest::newRow("typing release 22") << key(0x22) << 22 << true;
    QTest::newRow("command press 23") << key(0x23) << 23 << false;
    QTest::newRow("command release 24") << key(0x24) << 24 << true;
    QTest::newRow("translation press 25") << key(0x25) << 25 << false;
    QTest::newRow("translation release 26") << key(0x26) << 26 << true;
    QTest::newRow("M key down 27") << key(0x27) << 27 << false;
    QTest::newRow("M key up 28") << key(0x28) << 28 << true;
    QTest::newRow("record press 31") << key(0x31) << 31 << false;
    QTest::newRow("record release 32") << key(0x32) << 32 << true;
    QTest::newRow("search 41") << key(0x41) << 41 << false;
    QTest::newRow("51 starts") << key(0x51) << 51 << false;
    QTest::newRow("53 only reported") << key(0x53) << 53 << false;
    // Byte values are read as their hex digits: 0x2a reads 2, 0x99 reads 99: not codes.
    QTest::newRow("0x2a is not a code") << key(0x2A) << 0 << false;
    QTest::newRow("0x99 is not a code") << key(0x99) << 0 << false;
    QTest::newRow("any first byte carries keys") << withByte(key(0x21), 0, 0x05) << 21 << false;
    QTest::newRow("short message") << QByteArray::fromHex("0a0100002121").left(5) << 0 << false;
    QTest::newRow("six bytes are enough") << QByteArray::fromHex("0a0000000022") << 22 << true;
    // Audio bytes never read as keys, whatever lands in byte 5.
    QTest::newRow("short voice message")
        << withByte(FakeBleCentral::voiceMessage(1).left(20), 5, 0x21) << 0 << false;
    QTest::newRow("other 9c message") << QByteArray::fromHex("9c00000000210000") << 0 << false;
    QTest::newRow("unknown message") << QByteArray::fromHex("05000000000000") << 0 << false;
}

void tst_BLETool::messages()
{
    QFETCH(QByteArray, message);
    QFETCH(int, code);
    QFETCH(bool, lastPack);
    Rig rig;

    QCOMPARE(rig.send(message), code);
    QCOMPARE(rig.tool.theLastPcmPack(), lastPack);
    if (code == 0) {
        QVERIFY(rig.events.isEmpty());
    } else {
        QCOMPARE(rig.events.size(), 1);
        QCOMPARE(rig.events[0].code, code);
        QCOMPARE(rig.events[0].hex, QString::fromLatin1(message.toHex()));
        QCOMPARE(rig.events[0].data, message);
    }
    QVERIFY(rig.posted.isEmpty());
    QCOMPARE(rig.record()->sn(), QString());
}

void tst_BLETool::information_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("led");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QStringList>("posted");

    const QString snNote = QString::fromLatin1(XVNotifications::HadDeviceSnInfoNotification);
    const QString dpiNote = QString::fromLatin1(XVNotifications::HadUSBDpiInfoNotification);
    // b7 0x21 and b9 0x10: model 2 + 0x10 = 18.
    const QByteArray full = FakeBleCentral::informationMessage(64, 3, 0x10, 0x21, 12, 0x10,
                                                               QByteArray::fromHex("010203040506"));

    QTest::newRow("full") << full << 1 << 64 << 1 << 18 << "12"
                          << "zerv010003040806" << QStringList{snNote, dpiNote};
    QTest::newRow("light off") << withByte(full, 6, 0) << 1 << 64 << 0 << 18 << "12"
                               << "zerv010003040806" << QStringList{snNote, dpiNote};
    QTest::newRow("twelve bytes: no serial")
        << full.left(12) << 1 << 64 << 1 << 18 << "12" << QString() << QStringList{dpiNote};
    // Shorter than the bytes it reads: dropped, nothing stored.
    QTest::newRow("nine bytes: dropped")
        << full.left(9) << 0 << 0 << 0 << 2 << QString() << QString() << QStringList{};
}

void tst_BLETool::information()
{
    QFETCH(QByteArray, message);
    QFETCH(int, code);
    QFETCH(int, power);
    QFETCH(int, led);
    QFETCH(int, type);
    QFETCH(QString, version);
    QFETCH(QString, sn);
    QFETCH(QStringList, posted);
    Rig rig;
    LogRecorder log;

    QCOMPARE(rig.send(message), code);
    QCOMPARE(rig.events.size(), code ? 1 : 0);
    // Byte 7 names the sensor chip in the log; the model number is not logged over Bluetooth.
    QCOMPARE(log.matching({QStringLiteral(">> byte[07]")}),
             code ? QStringList{QStringLiteral(">> byte[07]设备光电ic 1：PAW3205")}
                  : QStringList{});
    QCOMPARE(int(rig.record()->power()), power);
    QCOMPARE(rig.record()->led(), led);
    QCOMPARE(rig.record()->type(), type);
    if (code) {
        QCOMPARE(rig.record()->dpi(), 3);
        QCOMPARE(int(rig.record()->dualModeDeviceType()), type);
    }
    QCOMPARE(rig.record()->softwareVersion(), version);
    QCOMPARE(rig.record()->sn(), sn);
    QCOMPARE(rig.posted, posted);
}

void tst_BLETool::informationIsTakenOncePerConnection()
{
    Rig rig;
    QCOMPARE(rig.send(FakeBleCentral::informationMessage(50).left(12)), 1);
    // No serial yet: the next one is taken too.
    QCOMPARE(rig.send(FakeBleCentral::informationMessage(60)), 1);
    QCOMPARE(int(rig.record()->power()), 60);
    QVERIFY(!rig.record()->sn().isEmpty());

    rig.posted.clear();
    QCOMPARE(rig.send(FakeBleCentral::informationMessage(70, 5)), 0);
    QCOMPARE(int(rig.record()->power()), 60);
    QVERIFY(rig.posted.isEmpty());
    QCOMPARE(rig.events.size(), 2);
}

void tst_BLETool::voiceMessageDecodesWholeFrames_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("pcmBytes");

    QTest::newRow("one frame") << FakeBleCentral::voiceMessage(1) << 256;
    QTest::newRow("five frames") << FakeBleCentral::voiceMessage(5) << 5 * 256;
    QTest::newRow("80 bytes: two frames, tail ignored")
        << FakeBleCentral::voiceMessage(3).left(80) << 512;
    QByteArray damaged = FakeBleCentral::voiceMessage(3);
    damaged[32] = 0x00; // the middle frame lost its sync word
    QTest::newRow("a damaged frame is skipped") << damaged << 512;
}

void tst_BLETool::voiceMessageDecodesWholeFrames()
{
    QFETCH(QByteArray, message);
    QFETCH(int, pcmBytes);
    Rig rig;

    QCOMPARE(rig.send(message), 0);
    QVERIFY(rig.events.isEmpty());
    QCOMPARE(rig.pcm.size(), 1);
    QCOMPARE(rig.pcm[0].bytes, pcmBytes);
    QCOMPARE(rig.pcm[0].isLast, false);
    QCOMPARE(rig.levels, QList<int>{pcmBytes});
}

void tst_BLETool::releaseDeliversOneLastPacketThenDrops()
{
    Rig rig;
    const QByteArray voice = FakeBleCentral::voiceMessage(2);

    rig.send(FakeBleCentral::keyMessage(0x31));
    rig.send(voice);
    rig.send(FakeBleCentral::keyMessage(0x32));
    rig.send(voice); // the one last packet
    rig.send(voice); // dropped until the next press
    QCOMPARE(rig.pcm.size(), 2);
    QCOMPARE(rig.pcm[0].isLast, false);
    QCOMPARE(rig.pcm[1].isLast, true);
    QCOMPARE(rig.levelEnds, 1);
    QCOMPARE(rig.levels.size(), 2);
    QVERIFY(rig.tool.notSend());

    rig.send(FakeBleCentral::keyMessage(0x21));
    rig.send(voice);
    QCOMPARE(rig.pcm.size(), 3);
    QCOMPARE(rig.pcm[2].isLast, false);

    // A message that decodes to nothing reaches the level measure but not the engine.
    QByteArray silent = FakeBleCentral::voiceMessage(1);
    silent[3] = static_cast<char>(silent.at(3) ^ 0x5A);
    rig.send(silent);
    QCOMPARE(rig.pcm.size(), 3);
    QCOMPARE(rig.levels.last(), 0);
}

void tst_BLETool::textHelpers()
{
    const QByteArray bytes = QByteArray::fromHex("0a9cff00");
    QCOMPARE(BLETool::hajkdhaosd(bytes), QStringLiteral("0a9cff00"));
    QCOMPARE(BLETool::convertDataToHexStr(bytes).value_or(QStringList()),
             (QStringList{"0a", "9c", "ff", "00"}));
    QVERIFY(!BLETool::convertDataToHexStr(QByteArray()).has_value());

    QCOMPARE(BLETool::stringToByte(QStringLiteral("0a 9C ff00")).value_or("none"), bytes);
    QVERIFY(!BLETool::stringToByte(QStringLiteral("0a9")).has_value());
    QVERIFY(!BLETool::stringToByte(QStringLiteral("0g")).has_value());
    QCOMPARE(BLETool::stringToByte(QString()).value_or("none"), QByteArray());

    QCOMPARE(BLETool::getSN(QByteArray::fromHex("010203040506")),
             QStringLiteral("zerv010003040806"));
}

QTEST_GUILESS_MAIN(tst_BLETool)
#include "tst_BLETool.moc"
