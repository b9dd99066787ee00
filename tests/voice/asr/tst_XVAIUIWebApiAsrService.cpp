#include "device/XVHidapiManager.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/AIUIPeer.h"
#include "support/ClosedPort.h"
#include "support/FakeAudioInput.h"
#include "support/FakeClock.h"
#include "support/FakeHidManager.h"
#include "support/ScopedHook.h"
#include "support/SilentTestPeer.h"
#include "support/TestEnvironment.h"
#include "voice/asr/XVAIUIWebApiAsrService.h"
#include "voice/asr/XVAudioQueueCapture.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

Q_DECLARE_METATYPE(XVAsrReport)
Q_DECLARE_METATYPE(QList<XVAsrReport>)

namespace {
const QString kKey = QStringLiteral("7c2e91d0f4a6b3859e0d1c7f2a68b4e5");

// The text of a connection failure in the interface language.
QString failureText()
{
    return HLMLocalizedString::hlmAppLocalizedString(QStringLiteral("识别失败")) + "(-1)";
}

QByteArray pcm(char fill)
{
    return QByteArray(1280, fill);
}

// Everything one engine reported, in order.
struct Reports
{
    QList<XVAsrReport> list;
    XVWebSocketAsrEngine::ResultCallback callback()
    {
        return [this](bool ok, const QString &text, bool isLast, qint64 status) {
            list.append({ok, text, isLast, status});
        };
    }
    QList<qint64> statuses() const
    {
        QList<qint64> s;
        for (const XVAsrReport &r : list)
            s.append(r.status);
        return s;
    }
    bool ended() const { return !list.isEmpty() && list.last().status == 4; }
};

enum class Source { Bluetooth, Receiver, SystemInput };

// One engine on a fresh settings file, pointed at a local peer, with every audio source simulated:
// the Bluetooth LE hook is captured, the receiver link runs on a fake HID manager and the system
// input is a fake audio input.
struct Fixture
{
    TestEnvironment env;
    FakeClock *clock =
        static_cast<FakeClock *>(Platform::install<Clock>(std::make_unique<FakeClock>()));
    FakeAudioInput *audio = FakeAudioInput::install();
    XVUserInfoData userInfo{env.defaults(), [](const XVStatisticalEventModel &) {}};
    FakeHidManager hid;
    XVHidapiManager receiver{&hid, &userInfo};
    AIUIPeer peer;
    XVWebSocketAsrEngine::PcmBlock mouse;
    int hookCalls = 0;
    std::unique_ptr<XVAIUIWebApiAsrService> engine;
    Reports reports;
    Source source = Source::Bluetooth;

    Fixture()
    {
        const quint16 port = peer.start();
        env.defaults()->setString(QStringLiteral("127.0.0.1"), XVAIUIWebApiAsrService::kHostKey);
        env.defaults()->setInteger(port, XVAIUIWebApiAsrService::kPortKey);
        pcmHook.emplace(&XVWebSocketAsrEngine::setBluetoothPcmInstaller,
                        [this](XVWebSocketAsrEngine::PcmBlock b) {
                            ++hookCalls;
                            mouse = std::move(b);
                        });
        engine =
            std::make_unique<XVAIUIWebApiAsrService>(&userInfo, env.defaults(), &receiver, audio);
    }
    std::optional<ScopedHook<XVWebSocketAsrEngine::BluetoothPcmInstaller>> pcmHook;

    void begin(Source from, const QString &language = QStringLiteral("main"))
    {
        source = from;
        userInfo.mouseInfoItem()->setDevieType(from == Source::Receiver ? 6 : 1);
        engine->setByBluetooth(from == Source::Bluetooth);
        engine->beginAsrWithRecognitionLanguage(language, reports.callback());
    }
    void beginBluetooth(const QString &language = QStringLiteral("main"))
    {
        begin(Source::Bluetooth, language);
    }
    // The source is attached once the connection is open.
    bool sourceReady() const
    {
        switch (source) {
        case Source::Bluetooth:
            return bool(mouse);
        case Source::Receiver:
            return bool(receiver.pcmCallBack());
        case Source::SystemInput:
            return audio->lastQueue() && audio->lastQueue()->started;
        }
        return false;
    }
    // One buffer of speech; `last` is the key release (for the system input: endAsr, after which
    // the capture hands over one more buffer).
    void speak(const QByteArray &buffer, bool last = false)
    {
        switch (source) {
        case Source::Bluetooth:
            mouse(buffer, last);
            break;
        case Source::Receiver:
            receiver.pcmCallBack()(buffer, last);
            break;
        case Source::SystemInput:
            if (last) {
                audio->lastQueue()->deliverAtStop = {buffer};
                engine->endAsr();
            } else {
                QVERIFY(FakeAudioInput::deliver(audio->lastQueue(), buffer));
            }
            break;
        }
    }
};
} // namespace

Q_DECLARE_METATYPE(Source)

class tst_XVAIUIWebApiAsrService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void signedAddress_data();
    void signedAddress();
    void secretsStayOutOfTheLog();
    void replyMapping_data();
    void replyMapping();
    void sessionStreamsUntilTheFinalResult_data();
    void sessionStreamsUntilTheFinalResult();
    void endOfStream_data();
    void endOfStream();
    void releaseBeforeOpenSendsOnlyTheEndMarker_data();
    void releaseBeforeOpenSendsOnlyTheEndMarker();
    void badInputEndsTheSessionOnce_data();
    void badInputEndsTheSessionOnce();
    void oversizedReplyFailsTheSession();
};

void tst_XVAIUIWebApiAsrService::signedAddress_data()
{
    QTest::addColumn<QString>("sn");
    QTest::addColumn<bool>("punctuation");
    QTest::addColumn<QString>("authId");
    QTest::addColumn<QString>("ptt");
    QTest::newRow("unknown mouse, punctuation on")
        << QString() << true << QStringLiteral("0000000000000000") << QStringLiteral("1");
    QTest::newRow("known mouse, punctuation off")
        << QStringLiteral("zerv010003040806") << false
        << QStringLiteral("0000000000000000zerv010003040806") << QStringLiteral("0");
}

void tst_XVAIUIWebApiAsrService::signedAddress()
{
    QFETCH(QString, sn);
    QFETCH(bool, punctuation);
    QFETCH(QString, authId);
    QFETCH(QString, ptt);
    Fixture f;
    f.clock->setNow(QDateTime::fromSecsSinceEpoch(1767268800, Qt::UTC));
    f.userInfo.mouseInfoItem()->setSn(sn);
    f.userInfo.setSprtPuncSwitch(punctuation);

    QSignalSpy opened(&f.peer, &AIUIPeer::clientOpened);
    f.beginBluetooth(QStringLiteral("minnanhua"));
    QVERIFY(opened.wait());

    // The peer recomputed the checksum over the query values exactly as they arrived.
    QVERIFY(f.peer.signatureValid());
    QCOMPARE(f.peer.queryValue("appid"), QStringLiteral("5d3a0e71"));
    QCOMPARE(f.peer.queryValue("curtime"), QStringLiteral("1767268800"));
    QCOMPARE(f.peer.queryValue("signtype"), QStringLiteral("sha256"));
    QCOMPARE(f.peer.queryValue("checksum"),
             XVAIUIWebApiAsrService::checksum(kKey, "1767268800", f.peer.queryValue("param")));
    QVERIFY(!f.peer.rawQuery().contains(kKey));

    const QJsonObject expected{{"scene", "minnanhua"}, {"auth_id", authId},
                               {"data_type", "audio"}, {"result_level", "complete"},
                               {"dwa", "wpgs"},        {"ptt", ptt}};
    QCOMPARE(f.peer.param(), expected);
    // Pretty-printed JSON, standard Base64 with padding: the text decodes to indented lines.
    const QByteArray json = QByteArray::fromBase64(f.peer.queryValue("param").toLatin1());
    QVERIFY(json.contains("\n    \"ptt\": \"" + ptt.toLatin1() + "\""));
}

void tst_XVAIUIWebApiAsrService::secretsStayOutOfTheLog()
{
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &msg) { lines.append(msg); });
    {
        Fixture f;
        f.peer.addReply(AIUIPeer::When::AfterEndMarker, AIUIPeer::result("apd", {"好"}, true));
        f.beginBluetooth();
        QTRY_VERIFY(f.mouse);
        f.mouse(pcm(1), false);
        f.mouse(pcm(2), true);
        QTRY_VERIFY(f.reports.ended());
        f.engine->setByBluetooth(false);
        f.env.defaults()->setInteger(1, XVAIUIWebApiAsrService::kPortKey); // refused
        const qsizetype before = f.reports.list.size();
        f.engine->beginAsrWithRecognitionLanguage("main", f.reports.callback());
        QTRY_VERIFY(f.reports.list.size() > before);
        QCOMPARE(f.reports.list.last().text, failureText());
    }
    qInstallMessageHandler(previous);
    QVERIFY(!lines.isEmpty());
    for (const QString &line : std::as_const(lines)) {
        QVERIFY2(!line.contains(kKey), qPrintable(line));
        QVERIFY2(!line.contains("checksum=") && !line.contains("/v1/aiui"), qPrintable(line));
    }
}

void tst_XVAIUIWebApiAsrService::replyMapping_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<XVAsrReport>>("expected");
    QTest::addColumn<bool>("finish");

    const auto result = [](const QString &pgs, bool fin, const QJsonValue &code = 0) {
        return AIUIPeer::result(pgs, {"今天", "好"}, fin, code);
    };
    const XVAsrReport partial{true, "今天好", false, 1};
    const XVAsrReport commit{true, "今天好", false, 2};
    const XVAsrReport final{true, QString(), true, 3};

    QTest::newRow("english rpl") << result("rpl", false) << "english" << QList<XVAsrReport>{}
                                 << false;
    QTest::newRow("english apd") << result("apd", false) << "english"
                                 << QList<XVAsrReport>{partial, commit} << false;
    QTest::newRow("main rpl") << result("rpl", false) << "main" << QList<XVAsrReport>{partial}
                              << false;
    QTest::newRow("main apd") << result("apd", false) << "main" << QList<XVAsrReport>{commit}
                              << false;
    QTest::newRow("main apd, finished")
        << result("apd", true) << "main" << QList<XVAsrReport>{{true, "今天好", true, 2}, final}
        << true;
    QTest::newRow("english apd, finished")
        << result("apd", true) << "english"
        << QList<XVAsrReport>{{true, "今天好", true, 1}, {true, "今天好", true, 2}, final} << true;
    QTest::newRow("code as text 0")
        << result("rpl", false, "0") << "main" << QList<XVAsrReport>{partial} << false;
    QTest::newRow("code as text, not 0")
        << result("rpl", true, "10019") << "main" << QList<XVAsrReport>{} << false;
    QTest::newRow("code as number, not 0")
        << result("rpl", true, 10019) << "main" << QList<XVAsrReport>{} << false;
    // Only an exact integer 0 is success: no rounding, no wrap-around of a huge number.
    QTest::newRow("fractional code")
        << result("rpl", true, 0.4) << "main" << QList<XVAsrReport>{} << false;
    QTest::newRow("code 1e300") << result("rpl", true, 1e300) << "main" << QList<XVAsrReport>{}
                                << false;
    QTest::newRow("code past 64 bits as text") << result("rpl", true, "99999999999999999999999")
                                               << "main" << QList<XVAsrReport>{} << false;
    QTest::newRow("started") << AIUIPeer::started() << "main" << QList<XVAsrReport>{} << false;
    QTest::newRow("error") << AIUIPeer::error("10105") << "main" << QList<XVAsrReport>{} << false;
    QTest::newRow("no code") << R"({"action":"result","data":{"is_finish":true}})"
                             << "main" << QList<XVAsrReport>{} << false;
    QTest::newRow("no data") << R"({"action":"result","code":0})"
                             << "main" << QList<XVAsrReport>{} << false;
    QTest::newRow("words with an empty and a missing cw")
        << R"({"action":"result","code":0,"data":{"is_finish":false,"text":{"pgs":"rpl","ws":[
              {"cw":[{"w":"今天"},{"w":"x"}]},{"cw":[]},{},{"cw":[{"w":"好"}]}]}}})"
        << "main" << QList<XVAsrReport>{partial} << false;
    QTest::newRow("text given as JSON text")
        << R"({"action":"result","code":"0","data":{"is_finish":false,
              "text":"{\"pgs\":\"rpl\",\"ws\":[{\"cw\":[{\"w\":\"今天好\"}]}]}"}})"
        << "main" << QList<XVAsrReport>{partial} << false;
    // "is_finish" is a boolean: a text counts only where it plainly says true.
    const auto finishAs = [](const char *value) {
        return QStringLiteral(R"({"action":"result","code":0,"data":{"is_finish":%1,
              "text":{"pgs":"rpl","ws":[{"cw":[{"w":"今天好"}]}]}}})")
            .arg(QLatin1String(value));
    };
    const XVAsrReport finalPartial{true, "今天好", true, 1};
    for (const char *notFinished :
         {R"("no")", R"("n")", R"("false")", R"("0")", R"("")", "0", "false", "null", "[]", "{}"})
        QTest::addRow("is_finish %s", notFinished)
            << finishAs(notFinished) << "main" << QList<XVAsrReport>{partial} << false;
    for (const char *finished : {R"("true")", R"("1")", "1", "2", "0.5", "true"})
        QTest::addRow("is_finish %s", finished)
            << finishAs(finished) << "main" << QList<XVAsrReport>{finalPartial, final} << true;
    QTest::newRow("finish without words")
        << R"({"action":"result","code":0,"data":{"is_finish":true,"text":7}})"
        << "main" << QList<XVAsrReport>{final} << true;
}

void tst_XVAIUIWebApiAsrService::replyMapping()
{
    QFETCH(QString, message);
    QFETCH(QString, language);
    QFETCH(QList<XVAsrReport>, expected);
    QFETCH(bool, finish);
    const QVariantMap parsed = QJsonDocument::fromJson(message.toUtf8()).object().toVariantMap();
    QVERIFY(!parsed.isEmpty());
    bool closes = !finish;
    const QList<XVAsrReport> got =
        XVAIUIWebApiAsrService::reportsForMessage(parsed, language, &closes);
    QCOMPARE(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        QCOMPARE(got[i].ok, expected[i].ok);
        QCOMPARE(got[i].text, expected[i].text);
        QCOMPARE(got[i].isLast, expected[i].isLast);
        QCOMPARE(got[i].status, expected[i].status);
    }
    QCOMPARE(closes, finish);
}

void tst_XVAIUIWebApiAsrService::sessionStreamsUntilTheFinalResult_data()
{
    QTest::addColumn<Source>("source");
    QTest::newRow("Bluetooth LE") << Source::Bluetooth;
    QTest::newRow("USB receiver") << Source::Receiver;
    QTest::newRow("system input") << Source::SystemInput;
}

void tst_XVAIUIWebApiAsrService::sessionStreamsUntilTheFinalResult()
{
    QFETCH(Source, source);
    Fixture f;
    f.peer.addReply(AIUIPeer::When::OnOpen, AIUIPeer::started());
    f.peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"你"}, false), 0, 1);
    f.peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"你好"}, false), 0,
                    2);
    // The final result comes a little after the end marker, as the real service does.
    f.peer.addReply(AIUIPeer::When::AfterEndMarker, AIUIPeer::result("apd", {"你好"}, true), 50);

    f.begin(source);
    QTRY_VERIFY(f.sourceReady());
    QCOMPARE(f.hookCalls, source == Source::Bluetooth ? 1 : 0);
    QCOMPARE(f.audio->queueCount(), source == Source::SystemInput ? 1 : 0);
    f.speak(pcm(1));
    f.speak(pcm(2));
    f.speak(pcm(3), true); // the release: this buffer's audio is not sent
    if (source != Source::SystemInput)
        f.speak(pcm(4), true);
    QTRY_VERIFY(f.reports.ended());

    QCOMPARE(f.peer.audioFrames(), (QList<QByteArray>{pcm(1), pcm(2)}));
    QCOMPARE(f.peer.endMarkers(), 1);
    QCOMPARE(f.reports.list, (QList<XVAsrReport>{{true, "你", false, 1},
                                                 {true, "你好", false, 1},
                                                 {true, "你好", true, 2},
                                                 {true, QString(), true, 3},
                                                 {false, QString(), true, 4}}));
    QVERIFY(!f.engine->isConnected());
    if (source == Source::SystemInput) {
        QVERIFY(f.audio->lastQueue()->stopped);
        QVERIFY(!f.engine->audioQueueCapture()->isRecording());
    } else {
        // PCM that the mouse still sends after the session reaches nothing.
        f.speak(pcm(5), true);
        QCOMPARE(f.peer.audioFrames().size(), 2);
    }
}

void tst_XVAIUIWebApiAsrService::endOfStream_data()
{
    QTest::addColumn<int>("peer");
    QTest::addColumn<QList<qint64>>("statuses");
    QTest::addColumn<int>("lostReplies");
    // 0: final after the end marker, well inside the wait; 1: the server closes without a final;
    // 2: the server never answers (the wait runs out); 3: it answers only after the client closed.
    QTest::newRow("final in time") << 0 << QList<qint64>{2, 3, 4} << 0;
    QTest::newRow("server closes") << 1 << QList<qint64>{4} << 0;
    QTest::newRow("no answer") << 2 << QList<qint64>{4} << 0;
    QTest::newRow("answer after close") << 3 << QList<qint64>{4} << 1;
    // 4: an end wait of 0 seconds is no wait at all; the default takes its place.
    QTest::newRow("end wait set to 0") << 4 << QList<qint64>{2, 3, 4} << 0;
}

void tst_XVAIUIWebApiAsrService::endOfStream()
{
    QFETCH(int, peer);
    QFETCH(QList<qint64>, statuses);
    QFETCH(int, lostReplies);
    Fixture f;
    const QString final = AIUIPeer::result("apd", {"好"}, true);
    switch (peer) {
    case 0:
        f.peer.addReply(AIUIPeer::When::AfterEndMarker, final, 200);
        break;
    case 1:
        f.peer.setCloseAfterEndMarker(true);
        break;
    case 2:
        f.env.defaults()->setDouble(0.2, XVAIUIWebApiAsrService::kEndWaitKey);
        break;
    case 3:
        f.env.defaults()->setDouble(0.2, XVAIUIWebApiAsrService::kEndWaitKey);
        f.peer.addReply(AIUIPeer::When::AfterClientClose, final);
        break;
    case 4:
        f.env.defaults()->setDouble(0, XVAIUIWebApiAsrService::kEndWaitKey);
        f.peer.addReply(AIUIPeer::When::AfterEndMarker, final, 200);
        break;
    }
    f.beginBluetooth();
    QTRY_VERIFY(f.mouse);
    f.mouse(pcm(1), false);
    f.mouse(pcm(2), true);
    QTRY_VERIFY(f.reports.ended());
    QTRY_COMPARE(f.peer.lostReplies(), lostReplies);
    QCOMPARE(f.reports.statuses(), statuses);
    QCOMPARE(f.peer.endMarkers(), 1);
}

void tst_XVAIUIWebApiAsrService::releaseBeforeOpenSendsOnlyTheEndMarker_data()
{
    QTest::addColumn<Source>("source");
    QTest::newRow("Bluetooth LE") << Source::Bluetooth;
    QTest::newRow("system input") << Source::SystemInput;
}

void tst_XVAIUIWebApiAsrService::releaseBeforeOpenSendsOnlyTheEndMarker()
{
    QFETCH(Source, source);
    Fixture f;
    f.peer.addReply(AIUIPeer::When::AfterEndMarker, AIUIPeer::result("apd", {}, true));
    f.begin(source);
    f.engine->endAsr(); // released before the connection opened
    QTRY_VERIFY(f.reports.ended());
    // No source was ever attached: in particular no microphone was started.
    QCOMPARE(f.hookCalls, 0);
    QCOMPARE(f.audio->queueCount(), 0);
    QCOMPARE(f.peer.endMarkers(), 1);
    QVERIFY(f.peer.audioFrames().isEmpty());
    QCOMPARE(f.reports.statuses(), (QList<qint64>{2, 3, 4}));
}

void tst_XVAIUIWebApiAsrService::badInputEndsTheSessionOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("failure");
    // 0 not JSON, 1 unknown action, 2 result without data (each then closed by the server);
    // 3 refused connection, 4 server that never answers the handshake, 5 wrong key.
    QTest::newRow("not JSON") << 0 << false;
    QTest::newRow("unknown action") << 1 << false;
    QTest::newRow("missing field") << 2 << false;
    QTest::newRow("refused") << 3 << true;
    QTest::newRow("never answers") << 4 << true;
    QTest::newRow("wrong key") << 5 << false;
}

void tst_XVAIUIWebApiAsrService::badInputEndsTheSessionOnce()
{
    QFETCH(int, kind);
    QFETCH(bool, failure);
    Fixture f;
    SilentTestPeer silent;
    const QStringList replies = {"<html>busy</html>", R"({"action":"mystery","code":0,"data":{}})",
                                 R"({"action":"result","code":0})"};
    if (kind < 3) {
        f.peer.addReply(AIUIPeer::When::AfterAudioFrame, replies[kind], 0, 1);
        f.peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"好"}, false), 0,
                        2);
        f.peer.addReply(AIUIPeer::When::AfterAudioFrame, "", 0, 2); // an empty message too
        f.peer.setCloseAfterEndMarker(true);
    } else if (kind == 3) {
        f.env.defaults()->setInteger(closedTestPort(), XVAIUIWebApiAsrService::kPortKey);
    } else if (kind == 4) {
        f.env.defaults()->setInteger(silent.port(), XVAIUIWebApiAsrService::kPortKey);
        f.env.defaults()->setDouble(0.3, XVAIUIWebApiAsrService::kOpenTimeoutKey);
    } else {
        f.env.defaults()->setString(QStringLiteral("0123"), XVAIUIWebApiAsrService::kApiKeyKey);
    }

    f.begin(Source::SystemInput);
    if (kind < 3) {
        QTRY_VERIFY(f.sourceReady());
        f.speak(pcm(1));
        f.speak(pcm(2));
        f.speak(pcm(3), true);
    }
    QTRY_VERIFY(f.reports.ended());
    const XVAsrReport last = f.reports.list.last();
    QCOMPARE(last.ok, false);
    QCOMPARE(last.text, failure ? failureText() : QString());
    // The session stays usable up to its end: the good reply after the bad one still counts.
    QCOMPARE(f.reports.statuses(), (kind < 3 ? QList<qint64>{1, 4} : QList<qint64>{4}));
    QVERIFY(!f.engine->isConnected());
    // Whatever happened, no microphone is left running.
    for (int i = 0; i < f.audio->queueCount(); ++i)
        QVERIFY(f.audio->queue(i)->stopped || !f.audio->queue(i)->started);
    if (f.engine->audioQueueCapture())
        QVERIFY(!f.engine->audioQueueCapture()->isRecording());
    // No second report comes later (a late disconnect or time-out).
    QCoreApplication::processEvents();
    QCOMPARE(f.reports.statuses().count(4), 1);
}

void tst_XVAIUIWebApiAsrService::oversizedReplyFailsTheSession()
{
    Fixture f;
    // A well-formed final result whose words are larger than any reply may be.
    const QString huge(int(XVWebSocketAsrEngine::kMaximumIncomingMessageSize), QLatin1Char('a'));
    f.peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {huge}, true), 0, 1);
    f.beginBluetooth();
    QTRY_VERIFY(f.sourceReady());
    f.speak(pcm(1));
    QTRY_VERIFY(f.reports.ended());
    QCOMPARE(f.reports.statuses(), QList<qint64>{4});
    QCOMPARE(f.reports.list.last().text, failureText());
}

QTEST_MAIN(tst_XVAIUIWebApiAsrService)
#include "tst_XVAIUIWebApiAsrService.moc"
