#include "foundation/XVStoreUserInfoManager.h"
#include "platform/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

class tst_XVStoreUserInfoManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void builtInCatalogueIsCopiedOnFirstRun();
    void nothingHappensOnceOpened();
    void badResourceChangesNothing_data();
    void badResourceChangesNothing();
    void storeDeviceInfoReadsBack();
};

void tst_XVStoreUserInfoManager::builtInCatalogueIsCopiedOnFirstRun()
{
    TestEnvironment env;
    XVStoreUserInfoManager manager;
    XVDeviceInfoModel *model = manager.deviceInfoModel();
    QCOMPARE(manager.deviceInfoModel(), model);
    QCOMPARE(model->model, 0);

    manager.getDefaultDeviceInfo();
    QFile resource(XVStoreUserInfoManager::defaultResourcePath());
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(resource.readAll()).object();
    QCOMPARE(model->displayName_cn, json["displayName"]["cn"].toString());
    QCOMPARE(model->displayName_en, json["displayName"]["en"].toString());
    QCOMPARE(model->model, json["identification"][0]["model"].toInt());
    QVERIFY(!model->displayName_en.isEmpty());
    QCOMPARE(env.defaults()->stringForKey("displayName_cn"), model->displayName_cn);
    QVERIFY(env.defaults()->contains("userManual_en"));
}

void tst_XVStoreUserInfoManager::nothingHappensOnceOpened()
{
    TestEnvironment env;
    env.defaults()->setBool(true, "isOpened");
    XVStoreUserInfoManager manager;
    manager.getDefaultDeviceInfo();
    QVERIFY(!env.defaults()->contains("model"));
    QVERIFY(manager.deviceInfoModel()->displayName_cn.isEmpty());
}

void tst_XVStoreUserInfoManager::badResourceChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not json") << QByteArray("{\"identification\": [");
    QTest::newRow("no identification")
        << QByteArray("{\"userManual\": {\"cn\": \"a\", \"en\": \"b\"}, \"displayName\": {\"cn\": "
                      "\"c\", \"en\": \"d\"}}");
    QTest::newRow("empty identification")
        << QByteArray("{\"identification\": [], \"userManual\": {\"cn\": \"a\", \"en\": \"b\"},"
                      " \"displayName\": {\"cn\": \"c\", \"en\": \"d\"}}");
    QTest::newRow("name not text") << QByteArray(
        "{\"identification\": [{\"model\": 3}], \"userManual\": {\"cn\": \"a\", \"en\": \"b\"},"
        " \"displayName\": {\"cn\": 1, \"en\": \"d\"}}");
}

void tst_XVStoreUserInfoManager::badResourceChangesNothing()
{
    QFETCH(QByteArray, content);
    TestEnvironment env;
    env.defaults()->setString(QStringLiteral("kept"), "displayName_cn");
    const QString path = env.dir() + QStringLiteral("/catalogue.json");
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    XVStoreUserInfoManager manager(nullptr, path);
    manager.getDefaultDeviceInfo();
    QCOMPARE(env.defaults()->stringForKey("displayName_cn"), QString("kept"));
    QVERIFY(!env.defaults()->contains("model"));
    QVERIFY(!env.defaults()->contains("userManual_cn"));
    QCOMPARE(manager.deviceInfoModel()->model, 0);
}

void tst_XVStoreUserInfoManager::storeDeviceInfoReadsBack()
{
    TestEnvironment env;
    XVStoreUserInfoManager manager;
    const QJsonObject info = QJsonDocument::fromJson(
                                 R"({"identification": [{"model": "12"}, {"model": 99}],
            "userManual": {"cn": "手册", "en": "manual"},
            "displayName": {"cn": "鼠标", "en": "mouse"}})")
                                 .object();
    QVERIFY(manager.storeDeviceInfo(info));
    env.reopenDefaults();
    XVStoreUserInfoManager reopened;
    reopened.getDeviceInfo();
    const XVDeviceInfoModel *m = reopened.deviceInfoModel();
    QCOMPARE(m->model, 12);
    QCOMPARE(m->userManual_cn, QStringLiteral("手册"));
    QCOMPARE(m->userManual_en, QString("manual"));
    QCOMPARE(m->displayName_cn, QStringLiteral("鼠标"));
    QCOMPARE(m->displayName_en, QString("mouse"));
}

QTEST_GUILESS_MAIN(tst_XVStoreUserInfoManager)
#include "tst_XVStoreUserInfoManager.moc"
