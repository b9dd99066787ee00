#include "foundation/NSStringEncryption.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/FakeAudioInput.h"
#include "support/FakeClock.h"
#include "support/FakeReachability.h"
#include "support/HttpTestPeer.h"
#include "support/TestEnvironment.h"
#include "voice/asr/XVSpeechService.h"
#include "voice/asr/XViFlyAsrService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class tst_XViFlyAsrService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void signedRequest();
    void outcomes_data();
    void outcomes();
};

void tst_XViFlyAsrService::signedRequest()
{
    const QByteArray recording(100, 'a'); // 136 Base64 characters: three lines
    const XViFlyAsrService::Request r = XViFlyAsrService::buildRequest(
        recording, "zh_cn", "5d3a0e71", "b19f0e6c2d7a4385e9c1f0a27d64b8e3", "1767268800");
    const QString param = r.header.value("X-Param").toString();
    QCOMPARE(QJsonDocument::fromJson(QByteArray::fromBase64(param.toLatin1())).object(),
             (QJsonObject{{"engine_type", "zh_cn"}, {"aue", "raw"}}));
    QCOMPARE(r.header.value("X-CheckSum").toString(),
             xv_md5("b19f0e6c2d7a4385e9c1f0a27d64b8e3" + QStringLiteral("1767268800") + param));
    QCOMPARE(r.header.value("X-Appid").toString(), QStringLiteral("5d3a0e71"));
    QCOMPARE(r.header.value("X-CurTime").toString(), QStringLiteral("1767268800"));
    QCOMPARE(r.header.value("Content-Type").toString(),
             QStringLiteral("application/x-www-form-urlencoded; charset=utf-8"));
    const QByteArray base64 = recording.toBase64();
    QCOMPARE(r.body,
             "audio=" + base64.left(64) + "\r\n" + base64.mid(64, 64) + "\r\n" + base64.mid(128));
    QCOMPARE(r.parameters, (QVariantMap{{"engine_type", "zh_cn"}, {"aue", "raw"}}));
}

void tst_XViFlyAsrService::outcomes_data()
{
    QTest::addColumn<bool>("record");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("value");
    QTest::newRow("recognised") << true
                                << QByteArray(R"({"code":"0","desc":"success","data":"你好"})")
                                << true << "你好";
    QTest::newRow("service error")
        << true << QByteArray(R"({"code":"10105","desc":"illegal access"})") << false
        << "illegal access";
    QTest::newRow("recording failed") << false << QByteArray() << false << "录音失败";
}

void tst_XViFlyAsrService::outcomes()
{
    QFETCH(bool, record);
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(QString, value);
    TestEnvironment env;
    Platform::install<Clock>(std::make_unique<FakeClock>());
    FakeAudioInput *audio = FakeAudioInput::install();
    HttpTestPeer peer;
    env.defaults()->setString(peer.url("/v1/service/v1/iat"), "server/iflyHttpAsrURL");
    peer.setReply({200, "application/json", reply});
    FakeReachability reachability;
    XVHttpRequestManager requests(&reachability);
    XVLanguageManager languages(env.defaults());
    XVSpeechService recorder(audio);
    XViFlyAsrService engine(&recorder, &requests, &languages);

    int calls = 0;
    bool gotOk = !ok;
    QString got;
    audio->setFailNextStart(!record);
    engine.beginAsrCallback([&](bool o, const QVariant &v, bool isLast) {
        ++calls;
        gotOk = o;
        got = v.toString();
        QVERIFY(isLast);
    });
    if (record)
        QVERIFY(FakeAudioInput::deliver(audio->lastQueue(), QByteArray(320, 4)));
    engine.endAsr();
    QTRY_COMPARE(calls, 1);
    QCOMPARE(gotOk, ok);
    QCOMPARE(got, value);
    QCOMPARE(peer.requestCount(), record ? 1 : 0);
    if (record) {
        const RecordedRequest sent = peer.lastRequest();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.header("x-curtime"), QByteArray("1767268800"));
        QVERIFY(sent.body.startsWith("audio=UklGR")); // "RIFF": the whole WAV file
    }
}

QTEST_MAIN(tst_XViFlyAsrService)
#include "tst_XViFlyAsrService.moc"
