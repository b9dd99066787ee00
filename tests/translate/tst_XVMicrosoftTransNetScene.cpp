#include "foundation/XVLanguageManager.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "platform/UserDefaults.h"
#include "support/FakeReachability.h"
#include "support/HttpTestPeer.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"
#include "translate/MicrosoftTranslate.h"
#include "translate/XVMicrosoftTransNetScene.h"

#include <QJsonDocument>
#include <QTest>

namespace {

const char kPath[] = "/translate";

// Points the service address at the peer, the way a deployment would.
void useService(const HttpTestPeer &peer)
{
    UserDefaults::standardUserDefaults()->setString(peer.url(kPath) + "?api-version=3.0",
                                                    "server/microsoftTranslateURL");
}

struct Outcome
{
    int calls = 0;
    std::optional<TranslateResult> result;
    std::optional<TranslateError> error;
};

} // namespace

class tst_XVMicrosoftTransNetScene : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addressFollowsTheVoiceSettings_data();
    void addressFollowsTheVoiceSettings();
    void shippedServiceAndHeader();
    void engineTranslatesThroughTheScene();
    void engineReplies_data();
    void engineReplies();
};

void tst_XVMicrosoftTransNetScene::addressFollowsTheVoiceSettings_data()
{
    QTest::addColumn<uint>("asrRow");
    QTest::addColumn<int>("asrEngine");
    QTest::addColumn<QString>("assign");
    QTest::addColumn<std::optional<uint>>("toIndex");
    QTest::addColumn<QString>("tail");
    QTest::newRow("mandarin, voice target")
        << 0u << 1 << QString() << std::optional<uint>() << "&from=zh-CN&to=en";
    QTest::newRow("mandarin of another engine is detected")
        << 0u << 3 << QString() << std::optional<uint>(3) << "&from=&to=yue";
    QTest::newRow("english is detected, assigned target")
        << 4u << 1 << QStringLiteral("de") << std::optional<uint>(3) << "&from=&to=de";
}

void tst_XVMicrosoftTransNetScene::addressFollowsTheVoiceSettings()
{
    QFETCH(uint, asrRow);
    QFETCH(int, asrEngine);
    QFETCH(QString, assign);
    QFETCH(std::optional<uint>, toIndex);
    QFETCH(QString, tail);
    TestEnvironment env;
    XVLanguageManager languages(env.defaults());
    languages.setAudioLanguageIndex(asrRow);
    languages.setAsrLanguageType(asrEngine);
    if (toIndex)
        languages.setToLanguageIndex(*toIndex);
    XVMicrosoftTransNetScene scene(&languages);
    scene.setAssignLanguageCode(assign);
    QCOMPARE(scene.requestURL(), XVMicrosoftTransNetScene::serviceURL() + tail);
    QCOMPARE(scene.httpMethod(), QStringLiteral("POST"));
    QCOMPARE(scene.resultBackType(), 3);
    QCOMPARE(scene.timeOutInterval(), 10);
}

void tst_XVMicrosoftTransNetScene::shippedServiceAndHeader()
{
    TestEnvironment env;
    XVLanguageManager languages(env.defaults());
    XVMicrosoftTransNetScene scene(&languages);
    const QUrl service(XVMicrosoftTransNetScene::serviceURL());
    QCOMPARE(service.scheme(), QStringLiteral("https"));
    QCOMPARE(service.path(), QStringLiteral("/translate"));
    QCOMPARE(service.query(), QStringLiteral("api-version=3.0"));
    const QVariantMap header = scene.requestHeader();
    QCOMPARE(header.value("Content-Type").toString(), QStringLiteral("application/json"));
    QCOMPARE(header.value("Ocp-Apim-Subscription-Key").toString(),
             QStringLiteral("e83a5d1f09c24b76a1d8e5f3c07b9264"));
    QCOMPARE(header.value("X-ClientTraceId").toString(),
             QStringLiteral("1d9b6e4a07f35c82b4e0a9d1f6c73e58"));
    QCOMPARE(header.value("Host").toString(), service.host());

    // The key is a setting like every other built-in key.
    UserDefaults::standardUserDefaults()->setString("0123456789abcdef0123456789abcdef",
                                                    "server/microsoftSubscriptionKey");
    QCOMPARE(scene.requestHeader().value("Ocp-Apim-Subscription-Key").toString(),
             QStringLiteral("0123456789abcdef0123456789abcdef"));
}

void tst_XVMicrosoftTransNetScene::engineTranslatesThroughTheScene()
{
    TestEnvironment env;
    HttpTestPeer peer;
    peer.setReply(kPath, {200, "application/json",
                          R"([{"translations":[{"text":"Hallo Welt","to":"de"}]}])"});
    useService(peer);
    XVLanguageManager languages(env.defaults());
    languages.setAudioLanguageIndex(0);
    languages.setAsrLanguageType(1); // the voice source must not leak into a panel request
    FakeReachability reachability;
    XVHttpRequestManager manager(&reachability);
    MicrosoftTranslate engine(&manager, &languages);

    LogRecorder log;
    Outcome outcome;
    engine.translate(QStringLiteral("你好 \"世界\""), 5, 14, [&](auto r, auto e) {
        ++outcome.calls;
        outcome.result = r;
        outcome.error = e;
    });
    QTRY_COMPARE(outcome.calls, 1);

    const RecordedRequest request = peer.lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QString::fromLatin1(kPath));
    QCOMPARE(request.query().queryItemValue("api-version"), QStringLiteral("3.0"));
    QCOMPARE(request.query().queryItemValue("from"), QStringLiteral("en"));
    QCOMPARE(request.query().queryItemValue("to"), QStringLiteral("de"));
    QCOMPARE(request.header("content-type"), QByteArray("application/json"));
    QCOMPARE(request.header("ocp-apim-subscription-key"),
             QByteArray("e83a5d1f09c24b76a1d8e5f3c07b9264"));
    QCOMPARE(request.header("x-clienttraceid"), QByteArray("1d9b6e4a07f35c82b4e0a9d1f6c73e58"));
    QCOMPARE(request.header("host"), QByteArray("127.0.0.1:") + QByteArray::number(peer.port()));
    QCOMPARE(QJsonDocument::fromJson(request.body).toVariant(),
             QVariant(QVariantList{QVariantMap{{"Text", QStringLiteral("你好 \"世界\"")}}}));

    QVERIFY(!outcome.error);
    QCOMPARE(outcome.result->normalResults, QStringList{QStringLiteral("Hallo Welt")});
    QCOMPARE(outcome.result->text, QStringLiteral("你好 \"世界\""));
    QCOMPARE(outcome.result->from, TranslateLanguage(5));
    QCOMPARE(outcome.result->to, TranslateLanguage(14));

    for (const QString &line : log.messages())
        QVERIFY2(!line.contains(QLatin1String("e83a5d1f09c24b76a1d8e5f3c07b9264")),
                 qPrintable(line));
}

void tst_XVMicrosoftTransNetScene::engineReplies_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<TranslateLanguage>("to");
    QTest::addColumn<QString>("toCode");
    QTest::addColumn<int>("errorType"); // -1: a translation is expected
    QTest::newRow("automatic target takes the voice target")
        << ScriptedReply{200, "application/json", R"([{"translations":[{"text":"x"}]}])"}
        << TranslateLanguage(0) << "en" << -1;
    QTest::newRow("unauthorised") << ScriptedReply{401, "application/json",
                                                   R"({"error":{"code":401000}})"}
                                  << TranslateLanguage(1) << "zh-Hans"
                                  << int(TranslateErrorTypeRequest);
    QTest::newRow("not an array") << ScriptedReply{200, "application/json", R"({"a":1})"}
                                  << TranslateLanguage(1) << "zh-Hans"
                                  << int(TranslateErrorTypeRequest);
    QTest::newRow("no text") << ScriptedReply{200, "application/json",
                                              R"([{"translations":[{"to":"x"}]}])"}
                             << TranslateLanguage(1) << "zh-Hans" << int(TranslateErrorTypeApi);
}

void tst_XVMicrosoftTransNetScene::engineReplies()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(TranslateLanguage, to);
    QFETCH(QString, toCode);
    QFETCH(int, errorType);
    TestEnvironment env;
    HttpTestPeer peer;
    peer.setReply(kPath, reply);
    useService(peer);
    XVLanguageManager languages(env.defaults());
    FakeReachability reachability;
    XVHttpRequestManager manager(&reachability);
    MicrosoftTranslate engine(&manager, &languages);
    Outcome outcome;
    engine.translate(QStringLiteral("text"), 0, to, [&](auto r, auto e) {
        ++outcome.calls;
        outcome.result = r;
        outcome.error = e;
    });
    QTRY_COMPARE(outcome.calls, 1);
    QCOMPARE(peer.lastRequest().query().queryItemValue("to"), toCode);
    QCOMPARE(peer.lastRequest().query().queryItemValue("from"), QString());
    if (errorType < 0) {
        QVERIFY(!outcome.error);
        QVERIFY(outcome.result);
    } else {
        QVERIFY(!outcome.result);
        QCOMPARE(int(outcome.error->type()), errorType);
    }
}

QTEST_GUILESS_MAIN(tst_XVMicrosoftTransNetScene)
#include "tst_XVMicrosoftTransNetScene.moc"
