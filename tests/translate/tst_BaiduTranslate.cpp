#include "foundation/NSStringEncryption.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "platform/UserDefaults.h"
#include "support/ClosedPort.h"
#include "support/HttpTestPeer.h"
#include "support/TestEnvironment.h"
#include "translate/BaiduTranslate.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct Outcome
{
    int calls = 0;
    std::optional<TranslateResult> result;
    std::optional<TranslateError> error;
};

Translate::TranslateCompletion recordInto(Outcome &outcome)
{
    return [&outcome](std::optional<TranslateResult> r, std::optional<TranslateError> e) {
        ++outcome.calls;
        outcome.result = r;
        outcome.error = e;
    };
}

const char kPath[] = "/api/trans/vip/translate";

} // namespace

class tst_BaiduTranslate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void identityAndTable();
    void requestIsSignedAndSendsAuto_data();
    void requestIsSignedAndSendsAuto();
    void replies_data();
    void replies();
    void transportFailureCompletesWithError();
    void refusedInputsSendNothing();
};

void tst_BaiduTranslate::identityAndTable()
{
    BaiduTranslate engine;
    QCOMPARE(engine.identifier(), QStringLiteral("baidu"));
    QCOMPARE(engine.name(), QStringLiteral("百度翻译"));
    QVERIFY(engine.link().startsWith(QStringLiteral("https://")));
    QCOMPARE(engine.languages().size(), 29);
    QCOMPARE(engine.languages().mid(0, 6), (QList<TranslateLanguage>{0, 1, 5, 3, 2, 4}));
    QCOMPARE(engine.languages().last(), TranslateLanguage(28));
    QCOMPARE(engine.indexForLanguage(5), 2);
    QCOMPARE(engine.indexForLanguage(2), 4);
    QCOMPARE(engine.indexForLanguage(29), 0);
    QCOMPARE(engine.languageEnumFromString(QStringLiteral("jp")), TranslateLanguage(6));
    QCOMPARE(engine.languageEnumFromString(QStringLiteral("vie")), TranslateLanguage(28));
    QCOMPARE(engine.languageEnumFromString(QStringLiteral("")), TranslateLanguage(0));
    QCOMPARE(engine.languageStringFromEnum(25), std::optional<QString>(QStringLiteral("slo")));
    // Every code is distinct, so the reverse table exists.
    QVERIFY(engine.langEnumFromStringDict().has_value());
    QCOMPARE(engine.langEnumFromStringDict()->size(), 29);
}

void tst_BaiduTranslate::requestIsSignedAndSendsAuto_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TranslateLanguage>("from");
    QTest::addColumn<TranslateLanguage>("to");
    QTest::addColumn<QString>("toCode");
    // The service refuses an empty target: the automatic one is picked from the text.
    QTest::newRow("automatic target of english")
        << QStringLiteral("hello") << TranslateLanguage(0) << TranslateLanguage(0) << QString("zh");
    QTest::newRow("automatic target of chinese")
        << QStringLiteral("你好世界, hi") << TranslateLanguage(0) << TranslateLanguage(0)
        << QString("en");
    QTest::newRow("automatic target of mostly english")
        << QStringLiteral("the 中 word") << TranslateLanguage(1) << TranslateLanguage(0)
        << QString("zh");
    QTest::newRow("chinese to english") << QStringLiteral("你好 世界 & co") << TranslateLanguage(1)
                                        << TranslateLanguage(5) << QString("en");
}

void tst_BaiduTranslate::requestIsSignedAndSendsAuto()
{
    QFETCH(QString, text);
    QFETCH(TranslateLanguage, from);
    QFETCH(TranslateLanguage, to);
    QFETCH(QString, toCode);
    TestEnvironment env;
    HttpTestPeer peer;
    peer.setReply(kPath,
                  {200, "application/json", R"({"trans_result":[{"src":"x","dst":"译文"}]})"});
    UserDefaults::standardUserDefaults()->setString(peer.url(kPath), "server/baiduTranslateURL");
    UserDefaults::standardUserDefaults()->setString("12345678901234567", "server/baiduAppId");
    UserDefaults::standardUserDefaults()->setString("abcdefghij0123456789",
                                                    "server/baiduSecretKey");

    XVHttpRequestManager manager;
    BaiduTranslate engine(&manager);
    Outcome outcome;
    engine.translate(text, from, to, recordInto(outcome));
    QTRY_COMPARE(outcome.calls, 1);

    QCOMPARE(peer.requestCount(), 1);
    const RecordedRequest request = peer.lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    const QUrlQuery form(QString::fromUtf8(request.body));
    QCOMPARE(form.queryItemValue("q", QUrl::FullyDecoded), text);
    QCOMPARE(form.queryItemValue("from"), QStringLiteral("auto"));
    QCOMPARE(form.queryItemValue("to"), toCode);
    QCOMPARE(form.queryItemValue("appid"), QStringLiteral("12345678901234567"));
    const QString salt = form.queryItemValue("salt");
    QVERIFY(salt.toInt() >= 500 && salt.toInt() <= 1000);
    QCOMPARE(form.queryItemValue("sign"), xv_md5(QStringLiteral("12345678901234567") + text + salt +
                                                 QStringLiteral("abcdefghij0123456789")));

    QVERIFY(!outcome.error);
    QVERIFY(outcome.result);
    QCOMPARE(outcome.result->text, text);
    QCOMPARE(outcome.result->from, from);
    QCOMPARE(outcome.result->to, to);
    QCOMPARE(outcome.result->normalResults, QStringList{QStringLiteral("译文")});
}

void tst_BaiduTranslate::replies_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<QStringList>("normalResults"); // empty: an error is expected
    QTest::newRow("one line") << ScriptedReply{200, "application/json",
                                               R"({"trans_result":[{"dst":"a"}]})"}
                              << QStringList{"a"};
    QTest::newRow("several lines")
        << ScriptedReply{200, "application/json",
                         R"({"trans_result":[{"dst":"a"},{"dst":"b"},{"dst":"c"}]})"}
        << QStringList{"a\nb\nc"};
    QTest::newRow("service error code")
        << ScriptedReply{200, "application/json", R"({"error_code":"54001","error_msg":"x"})"}
        << QStringList();
    QTest::newRow("garbage") << ScriptedReply{200, "text/html", "<html>oops"} << QStringList();
    QTest::newRow("neither key") << ScriptedReply{200, "application/json", R"({"x":1})"}
                                 << QStringList();
    QTest::newRow("server error") << ScriptedReply{500, "application/json", "{}"} << QStringList();
}

void tst_BaiduTranslate::replies()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(QStringList, normalResults);
    TestEnvironment env;
    HttpTestPeer peer;
    peer.setReply(kPath, reply);
    UserDefaults::standardUserDefaults()->setString(peer.url(kPath), "server/baiduTranslateURL");

    XVHttpRequestManager manager;
    BaiduTranslate engine(&manager);
    Outcome outcome;
    engine.translate(QStringLiteral("text"), 0, 1, recordInto(outcome));
    QTRY_COMPARE(outcome.calls, 1);
    if (normalResults.isEmpty()) {
        // A failure is never delivered as a translation.
        QVERIFY(!outcome.result);
        QVERIFY(outcome.error);
        QCOMPARE(outcome.error->type(), uint(TranslateErrorTypeRequest));
    } else {
        QVERIFY(!outcome.error);
        QCOMPARE(outcome.result->normalResults, normalResults);
    }
}

void tst_BaiduTranslate::transportFailureCompletesWithError()
{
    TestEnvironment env;
    UserDefaults::standardUserDefaults()->setString(closedPortUrl(kPath),
                                                    "server/baiduTranslateURL");
    XVHttpRequestManager manager;
    BaiduTranslate engine(&manager);
    Outcome outcome;
    engine.translate(QStringLiteral("text"), 0, 5, recordInto(outcome));
    QTRY_COMPARE(outcome.calls, 1);
    QVERIFY(!outcome.result);
    QVERIFY(outcome.error);
    QVERIFY(outcome.error->localizedDescription().startsWith(QStringLiteral("请求异常")));
}

void tst_BaiduTranslate::refusedInputsSendNothing()
{
    TestEnvironment env;
    HttpTestPeer peer;
    UserDefaults::standardUserDefaults()->setString(peer.url(kPath), "server/baiduTranslateURL");
    XVHttpRequestManager manager;
    BaiduTranslate engine(&manager);

    Outcome empty;
    engine.translate(QString(), 1, 5, recordInto(empty));
    QCOMPARE(empty.calls, 1); // at once, before returning
    QCOMPARE(empty.error->localizedDescription(), QStringLiteral("参数异常: 翻译的文本为空"));
    QCOMPARE(empty.error->code(), 0u);

    Outcome unknownTarget;
    engine.translate(QStringLiteral("x"), 0, 40, recordInto(unknownTarget));
    QCOMPARE(unknownTarget.calls, 1);
    QCOMPARE(unknownTarget.error->type(), uint(TranslateErrorTypeUnsupportLanguage));

    // Operations the engine does not offer: the type-4 notice, or type 0 for an empty input.
    const QString notice = TranslateError::typeText(TranslateErrorTypeUnsupportedOperation);
    QStringList descriptions;
    auto keep = [&descriptions](const std::optional<TranslateError> &e) {
        descriptions << (e ? e->localizedDescription() : QString());
    };
    engine.detect(QString(), [&](auto, auto e) { keep(e); });
    engine.detect(QStringLiteral("x"), [&](auto, auto e) { keep(e); });
    engine.audio(QString(), 0, [&](auto, auto e) { keep(e); });
    engine.audio(QStringLiteral("x"), 0, [&](auto, auto e) { keep(e); });
    engine.ocr(QImage(), 0, 0, [&](auto, auto e) { keep(e); });
    QImage image(4, 4, QImage::Format_RGB32);
    engine.ocr(image, 0, 0, [&](auto, auto e) { keep(e); });
    bool ocrSuccessCalled = false;
    engine.ocrAndTranslate(
        QImage(), 0, 0, [&](const OCRResult &, bool) { ocrSuccessCalled = true; },
        [&](auto o, auto t, auto e) {
            QVERIFY(!o && !t);
            keep(e);
        });
    engine.ocrAndTranslate(
        image, 0, 0, [&](const OCRResult &, bool) { ocrSuccessCalled = true; },
        [&](auto o, auto t, auto e) {
            QVERIFY(!o && !t);
            keep(e);
        });
    QCOMPARE(descriptions, (QStringList{QStringLiteral("参数异常: 识别语言的文本为空"), notice,
                                        QStringLiteral("参数异常: 获取音频的文本为空"), notice,
                                        QStringLiteral("参数异常: 图片为空"), notice,
                                        QStringLiteral("参数异常: 图片为空"), notice}));
    QVERIFY(!ocrSuccessCalled);
    QCOMPARE(peer.requestCount(), 0);
}

QTEST_MAIN(tst_BaiduTranslate)
#include "tst_BaiduTranslate.moc"
