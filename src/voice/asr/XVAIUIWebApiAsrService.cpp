#include "voice/asr/XVAIUIWebApiAsrService.h"

#include "device/XVHidapiManager.h"
#include "foundation/NSStringEncryption.h"
#include "foundation/XVUserInfoData.h"
#include "platform/UserDefaults.h"
#include "voice/asr/XVAsrWire.h"
#include "voice/asr/XVAudioObjectManager.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

XVAIUIWebApiAsrService::Config XVAIUIWebApiAsrService::Config::fromDefaults(UserDefaults *d)
{
    Config c;
    c.scheme = d->stringForKey(kSchemeKey, c.scheme);
    c.host = d->stringForKey(kHostKey, c.host);
    c.port = int(d->integerForKey(kPortKey, c.port));
    c.appId = d->stringForKey(kAppIdKey, c.appId);
    c.apiKey = d->stringForKey(kApiKeyKey, c.apiKey);
    c.endWaitSeconds = XVAsrWire::timeoutSeconds(d, kEndWaitKey, c.endWaitSeconds);
    c.openTimeoutSeconds = XVAsrWire::timeoutSeconds(d, kOpenTimeoutKey, c.openTimeoutSeconds);
    return c;
}

XVAIUIWebApiAsrService *XVAIUIWebApiAsrService::sharedXVAIUIWebApiAsrService()
{
    static auto *instance = new XVAIUIWebApiAsrService();
    return instance;
}

XVAIUIWebApiAsrService::XVAIUIWebApiAsrService(XVUserInfoData *userInfo, UserDefaults *defaults,
                                               XVHidapiManager *receiver, AudioInput *audioInput,
                                               QObject *parent)
    : XVWebSocketAsrEngine(parent)
    , m_userInfo(userInfo)
    , m_defaults(defaults)
    , m_receiver(receiver)
    , m_audioInput(audioInput)
{}

XVUserInfoData *XVAIUIWebApiAsrService::userInfo() const
{
    return m_userInfo ? m_userInfo : XVUserInfoData::sharedXVUserInfoData();
}

XVAIUIWebApiAsrService::Config XVAIUIWebApiAsrService::config() const
{
    return Config::fromDefaults(m_defaults ? m_defaults : UserDefaults::standardUserDefaults());
}

QString XVAIUIWebApiAsrService::requestParam(const QString &language) const
{
    XVUserInfoData *info = userInfo();
    QJsonObject param;
    param.insert(QStringLiteral("scene"), language);
    param.insert(QStringLiteral("auth_id"),
                 QStringLiteral("0000000000000000") + info->mouseInfoItem()->sn());
    param.insert(QStringLiteral("data_type"), QStringLiteral("audio"));
    param.insert(QStringLiteral("result_level"), QStringLiteral("complete"));
    param.insert(QStringLiteral("dwa"), QStringLiteral("wpgs"));
    param.insert(QStringLiteral("ptt"),
                 info->sprtPuncSwitch() ? QStringLiteral("1") : QStringLiteral("0"));
    const QByteArray json = QJsonDocument(param).toJson(QJsonDocument::Indented);
    return QString::fromLatin1(json.toBase64());
}

QString XVAIUIWebApiAsrService::checksum(const QString &apiKey, const QString &curtime,
                                         const QString &param)
{
    return sha256Value(apiKey + curtime + param);
}

QUrl XVAIUIWebApiAsrService::connectionAddress(const QString &language) const
{
    const Config c = config();
    const QString endpoint = XVAsrWire::endpoint(c.scheme, c.host, c.port, QLatin1String(kPath));

    const QString curtime = xv_getCurrentTimeStamp();
    const QString param = requestParam(language);
    const QString address =
        QStringLiteral("%1?appid=%2&checksum=%3&curtime=%4&param=%5&signtype=%6")
            .arg(endpoint, c.appId, checksum(c.apiKey, curtime, param), curtime, param,
                 QStringLiteral("sha256"));
    return QUrl::fromEncoded(XVAsrWire::urlQueryEncoded(address), QUrl::StrictMode);
}

QList<XVAsrReport> XVAIUIWebApiAsrService::reportsForMessage(const QVariantMap &message,
                                                             const QString &language, bool *finish)
{
    *finish = false;
    const QVariant codeValue = message.value(QStringLiteral("code"));
    const std::optional<qint64> code = XVAsrWire::integerCode(codeValue);
    if (!code) {
        qWarning().noquote() << "AIUI reply without an integer \"code\"" << codeValue.toString()
                             << "; ignored";
        return {};
    }
    const QString action = message.value(QStringLiteral("action")).toString();
    if (*code != 0 || action != QLatin1String("result")) {
        if (*code != 0)
            qWarning().noquote() << "AIUI reply" << action << "with code" << *code;
        return {};
    }
    const QVariant dataValue = message.value(QStringLiteral("data"));
    if (dataValue.typeId() != QMetaType::QVariantMap) {
        qWarning().noquote() << "AIUI result without \"data\"; ignored";
        return {};
    }
    const QVariantMap data = dataValue.toMap();
    const bool isFinish = XVAsrWire::booleanField(data.value(QStringLiteral("is_finish")));

    // "text" is an object; a text holding that object's JSON is read the same way. Other shapes
    // carry no words, but the result still counts for is_finish.
    const QVariant textValue = data.value(QStringLiteral("text"));
    QVariantMap words;
    if (textValue.typeId() == QMetaType::QVariantMap)
        words = textValue.toMap();
    else if (textValue.typeId() == QMetaType::QString)
        words = dictionaryWithJsonString(textValue.toString()).value_or(QVariantMap());

    const QString pgs = words.value(QStringLiteral("pgs")).toString();
    QString text;
    for (const QVariant &entry : words.value(QStringLiteral("ws")).toList()) {
        const QVariantList cw = entry.toMap().value(QStringLiteral("cw")).toList();
        if (!cw.isEmpty())
            text += cw.first().toMap().value(QStringLiteral("w")).toString();
    }

    QList<XVAsrReport> reports;
    const bool english = language == QLatin1String("english");
    if (pgs == QLatin1String("rpl")) {
        if (!english)
            reports.append({true, text, isFinish, 1});
    } else if (pgs == QLatin1String("apd")) {
        if (english)
            reports.append({true, text, isFinish, 1});
        reports.append({true, text, isFinish, 2});
    }
    if (isFinish) {
        reports.append({true, QString(), true, 3});
        *finish = true;
    }
    return reports;
}

void XVAIUIWebApiAsrService::beginAsrWithRecognitionLanguage(const QString &language,
                                                             Callback callback)
{
    m_recognizationLanguage = language;
    setResultCallback(std::move(callback));
    const Config c = config();
    m_endWaitMs = XVAsrWire::timeoutMs(c.endWaitSeconds);
    m_status = 0;
    m_streamEnded = false;
    m_source = Source::None;
    openConnection(connectionAddress(language), XVAsrWire::timeoutMs(c.openTimeoutSeconds));
}

void XVAIUIWebApiAsrService::endAsr()
{
    markEnded();
    if (m_source != Source::SystemInput)
        return; // not open yet (the open ends the stream), or ended by the last-packet flag
    stopCapture();
    if (isConnected())
        endStream();
}

void XVAIUIWebApiAsrService::connectionOpened()
{
    m_status = 0;
    if (ended()) {
        // Released before the connection opened: no audio source is started at all.
        qInfo().noquote() << "Key released before the AIUI connection opened; ending the stream";
        endStream();
        return;
    }
    const quint64 session = sessionId();
    if (m_byBluetooth) {
        m_source = Source::Bluetooth;
        qInfo().noquote()
            << QStringLiteral("开始AIUI直连语音识别（蓝牙）: %1").arg(m_recognizationLanguage);
        attachBluetoothPcm(
            sessionPcm([this](const QByteArray &pcm, bool isLast) { bluetoothPcm(pcm, isLast); }));
        return;
    }
    if (userInfo()->mouseInfoItem()->devieType() == 6) {
        m_source = Source::Receiver;
        XVHidapiManager *receiver =
            m_receiver ? m_receiver : XVHidapiManager::sharedXVHidapiManager();
        receiver->setPcmCallBack([this, session](const QByteArray &pcm, bool isLast) {
            runOnEngineThread([=, this] { receiverPcm(session, pcm, isLast); });
        });
        return;
    }
    m_source = Source::SystemInput;
    startCapture(m_audioInput, [this](const QByteArray &pcm, bool last) { capturePcm(pcm, last); });
}

void XVAIUIWebApiAsrService::textMessageReceived(const QString &message)
{
    const std::optional<QVariantMap> parsed = dictionaryWithJsonString(message);
    if (!parsed) {
        qWarning().noquote() << "AIUI reply is not a JSON object; ignored";
        return;
    }
    if (!hasResultCallback())
        return;
    bool finish = false;
    const QList<XVAsrReport> reports = reportsForMessage(*parsed, m_recognizationLanguage, &finish);
    reportAll(reports, finish);
}

void XVAIUIWebApiAsrService::endStream()
{
    if (m_streamEnded)
        return;
    m_streamEnded = true;
    sendBinary(QByteArray(kEndMarker));
    closeAfterFinalResult(m_endWaitMs);
}

void XVAIUIWebApiAsrService::sendBuffer(const QByteArray &pcm, bool firstFrameLog)
{
    if (m_status == 0) {
        if (firstFrameLog)
            qInfo().noquote() << QStringLiteral("---第一帧音频---");
        sendBinary(pcm);
        m_status = 1;
    } else if (m_status == 1) {
        sendBinary(pcm);
    } else {
        endStream(); // the last buffer's audio is not sent
    }
}

void XVAIUIWebApiAsrService::bluetoothPcm(const QByteArray &pcm, bool isLast)
{
    if (isLast)
        m_status = 2;
    sendBuffer(pcm, true);
}

void XVAIUIWebApiAsrService::receiverPcm(quint64 session, const QByteArray &pcm, bool isLast)
{
    XVAudioObjectManager::sharedManager()->isQuite(pcm);
    if (session != sessionId() || !isConnected())
        return;
    if (isLast)
        m_status = 2;
    sendBuffer(pcm, false);
}

void XVAIUIWebApiAsrService::capturePcm(const QByteArray &pcm, bool last)
{
    if (pcm.isEmpty())
        return;
    if (last)
        m_status = 2;
    // With endAsr the end marker already went out and the wait for the final result runs; a
    // capture that stopped by itself ends the stream here.
    sendBuffer(pcm, true);
}
