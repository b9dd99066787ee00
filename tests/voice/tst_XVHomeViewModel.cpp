#include "foundation/VRNSqliteOperation.h"
#include "foundation/XVError.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "platform/DataFolder.h"
#include "platform/UserDefaults.h"
#include "support/FakeReachability.h"
#include "support/HttpTestPeer.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"
#include "voice/XVHomeViewModel.h"
#include "voice/XVVoiceCommandListItem.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QTest>

namespace {

const QString kCustom = QLatin1String(XVHomeViewModel::kCustomizeCmdListTable);
const QString kCommon = QLatin1String(XVHomeViewModel::kCommonCmdListTable);
const QString kMyApps = QLatin1String(XVHomeViewModel::kMyAppsCmdListTable);

XVVoiceCommandItem custom(const QString &words, const QString &target = QStringLiteral("x.org"))
{
    XVVoiceCommandItem item;
    item.setCmdType(QStringLiteral("website"));
    item.setCustomCmd(words);
    item.setCustomName(target);
    return item;
}

QStringList wordsOf(const QList<XVVoiceCommandItem> &items)
{
    QStringList words;
    for (const XVVoiceCommandItem &item : items)
        words << (item.customCmd().isNull() ? item.cmdWord() : item.customCmd());
    return words;
}

// A model on its own database and request manager, the API server being a local peer.
struct Rig
{
    TestEnvironment env;
    HttpTestPeer peer;
    FakeReachability reachability{Reachability::Status::ReachableViaWiFi};
    XVHttpRequestManager requests{&reachability};
    VRNSqliteOperation db;
    std::unique_ptr<XVHomeViewModel> model;

    Rig()
    {
        env.defaults()->setString(peer.baseUrl(), QStringLiteral("server/apiBaseURL"));
        env.defaults()->setString(QStringLiteral("xv-none0"),
                                  QStringLiteral("macAddressInterfaceKey"));
        XVMouseInfoItem *record = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem();
        record->setVid(0xABC8);
        record->setPid(0xCA01);
        record->setSn(QStringLiteral("zerv001122330844"));
        start();
    }

    // What the main window does at launch.
    void start()
    {
        model = std::make_unique<XVHomeViewModel>(&db, &requests);
        for (const QString &table : {kCommon, kCustom, kMyApps})
            model->createSQLTableWithtableName(table, XVVoiceCommandItem{});
    }

    void seed(const QString &table, const QList<XVVoiceCommandItem> &items)
    {
        db.insertsDataBaseWithtableName<XVVoiceCommandItem>(table, items);
    }
    // The rows once the model's table writes asked for so far are over.
    QStringList rows(const QString &table)
    {
        bool written = false;
        model->afterTableWrites([&written] { written = true; });
        if (!QTest::qWaitFor([&written] { return written; }))
            return {QStringLiteral("(table writes still running)")};
        return wordsOf(db.selectAllDataBaseWithtableName<XVVoiceCommandItem>(table));
    }

    struct Result
    {
        bool called = false;
        bool ok = false;
        QVariant value;
    };
    XVHomeViewModel::Callback into(Result &result)
    {
        return [&result](bool ok, const QVariant &value) {
            QVERIFY(!result.called);
            result = {true, ok, value};
        };
    }
};

} // namespace

class tst_XVHomeViewModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void startLoadsCachedLists();
    void customListRefresh_data();
    void customListRefresh();
    void commonListRefreshLeavesNoCutTable();
    void longListKeepsItsFirstCommands();
    void tableThatCannotBeWrittenIsLogged_data();
    void tableThatCannotBeWrittenIsLogged();
    void refillsQueuedAtQuitAreWrittenBeforeTheApplicationGoes();
    void createCustomCommand_data();
    void createCustomCommand();
    void deleteCustomCommand_data();
    void deleteCustomCommand();
    void feedback_data();
    void feedback();
    void myAppsLiveInMemoryOnly();
};

void tst_XVHomeViewModel::initTestCase()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.1"));
}

void tst_XVHomeViewModel::startLoadsCachedLists()
{
    Rig rig;
    // First launch, no network: every reader is empty.
    QVERIFY(rig.model->getLocalCommonCmdList().isEmpty());
    QVERIFY(rig.model->getLocalCustomizeCmdList().isEmpty());
    QVERIFY(rig.model->getLocalMyAppsCmdList().isEmpty());

    // A later launch finds what an earlier run stored.
    rig.seed(kCustom, {custom("打开邮箱"), custom("x'); drop table t;--")});
    XVVoiceCommandItem common;
    common.setCmdWord(QStringLiteral("打开百度"));
    common.setCustomName(QStringLiteral("www.baidu.com"));
    rig.seed(kCommon, {common});
    rig.start();
    QCOMPARE(wordsOf(rig.model->getLocalCustomizeCmdList()),
             QStringList({"打开邮箱", "x'); drop table t;--"}));
    QCOMPARE(rig.model->getLocalCustomizeCmdList().at(0), custom("打开邮箱"));
    QCOMPARE(wordsOf(rig.model->getLocalCommonCmdList()), QStringList{"打开百度"});
    // The common reader goes to the table until a reply arrived.
    rig.db.delectAllDataBaseWithtableName(kCommon);
    QVERIFY(rig.model->getLocalCommonCmdList().isEmpty());
}

void tst_XVHomeViewModel::customListRefresh_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("list"); // memory and table afterwards

    const QStringList kept{"old one", "old two"};
    QTest::newRow("rc 0") << QByteArray(R"({"rc":0,"data":[{"customCmd":"a","customName":"x.org",
        "cmdType":"website"},{"customCmd":"b","extra":1}]})")
                          << true << QStringList{"a", "b"};
    QTest::newRow("rc as text 0") << QByteArray(
                                         R"({"rc":"0","data":[{"customCmd":"a","cmdWord":null}]})")
                                  << true << QStringList{"a"};
    QTest::newRow("same count, other contents")
        << QByteArray(R"({"rc":0,"data":[{"customCmd":"new one"},{"customCmd":"new two"}]})")
        << true << QStringList{"new one", "new two"};
    QTest::newRow("empty list") << QByteArray(R"({"rc":0,"data":[]})") << true << QStringList{};
    QTest::newRow("rc 5") << QByteArray(R"({"rc":5,"msg":"设备不存在"})") << false << kept;
    QTest::newRow("no data") << QByteArray(R"({"rc":0,"msg":"ok"})") << false << kept;
    QTest::newRow("data not a list")
        << QByteArray(R"({"rc":0,"data":{"customCmd":"a"}})") << false << kept;
    QTest::newRow("number where a text belongs")
        << QByteArray(R"({"rc":0,"data":[{"customCmd":"a"},{"customCmd":12}]})") << false << kept;
    QTest::newRow("element not an object")
        << QByteArray(R"({"rc":0,"data":["a"]})") << false << kept;
    QTest::newRow("not JSON") << QByteArray("<html>") << false << kept;
}

void tst_XVHomeViewModel::customListRefresh()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(QStringList, list);

    Rig rig;
    rig.seed(kCustom, {custom("old one"), custom("old two")});
    rig.start();
    rig.peer.setReply(QStringLiteral("/api/getSiDeviceCmdList"), {200, "application/json", reply});

    Rig::Result result;
    rig.model->requestNetCustomizeCmdList(rig.into(result));
    QTRY_VERIFY(result.called);
    QCOMPARE(result.ok, ok);
    QCOMPARE(wordsOf(rig.model->getLocalCustomizeCmdList()), list);
    QCOMPARE(rig.rows(kCustom), list);
    if (ok) {
        QCOMPARE(wordsOf(result.value.value<QList<XVVoiceCommandItem>>()), list);
    } else {
        QVERIFY(!XVHttpRequestManager::failureReason(result.value).isEmpty());
    }
    if (QTest::currentDataTag() == QByteArray("rc 5")) {
        const XVError error = result.value.value<XVError>();
        QCOMPARE(error.code, 5);
        QCOMPARE(error.domain, QStringLiteral("设备不存在"));
    }
    const RecordedRequest request = rig.peer.lastRequest();
    QCOMPARE(request.query().queryItemValue(QStringLiteral("sn")),
             QStringLiteral("zerv001122330844"));
}

void tst_XVHomeViewModel::commonListRefreshLeavesNoCutTable()
{
    Rig rig;
    XVVoiceCommandItem oldCommand;
    oldCommand.setCmdWord(QStringLiteral("old"));
    rig.seed(kCommon, {oldCommand});

    // A table that cannot take every field (an older layout): the refill fails half-way and
    // must leave the previous rows, not an empty or cut table.
    rig.db.delectTableWithtableName(kCommon);
    rig.db.createTableWithtableName(kCommon, QStringList{"cmdWord"});
    rig.seed(kCommon, {oldCommand});
    rig.peer.setReply(QStringLiteral("/api/getCommonCmdList"),
                      {200, "application/json",
                       R"({"rc":0,"data":[{"cmdWord":"a"},{"cmdWord":"b","cmdExecute":"run"}]})"});
    rig.model->requestNetCommonCmdList();
    QTRY_COMPARE(wordsOf(rig.model->getLocalCommonCmdList()), QStringList({"a", "b"}));
    QCOMPARE(rig.rows(kCommon), QStringList{"old"});

    // With the right layout the table follows the reply; a failed request changes nothing.
    rig.db.delectTableWithtableName(kCommon);
    rig.db.createTableWithtableName(kCommon, XVVoiceCommandItem{});
    rig.peer.clearRequests();
    rig.model->requestNetCommonCmdList();
    QTRY_COMPARE(rig.rows(kCommon), QStringList({"a", "b"}));
    rig.peer.setReply(QStringLiteral("/api/getCommonCmdList"),
                      {200, "application/json", R"({"rc":1,"msg":"busy"})"});
    LogRecorder log;
    rig.model->requestNetCommonCmdList();
    QTRY_COMPARE(log.matching({QStringLiteral("请求通用指令列表失败！")}).size(), 1);
    QCOMPARE(wordsOf(rig.model->getLocalCommonCmdList()), QStringList({"a", "b"}));
    QCOMPARE(rig.rows(kCommon), QStringList({"a", "b"}));
    QCOMPARE(rig.peer.lastRequest().method, QByteArray("POST"));
}

void tst_XVHomeViewModel::longListKeepsItsFirstCommands()
{
    Rig rig;
    const int bound = int(XVVoiceCommandListItem::kMaximumCommands);
    QByteArray reply = R"({"rc":0,"data":[)";
    QStringList kept;
    for (int i = 0; i <= bound; ++i) {
        reply += QStringLiteral(R"({"customCmd":"c%1","customName":"x.org"},)").arg(i).toUtf8();
        if (i < bound)
            kept << QStringLiteral("c%1").arg(i);
    }
    // Past the bound nothing is read, not even an element that is no command.
    reply += "12]}";
    rig.peer.setReply(QStringLiteral("/api/getSiDeviceCmdList"), {200, "application/json", reply});

    LogRecorder log;
    Rig::Result result;
    rig.model->requestNetCustomizeCmdList(rig.into(result));
    QTRY_VERIFY(result.called);
    QVERIFY(result.ok);
    QCOMPARE(wordsOf(result.value.value<QList<XVVoiceCommandItem>>()), kept);
    QCOMPARE(wordsOf(rig.model->getLocalCustomizeCmdList()), kept);
    QCOMPARE(rig.rows(kCustom), kept);
    QCOMPARE(log.matching({QStringLiteral("The custom command list keeps the first %1 commands "
                                          "of the reply; 2 more are left out")
                               .arg(bound)})
                 .size(),
             1);
}

void tst_XVHomeViewModel::tableThatCannotBeWrittenIsLogged_data()
{
    QTest::addColumn<bool>("dataFolder"); // else there is none at all
    QTest::newRow("database cannot be opened") << true;
    QTest::newRow("no data folder") << false;
}

void tst_XVHomeViewModel::tableThatCannotBeWrittenIsLogged()
{
    QFETCH(bool, dataFolder);
    Rig rig;
    // A file where the folders should be: neither can be made.
    const QString blocker = rig.env.dir() + QStringLiteral("/blocker");
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    DataFolder::setOverridePath(blocker + QStringLiteral("/data"));
    VRNSqliteOperation db(dataFolder ? blocker + QStringLiteral("/data/VRNSqliteDataBase.sqlite")
                                     : QString());
    XVHomeViewModel model(&db, &rig.requests);
    model.createSQLTableWithtableName(kCustom, XVVoiceCommandItem{});

    LogRecorder log;
    const QStringList notWritten{QStringLiteral("The table DBCustomizeCmdList is not written")};
    rig.peer.setReply(QStringLiteral("/api/getSiDeviceCmdList"),
                      {200, "application/json", R"({"rc":0,"data":[{"customCmd":"a"}]})"});
    Rig::Result listed;
    model.requestNetCustomizeCmdList(rig.into(listed));
    QTRY_VERIFY(listed.called);
    QVERIFY(listed.ok);
    QCOMPARE(log.matching(notWritten).size(), 1);

    // Adding and deleting: the server took them, the list in memory follows, the table cannot.
    for (const char *path : {"/api/editiorAddSiDeviceCmd", "/api/deleteSiDeviceCmd"}) {
        rig.peer.setReply(QLatin1String(path), {200, "application/json", R"({"rc":0,"data":""})"});
    }
    Rig::Result added, deleted;
    model.requestCreateCustomizeCmd(custom(QStringLiteral("b")), rig.into(added));
    QTRY_VERIFY(added.called);
    QCOMPARE(wordsOf(model.getLocalCustomizeCmdList()), QStringList({"a", "b"}));
    model.requestDeleteCustomizeCmd(custom(QStringLiteral("a")), rig.into(deleted));
    QTRY_VERIFY(deleted.called);
    QVERIFY(added.ok && deleted.ok);
    QCOMPARE(wordsOf(model.getLocalCustomizeCmdList()), QStringList{"b"});
    QCOMPARE(log.matching(notWritten).size(), 3);
}

void tst_XVHomeViewModel::refillsQueuedAtQuitAreWrittenBeforeTheApplicationGoes()
{
    Rig rig;
    // Every row a refill really writes is noted, so the test sees which refills ran.
    QSqlQuery note(rig.db.dataBase());
    QVERIFY(note.exec(QStringLiteral("create table written(customCmd)")));
    QVERIFY(note.exec(
        QStringLiteral("create trigger noteWritten after insert on DBCustomizeCmdList "
                       "begin insert into written(customCmd) values(new.customCmd); end")));

    // Another connection holds the file, so the first refill waits and the replies after it queue
    // up behind it, as they do behind a long list.
    VRNSqliteOperation holder(rig.db.databasePath());
    QSqlQuery hold(holder.dataBase());
    QVERIFY(hold.exec(QStringLiteral("begin exclusive")));

    constexpr int kReplies = 20;
    for (int i = 0; i < kReplies; ++i) {
        rig.peer.enqueueReply({200, "application/json",
                               QStringLiteral(R"({"rc":0,"data":[{"customCmd":"r%1-a"},)"
                                              R"({"customCmd":"r%1-b"}]})")
                                   .arg(i)
                                   .toUtf8()});
    }
    LogRecorder log;
    int called = 0;
    for (int i = 0; i < kReplies; ++i)
        rig.model->requestNetCustomizeCmdList([&called](bool ok, const QVariant &) {
            QVERIFY(ok);
            ++called;
        });
    QTRY_COMPARE(log.matching({QStringLiteral("请求自定义指令列表成功！")}).size(), kReplies);
    QVERIFY(hold.exec(QStringLiteral("commit")));

    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
    QCoreApplication::exec();
    // The application object is still here: the file must already hold the last list.
    const QStringList last = wordsOf(rig.model->customizeCmdListArray());
    QCOMPARE(last.size(), 2);
    QCOMPARE(wordsOf(rig.db.selectAllDataBaseWithtableName<XVVoiceCommandItem>(kCustom)), last);
    QVERIFY(log.matching({QStringLiteral("The table"), QStringLiteral("QSqlQuery")}).isEmpty());

    // The first refill had started; of those queued behind it only the last one ran. Every
    // callback still comes.
    QSet<QString> ran;
    for (const QVariantMap &row : rig.db.selectAllDataBaseWithtableName(QStringLiteral("written")))
        ran.insert(
            row.value(QStringLiteral("customCmd")).toString().section(QLatin1Char('-'), 0, 0));
    QVERIFY2(ran.size() <= 2, qPrintable(QStringList(ran.values()).join(QLatin1Char(' '))));
    QVERIFY(ran.contains(last.first().section(QLatin1Char('-'), 0, 0)));
    QTRY_COMPARE(called, kReplies);
}

void tst_XVHomeViewModel::createCustomCommand_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::newRow("accepted") << QByteArray(R"({"rc":0,"data":{"id":7}})") << true;
    QTest::newRow("refused") << QByteArray(R"({"rc":5,"msg":"exists"})") << false;
}

void tst_XVHomeViewModel::createCustomCommand()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    Rig rig;
    rig.peer.setReply(QStringLiteral("/api/editiorAddSiDeviceCmd"),
                      {200, "application/json", reply});
    const XVVoiceCommandItem item = custom(QStringLiteral("x'); drop table t;--"),
                                           QStringLiteral("https://a.example/?q=1&r=2"));
    Rig::Result result;
    rig.model->requestCreateCustomizeCmd(item, rig.into(result));
    QTRY_VERIFY(result.called);
    QCOMPARE(result.ok, ok);
    if (ok)
        QCOMPARE(result.value.toMap().value(QStringLiteral("id")).toInt(), 7);

    const QStringList expected = ok ? QStringList{item.customCmd()} : QStringList{};
    QCOMPARE(wordsOf(rig.model->getLocalCustomizeCmdList()), expected);
    QCOMPARE(rig.rows(kCustom), expected);
    if (ok)
        QCOMPARE(rig.db.selectAllDataBaseWithtableName<XVVoiceCommandItem>(kCustom).at(0), item);

    const QUrlQuery query = rig.peer.lastRequest().query();
    QCOMPARE(query.queryItems().size(), 9);
    QCOMPARE(query.queryItemValue(QStringLiteral("customCmd"), QUrl::FullyDecoded),
             item.customCmd());
    QCOMPARE(query.queryItemValue(QStringLiteral("customName"), QUrl::FullyDecoded),
             item.customName());
    QCOMPARE(query.queryItemValue(QStringLiteral("cmdType")), QStringLiteral("website"));
    QCOMPARE(query.queryItemValue(QStringLiteral("channelName")), QStringLiteral("ZERV"));
    QCOMPARE(query.queryItemValue(QStringLiteral("vid")), QString::number(0xABC8));
}

void tst_XVHomeViewModel::deleteCustomCommand_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::newRow("accepted") << QByteArray(R"({"rc":0,"data":""})") << true;
    QTest::newRow("refused") << QByteArray(R"({"rc":3,"msg":"no such command"})") << false;
}

void tst_XVHomeViewModel::deleteCustomCommand()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    Rig rig;
    // The same words twice (two targets) and another command.
    rig.seed(kCustom, {custom("mail", "a.org"), custom("notes"), custom("mail", "b.org")});
    rig.start();
    rig.peer.setReply(QStringLiteral("/api/deleteSiDeviceCmd"), {200, "application/json", reply});

    // An equal copy, not an element of the list, is enough.
    Rig::Result result;
    rig.model->requestDeleteCustomizeCmd(custom("mail", "a.org"), rig.into(result));
    QTRY_VERIFY(result.called);
    QCOMPARE(result.ok, ok);
    const QStringList expected = ok ? QStringList{"notes"} : QStringList{"mail", "notes", "mail"};
    QCOMPARE(wordsOf(rig.model->getLocalCustomizeCmdList()), expected);
    QCOMPARE(rig.rows(kCustom), expected);

    const QUrlQuery query = rig.peer.lastRequest().query();
    QCOMPARE(query.queryItems().size(), 7);
    QCOMPARE(query.queryItemValue(QStringLiteral("customCmd")), QStringLiteral("mail"));
}

void tst_XVHomeViewModel::feedback_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::newRow("rc 0") << 200 << QByteArray(R"({"rc":0,"msg":"ok"})") << true;
    QTest::newRow("rc as text 0") << 200 << QByteArray(R"({"rc":"0"})") << true;
    QTest::newRow("no rc") << 200 << QByteArray(R"({"msg":"thanks"})") << true;
    QTest::newRow("rc 5") << 200 << QByteArray(R"({"rc":5,"msg":"too long"})") << false;
    QTest::newRow("rc as text 5") << 200 << QByteArray(R"({"rc":"5"})") << false;
    QTest::newRow("server error") << 500 << QByteArray(R"({"rc":0})") << false;
}

void tst_XVHomeViewModel::feedback()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    Rig rig;
    rig.peer.setReply(QStringLiteral("/api/addUserFeedback"), {status, "application/json", reply});
    Rig::Result result;
    rig.model->requestFeedbackWithDevType(QStringLiteral("T410"), QStringLiteral("李"), QString(),
                                          QStringLiteral("123"), QStringLiteral("a & b"),
                                          rig.into(result));
    QTRY_VERIFY(result.called);
    QCOMPARE(result.ok, ok);
    if (QTest::currentDataTag() == QByteArray("rc 5")) {
        QCOMPARE(result.value.value<XVError>().code, 5);
        QCOMPARE(result.value.value<XVError>().domain, QStringLiteral("too long"));
    }

    const RecordedRequest request = rig.peer.lastRequest();
    QStringList fields;
    for (const RecordedPart &part : request.parts) {
        if (part.fileName.isEmpty())
            fields << QString::fromUtf8(part.name);
    }
    fields.sort();
    QCOMPARE(fields,
             QStringList({"channelName", "clientversion", "content", "devType", "feedbackTime",
                          "macAddr", "name", "phone", "pid", "sex", "sn", "vid"}));
    QCOMPARE(request.part("phone")->body, QByteArray("123"));
    QCOMPARE(request.part("sex")->body, QByteArray());
    QCOMPARE(request.part("content")->body, QByteArray("a & b"));
    QCOMPARE(request.part("clientversion")->body, QByteArray("2.0.1"));
}

void tst_XVHomeViewModel::myAppsLiveInMemoryOnly()
{
    Rig rig;
    Rig::Result result;
    XVVoiceCommandItem app = custom(QStringLiteral("打开终端"), QStringLiteral("terminal"));
    app.setCmdType(QStringLiteral("file"));
    rig.model->requestCreateMyAppListCmd(app, rig.into(result));
    QVERIFY(result.called && result.ok);
    QCOMPARE(result.value, QVariant(QStringLiteral("")));
    QCOMPARE(wordsOf(rig.model->getLocalMyAppsCmdList()), QStringList{"打开终端"});
    QVERIFY(rig.rows(kMyApps).isEmpty());
    QCOMPARE(rig.peer.requestCount(), 0);

    rig.start();
    QVERIFY(rig.model->getLocalMyAppsCmdList().isEmpty());
    rig.model->requestCreateMyAppListCmd(app, [](bool, const QVariant &) {});
    rig.model->cleanLocalMyAppsCmdList();
    QVERIFY(rig.model->getLocalMyAppsCmdList().isEmpty());
}

QTEST_GUILESS_MAIN(tst_XVHomeViewModel)
#include "tst_XVHomeViewModel.moc"
