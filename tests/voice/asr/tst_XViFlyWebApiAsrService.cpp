#include "foundation/HLMLocalizedString.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/FakeAudioInput.h"
#include "support/FakeClock.h"
#include "support/IFlyPeer.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"
#include "voice/asr/XVAudioQueueCapture.h"
#include "voice/asr/XViFlyWebApiAsrService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(XVAsrReport)
Q_DECLARE_METATYPE(QList<XVAsrReport>)

namespace {
const QString kKey = QStringLiteral("b19f0e6c2d7a4385e9c1f0a27d64b8e3");
const QString kSecret = QStringLiteral("4e7d19c0a3b85f62d1e0c7a94b3f2068");

QByteArray pcm(char fill)
{
    return QByteArray(1280, fill);
}

struct Reports
{
    QList<XVAsrReport> list;
    XVAsrEngine::Callback callback()
    {
        return [this](bool ok, const QString &text, bool isLast, qint64 status) {
            list.append({ok, text, isLast, status});
        };
    }
    bool ended() const { return !list.isEmpty() && list.last().status == 4; }
};

enum class Source { Bluetooth, SystemInput };

// One engine on a fresh settings file pointed at a local iFlytek peer; the Bluetooth LE hook is
// captured and the system input is a fake audio input.
struct Fixture
{
    TestEnvironment env;
    FakeClock *clock =
        static_cast<FakeClock *>(Platform::install<Clock>(std::make_unique<FakeClock>()));
    FakeAudioInput *audio = FakeAudioInput::install();
    XVUserInfoData userInfo{env.defaults(), [](const XVStatisticalEventModel &) {}};
    IFlyPeer peer;
    QString mouseName = QStringLiteral("Lumora M1");
    XVWebSocketAsrEngine::PcmBlock mouse;
    std::unique_ptr<XViFlyWebApiAsrService> engine;
    Reports reports;
    Source source = Source::Bluetooth;

    Fixture()
    {
        env.defaults()->setString(QStringLiteral("ws"), XViFlyWebApiAsrService::kSchemeKey);
        env.defaults()->setString(QStringLiteral("127.0.0.1"), XViFlyWebApiAsrService::kHostKey);
        env.defaults()->setInteger(peer.start(), XViFlyWebApiAsrService::kPortKey);
        XVWebSocketAsrEngine::setBluetoothPcmInstaller(
            [this](XVWebSocketAsrEngine::PcmBlock b) { mouse = std::move(b); });
        engine = std::make_unique<XViFlyWebApiAsrService>(&userInfo, env.defaults(), audio,
                                                          [this] { return mouseName; });
    }
    ~Fixture() { XVWebSocketAsrEngine::setBluetoothPcmInstaller({}); }

    void begin(Source from, const QString &language = QStringLiteral("zh_cn"))
    {
        source = from;
        engine->setByBluetooth(from == Source::Bluetooth);
        engine->beginAsrWithRecognitionLanguage(language, reports.callback());
    }
    bool sourceReady() const
    {
        if (source == Source::Bluetooth)
            return bool(mouse);
        return audio->lastQueue() && audio->lastQueue()->started;
    }
    void speak(const QByteArray &buffer, bool last = false)
    {
        if (source == Source::Bluetooth) {
            mouse(buffer, last);
        } else if (last) {
            audio->lastQueue()->deliverAtStop = {buffer};
            engine->endAsr();
        } else {
            QVERIFY(FakeAudioInput::deliver(audio->lastQueue(), buffer));
        }
    }
};

QJsonObject dataOf(const QJsonObject &frame)
{
    return frame.value("data").toObject();
}
} // namespace

Q_DECLARE_METATYPE(Source)

class tst_XViFlyWebApiAsrService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void signedAddress_data();
    void signedAddress();
    void languageFields_data();
    void languageFields();
    void framesOfASession_data();
    void framesOfASession();
    void firstBufferAlreadyLastSendsOnlyTheLastFrame();
    void oMiraMouseRecordsFromTheSystemInput();
    void replyTable_data();
    void replyTable();
    void secretsStayOutOfTheLog();
};

void tst_XViFlyWebApiAsrService::signedAddress_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("shipped credentials") << kSecret << kKey << true;
    QTest::newRow("wrong secret") << QStringLiteral("0000") << kKey << false;
    QTest::newRow("wrong key") << kSecret << QStringLiteral("1111") << false;
}

void tst_XViFlyWebApiAsrService::signedAddress()
{
    QFETCH(QString, secret);
    QFETCH(QString, key);
    QFETCH(bool, accepted);
    Fixture f;
    const QDateTime now(QDate(2026, 3, 5), QTime(8, 4, 9), Qt::UTC);
    f.clock->setNow(now);
    f.peer.setExpectedDate(now);
    f.env.defaults()->setString(secret, XViFlyWebApiAsrService::kApiSecretKey);
    f.env.defaults()->setString(key, XViFlyWebApiAsrService::kApiKeyKey);

    QSignalSpy opened(&f.peer, &JsonFramePeer::clientOpened);
    f.begin(Source::Bluetooth);
    if (accepted) {
        QVERIFY(opened.wait());
    } else {
        QTRY_VERIFY(f.reports.ended());
        QCOMPARE(f.reports.list, (QList<XVAsrReport>{{false, QString(), true, 4}}));
    }
    QCOMPARE(f.peer.accepted(), accepted);
    QCOMPARE(f.peer.queryValue("date"), QStringLiteral("Thu, 05 Mar 2026 08:04:09 GMT"));
    QCOMPARE(f.peer.queryValue("host"), QStringLiteral("127.0.0.1"));
    // The spaces of the date travel as %20; Base64 keeps its "=" as it is.
    QVERIFY(f.peer.rawQuery().contains("date=Thu,%2005%20Mar%202026%2008:04:09%20GMT"));
    QVERIFY(!f.peer.rawQuery().contains(kSecret));
    QVERIFY(f.peer.authorizationText().startsWith(
        QStringLiteral(
            R"(api_key="%1", algorithm="hmac-sha256", headers="host date request-line", signature=")")
            .arg(key)));
}

void tst_XViFlyWebApiAsrService::languageFields_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("accent");
    QTest::addColumn<QString>("rlang");
    QTest::newRow("cantonese traditional") << "zh_cn_cantonese_traditional"
                                           << "zh_cn"
                                           << "cantonese"
                                           << "zh-hk";
    QTest::newRow("mandarin") << "zh_cn"
                              << "zh_cn"
                              << "mandarin"
                              << "zh-cn";
    QTest::newRow("hong kong") << "zh-hk"
                               << "zh_cn"
                               << "mandarin"
                               << "zh-hk";
    QTest::newRow("shanghainese") << "zh_cn_shanghainese"
                                  << "zh_cn"
                                  << "shanghainese"
                                  << "zh-cn";
    QTest::newRow("english") << "en_us"
                             << "en_us"
                             << "mandarin"
                             << "";
}

void tst_XViFlyWebApiAsrService::languageFields()
{
    QFETCH(QString, code);
    QFETCH(QString, language);
    QFETCH(QString, accent);
    QFETCH(QString, rlang);
    const QJsonObject got = XViFlyWebApiAsrService::languageFields(code);
    QCOMPARE(got.value("language").toString(), language);
    QCOMPARE(got.value("accent").toString(), accent);
    QCOMPARE(got.value("rlang").toString(), rlang);
}

void tst_XViFlyWebApiAsrService::framesOfASession_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<bool>("punctuation");
    QTest::newRow("Bluetooth LE, punctuation on") << Source::Bluetooth << true;
    QTest::newRow("system input, punctuation off") << Source::SystemInput << false;
}

void tst_XViFlyWebApiAsrService::framesOfASession()
{
    QFETCH(Source, source);
    QFETCH(bool, punctuation);
    Fixture f;
    f.userInfo.setSprtPuncSwitch(punctuation);
    f.peer.addReply(JsonFramePeer::When::AfterFrame, IFlyPeer::result({"今天", "", "好"}, false),
                    2);
    f.peer.addReply(JsonFramePeer::When::AfterLastFrame, IFlyPeer::result({"。"}, true));

    f.begin(source, QStringLiteral("zh_cn_cantonese_traditional"));
    QTRY_VERIFY(f.sourceReady());
    f.speak(pcm(1));
    f.speak(pcm(2));
    f.speak(pcm(3), true); // the release: this buffer's audio is not sent
    QTRY_VERIFY(f.reports.ended());

    const QList<QJsonObject> frames = f.peer.frames();
    QCOMPARE(frames.size(), 3);
    QCOMPARE(f.peer.badFrames(), 0);
    // Pretty-printed JSON in binary messages.
    QVERIFY(f.peer.rawFrames().first().contains("\n    \"data\": {"));

    const QJsonObject business{{"language", "zh_cn"},        {"domain", "iat"},
                               {"accent", "cantonese"},      {"vad_eos", 60000},
                               {"ptt", punctuation ? 1 : 0}, {"rlang", "zh-hk"}};
    const QJsonObject first{
        {"common", QJsonObject{{"app_id", "5d3a0e71"}}},
        {"business", business},
        {"data", QJsonObject{{"status", 0},
                             {"format", "audio/L16;rate=16000"},
                             {"encoding", "raw"},
                             {"audio", QString::fromLatin1(pcm(1).toBase64())}}}};
    QCOMPARE(frames[0], first);
    QCOMPARE(
        frames[1],
        (QJsonObject{{"data", QJsonObject{{"status", 1},
                                          {"format", "audio/L16;rate=16000"},
                                          {"encoding", "raw"},
                                          {"audio", QString::fromLatin1(pcm(2).toBase64())}}}}));
    QCOMPARE(frames[2], (QJsonObject{{"data", QJsonObject{{"status", 2},
                                                          {"format", "audio/L16;rate=16000"},
                                                          {"encoding", "raw"},
                                                          {"audio", ""}}}}));
    QCOMPARE(f.reports.list, (QList<XVAsrReport>{{true, "今天好", false, 1},
                                                 {true, "今天好", false, 2},
                                                 {true, "。", true, 1},
                                                 {true, "。", true, 3},
                                                 {false, QString(), true, 4}}));
    QCOMPARE(f.peer.lastFrames(), 1);
    if (source == Source::SystemInput)
        QVERIFY(f.audio->lastQueue()->stopped);
}

void tst_XViFlyWebApiAsrService::firstBufferAlreadyLastSendsOnlyTheLastFrame()
{
    Fixture f;
    f.peer.setCloseAfterLastFrame(true);
    f.begin(Source::Bluetooth);
    QTRY_VERIFY(f.sourceReady());
    f.speak(pcm(1), true);
    QTRY_VERIFY(f.reports.ended());
    QCOMPARE(f.peer.frames().size(), 1);
    QCOMPARE(f.peer.frames().first().keys(), QStringList{"data"});
    QCOMPARE(dataOf(f.peer.frames().first()).value("status").toInt(), 2);
}

void tst_XViFlyWebApiAsrService::oMiraMouseRecordsFromTheSystemInput()
{
    Fixture f;
    f.mouseName = QStringLiteral("oMira-T410");
    f.peer.setCloseAfterLastFrame(true);
    f.engine->setByBluetooth(true);
    f.engine->beginAsrWithRecognitionLanguage("zh_cn", f.reports.callback());
    QTRY_VERIFY(f.audio->lastQueue() && f.audio->lastQueue()->started);
    QVERIFY(!f.mouse); // the mouse's own audio is not taken
    f.source = Source::SystemInput;
    f.speak(pcm(7));
    f.speak(pcm(8), true);
    QTRY_VERIFY(f.reports.ended());
    QCOMPARE(f.peer.frames().size(), 2);
    QCOMPARE(dataOf(f.peer.frames()[0]).value("audio").toString(),
             QString::fromLatin1(pcm(7).toBase64()));
}

void tst_XViFlyWebApiAsrService::replyTable_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<XVAsrReport>>("expected");
    QTest::addColumn<bool>("finish");
    QTest::newRow("piece with an empty cw")
        << IFlyPeer::result({"今天", "", "好"}, false).toUtf8()
        << QList<XVAsrReport>{{true, "今天好", false, 1}, {true, "今天好", false, 2}} << false;
    QTest::newRow("last result") << IFlyPeer::result({"好"}, true).toUtf8()
                                 << QList<XVAsrReport>{{true, "好", true, 1}, {true, "好", true, 3}}
                                 << true;
    QTest::newRow("spoken punctuation, switch off")
        << IFlyPeer::result({"逗号"}, false).toUtf8()
        << QList<XVAsrReport>{{true, "，", false, 1}, {true, "，", false, 2}} << false;
    QTest::newRow("code as text 0")
        << IFlyPeer::result({"好"}, false, "0").toUtf8()
        << QList<XVAsrReport>{{true, "好", false, 1}, {true, "好", false, 2}} << false;
    QTest::newRow("error code") << IFlyPeer::result({"好"}, true, 10165).toUtf8()
                                << QList<XVAsrReport>{} << false;
    // Only an exact integer 0 is success: a fraction is not rounded to it.
    QTest::newRow("fractional code")
        << IFlyPeer::result({"好"}, true, 0.4).toUtf8() << QList<XVAsrReport>{} << false;
    QTest::newRow("error without data")
        << IFlyPeer::error(10005).toUtf8() << QList<XVAsrReport>{} << false;
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << QList<XVAsrReport>{} << false;
    QTest::newRow("JSON array") << QByteArray("[1,2]") << QList<XVAsrReport>{} << false;
    QTest::newRow("result not an object")
        << QByteArray(R"({"code":0,"data":{"result":"x"}})") << QList<XVAsrReport>{} << false;
    // "ls" is a boolean: the text "no" is not the last result.
    QTest::newRow("ls as the text no")
        << QByteArray(R"({"code":0,"data":{"result":{"ls":"no","ws":[{"cw":[{"w":"好"}]}]}}})")
        << QList<XVAsrReport>{{true, "好", false, 1}, {true, "好", false, 2}} << false;
    QTest::newRow("ws of odd shapes")
        << QByteArray(
               R"({"code":0,"data":{"result":{"ls":false,"ws":[7,{"cw":"x"},{"cw":[{"w":"好"}]}]}}})")
        << QList<XVAsrReport>{{true, "好", false, 1}, {true, "好", false, 2}} << false;
}

void tst_XViFlyWebApiAsrService::replyTable()
{
    QFETCH(QByteArray, reply);
    QFETCH(QList<XVAsrReport>, expected);
    QFETCH(bool, finish);
    TestEnvironment env;
    XVUserInfoData::sharedXVUserInfoData()->setSprtPuncSwitch(false); // spoken marks map
    bool closes = !finish;
    QCOMPARE(XViFlyWebApiAsrService::reportsForMessage(reply, &closes), expected);
    QCOMPARE(closes, finish);
}

void tst_XViFlyWebApiAsrService::secretsStayOutOfTheLog()
{
    QStringList lines;
    {
        LogRecorder log;
        Fixture f;
        f.peer.addReply(JsonFramePeer::When::AfterLastFrame, IFlyPeer::result({"好"}, true));
        f.begin(Source::SystemInput);
        QTRY_VERIFY(f.sourceReady());
        f.speak(pcm(1));
        f.speak(pcm(2), true);
        QTRY_VERIFY(f.reports.ended());
        lines = log.messages();
    }
    QVERIFY(!lines.isEmpty());
    for (const QString &line : std::as_const(lines)) {
        QVERIFY2(!line.contains(kKey) && !line.contains(kSecret), qPrintable(line));
        QVERIFY2(!line.contains("authorization=") && !line.contains("/v2/iat"), qPrintable(line));
    }
}

QTEST_MAIN(tst_XViFlyWebApiAsrService)
#include "tst_XViFlyWebApiAsrService.moc"
