#include "voice/XVHomeViewModel.h"

#include "foundation/NSStringEncryption.h"
#include "foundation/VRNSqliteOperation.h"
#include "foundation/VRNSqliteQueue.h"
#include "foundation/XVError.h"
#include "foundation/net/XVAddCommandScene.h"
#include "foundation/net/XVCommonCmdListScene.h"
#include "foundation/net/XVCustomInstructionScene.h"
#include "foundation/net/XVDeleteCommandScene.h"
#include "foundation/net/XVGetDeployScene.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "foundation/net/XVNetBaseScene.h"
#include "voice/XVVoiceCommandListItem.h"

#include <QDebug>
#include <QPointer>

namespace {

// Our own code for a reply we cannot read, beside the request manager's.
constexpr int kUnreadableReply = -3;

QString textOrEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

XVError unreadable(const QString &reason)
{
    return {QStringLiteral("Unexpected reply: %1").arg(reason), kUnreadableReply, {}};
}

// Reads a command-list reply (on the request manager's pool): the list, or why it is unreadable.
std::pair<bool, QVariant> readCommandList(const QVariant &reply)
{
    QString reason;
    const std::optional<XVVoiceCommandListItem> list =
        XVVoiceCommandListItem::mj_objectWithKeyValues(reply, &reason);
    if (!list)
        return {false, QVariant::fromValue(unreadable(reason))};
    return {true, QVariant::fromValue(*list)};
}

// A store completion that keeps why an operation failed in `failure`.
VRNSqliteOperation::Completion keepFailure(QString *failure)
{
    return [failure](bool ok, const QString &error) {
        if (!ok)
            *failure = error.isEmpty() ? QStringLiteral("the database refused it") : error;
    };
}

void logLeftOut(const char *listName, const XVVoiceCommandListItem &list)
{
    if (list.dropped > 0) {
        qWarning().noquote() << QStringLiteral("The %1 command list keeps the first %2 commands "
                                               "of the reply; %3 more are left out")
                                    .arg(QLatin1String(listName))
                                    .arg(XVVoiceCommandListItem::kMaximumCommands)
                                    .arg(list.dropped);
    }
}

// "rc" is 0 when it is the number 0 or a text reading 0; absent counts as 0.
std::optional<XVError> feedbackRefusal(const QVariant &reply)
{
    const QVariantMap object = reply.toMap();
    const auto rc = object.constFind(QStringLiteral("rc"));
    if (rc == object.cend())
        return std::nullopt;
    bool isNumber = false;
    qint64 code = 0;
    if (rc->typeId() == QMetaType::QString)
        code = rc->toString().trimmed().toLongLong(&isNumber);
    else if (rc->typeId() == QMetaType::Double || rc->typeId() == QMetaType::Int ||
             rc->typeId() == QMetaType::LongLong)
        code = qint64(rc->toDouble(&isNumber));
    if (isNumber && code == 0)
        return std::nullopt;
    XVError error{object.value(QStringLiteral("msg")).toString(), isNumber ? int(code) : -1, {}};
    if (error.domain.isEmpty())
        error.message = QStringLiteral("Feedback refused, rc %1").arg(rc->toString());
    return error;
}

} // namespace

XVHomeViewModel *XVHomeViewModel::sharedXVHomeViewModel()
{
    static auto *instance = new XVHomeViewModel();
    return instance;
}

XVHomeViewModel::XVHomeViewModel(VRNSqliteOperation *store, XVHttpRequestManager *requests)
    : m_store(store)
    , m_requests(requests)
{}

XVHomeViewModel::~XVHomeViewModel() = default;

VRNSqliteOperation *XVHomeViewModel::store() const
{
    return m_store ? m_store : VRNSqliteOperation::shareOperation();
}

XVHttpRequestManager *XVHomeViewModel::requests() const
{
    return m_requests ? m_requests : XVHttpRequestManager::sharedXVHttpRequestManager();
}

QList<XVVoiceCommandItem> &XVHomeViewModel::commonCmdListArray()
{
    if (!m_commonCmdListArray)
        m_commonCmdListArray.emplace();
    return *m_commonCmdListArray;
}

QList<XVVoiceCommandItem> &XVHomeViewModel::customizeCmdListArray()
{
    if (!m_customizeCmdListArray)
        m_customizeCmdListArray.emplace();
    return *m_customizeCmdListArray;
}

QList<XVVoiceCommandItem> &XVHomeViewModel::myAppsCmdListArray()
{
    if (!m_myAppsCmdListArray)
        m_myAppsCmdListArray.emplace();
    return *m_myAppsCmdListArray;
}

QList<XVVoiceCommandItem> XVHomeViewModel::rowsOf(const QString &tableName)
{
    if (m_tableWrites)
        m_tableWrites->waitForDone();
    return store()->selectAllDataBaseWithtableName<XVVoiceCommandItem>(tableName);
}

void XVHomeViewModel::writeTable(const QString &tableName, TableWrite write,
                                 std::function<void()> done, bool replacesTable)
{
    if (!m_tableWrites) {
        store()->dataBase(); // settles the file
        if (!store()->databasePath().isEmpty())
            m_tableWrites = std::make_unique<VRNSqliteQueue>(store()->databasePath());
    }
    if (!m_tableWrites) {
        qWarning().noquote() << "The table" << tableName
                             << "is not written: there is no data folder for the database";
        if (done)
            QMetaObject::invokeMethod(&m_context, std::move(done), Qt::QueuedConnection);
        return;
    }
    m_tableWrites->enqueue(
        [tableName, write = std::move(write)](VRNSqliteOperation &db) {
            const QString failure = write(db);
            if (failure.isNull())
                return;
            qWarning().noquote() << "The table" << tableName << "is not written:"
                                 << (db.dataBase().isOpen()
                                         ? failure
                                         : QStringLiteral("the database %1 cannot be opened")
                                               .arg(db.databasePath()));
        },
        std::move(done), replacesTable ? tableName : QString());
}

void XVHomeViewModel::afterTableWrites(std::function<void()> done)
{
    if (m_tableWrites)
        m_tableWrites->enqueue([](VRNSqliteOperation &) {}, std::move(done));
    else
        QMetaObject::invokeMethod(&m_context, std::move(done), Qt::QueuedConnection);
}

void XVHomeViewModel::createSQLTableWithtableName(const QString &tableName,
                                                  const XVVoiceCommandItem &fieldNameModel)
{
    if (store()->createTableWithtableName(tableName, fieldNameModel))
        qInfo().noquote() << "创建成功";
    m_customizeCmdListArray = rowsOf(QLatin1String(kCustomizeCmdListTable));
    m_myAppsCmdListArray = rowsOf(QLatin1String(kMyAppsCmdListTable));
}

void XVHomeViewModel::refillTable(const QString &tableName, const QList<XVVoiceCommandItem> &list,
                                  std::function<void()> done)
{
    writeTable(
        tableName,
        [tableName, list](VRNSqliteOperation &db) -> QString {
            if (db.selectAllDataBaseWithtableName<XVVoiceCommandItem>(tableName) == list)
                return {};
            // All or nothing: a failed insert leaves the rows of the last good refill.
            QString failure;
            const bool committed = db.inTransaction([&] {
                db.delectAllDataBaseWithtableName(tableName, keepFailure(&failure));
                if (!failure.isNull())
                    return false;
                db.insertsDataBaseWithtableName<XVVoiceCommandItem>(
                    tableName, list, [&](const QList<XVVoiceCommandItem> &failed) {
                        if (!failed.isEmpty())
                            failure = QStringLiteral("command %1 of %2 cannot be stored")
                                          .arg(list.indexOf(failed.first()) + 1)
                                          .arg(list.size());
                    });
                return failure.isNull();
            });
            if (committed)
                return {};
            return QStringLiteral("%1; it keeps its rows")
                .arg(failure.isNull() ? QStringLiteral("the database refused it") : failure);
        },
        std::move(done), true);
}

void XVHomeViewModel::requestNetCommonCmdList()
{
    QPointer<QObject> alive(&m_context);
    requests()->httpRequestWithScene(
        std::make_shared<XVCommonCmdListScene>(),
        [this, alive](bool ok, const QVariant &value) {
            if (!alive)
                return;
            if (!ok) {
                qInfo().noquote() << "请求通用指令列表失败！"
                                  << XVHttpRequestManager::failureReason(value);
                return;
            }
            qInfo().noquote() << "请求通用指令列表成功！";
            const XVVoiceCommandListItem list = value.value<XVVoiceCommandListItem>();
            logLeftOut("common", list);
            m_commonCmdListArray = list.data;
            refillTable(QLatin1String(kCommonCmdListTable), list.data);
        },
        readCommandList);
}

void XVHomeViewModel::requestNetCustomizeCmdList(Callback callback)
{
    QPointer<QObject> alive(&m_context);
    requests()->httpRequestWithScene(
        std::make_shared<XVCustomInstructionScene>(),
        [this, alive, callback = std::move(callback)](bool ok, const QVariant &value) {
            if (!alive)
                return;
            if (!ok) {
                qInfo().noquote() << "请求自定义指令列表失败！"
                                  << XVHttpRequestManager::failureReason(value);
                callback(false, value);
                return;
            }
            qInfo().noquote() << "请求自定义指令列表成功！";
            const XVVoiceCommandListItem list = value.value<XVVoiceCommandListItem>();
            logLeftOut("custom", list);
            m_customizeCmdListArray = list.data;
            refillTable(QLatin1String(kCustomizeCmdListTable), list.data, [this, alive, callback] {
                if (alive)
                    callback(true, QVariant::fromValue(customizeCmdListArray()));
            });
        },
        readCommandList);
}

void XVHomeViewModel::requestCreateCustomizeCmd(const XVVoiceCommandItem &item, Callback callback)
{
    QVariantMap parameters = XVNetBaseScene::baseParameters();
    parameters.insert(QStringLiteral("customName"), textOrEmpty(item.customName()));
    parameters.insert(QStringLiteral("customCmd"), textOrEmpty(item.customCmd()));
    parameters.insert(QStringLiteral("cmdType"), textOrEmpty(item.cmdType()));
    auto scene = std::make_shared<XVAddCommandScene>();
    scene->setMyParameters(parameters);

    requestCustomizeCmdChange(
        scene, "请求添加失败！", "请求添加成功！",
        [this, item](std::function<void()> written) {
            customizeCmdListArray().append(item);
            writeTable(
                QLatin1String(kCustomizeCmdListTable),
                [item](VRNSqliteOperation &db) {
                    QString failure;
                    db.insertDataBaseWithtableName(QLatin1String(kCustomizeCmdListTable), item,
                                                   keepFailure(&failure));
                    return failure;
                },
                std::move(written));
        },
        std::move(callback));
}

void XVHomeViewModel::requestDeleteCustomizeCmd(const XVVoiceCommandItem &item, Callback callback)
{
    QVariantMap parameters = XVNetBaseScene::baseParameters();
    parameters.insert(QStringLiteral("customCmd"), textOrEmpty(item.customCmd()));
    auto scene = std::make_shared<XVDeleteCommandScene>();
    scene->setMyParameters(parameters);

    requestCustomizeCmdChange(
        scene, "请求删除失败！", "请求删除成功！",
        [this, item](std::function<void()> written) {
            customizeCmdListArray().removeIf([&item](const XVVoiceCommandItem &entry) {
                return entry.customCmd() == item.customCmd();
            });
            writeTable(
                QLatin1String(kCustomizeCmdListTable),
                [item](VRNSqliteOperation &db) {
                    QString failure;
                    db.delectDataBaseWithtableName(QLatin1String(kCustomizeCmdListTable),
                                                   QStringLiteral("customCmd"), item.customCmd(),
                                                   keepFailure(&failure));
                    return failure;
                },
                std::move(written));
        },
        std::move(callback));
}

void XVHomeViewModel::requestCustomizeCmdChange(
    std::shared_ptr<XVNetSceneInterface> scene, const char *failedLog, const char *succeededLog,
    std::function<void(std::function<void()>)> applyLocally, Callback callback)
{
    QPointer<QObject> alive(&m_context);
    requests()->httpRequestWithScene(
        std::move(scene), [alive, failedLog, succeededLog, applyLocally = std::move(applyLocally),
                           callback = std::move(callback)](bool ok, const QVariant &value) {
            if (!alive)
                return;
            if (!ok) {
                qInfo().noquote() << failedLog;
                callback(false, value);
                return;
            }
            qInfo().noquote() << succeededLog;
            applyLocally([alive, callback, value] {
                if (alive)
                    callback(true, value);
            });
        });
}

void XVHomeViewModel::requestFeedbackWithDevType(const QString &devType, const QString &name,
                                                 const QString &sex, const QString &tel,
                                                 const QString &content, Callback callback)
{
    QVariantMap fields = XVNetBaseScene::baseParameters();
    fields.insert(QStringLiteral("devType"), textOrEmpty(devType));
    fields.insert(QStringLiteral("name"), textOrEmpty(name));
    fields.insert(QStringLiteral("sex"), textOrEmpty(sex));
    fields.insert(QStringLiteral("content"), textOrEmpty(content));
    fields.insert(QStringLiteral("phone"), textOrEmpty(tel));
    fields.insert(QStringLiteral("feedbackTime"), xv_getCurrentTimeStamp());

    QPointer<QObject> alive(&m_context);
    auto shared = std::make_shared<Callback>(std::move(callback));
    requests()->httpSendFeedbackWithParameters(
        fields,
        [alive, shared](const QVariant &reply) {
            if (!alive)
                return;
            if (const std::optional<XVError> refusal = feedbackRefusal(reply)) {
                qInfo().noquote() << "Feedback refused:" << refusal->reason();
                (*shared)(false, QVariant::fromValue(*refusal));
                return;
            }
            (*shared)(true, reply);
        },
        [alive, shared](const XVError &error) {
            if (alive)
                (*shared)(false, QVariant::fromValue(error));
        });
}

void XVHomeViewModel::requestGetDeployWithSnValue(const QString &snValue, Callback callback)
{
    auto scene = std::make_shared<XVGetDeployScene>();
    scene->setSn(snValue);
    QPointer<QObject> alive(&m_context);
    requests()->httpRequestWithScene(
        scene, [alive, callback = std::move(callback)](bool ok, const QVariant &value) {
            if (alive)
                callback(ok, value);
        });
}

void XVHomeViewModel::requestCreateMyAppListCmd(const XVVoiceCommandItem &item, Callback callback)
{
    myAppsCmdListArray().append(item);
    callback(true, QStringLiteral(""));
}

void XVHomeViewModel::cleanLocalMyAppsCmdList()
{
    myAppsCmdListArray().clear();
}

QList<XVVoiceCommandItem> XVHomeViewModel::getLocalCommonCmdList()
{
    if (m_commonCmdListArray)
        return *m_commonCmdListArray;
    return rowsOf(QLatin1String(kCommonCmdListTable));
}

QList<XVVoiceCommandItem> XVHomeViewModel::getLocalCustomizeCmdList()
{
    if (m_customizeCmdListArray)
        return *m_customizeCmdListArray;
    return rowsOf(QLatin1String(kCustomizeCmdListTable));
}

QList<XVVoiceCommandItem> XVHomeViewModel::getLocalMyAppsCmdList()
{
    if (m_myAppsCmdListArray)
        return *m_myAppsCmdListArray;
    return rowsOf(QLatin1String(kMyAppsCmdListTable));
}
