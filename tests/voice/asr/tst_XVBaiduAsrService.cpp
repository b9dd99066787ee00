#include "foundation/HLMLocalizedString.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "platform/UserDefaults.h"
#include "support/FakeAudioInput.h"
#include "support/FakeReachability.h"
#include "support/HttpTestPeer.h"
#include "support/TestEnvironment.h"
#include "voice/asr/XVBaiduAsrService.h"
#include "voice/asr/XVSpeechService.h"

#include <QTest>

namespace {
QString failed(int stage)
{
    return HLMLocalizedString::hlmAppLocalizedString(QStringLiteral("识别失败")) +
           QStringLiteral("(%1)").arg(stage);
}

struct Outcome
{
    int calls = 0;
    bool ok = false;
    QString text;
    bool isLast = false;
    XVBaiduAsrService::Callback callback()
    {
        return [this](bool o, const QVariant &v, bool last) {
            ++calls;
            ok = o;
            text = v.toString();
            isLast = last;
        };
    }
};
} // namespace

class tst_XVBaiduAsrService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void failureStages_data();
    void failureStages();
    void recognitionRequest();
};

void tst_XVBaiduAsrService::failureStages_data()
{
    QTest::addColumn<QByteArray>("tokenReply");
    QTest::addColumn<int>("tokenStatus");
    QTest::addColumn<QByteArray>("asrReply");
    QTest::addColumn<bool>("record"); // false: the microphone does not start
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    const QByteArray token = R"({"access_token":"24.6c5e1ff1.2592000.1-1","expires_in":2592000})";
    QTest::newRow("recognised") << token << 200 << QByteArray(R"({"err_no":0,"result":["你好"]})")
                                << true << true << "你好";
    QTest::newRow("-1 recording") << token << 200 << QByteArray() << false << false << failed(-1);
    QTest::newRow("-2 token refused") << QByteArray(R"({"error":"invalid_client"})") << 401
                                      << QByteArray() << true << false << failed(-2);
    QTest::newRow("-2 reply without token")
        << QByteArray(R"({"error":"x"})") << 200 << QByteArray() << true << false << failed(-2);
    QTest::newRow("-2 token that would change the address")
        << QByteArray(R"({"access_token":"x&dev_pid=1"})") << 200 << QByteArray() << true << false
        << failed(-2);
    QTest::newRow("-5 result not a list")
        << token << 200 << QByteArray(R"({"err_no":0,"result":"x"})") << true << false
        << failed(-5);
    QTest::newRow("-6 empty list")
        << token << 200 << QByteArray(R"({"err_no":0,"result":[]})") << true << false << failed(-6);
    QTest::newRow("-6 empty text") << token << 200 << QByteArray(R"({"err_no":0,"result":[""]})")
                                   << true << false << failed(-6);
    QTest::newRow("service error code")
        << token << 200 << QByteArray(R"({"err_no":3301,"err_msg":"speech quality error."})")
        << true << false << failed(3301);
}

void tst_XVBaiduAsrService::failureStages()
{
    QFETCH(QByteArray, tokenReply);
    QFETCH(int, tokenStatus);
    QFETCH(QByteArray, asrReply);
    QFETCH(bool, record);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    TestEnvironment env;
    FakeAudioInput *audio = FakeAudioInput::install();
    HttpTestPeer peer;
    env.defaults()->setString(peer.url("/oauth/2.0/token?"), "server/baiduOAuthURL");
    env.defaults()->setString(peer.url("/server_api"), "server/baiduSpeechURL");
    peer.setReply("/oauth/2.0/token", {tokenStatus, "application/json", tokenReply});
    peer.setReply("/server_api", {200, "application/json", asrReply});
    FakeReachability reachability;
    XVHttpRequestManager requests(&reachability);
    XVLanguageManager languages(env.defaults());
    XVSpeechService recorder(audio);
    XVBaiduAsrService engine(&recorder, &requests, &languages);

    audio->setFailNextStart(!record);
    Outcome out;
    engine.beginAsrCallback(out.callback());
    if (record)
        QVERIFY(FakeAudioInput::deliver(audio->lastQueue(), QByteArray(3200, 4)));
    engine.endAsr();
    QTRY_COMPARE(out.calls, 1);
    QCOMPARE(out.ok, ok);
    QCOMPARE(out.text, text);
    QVERIFY(out.isLast);
    QCoreApplication::processEvents();
    QCOMPARE(out.calls, 1); // reported once
}

void tst_XVBaiduAsrService::recognitionRequest()
{
    TestEnvironment env;
    HttpTestPeer peer;
    env.defaults()->setString(peer.url("/oauth/2.0/token?"), "server/baiduOAuthURL");
    env.defaults()->setString(peer.url("/server_api"), "server/baiduSpeechURL");
    peer.setReply("/oauth/2.0/token", {200, "application/json", R"({"access_token":"24.abc"})"});
    peer.setReply("/server_api", {200, "application/json", R"({"err_no":0,"result":["好"]})"});
    FakeReachability reachability;
    XVHttpRequestManager requests(&reachability);
    XVLanguageManager languages(env.defaults());
    XVBaiduAsrService engine(nullptr, &requests, &languages);

    Outcome out;
    engine.requestVoiceToText("RIFF-recording", out.callback());
    QTRY_COMPARE(out.calls, 1);
    QVERIFY(out.ok);
    QCOMPARE(peer.requestCount(), 2);
    const RecordedRequest token = peer.requests().at(0);
    QCOMPARE(token.method, QByteArray("GET"));
    QCOMPARE(token.query().queryItemValue("grant_type"), QStringLiteral("client_credentials"));
    QCOMPARE(token.query().queryItemValue("client_id"), QStringLiteral("Qr7TmwXpLd2KvNe8HsYc4FuB"));
    QCOMPARE(token.query().queryItemValue("client_secret"),
             QStringLiteral("Zk4PqW8nRt1VyMs6JdLx0CbH3gFa9EoU"));
    QCOMPARE(token.header("cache-control"), QByteArray("no-store"));
    const RecordedRequest asr = peer.requests().at(1);
    QCOMPARE(asr.method, QByteArray("POST"));
    QCOMPARE(asr.header("content-type"), QByteArray("audio/pcm;rate=16000"));
    QCOMPARE(asr.body, QByteArray("RIFF-recording"));
    QCOMPARE(asr.query().queryItemValue("token"), QStringLiteral("24.abc"));
    QCOMPARE(asr.query().queryItemValue("dev_pid"), languages.readAudioLanguageCode());
    QVERIFY(asr.query().hasQueryItem("cuid"));
}

QTEST_MAIN(tst_XVBaiduAsrService)
#include "tst_XVBaiduAsrService.moc"
