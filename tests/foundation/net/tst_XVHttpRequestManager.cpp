#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "foundation/net/XVNetBaseScene.h"
#include "foundation/net/XVServerSettings.h"
#include "platform/UserDefaults.h"
#include "support/ClosedPort.h"
#include "support/FakeReachability.h"
#include "support/HttpTestPeer.h"
#include "support/SilentTestPeer.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QTest>
#include <QThread>
#include <memory>

namespace {

// A scene whose every answer the test chooses.
class TestScene : public XVNetBaseScene
{
public:
    QString url;
    QString method = QStringLiteral("GET");
    int type = 2;
    QString codeField = QStringLiteral("rc");
    QString secondField;
    int timeout = 10;

    QString requestURL() const override { return url; }
    QString httpMethod() const override { return method; }
    std::optional<QVariantMap> requestParameters() const override { return std::nullopt; }
    int timeOutInterval() const override { return timeout; }
    int resultBackType() const override { return type; }
    QString resultCodeParsingField() const override { return codeField; }
    QString resultDataTwoFloorParsingField() const override { return secondField; }
};

struct Call
{
    bool ok = false;
    QVariant value;
    QThread *thread = nullptr;
};

XVHttpRequestManager::SceneCallback recorder(QList<Call> &calls)
{
    return [&calls](bool ok, const QVariant &value) {
        calls.append({ok, value, QThread::currentThread()});
    };
}

const QString kAppId = QStringLiteral("66959150641110208");
const QString kSecret = QStringLiteral("Hx2LwQ9vTn5RkP0sYd3M");

} // namespace

class tst_XVHttpRequestManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void replyIsReadByType_data();
    void replyIsReadByType();
    void transportFailuresCallBackOnce_data();
    void transportFailuresCallBackOnce();
    void unreachableRefusesWithoutSending();
    void reachabilityChangesReachTheStatusCallback();
    void workerThreadCallerIsAnsweredOnMainThread_data();
    void workerThreadCallerIsAnsweredOnMainThread();
    void loggedAddressHidesSecrets_data();
    void loggedAddressHidesSecrets();
    void baiduSignMatchesKnownDigest();
    void baiduSignCoversEveryByte();
    void oversizedRepliesFail_data();
    void oversizedRepliesFail();
    void baiduRequestIsSignedAndFormEncoded();
    void baiduReplies_data();
    void baiduReplies();
    void feedbackUploadsFieldsAndLogFile_data();
    void feedbackUploadsFieldsAndLogFile();

private:
    std::shared_ptr<TestScene> scene(int type, const ScriptedReply &reply);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<HttpTestPeer> m_peer;
    std::unique_ptr<FakeReachability> m_reachability;
    std::unique_ptr<XVHttpRequestManager> m_manager;
};

void tst_XVHttpRequestManager::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_peer = std::make_unique<HttpTestPeer>();
    m_reachability = std::make_unique<FakeReachability>();
    m_manager = std::make_unique<XVHttpRequestManager>(m_reachability.get());
    UserDefaults *d = m_env->defaults();
    d->setString(m_peer->baseUrl(), QStringLiteral("server/apiBaseURL"));
    d->setString(m_peer->url(QStringLiteral("/api/trans/vip/translate")),
                 QStringLiteral("server/baiduTranslateURL"));
    // Reasons in the interface language: Simplified Chinese, the texts' own.
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(0);
}

void tst_XVHttpRequestManager::cleanup()
{
    m_manager.reset();
    m_reachability.reset();
    m_peer.reset();
    m_env.reset();
}

std::shared_ptr<TestScene> tst_XVHttpRequestManager::scene(int type, const ScriptedReply &reply)
{
    m_peer->setReply(QStringLiteral("/x"), reply);
    auto s = std::make_shared<TestScene>();
    s->url = m_peer->url(QStringLiteral("/x"));
    s->type = type;
    return s;
}

void tst_XVHttpRequestManager::replyIsReadByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("codeField");
    QTest::addColumn<QString>("secondField");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    // Success: the value. Failure: the reason text, or null for "any reason".
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("code"); // error code on failure; 0: not checked

    const QByteArray json = "application/json";
    const QVariant anyReason;
    const QVariantMap rcData{{"rc", 0}, {"data", QVariantMap{{"k", "v"}}}};

    QTest::newRow("0 whole reply") << 0 << "rc"
                                   << "" << json << QByteArray(R"({"rc":9,"a":[1]})") << true
                                   << QVariant(QVariantMap{{"rc", 9}, {"a", QVariantList{1}}}) << 0;
    QTest::newRow("0 array reply") << 0 << "rc"
                                   << "" << QByteArray("text/plain") << QByteArray(R"([1,"b"])")
                                   << true << QVariant(QVariantList{1, "b"}) << 0;
    QTest::newRow("1 code as text passes")
        << 1 << "rc"
        << "" << QByteArray("text/html; charset=utf-8") << QByteArray(R"({"rc":"0","x":2})") << true
        << QVariant(QVariantMap{{"rc", "0"}, {"x", 2}}) << 0;
    QTest::newRow("1 non-zero code")
        << 1 << "rc"
        << "" << json << QByteArray(R"({"rc":5,"msg":"x"})") << false << QVariant("x") << 5;
    QTest::newRow("1 no code field: no test")
        << 1 << ""
        << "" << json << QByteArray(R"({"rc":5})") << true << QVariant(QVariantMap{{"rc", 5}}) << 0;
    QTest::newRow("1 null code counts as 0")
        << 1 << "rc"
        << "" << json << QByteArray(R"({"rc":null})") << true
        << QVariant(QVariantMap{{"rc", QVariant::fromValue(nullptr)}}) << 0;
    QTest::newRow("2 data") << 2 << "rc"
                            << "" << QByteArray("text/json")
                            << QByteArray(R"({"rc":0,"data":{"k":"v"}})") << true
                            << QVariant(QVariantMap{{"k", "v"}}) << 0;
    QTest::newRow("2 second data field")
        << 2 << "rc"
        << "k" << json << QByteArray(R"({"rc":0,"data":{"k":"v"}})") << true << QVariant("v") << 0;
    QTest::newRow("2 data missing")
        << 2 << "rc"
        << "" << json << QByteArray(R"({"rc":0})") << true << QVariant() << 0;
    QTest::newRow("2 code without message") << 2 << "rc"
                                            << "" << json << QByteArray(R"({"rc":-7})") << false
                                            << QVariant("Server reply code -7") << -7;
    QTest::newRow("2 array reply") << 2 << "rc"
                                   << "" << json << QByteArray("[]") << false << anyReason << 0;
    QTest::newRow("3 empty array") << 3 << ""
                                   << "" << json << QByteArray("[]") << true << QVariant("") << 0;
    QTest::newRow("3 first text") << 3 << ""
                                  << "" << json
                                  << QByteArray(
                                         R"([{"translations":[{"text":"hi"},{"text":"x"}]}])")
                                  << true << QVariant("hi") << 0;
    QTest::newRow("3 no translations")
        << 3 << ""
        << "" << json << QByteArray(R"([{"translations":[]}])") << true << QVariant("") << 0;
    QTest::newRow("3 object reply")
        << 3 << ""
        << "" << json << QByteArray(R"({"translations":[]})") << false << anyReason << -3;
    QTest::newRow("3 translations not an array")
        << 3 << ""
        << "" << json << QByteArray(R"([{"translations":"t"}])") << false << anyReason << -3;
    QTest::newRow("4 empty semantic") << 4 << "rc"
                                      << "" << json << QByteArray(R"({"rc":0,"semantic":[]})")
                                      << true << QVariant(QVariantList{}) << 0;
    QTest::newRow("4 value") << 4 << "rc"
                             << "" << json
                             << QByteArray(R"({"rc":0,"semantic":[{"pars":[{"value":"v"}]}]})")
                             << true << QVariant("v") << 0;
    QTest::newRow("4 empty pars") << 4 << "rc"
                                  << "" << json
                                  << QByteArray(R"({"rc":0,"semantic":[{"pars":[]}]})") << true
                                  << QVariant(QVariantList{QVariantMap{{"pars", QVariantList{}}}})
                                  << 0;
    QTest::newRow("4 semantic not an array")
        << 4 << "rc"
        << "" << json << QByteArray(R"({"rc":0,"semantic":{}})") << false << anyReason << -3;
    QTest::newRow("4 code first") << 4 << "rc"
                                  << "" << json << QByteArray(R"({"rc":3,"msg":"m"})") << false
                                  << QVariant("m") << 3;
    // Only an exact integer 0 is success; a code without an int of its own fails with -5 and
    // names the code it got.
    QTest::newRow("code past 64 bits")
        << 1 << "rc"
        << "" << json << QByteArray(R"({"rc":99999999999999999999999})") << false
        << QVariant("Server reply code 9.9999999999999992e+22") << -5;
    QTest::newRow("code past 64 bits as text")
        << 1 << "rc"
        << "" << json << QByteArray(R"({"rc":"99999999999999999999999"})") << false
        << QVariant("Server reply code 99999999999999999999999") << -5;
    QTest::newRow("fractional code") << 2 << "rc"
                                     << "" << json << QByteArray(R"({"rc":0.5,"data":1})") << false
                                     << QVariant("Server reply code 0.5") << -5;
    QTest::newRow("code 1e300") << 4 << "rc"
                                << "" << json << QByteArray(R"({"rc":1e300,"msg":"m"})") << false
                                << QVariant("m") << -5;
    QTest::newRow("code past int") << 1 << "rc"
                                   << "" << json << QByteArray(R"({"rc":4294967296})") << false
                                   << QVariant("Server reply code 4294967296") << -5;
    QTest::newRow("code as an object")
        << 1 << "rc"
        << "" << json << QByteArray(R"({"rc":{}})") << false << anyReason << -5;
    QTest::newRow("unknown type 7")
        << 7 << "rc"
        << "" << json << QByteArray(R"({"rc":0})") << false << anyReason << -4;
    QTest::newRow("negative type")
        << -1 << "rc"
        << "" << json << QByteArray(R"({"rc":0})") << false << anyReason << -4;
    QTest::newRow("not JSON") << 0 << "rc"
                              << "" << QByteArray("text/html") << QByteArray("<html>busy</html>")
                              << false << anyReason << 0;
    QTest::newRow("empty body") << 2 << "rc"
                                << "" << json << QByteArray() << false << QVariant("系统错误")
                                << -2;
    QTest::newRow("no content type, empty body")
        << 0 << "rc"
        << "" << QByteArray() << QByteArray() << false << QVariant("系统错误") << -2;
    QTest::newRow("wrong content type, empty body")
        << 0 << "rc"
        << "" << QByteArray("image/png") << QByteArray() << false << QVariant("系统错误") << -2;
    QTest::newRow("wrong content type") << 0 << "rc"
                                        << "" << QByteArray("image/png")
                                        << QByteArray(R"({"rc":0})") << false << anyReason << -1016;
}

void tst_XVHttpRequestManager::replyIsReadByType()
{
    QFETCH(int, type);
    QFETCH(QString, codeField);
    QFETCH(QString, secondField);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QVariant, expected);
    QFETCH(int, code);

    auto s = scene(type, {200, contentType, body, 0});
    s->codeField = codeField;
    s->secondField = secondField;
    QList<Call> calls;
    m_manager->httpRequestWithScene(s, recorder(calls));
    QTRY_COMPARE(calls.size(), 1);

    QCOMPARE(calls[0].ok, ok);
    if (ok) {
        QCOMPARE(calls[0].value, expected);
        return;
    }
    QCOMPARE(calls[0].value.metaType(), QMetaType::fromType<XVError>());
    const XVError error = calls[0].value.value<XVError>();
    const QString reason = XVHttpRequestManager::failureReason(calls[0].value);
    QVERIFY(!reason.isEmpty());
    if (expected.isValid())
        QCOMPARE(reason, expected.toString());
    if (code != 0)
        QCOMPARE(error.code, code);
}

void tst_XVHttpRequestManager::transportFailuresCallBackOnce_data()
{
    QTest::addColumn<QString>("peerKind");
    QTest::addColumn<QString>("reasonPart");
    QTest::newRow("status 500") << "500"
                                << "500";
    QTest::newRow("closed port") << "closed"
                                 << "refused";
    QTest::newRow("silent peer") << "silent"
                                 << "timed out";
    QTest::newRow("reply later than the time-out") << "late"
                                                   << "timed out";
}

void tst_XVHttpRequestManager::transportFailuresCallBackOnce()
{
    QFETCH(QString, peerKind);
    QFETCH(QString, reasonPart);

    SilentTestPeer silent;
    auto s = scene(2, {500, "application/json", R"({"rc":0,"data":1})", 0});
    s->timeout = 1;
    if (peerKind == "closed")
        s->url = closedPortUrl(QStringLiteral("/x"));
    else if (peerKind == "silent")
        s->url = silent.url(QStringLiteral("/x"));
    else if (peerKind == "late")
        m_peer->setReply(QStringLiteral("/x"), {200, "application/json", R"({"rc":0})", 4000});

    QList<Call> calls;
    m_manager->httpRequestWithScene(s, recorder(calls));
    QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 1, 10000);
    QVERIFY(!calls[0].ok);
    QVERIFY2(XVHttpRequestManager::failureReason(calls[0].value)
                 .contains(reasonPart, Qt::CaseInsensitive),
             qPrintable(XVHttpRequestManager::failureReason(calls[0].value)));
    if (peerKind == "silent")
        QCOMPARE(silent.connectionCount(), 1);

    // The manager goes on: the next request, answered a little later, succeeds.
    auto next = scene(0, {200, "application/json", R"({"a":1})", 100});
    m_manager->httpRequestWithScene(next, recorder(calls));
    QTRY_COMPARE(calls.size(), 2);
    QVERIFY(calls[1].ok);
}

void tst_XVHttpRequestManager::unreachableRefusesWithoutSending()
{
    m_reachability->setStatus(Reachability::Status::NotReachable);
    QVERIFY(m_manager->validNetworkIsNotReable());
    QList<Call> calls;
    m_manager->httpRequestWithScene(scene(0, {}), recorder(calls));
    // Answered at once on the calling (main) thread.
    QCOMPARE(calls.size(), 1);
    QVERIFY(!calls[0].ok);
    QCOMPARE(calls[0].value, QVariant(QStringLiteral("请检查网络")));
    QCOMPARE(XVHttpRequestManager::failureReason(calls[0].value), QStringLiteral("请检查网络"));
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(2); // English
    m_manager->httpRequestWithScene(scene(0, {}), recorder(calls));
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[1].value, QVariant(QStringLiteral("Please check the network")));
    calls.clear();

    // Unknown (not monitored yet) does not refuse.
    m_reachability->setStatus(Reachability::Status::Unknown);
    QVERIFY(!m_manager->validNetworkIsNotReable());
    m_manager->httpRequestWithScene(scene(0, {}), recorder(calls));
    QTRY_COMPARE(calls.size(), 1);
    QVERIFY(calls[0].ok);
    QCOMPARE(m_peer->requestCount(), 1);
}

void tst_XVHttpRequestManager::reachabilityChangesReachTheStatusCallback()
{
    QList<int> statuses;
    m_manager->networkStatusChangeCallBack([&](int status) { statuses << status; });
    m_manager->networkReachabilityManager();
    QVERIFY(m_reachability->monitoring());
    using S = Reachability::Status;
    for (S s : {S::ReachableViaWiFi, S::Unknown, S::NotReachable, S::ReachableViaWWAN})
        m_reachability->setStatus(s);
    QCOMPARE(statuses, (QList<int>{1, 0, 1}));

    // A later callback replaces the first; starting twice does not double the reports.
    QList<int> later;
    m_manager->networkStatusChangeCallBack([&](int status) { later << status; });
    m_manager->networkReachabilityManager();
    m_reachability->setStatus(S::NotReachable);
    QCOMPARE(later, (QList<int>{0}));
    QCOMPARE(statuses.size(), 3);
}

void tst_XVHttpRequestManager::workerThreadCallerIsAnsweredOnMainThread_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::newRow("request sent") << true;
    QTest::newRow("network unreachable") << false;
}

void tst_XVHttpRequestManager::workerThreadCallerIsAnsweredOnMainThread()
{
    QFETCH(bool, reachable);
    if (!reachable)
        m_reachability->setStatus(Reachability::Status::NotReachable);
    auto s = scene(0, {200, "application/json", R"({"a":1})", 0});
    QList<Call> calls;
    std::unique_ptr<QThread> worker(
        QThread::create([&] { m_manager->httpRequestWithScene(s, recorder(calls)); }));
    worker->start();
    QVERIFY(worker->wait(5000));
    QTRY_COMPARE(calls.size(), 1);
    QCOMPARE(calls[0].ok, reachable);
    QCOMPARE(calls[0].thread, QThread::currentThread());
    QCOMPARE(m_peer->requestCount(), reachable ? 1 : 0);
}

void tst_XVHttpRequestManager::loggedAddressHidesSecrets_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("logged");
    QTest::newRow("plain") << "http://h/api/getDeploy?sn=zerv01"
                           << "http://h/api/getDeploy?sn=zerv01";
    QTest::newRow("signed") << "wss://h/v2/iat?authorization=YWJj&date=Mon&host=h"
                            << "wss://h/v2/iat?authorization=***&date=Mon&host=h";
    QTest::newRow("keys by name") << "http://h/p?appid=1&Sign=2&checksum=3&x=4"
                                  << "http://h/p?appid=***&Sign=***&checksum=***&x=4";
    QTest::newRow("built-in secret under another name") << "http://h/p?q=Hx2LwQ9vTn5RkP0sYd3M"
                                                        << "http://h/p?q=***";
    QTest::newRow("built-in secret in the path") << "http://h/v1/Hx2LwQ9vTn5RkP0sYd3M/x?a=1"
                                                 << "http://h/v1/***/x?a=1";
    QTest::newRow("built-in app id in the fragment") << "http://h/p#id=66959150641110208"
                                                     << "http://h/p#id=***";
    QTest::newRow("password") << "http://u:pw@h/p"
                              << "http://u:***@h/p";
}

void tst_XVHttpRequestManager::loggedAddressHidesSecrets()
{
    QFETCH(QString, address);
    QFETCH(QString, logged);
    QCOMPARE(XVServerSettings::maskedForLog(address), logged);
}

void tst_XVHttpRequestManager::baiduSignMatchesKnownDigest()
{
    QCOMPARE(XVHttpRequestManager::generateSignWithBaiduDict(
                 kAppId, QStringLiteral("你好 世界 hello world"), QStringLiteral("777"), kSecret),
             QStringLiteral("6d02746352d22807836940db015c9b22"));
}

void tst_XVHttpRequestManager::baiduSignCoversEveryByte()
{
    // A zero character must not cut the salt and the secret out of the sign.
    const QString q = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    QCOMPARE(
        XVHttpRequestManager::generateSignWithBaiduDict(kAppId, q, QStringLiteral("777"), kSecret),
        QString::fromLatin1(QCryptographicHash::hash(kAppId.toUtf8() + QByteArray("a\0b", 3) +
                                                         "777" + kSecret.toUtf8(),
                                                     QCryptographicHash::Md5)
                                .toHex()));
}

void tst_XVHttpRequestManager::oversizedRepliesFail_data()
{
    QTest::addColumn<bool>("baidu");
    QTest::newRow("scene") << false;
    QTest::newRow("translation") << true;
}

void tst_XVHttpRequestManager::oversizedRepliesFail()
{
    QFETCH(bool, baidu);
    // Valid JSON one byte past the limit.
    QByteArray body = R"({"rc":0,"data":")";
    body += QByteArray(XVHttpRequestManager::kMaximumReplySize - body.size() - 1, 'a') + "\"}";
    QCOMPARE(body.size(), XVHttpRequestManager::kMaximumReplySize + 1);
    int code = 0;
    bool succeeded = false;
    if (baidu) {
        m_peer->setReply({200, "application/json", body, 0});
        m_manager->httpBaiduTranslateRequestWithQ(
            QStringLiteral("x"), QStringLiteral("auto"), QStringLiteral("en"),
            [&](const QString &) { succeeded = true; }, [&](const XVError &e) { code = e.code; });
    } else {
        QList<Call> calls;
        m_manager->httpRequestWithScene(scene(2, {200, "application/json", body, 0}),
                                        recorder(calls));
        QTRY_COMPARE(calls.size(), 1);
        succeeded = calls[0].ok;
        code = calls[0].value.value<XVError>().code;
    }
    QTRY_VERIFY(succeeded || code != 0);
    QVERIFY(!succeeded);
    QCOMPARE(code, -1103);
}

void tst_XVHttpRequestManager::baiduRequestIsSignedAndFormEncoded()
{
    const QString q = QStringLiteral("你好 世界&a=b");
    m_peer->setReply({200, "text/plain", R"({"trans_result":[{"src":"x","dst":"Hello"}]})", 0});
    QStringList results;
    const int rounds = 20;
    for (int i = 0; i < rounds; ++i) {
        m_manager->httpBaiduTranslateRequestWithQ(q, QStringLiteral("auto"), QStringLiteral("en"),
                                                  [&](const QString &t) { results << t; }, {});
    }
    QTRY_COMPARE(results.size(), rounds);

    for (const RecordedRequest &r : m_peer->requests()) {
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QStringLiteral("/api/trans/vip/translate"));
        QCOMPARE(r.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
        // Keys in ascending order, values escaped; the salt is 500..1000.
        const QByteArrayList pairs = r.body.split('&');
        QCOMPARE(pairs.size(), 6);
        QCOMPARE(pairs[0], QByteArray("appid=66959150641110208"));
        QCOMPARE(pairs[1], QByteArray("from=auto"));
        QCOMPARE(pairs[2], QByteArray("q=%E4%BD%A0%E5%A5%BD%20%E4%B8%96%E7%95%8C%26a%3Db"));
        QVERIFY(pairs[3].startsWith("salt="));
        const QByteArray salt = pairs[3].mid(5);
        QVERIFY2(salt.toInt() >= 500 && salt.toInt() <= 1000, salt);
        const QByteArray sign =
            QCryptographicHash::hash(kAppId.toUtf8() + q.toUtf8() + salt + kSecret.toUtf8(),
                                     QCryptographicHash::Md5)
                .toHex();
        QCOMPARE(pairs[4], "sign=" + sign);
        QCOMPARE(pairs[5], QByteArray("to=en"));
    }
}

void tst_XVHttpRequestManager::baiduReplies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text"); // translation, or the failure reason

    QTest::newRow("one result") << 200 << QByteArray(R"({"trans_result":[{"dst":"Hello"}]})")
                                << true << "Hello";
    QTest::newRow("three results")
        << 200 << QByteArray(R"({"trans_result":[{"dst":"a"},{"dst":"b"},{"dst":"c"}]})") << true
        << "a\nb\nc";
    QTest::newRow("empty results") << 200 << QByteArray(R"({"trans_result":[]})") << true << "";
    QTest::newRow("error code") << 200
                                << QByteArray(
                                       R"({"error_code":"54001","error_msg":"Invalid Sign"})")
                                << false << "Error: 54001";
    QTest::newRow("neither key") << 200 << QByteArray(R"({"x":1})") << false << "";
    QTest::newRow("not JSON") << 200 << QByteArray("oops") << false << "";
    QTest::newRow("status 500") << 500 << QByteArray(R"({"trans_result":[{"dst":"a"}]})") << false
                                << "";
}

void tst_XVHttpRequestManager::baiduReplies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    // The raw reply is read whatever its content type says.
    m_peer->setReply({status, "text/html", body, 0});
    QStringList successes;
    QList<XVError> failures;
    m_manager->httpBaiduTranslateRequestWithQ(
        QStringLiteral("你好"), QStringLiteral("auto"), QStringLiteral("en"),
        [&](const QString &t) { successes << t; }, [&](const XVError &e) { failures << e; });
    QTRY_COMPARE(successes.size() + failures.size(), 1);
    QCOMPARE(successes.size(), ok ? 1 : 0);
    if (ok) {
        QCOMPARE(successes[0], text);
    } else {
        QVERIFY(!failures[0].reason().isEmpty());
        if (!text.isEmpty())
            QCOMPARE(failures[0].reason(), text);
    }
}

void tst_XVHttpRequestManager::feedbackUploadsFieldsAndLogFile_data()
{
    QTest::addColumn<bool>("withLog");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");

    QTest::newRow("rc 1 still succeeds")
        << true << 200 << QByteArray(R"({"rc":1,"msg":"no"})") << true;
    QTest::newRow("log file missing") << false << 200 << QByteArray(R"({"rc":0})") << true;
    QTest::newRow("status 500") << true << 500 << QByteArray(R"({"rc":0})") << false;
    QTest::newRow("not JSON") << true << 200 << QByteArray("<html>") << false;
}

void tst_XVHttpRequestManager::feedbackUploadsFieldsAndLogFile()
{
    QFETCH(bool, withLog);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);

    const QByteArray logText = "macOS 日志\n\nline 1\n";
    const QString logPath = m_env->dir() + QStringLiteral("/2026-01-01 10:00:00.log");
    if (withLog) {
        QFile f(logPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(logText);
    }
    XVUserInfoData::sharedXVUserInfoData()->setLogFilepath(logPath);
    m_peer->setReply({status, "text/plain", body, 0});

    QList<QVariant> successes;
    QList<XVError> failures;
    m_manager->httpSendFeedbackWithParameters(
        {{"content", "鼠标很好用"}, {"phone", "13800000000"}, {"vid", "4660"}},
        [&](const QVariant &reply) { successes << reply; },
        [&](const XVError &e) { failures << e; });
    QTRY_COMPARE(successes.size() + failures.size(), 1);
    QCOMPARE(successes.size(), ok ? 1 : 0);
    if (ok)
        QCOMPARE(successes[0].toMap().value("rc"), QJsonDocument::fromJson(body)["rc"].toVariant());

    const RecordedRequest r = m_peer->lastRequest();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.path, QStringLiteral("/api/addUserFeedback"));
    QVERIFY(r.header("content-type").startsWith("multipart/form-data; boundary="));
    QCOMPARE(r.parts.size(), withLog ? 4 : 3);
    QCOMPARE(r.part("content")->body, QByteArray("鼠标很好用"));
    QCOMPARE(r.part("phone")->body, QByteArray("13800000000"));
    QCOMPARE(r.part("vid")->body, QByteArray("4660"));
    QVERIFY(r.part("content")->fileName.isEmpty());
    if (withLog) {
        const RecordedPart *log = r.part("log");
        QVERIFY(log);
        QCOMPARE(log->fileName, QByteArray("name.log"));
        QCOMPARE(log->contentType, QByteArray("log"));
        QCOMPARE(log->body, logText);
    }
}

QTEST_GUILESS_MAIN(tst_XVHttpRequestManager)
#include "tst_XVHttpRequestManager.moc"
