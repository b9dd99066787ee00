#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVAddCommandScene.h"
#include "foundation/net/XVCommonCmdListScene.h"
#include "foundation/net/XVCustomInstructionScene.h"
#include "foundation/net/XVDeleteCommandScene.h"
#include "foundation/net/XVFeedbackScene.h"
#include "foundation/net/XVGetDeployScene.h"
#include "foundation/net/XVGetSystemIpScene.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "foundation/net/XVSemanticAnalysisScene.h"
#include "platform/UserDefaults.h"
#include "support/FakeReachability.h"
#include "support/HttpTestPeer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QTest>
#include <memory>

using ScenePtr = std::shared_ptr<XVNetSceneInterface>;
Q_DECLARE_METATYPE(ScenePtr)

class tst_XVNetBaseScene : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void baseParametersFollowTheDeviceRecord();
    void callerParametersReplaceTheBaseOnes();
    void sceneSendsItsRequest_data();
    void sceneSendsItsRequest();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void tst_XVNetBaseScene::initTestCase()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
}

void tst_XVNetBaseScene::init()
{
    m_env = std::make_unique<TestEnvironment>();
    // No such interface: the MAC address is unknown.
    m_env->defaults()->setString(QStringLiteral("xv-none0"),
                                 QStringLiteral("macAddressInterfaceKey"));
    XVMouseInfoItem *item = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem();
    item->setVid(0x1234);
    item->setPid(0x5678);
    item->setSn(QStringLiteral("zerv001122330844"));
}

void tst_XVNetBaseScene::cleanup()
{
    m_env.reset();
}

void tst_XVNetBaseScene::baseParametersFollowTheDeviceRecord()
{
    XVNetBaseScene scene;
    const QVariantMap expected = {
        {"vid", "4660"},         {"pid", "22136"}, {"sn", "zerv001122330844"},
        {"channelName", "ZERV"}, {"macAddr", ""},  {"clientversion", "1.2.3"},
    };
    QCOMPARE(scene.requestParameters(), std::optional<QVariantMap>(expected));

    // Asked again, the scene answers for the record of the moment; a record without ids or
    // serial number gives "0" and "" rather than missing keys.
    XVMouseInfoItem *item = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem();
    item->setVid(0);
    item->setPid(0);
    item->setSn(QString());
    const QVariantMap now = *scene.requestParameters();
    QCOMPARE(now.value("vid"), QVariant("0"));
    QCOMPARE(now.value("pid"), QVariant("0"));
    QVERIFY(now.contains("sn") && now.value("sn").toString().isEmpty());
    QVERIFY(now.contains("macAddr") && now.value("macAddr").toString().isEmpty());
}

void tst_XVNetBaseScene::callerParametersReplaceTheBaseOnes()
{
    XVDeleteCommandScene scene;
    scene.setMyParameters({{"customCmd", "打开微信"}});
    QCOMPARE(scene.requestParameters(),
             std::optional<QVariantMap>(QVariantMap{{"customCmd", "打开微信"}}));
    QCOMPARE(scene.requestHeader(), (QVariantMap{{"Content-Type", "text/html;charset=utf-8"}}));
    scene.setMyRequestHeader({{"X-A", "1"}});
    QCOMPARE(scene.requestHeader(), (QVariantMap{{"X-A", "1"}}));
    QCOMPARE(scene.requestBody(), std::nullopt);
    scene.setMyRequestBody("abc");
    QCOMPARE(scene.requestBody(), std::optional<QByteArray>("abc"));
}

void tst_XVNetBaseScene::sceneSendsItsRequest_data()
{
    QTest::addColumn<ScenePtr>("scene");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("rawQuery");
    QTest::addColumn<int>("replyType");

    const QByteArray base =
        "channelName=ZERV&clientversion=1.2.3&macAddr=&pid=22136&sn=zerv001122330844&vid=4660";

    QTest::newRow("client address") << ScenePtr(new XVGetSystemIpScene) << QByteArray("GET")
                                    << "/api/getClientIpAddress" << QByteArray() << 0;
    QTest::newRow("custom list") << ScenePtr(new XVCustomInstructionScene) << QByteArray("GET")
                                 << "/api/getSiDeviceCmdList" << base << 1;
    QTest::newRow("common list (POST: nothing sent)")
        << ScenePtr(new XVCommonCmdListScene) << QByteArray("POST") << "/api/getCommonCmdList"
        << QByteArray() << 1;
    QTest::newRow("feedback scene (POST)") << ScenePtr(new XVFeedbackScene) << QByteArray("POST")
                                           << "/api/addUserFeedback" << QByteArray() << 2;

    auto add = std::make_shared<XVAddCommandScene>();
    add->setMyParameters({{"customName", "微信"}, {"customCmd", "打开 微信"}, {"cmdType", "file"}});
    QTest::newRow("add command") << ScenePtr(add) << QByteArray("GET")
                                 << "/api/editiorAddSiDeviceCmd"
                                 << QByteArray(
                                        "cmdType=file&customCmd=%E6%89%93%E5%BC%80%20%E5%BE%AE"
                                        "%E4%BF%A1&customName=%E5%BE%AE%E4%BF%A1")
                                 << 2;
    auto del = std::make_shared<XVDeleteCommandScene>();
    del->setMyParameters({{"customCmd", "a&b=c"}});
    QTest::newRow("delete command")
        << ScenePtr(del) << QByteArray("GET") << "/api/deleteSiDeviceCmd"
        << QByteArray("customCmd=a%26b%3Dc") << 2;

    auto deploy = std::make_shared<XVGetDeployScene>();
    deploy->setSn(QStringLiteral("zerv00aa"));
    QTest::newRow("deployment") << ScenePtr(deploy) << QByteArray("GET") << "/mouse/v1/getDeploy"
                                << QByteArray("sn=zerv00aa") << 0;

    auto semantic = std::make_shared<XVSemanticAnalysisScene>();
    semantic->setMyParameters(
        {{"question", "今天 天气"}, {"engineid", XVSemanticAnalysisScene::engineId()}});
    QTest::newRow("semantic") << ScenePtr(semantic) << QByteArray("GET") << "/dbzy/saapi.json"
                              << QByteArray("engineid=c4e9a07d3b1f58e2a6d0c93f71b2e845&question="
                                            "%E4%BB%8A%E5%A4%A9%20%E5%A4%A9%E6%B0%94")
                              << 4;
}

void tst_XVNetBaseScene::sceneSendsItsRequest()
{
    QFETCH(ScenePtr, scene);
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, rawQuery);
    QFETCH(int, replyType);

    HttpTestPeer peer;
    m_env->defaults()->setString(peer.baseUrl(), QStringLiteral("server/apiBaseURL"));
    m_env->defaults()->setString(peer.url(QStringLiteral("/dbzy/saapi.json")),
                                 QStringLiteral("server/semanticAnalysisURL"));
    FakeReachability reachability(Reachability::Status::ReachableViaWiFi);
    XVHttpRequestManager manager(&reachability);

    QCOMPARE(scene->resultBackType(), replyType);
    QCOMPARE(scene->timeOutInterval(), 10);
    int calls = 0;
    manager.httpRequestWithScene(scene, [&](bool, const QVariant &) { ++calls; });
    QTRY_COMPARE(calls, 1);

    QCOMPARE(peer.requestCount(), 1);
    const RecordedRequest r = peer.lastRequest();
    QCOMPARE(r.method, method);
    QCOMPARE(r.path, path);
    QCOMPARE(r.rawQuery, rawQuery);
    // The scene's header wins on every method; a POST carries no body.
    QCOMPARE(r.header("content-type"), QByteArray("text/html;charset=utf-8"));
    QVERIFY(r.body.isEmpty());
}

QTEST_GUILESS_MAIN(tst_XVNetBaseScene)
#include "tst_XVNetBaseScene.moc"
