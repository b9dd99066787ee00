#include "foundation/net/XVHttpRequestManager.h"

#include "foundation/HLMLocalizedString.h"
#include "foundation/NSStringEncryption.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVNetSceneInterface.h"
#include "foundation/net/XVReplyCode.h"
#include "foundation/net/XVServerSettings.h"
#include "foundation/net/XVStatisticalEventModel.h"
#include "platform/Platform.h"
#include "platform/ThreadStart.h"
#include "platform/network/Reachability.h"

#include <QCoreApplication>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtDebug>
#include <limits>
#include <optional>

namespace {

// Error codes of failures that are ours rather than the server's or the transport's.
constexpr int kNoReply = -2;         // empty reply ("系统错误")
constexpr int kUnexpectedShape = -3; // JSON of another shape than the reply type reads
constexpr int kUnknownReplyType = -4;
constexpr int kUnreadableCode = -5; // a code that is no exact integer within int
constexpr int kUnacceptableContentType = -1016;
constexpr int kNotJson = -1017;
constexpr int kTimedOut = -1001;
constexpr int kBadAddress = -1000;
constexpr int kReplyTooLarge = -1103;

constexpr int kDirectTimeoutSeconds = 60; // Baidu and feedback: the usual default of HTTP clients

const char kTimedOutProperty[] = "xvTimedOut";
const char kTooLargeProperty[] = "xvTooLarge";

// The one place the manager's own user-visible texts are looked up.
QString localized(const char *source)
{
    return HLMLocalizedString::hlmAppLocalizedString(QString::fromUtf8(source));
}

QString valueText(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

// A query or form component: letters, digits and "-._~/?" stay, everything else is escaped.
QByteArray escapeComponent(const QString &text)
{
    return QUrl::toPercentEncoding(text, "-._~/?");
}

// "k1=v1&k2=v2" with the keys in ascending order.
QByteArray formEncoded(const QVariantMap &parameters)
{
    QByteArrayList pairs;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        pairs << escapeComponent(it.key()) + '=' + escapeComponent(valueText(it.value()));
    return pairs.join('&');
}

// The address with everything outside the characters allowed in a URL query escaped as UTF-8.
QByteArray encodedAddress(const QString &address)
{
    return QUrl::toPercentEncoding(address, "-._~!$&'()*+,;=:@/?");
}

XVError transportError(QNetworkReply *reply)
{
    if (reply->property(kTimedOutProperty).toBool())
        return {QStringLiteral("The request timed out."), kTimedOut, {}};
    if (reply->property(kTooLargeProperty).toBool() ||
        reply->bytesAvailable() > XVHttpRequestManager::kMaximumReplySize)
        return {QStringLiteral("The reply is larger than %1 bytes.")
                    .arg(XVHttpRequestManager::kMaximumReplySize),
                kReplyTooLarge,
                {}};
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status > 299)) {
        const QString phrase =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return {QStringLiteral("Request failed: %1 (%2)").arg(phrase).arg(status), status, {}};
    }
    if (reply->error() != QNetworkReply::NoError)
        return {reply->errorString(), int(reply->error()), {}};
    return {};
}

bool hasTransportError(QNetworkReply *reply)
{
    return !transportError(reply).domain.isEmpty();
}

QString mimeTypeOf(QNetworkReply *reply)
{
    const QByteArray header = reply->rawHeader("Content-Type");
    return QString::fromLatin1(header.split(';').first()).trimmed().toLower();
}

bool isBlank(const QByteArray &bytes)
{
    return bytes.trimmed().isEmpty();
}

QString jsonTypeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object:
        return QStringLiteral("object");
    case QJsonValue::Array:
        return QStringLiteral("array");
    case QJsonValue::String:
        return QStringLiteral("string");
    case QJsonValue::Double:
        return QStringLiteral("number");
    case QJsonValue::Bool:
        return QStringLiteral("bool");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("undefined");
}

// The integer value of a code field as the server may send it: a whole number, or text whose
// leading digits count ("0", " 12abc"); a missing or null field and text without digits read 0.
// Nothing for anything that is no exact integer: a fraction, a number or digits beyond qint64, an
// object or an array. Such a code is never taken for success.
std::optional<qint64> integerValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return xv_exactInteger(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return 0;
    case QJsonValue::Object:
    case QJsonValue::Array:
        return std::nullopt;
    case QJsonValue::String:
        break;
    }
    const QString text = value.toString().trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
        ++end;
    const qsizetype digitsStart = end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    if (end == digitsStart)
        return 0;
    bool ok = false;
    const qint64 code = text.left(end).toLongLong(&ok);
    return ok ? std::optional<qint64>(code) : std::nullopt;
}

// The code as the text the server sent, for a failure whose code has no int of its own.
QString codeText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isString())
        return value.toString();
    return jsonTypeName(value);
}

// A failure for a non-zero or unreadable code: the reply's message is the reason; the error code is
// the reply's own when it fits an int, else kUnreadableCode with the code's text as the detail.
XVError codeError(const QJsonValue &codeValue, std::optional<qint64> code, const QString &message)
{
    XVError error{message, kUnreadableCode, {}};
    if (code && *code >= std::numeric_limits<int>::min() &&
        *code <= std::numeric_limits<int>::max())
        error.code = int(*code);
    if (error.code == kUnreadableCode || error.domain.isEmpty())
        error.message = QStringLiteral("Server reply code %1").arg(codeText(codeValue));
    return error;
}

struct Outcome
{
    bool success = false;
    QVariant value;
};

Outcome failed(const XVError &error)
{
    return {false, QVariant::fromValue(error)};
}

Outcome wrongShape(const QString &what)
{
    return failed({QStringLiteral("Unexpected reply: %1").arg(what), kUnexpectedShape, {}});
}

// Reads a parsed reply as the scene's reply type asks.
Outcome readReply(const XVNetSceneInterface &scene, const QJsonValue &reply)
{
    const int type = scene.resultBackType();
    if (type < 0 || type > 4) {
        qWarning().noquote() << "Unknown reply type" << type << "of a request scene";
        return failed({QStringLiteral("Unknown reply type %1").arg(type), kUnknownReplyType, {}});
    }
    if (type == 0)
        return {true, reply.toVariant()};

    if (type == 3) {
        if (!reply.isArray())
            return wrongShape(QStringLiteral("expected an array"));
        const QJsonArray list = reply.toArray();
        if (list.isEmpty())
            return {true, QStringLiteral("")};
        const QJsonValue translations =
            list.first().toObject().value(QLatin1String("translations"));
        if (!translations.isArray())
            return wrongShape(QStringLiteral("no \"translations\" array"));
        const QJsonArray t = translations.toArray();
        if (t.isEmpty())
            return {true, QStringLiteral("")};
        return {true, t.first().toObject().value(QLatin1String("text")).toVariant()};
    }

    // Types 1, 2 and 4 read fields of the reply, so it must be an object.
    const QString codeField = scene.resultCodeParsingField();
    if (!reply.isObject()) {
        if (type == 1 && codeField.isEmpty())
            return {true, reply.toVariant()};
        return wrongShape(QStringLiteral("expected an object"));
    }
    const QJsonObject object = reply.toObject();
    if (!codeField.isEmpty()) {
        const QJsonValue codeValue = object.value(codeField);
        const std::optional<qint64> code = integerValue(codeValue);
        if (code != 0) {
            const QJsonValue msg = object.value(scene.resultMessageParsingField());
            return failed(codeError(codeValue, code, msg.isString() ? msg.toString() : QString()));
        }
    }

    if (type == 1)
        return {true, reply.toVariant()};

    if (type == 2) {
        qInfo().noquote() << "responseObject class =" << jsonTypeName(reply);
        const QJsonValue data = object.value(scene.resultDataOneFloorParsingField());
        const QString second = scene.resultDataTwoFloorParsingField();
        if (data.isObject() && !second.isEmpty())
            return {true, data.toObject().value(second).toVariant()};
        return {true, data.toVariant()};
    }

    // Type 4: the semantic lookup.
    const QJsonValue semantic = object.value(QLatin1String("semantic"));
    if (!semantic.isArray())
        return wrongShape(QStringLiteral("no \"semantic\" array"));
    const QJsonArray s = semantic.toArray();
    if (s.isEmpty())
        return {true, s.toVariantList()};
    const QJsonValue pars = s.first().toObject().value(QLatin1String("pars"));
    if (!pars.isArray())
        return wrongShape(QStringLiteral("no \"pars\" array"));
    const QJsonArray p = pars.toArray();
    if (p.isEmpty())
        return {true, s.toVariantList()};
    return {true, p.first().toObject().value(QLatin1String("value")).toVariant()};
}

// Content type and JSON checks of a scene reply's body, then the reply type.
Outcome parseSceneBody(const XVNetSceneInterface &scene, const QString &mime,
                       const QByteArray &body)
{
    static const QStringList accepted = {QStringLiteral("application/json"),
                                         QStringLiteral("text/json"), QStringLiteral("text/plain"),
                                         QStringLiteral("text/html")};
    // Only a reply with a body has a content type worth checking; an empty one is "no reply".
    if (!body.isEmpty() && !accepted.contains(mime)) {
        return failed({QStringLiteral("Request failed: unacceptable content-type: %1").arg(mime),
                       kUnacceptableContentType,
                       {}});
    }
    if (isBlank(body))
        return failed({localized("系统错误"), kNoReply, {}});
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return failed({QStringLiteral("The reply is not JSON: %1").arg(parseError.errorString()),
                       kNotJson,
                       {}});
    }
    const QJsonValue value = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    return readReply(scene, value);
}

} // namespace

XVHttpRequestManager *XVHttpRequestManager::sharedXVHttpRequestManager()
{
    static auto *instance = new XVHttpRequestManager();
    return instance;
}

XVHttpRequestManager::XVHttpRequestManager(Reachability *reachability)
    : m_reachability(reachability)
{
    // Replies and callbacks belong to the main thread, whoever made the manager.
    if (QCoreApplication *app = QCoreApplication::instance(); app && thread() != app->thread())
        moveToThread(app->thread());
}

XVHttpRequestManager::~XVHttpRequestManager() = default;

Reachability *XVHttpRequestManager::reachability() const
{
    if (!m_reachability)
        m_reachability = Platform::get<Reachability>();
    return m_reachability;
}

QNetworkAccessManager *XVHttpRequestManager::network()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return m_network;
}

void XVHttpRequestManager::onOwnThread(std::function<void()> work)
{
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void XVHttpRequestManager::armTimeout(QNetworkReply *reply, int seconds)
{
    // An idle time-out: any progress starts the wait again.
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setInterval(std::max(seconds, 1) * 1000);
    connect(timer, &QTimer::timeout, reply, [reply] {
        reply->setProperty(kTimedOutProperty, true);
        reply->abort();
    });
    auto restart = [timer] { timer->start(); };
    connect(reply, &QNetworkReply::downloadProgress, timer, restart);
    connect(reply, &QNetworkReply::uploadProgress, timer, restart);
    connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start();

    // A reply past the limit is dropped while it arrives, not read whole and parsed.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kMaximumReplySize || total > kMaximumReplySize) {
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    });
}

QString XVHttpRequestManager::failureReason(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<XVError>())
        return value.value<XVError>().reason();
    return value.toString();
}

void XVHttpRequestManager::httpRequestWithScene(std::shared_ptr<XVNetSceneInterface> scene,
                                                SceneCallback callback, ReplyReader reader)
{
    onOwnThread([this, scene = std::move(scene), callback = std::move(callback),
                 reader = std::move(reader)]() mutable {
        runScene(std::move(scene), std::move(callback), std::move(reader));
    });
}

void XVHttpRequestManager::runScene(std::shared_ptr<XVNetSceneInterface> scene,
                                    SceneCallback callback, ReplyReader reader)
{
    auto finish = [callback](const Outcome &outcome) {
        if (callback)
            callback(outcome.success, outcome.value);
    };
    if (!scene) {
        finish(failed({QStringLiteral("No request scene"), kBadAddress, {}}));
        return;
    }
    if (validNetworkIsNotReable()) {
        finish({false, localized("请检查网络")});
        return;
    }

    const QString method = scene->httpMethod().toUpper();
    const QString address = scene->requestURL();
    const std::optional<QVariantMap> parameters = scene->requestParameters();

    QByteArray encoded = encodedAddress(address);
    qInfo().noquote() << "requestUrl ="
                      << XVServerSettings::maskedForLog(QString::fromLatin1(encoded));

    QByteArray query;
    if (method == QLatin1String("GET") && parameters)
        query = formEncoded(*parameters);
    if (!query.isEmpty())
        encoded += (QUrl::fromEncoded(encoded).hasQuery() ? '&' : '?') + query;
    const QUrl url = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // Reported later, like any other failure of a request that was handed over.
        QTimer::singleShot(0, this, [finish] {
            finish(failed({QStringLiteral("The request address is not a valid HTTP address."),
                           kBadAddress,
                           {}}));
        });
        return;
    }

    QNetworkRequest request(url);
    // Other methods would carry the parameters as JSON, but the scene's body replaces them below
    // (a scene without a body of its own sends none); only the content type remains, unless the
    // scene's header names its own.
    if (method != QLatin1String("GET") && parameters)
        request.setRawHeader("Content-Type", "application/json");
    const int timeOut = scene->timeOutInterval();
    const QVariantMap header = scene->requestHeader();
    for (auto it = header.cbegin(); it != header.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), valueText(it.value()).toUtf8());
    const QByteArray body = scene->requestBody().value_or(QByteArray());

    QNetworkReply *reply = network()->sendCustomRequest(request, method.toLatin1(), body);
    armTimeout(reply, timeOut);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, scene, finish, reader = std::move(reader)] {
                reply->deleteLater();
                if (hasTransportError(reply)) {
                    finish(failed(transportError(reply)));
                    return;
                }
                // Parsing (and walking, and freeing) a large reply is no work for the main thread:
                // the pool does it, and the outcome comes back here with everything the caller
                // gave, to be released here. Replies that arrive once this manager is gone are
                // dropped.
                QPointer<XVHttpRequestManager> self(this);
                ThreadStart::runInPool([self, scene, finish, reader, mime = mimeTypeOf(reply),
                                        body = reply->readAll()]() mutable {
                    Outcome outcome = parseSceneBody(*scene, mime, body);
                    body = QByteArray();
                    if (outcome.success && reader) {
                        auto [ok, value] = reader(outcome.value);
                        outcome = {ok, std::move(value)};
                    }
                    QCoreApplication *app = QCoreApplication::instance();
                    if (!app)
                        return; // the program ends
                    QMetaObject::invokeMethod(
                        app,
                        [self, scene = std::move(scene), finish = std::move(finish),
                         reader = std::move(reader), outcome = std::move(outcome)] {
                            if (self)
                                finish(outcome);
                        },
                        Qt::QueuedConnection);
                });
            });
}

std::pair<bool, QVariant> XVHttpRequestManager::readSceneReply(const XVNetSceneInterface &scene,
                                                               const QString &contentType,
                                                               const QByteArray &body)
{
    const Outcome outcome = parseSceneBody(scene, contentType, body);
    return {outcome.success, outcome.value};
}

bool XVHttpRequestManager::readBaiduTranslateReply(const QByteArray &body, QString *text,
                                                   XVError *error)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject()) {
        *error = {QStringLiteral("The translation reply is not a JSON object."), kNotJson, {}};
        return false;
    }
    const QJsonObject object = doc.object();
    if (object.contains(QLatin1String("trans_result"))) {
        const QJsonValue results = object.value(QLatin1String("trans_result"));
        if (!results.isArray()) {
            *error = {QStringLiteral("Unexpected reply: \"trans_result\" is not an array"),
                      kUnexpectedShape,
                      {}};
            return false;
        }
        QStringList lines;
        for (const QJsonValue &item : results.toArray())
            lines << item.toObject().value(QLatin1String("dst")).toString();
        *text = lines.join(QLatin1Char('\n'));
        return true;
    }
    if (object.contains(QLatin1String("error_code"))) {
        const QJsonValue code = object.value(QLatin1String("error_code"));
        *error =
            codeError(code, integerValue(code), QStringLiteral("Error: %1").arg(codeText(code)));
        error->message = object.value(QLatin1String("error_msg")).toString();
        return false;
    }
    *error = {QStringLiteral("Unexpected reply: neither \"trans_result\" nor \"error_code\""),
              kUnexpectedShape,
              {}};
    return false;
}

void XVHttpRequestManager::networkReachabilityManager()
{
    onOwnThread([this] {
        Reachability *r = reachability();
        if (!m_monitoring) {
            m_monitoring = true;
            connect(r, &Reachability::statusChanged, this, [this](Reachability::Status status) {
                if (!m_networkStatusCallback)
                    return;
                switch (status) {
                case Reachability::Status::NotReachable:
                    m_networkStatusCallback(0);
                    break;
                case Reachability::Status::ReachableViaWWAN:
                case Reachability::Status::ReachableViaWiFi:
                    m_networkStatusCallback(1);
                    break;
                case Reachability::Status::Unknown:
                    break;
                }
            });
        }
        r->startMonitoring();
    });
}

void XVHttpRequestManager::networkStatusChangeCallBack(NetworkStatusCallback callback)
{
    onOwnThread([this, callback = std::move(callback)] { m_networkStatusCallback = callback; });
}

bool XVHttpRequestManager::validNetworkIsNotReable() const
{
    return reachability()->status() == Reachability::Status::NotReachable;
}

void XVHttpRequestManager::sendPostRequestWithStatisticalModel(const XVStatisticalEventModel &,
                                                               ReplySuccess, Failure)
{
    // Usage statistics stay on this machine: nothing is sent and no callback runs.
}

QString XVHttpRequestManager::generateSignWithBaiduDict(const QString &appId, const QString &q,
                                                        const QString &salt,
                                                        const QString &secretKey)
{
    // Over every byte: a text holding a zero character must not drop the salt and the secret.
    return get32BitMD5String(appId + q + salt + secretKey);
}

void XVHttpRequestManager::httpBaiduTranslateRequestWithQ(const QString &q, const QString &from,
                                                          const QString &to,
                                                          TranslateSuccess success, Failure failure)
{
    onOwnThread([=, this] { runBaiduTranslate(q, from, to, success, failure); });
}

void XVHttpRequestManager::runBaiduTranslate(const QString &q, const QString &from,
                                             const QString &to, TranslateSuccess success,
                                             Failure failure)
{
    auto fail = [failure](const XVError &error) {
        qWarning().noquote() << "Baidu translation failed:" << error.reason();
        if (failure)
            failure(error);
    };
    const QString appId = XVServerSettings::baiduAppId();
    const QString salt = QString::number(QRandomGenerator::global()->bounded(501u) + 500u);
    const QVariantMap fields = {
        {QStringLiteral("q"), q},
        {QStringLiteral("from"), from},
        {QStringLiteral("to"), to},
        {QStringLiteral("appid"), appId},
        {QStringLiteral("salt"), salt},
        {QStringLiteral("sign"),
         generateSignWithBaiduDict(appId, q, salt, XVServerSettings::baiduSecretKey())},
    };

    const QUrl url(XVServerSettings::baiduTranslateURL());
    if (!url.isValid() || url.host().isEmpty()) {
        QTimer::singleShot(0, this, [fail] {
            fail({QStringLiteral("The translation address is not valid."), kBadAddress, {}});
        });
        return;
    }
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    QNetworkReply *reply = network()->post(request, formEncoded(fields));
    armTimeout(reply, kDirectTimeoutSeconds);
    connect(reply, &QNetworkReply::finished, this, [reply, success, fail] {
        reply->deleteLater();
        if (hasTransportError(reply)) {
            fail(transportError(reply));
            return;
        }
        QString text;
        XVError error;
        if (readBaiduTranslateReply(reply->readAll(), &text, &error)) {
            if (success)
                success(text);
        } else {
            fail(error);
        }
    });
}

void XVHttpRequestManager::httpSendFeedbackWithParameters(const QVariantMap &parameters,
                                                          ReplySuccess Success, Failure failure)
{
    onOwnThread([=, this] { runFeedback(parameters, Success, failure); });
}

void XVHttpRequestManager::runFeedback(const QVariantMap &parameters, ReplySuccess success,
                                       Failure failure)
{
    auto fail = [failure](const XVError &error) {
        qInfo().noquote() << "Error:" << error.reason();
        if (failure)
            failure(error);
    };

    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        QHttpPart field;
        field.setRawHeader("Content-Disposition", "form-data; name=\"" + it.key().toUtf8() + '"');
        field.setBody(valueText(it.value()).toUtf8());
        form->append(field);
    }
    const QString logPath = XVUserInfoData::sharedXVUserInfoData()->logFilepath();
    QFile logFile(logPath);
    if (logPath.isEmpty()) {
        qInfo().noquote() << "Feedback goes without log file: none was created at launch";
    } else if (!logFile.open(QIODevice::ReadOnly)) {
        qInfo().noquote() << "Feedback goes without log file: it cannot be read";
    } else {
        QHttpPart log;
        log.setRawHeader("Content-Disposition", "form-data; name=\"log\"; filename=\"name.log\"");
        log.setRawHeader("Content-Type", "log");
        log.setBody(logFile.readAll());
        form->append(log);
    }

    const QUrl url(XVServerSettings::apiBaseURL() + QStringLiteral("/api/addUserFeedback"));
    if (!url.isValid() || url.host().isEmpty()) {
        delete form;
        QTimer::singleShot(0, this, [fail] {
            fail({QStringLiteral("The feedback address is not valid."), kBadAddress, {}});
        });
        return;
    }
    QNetworkReply *reply = network()->post(QNetworkRequest(url), form);
    form->setParent(reply);
    armTimeout(reply, kDirectTimeoutSeconds);
    connect(reply, &QNetworkReply::finished, this, [reply, success, fail] {
        reply->deleteLater();
        if (hasTransportError(reply)) {
            fail(transportError(reply));
            return;
        }
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            fail({QStringLiteral("The reply is not JSON: %1").arg(parseError.errorString()),
                  kNotJson,
                  {}});
            return;
        }
        if (success)
            success(doc.isArray() ? QVariant(doc.array().toVariantList())
                                  : QVariant(doc.object().toVariantMap()));
    });
}
