#include "foundation/NSStringEncryption.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/FakeAudioInput.h"
#include "support/FakeClock.h"
#include "support/RelayPeer.h"
#include "support/TestEnvironment.h"
#include "voice/asr/XVASRTransferWebApiService.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(XVAsrReport)
Q_DECLARE_METATYPE(QList<XVAsrReport>)

namespace {
QByteArray pcm(char fill)
{
    return QByteArray(1280, fill);
}

QString b64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

struct Fixture
{
    TestEnvironment env;
    FakeClock *clock = static_cast<FakeClock *>(Platform::install<Clock>(
        std::make_unique<FakeClock>(QDateTime::fromSecsSinceEpoch(1767268800, Qt::UTC))));
    FakeAudioInput *audio = FakeAudioInput::install();
    XVUserInfoData userInfo{env.defaults(), [](const XVStatisticalEventModel &) {}};
    RelayPeer peer;
    XVWebSocketAsrEngine::PcmBlock mouse;
    std::unique_ptr<XVASRTransferWebApiService> engine;
    QList<XVAsrReport> reports;

    Fixture()
    {
        env.defaults()->setString(QStringLiteral("127.0.0.1"),
                                  XVASRTransferWebApiService::kHostKey);
        env.defaults()->setInteger(peer.start(), XVASRTransferWebApiService::kPortKey);
        XVWebSocketAsrEngine::setBluetoothPcmInstaller(
            [this](XVWebSocketAsrEngine::PcmBlock b) { mouse = std::move(b); });
        engine = std::make_unique<XVASRTransferWebApiService>(&userInfo, env.defaults(), audio);
        userInfo.mouseInfoItem()->setSn(QStringLiteral("zerv010003040806"));
    }
    ~Fixture() { XVWebSocketAsrEngine::setBluetoothPcmInstaller({}); }

    void begin(bool bluetooth, const QString &language)
    {
        engine->setByBluetooth(bluetooth);
        engine->beginAsrWithRecognitionLanguage(
            language, [this](bool ok, const QString &text, bool isLast, qint64 status) {
                reports.append({ok, text, isLast, status});
            });
    }
    bool ended() const { return !reports.isEmpty() && reports.last().status == 4; }
};
} // namespace

class tst_XVASRTransferWebApiService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void frameTable_data();
    void frameTable();
    void replyTable_data();
    void replyTable();
    void sessionOverTheRelay_data();
    void sessionOverTheRelay();
    void singleBufferSendsOnlyTheLastFrameWithItsAudio();
};

void tst_XVASRTransferWebApiService::frameTable_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QJsonObject>("expected");
    const QString sn = QStringLiteral("zerv010003040806");
    const QString salt = QStringLiteral("1767268800");
    const QString sign = xv_md5(
        "engine=xfyun&status=0&lang=zh_cn_cantonese_traditional&deviceMac=" + sn + "&salt=" + salt);
    QTest::newRow("first: the code as it is, signed, no audio")
        << 0 << "zh_cn_cantonese_traditional"
        << QJsonObject{
               {"engine", "xfyun"}, {"status", "0"}, {"lang", "zh_cn_cantonese_traditional"},
               {"deviceMac", sn},   {"salt", salt},  {"sign", sign}};
    QTest::newRow("middle, cantonese")
        << 1 << "zh_cn_cantonese_traditional"
        << QJsonObject{{"engine", "xfyun"}, {"status", "1"},        {"lang", "zh_cn"},
                       {"deviceMac", sn},   {"audio", b64(pcm(5))}, {"accent", "cantonese"}};
    QTest::newRow("middle, english")
        << 1 << "en_us"
        << QJsonObject{{"engine", "xfyun"}, {"status", "1"},        {"lang", "en_us"},
                       {"deviceMac", sn},   {"audio", b64(pcm(5))}, {"accent", "mandarin"}};
    QTest::newRow("middle, another language goes as en_us")
        << 1 << "ja-JP"
        << QJsonObject{{"engine", "xfyun"}, {"status", "1"},        {"lang", "en_us"},
                       {"deviceMac", sn},   {"audio", b64(pcm(5))}, {"accent", "mandarin"}};
    QTest::newRow("last: the code as it is, with audio")
        << 2 << "zh_cn_cantonese_traditional"
        << QJsonObject{{"engine", "xfyun"},
                       {"status", "2"},
                       {"lang", "zh_cn_cantonese_traditional"},
                       {"deviceMac", sn},
                       {"audio", b64(pcm(5))}};
}

void tst_XVASRTransferWebApiService::frameTable()
{
    QFETCH(int, state);
    QFETCH(QString, code);
    QFETCH(QJsonObject, expected);
    const QByteArray frame = XVASRTransferWebApiService::frame(
        state, code, QStringLiteral("zerv010003040806"), pcm(5), QStringLiteral("1767268800"));
    QVERIFY(!frame.contains('\n')); // compact
    QCOMPARE(QJsonDocument::fromJson(frame).object(), expected);
}

void tst_XVASRTransferWebApiService::replyTable_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<XVAsrReport>>("expected");
    QTest::addColumn<bool>("finish");
    QTest::newRow("interim") << RelayPeer::reply(1002, "今天").toUtf8()
                             << QList<XVAsrReport>{{true, "今天", false, 1},
                                                   {true, "今天", false, 2}}
                             << false;
    QTest::newRow("interim, spoken punctuation")
        << RelayPeer::reply(1002, "句号").toUtf8()
        << QList<XVAsrReport>{{true, "。", false, 1}, {true, "。", false, 2}} << false;
    QTest::newRow("final") << RelayPeer::reply(1003, "好").toUtf8()
                           << QList<XVAsrReport>{{true, "好", true, 1}, {true, "好", true, 3}}
                           << true;
    QTest::newRow("final with empty text")
        << RelayPeer::reply(1003, "").toUtf8() << QList<XVAsrReport>{{true, " ", true, 3}} << true;
    QTest::newRow("final without text")
        << QByteArray(R"({"status":1003})") << QList<XVAsrReport>{{true, " ", true, 3}} << true;
    QTest::newRow("status as text")
        << QByteArray(R"({"status":"1003","recognizeText":"好"})")
        << QList<XVAsrReport>{{true, "好", true, 1}, {true, "好", true, 3}} << true;
    QTest::newRow("other status") << RelayPeer::reply(1001, "x").toUtf8() << QList<XVAsrReport>{}
                                  << false;
    QTest::newRow("not JSON") << QByteArray("busy") << QList<XVAsrReport>{} << false;
}

void tst_XVASRTransferWebApiService::replyTable()
{
    QFETCH(QByteArray, reply);
    QFETCH(QList<XVAsrReport>, expected);
    QFETCH(bool, finish);
    TestEnvironment env;
    XVUserInfoData::sharedXVUserInfoData()->setSprtPuncSwitch(false); // spoken marks map
    bool closes = !finish;
    QCOMPARE(XVASRTransferWebApiService::reportsForMessage(reply, &closes), expected);
    QCOMPARE(closes, finish);
}

void tst_XVASRTransferWebApiService::sessionOverTheRelay_data()
{
    QTest::addColumn<bool>("bluetooth");
    QTest::newRow("Bluetooth LE") << true;
    QTest::newRow("system input") << false;
}

void tst_XVASRTransferWebApiService::sessionOverTheRelay()
{
    QFETCH(bool, bluetooth);
    Fixture f;
    f.peer.addReply(JsonFramePeer::When::AfterFrame, RelayPeer::reply(1002, "今天"), 2);
    f.peer.addReply(JsonFramePeer::When::AfterLastFrame, RelayPeer::reply(1003, ""));
    f.begin(bluetooth, QStringLiteral("zh_cn_cantonese_traditional"));
    if (bluetooth) {
        QTRY_VERIFY(f.mouse);
        f.mouse(pcm(1), false); // opens the relay's session; its audio is not sent
        f.mouse(pcm(2), false);
        f.mouse(pcm(3), true);
    } else {
        QTRY_VERIFY(f.audio->lastQueue() && f.audio->lastQueue()->started);
        QVERIFY(FakeAudioInput::deliver(f.audio->lastQueue(), pcm(1)));
        QVERIFY(FakeAudioInput::deliver(f.audio->lastQueue(), pcm(2)));
        f.audio->lastQueue()->deliverAtStop = {pcm(3)};
        f.engine->endAsr();
        QVERIFY(f.engine->isEnd());
    }
    QTRY_VERIFY(f.ended());

    const QList<QJsonObject> frames = f.peer.frames();
    QCOMPARE(frames.size(), 3);
    QCOMPARE(f.peer.path(), QStringLiteral("/webSocket/szZerv"));
    QCOMPARE(frames[0].value("status").toString(), QStringLiteral("0"));
    QVERIFY(!frames[0].contains("audio"));
    QCOMPARE(frames[0].value("salt").toString(), QStringLiteral("1767268800"));
    QCOMPARE(frames[1].value("audio").toString(), b64(pcm(2)));
    QCOMPARE(frames[1].value("lang").toString(), QStringLiteral("zh_cn"));
    QCOMPARE(frames[2].value("audio").toString(), b64(pcm(3)));
    QCOMPARE(frames[2].value("lang").toString(), QStringLiteral("zh_cn_cantonese_traditional"));
    QCOMPARE(f.reports, (QList<XVAsrReport>{{true, "今天", false, 1},
                                            {true, "今天", false, 2},
                                            {true, " ", true, 3},
                                            {false, QString(), true, 4}}));
}

void tst_XVASRTransferWebApiService::singleBufferSendsOnlyTheLastFrameWithItsAudio()
{
    Fixture f;
    f.peer.setCloseAfterLastFrame(true);
    f.begin(true, QStringLiteral("en_us"));
    QTRY_VERIFY(f.mouse);
    f.mouse(pcm(9), true);
    f.mouse(pcm(10), true); // nothing follows the last frame
    QTRY_VERIFY(f.ended());
    QCOMPARE(f.peer.frames().size(), 1);
    QCOMPARE(f.peer.frames()[0].value("status").toString(), QStringLiteral("2"));
    QCOMPARE(f.peer.frames()[0].value("audio").toString(), b64(pcm(9)));
}

QTEST_MAIN(tst_XVASRTransferWebApiService)
#include "tst_XVASRTransferWebApiService.moc"
