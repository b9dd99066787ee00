#include "voice/asr/XViFlyWebApiAsrService.h"

#include "foundation/NSStringEncryption.h"
#include "foundation/XVUserInfoData.h"
#include "platform/UserDefaults.h"

#include <QDebug>
#include <QJsonDocument>
#include <QTimer>

XViFlyWebApiAsrService::Config XViFlyWebApiAsrService::Config::fromDefaults(UserDefaults *d)
{
    Config c;
    c.scheme = d->stringForKey(kSchemeKey, c.scheme);
    c.host = d->stringForKey(kHostKey, c.host);
    c.port = int(d->integerForKey(kPortKey, c.port));
    c.appId = d->stringForKey(kAppIdKey, c.appId);
    c.apiKey = d->stringForKey(kApiKeyKey, c.apiKey);
    c.apiSecret = d->stringForKey(kApiSecretKey, c.apiSecret);
    c.endWaitSeconds = XVAsrWire::timeoutSeconds(d, kEndWaitKey, c.endWaitSeconds);
    c.openTimeoutSeconds = XVAsrWire::timeoutSeconds(d, kOpenTimeoutKey, c.openTimeoutSeconds);
    return c;
}

XViFlyWebApiAsrService *XViFlyWebApiAsrService::sharedXViFlyWebApiAsrService()
{
    static auto *instance = new XViFlyWebApiAsrService();
    return instance;
}

XViFlyWebApiAsrService::XViFlyWebApiAsrService(XVUserInfoData *userInfo, UserDefaults *defaults,
                                               AudioInput *audioInput,
                                               XVAsrWire::MouseNameSource mouseName,
                                               QObject *parent)
    : XVWebSocketAsrEngine(parent)
    , m_userInfo(userInfo)
    , m_defaults(defaults)
    , m_audioInput(audioInput)
    , m_mouseName(mouseName ? std::move(mouseName)
                            : XVAsrWire::MouseNameSource(&XVAsrWire::connectedMouseName))
{}

XVUserInfoData *XViFlyWebApiAsrService::userInfo() const
{
    return m_userInfo ? m_userInfo : XVUserInfoData::sharedXVUserInfoData();
}

XViFlyWebApiAsrService::Config XViFlyWebApiAsrService::config() const
{
    return Config::fromDefaults(m_defaults ? m_defaults : UserDefaults::standardUserDefaults());
}

QString XViFlyWebApiAsrService::signatureText(const QString &host, const QString &date)
{
    return QStringLiteral("host: %1\ndate: %2\n%3").arg(host, date, QLatin1String(kRequestLine));
}

QString XViFlyWebApiAsrService::authorization(const QString &apiKey, const QString &apiSecret,
                                              const QString &host, const QString &date)
{
    const QString signature = hmacSHA256WithSecret(apiSecret, signatureText(host, date));
    const QString text =
        QStringLiteral(R"(api_key="%1", algorithm="%2", headers="%3", signature="%4")")
            .arg(apiKey, QStringLiteral("hmac-sha256"), QStringLiteral("host date request-line"),
                 signature);
    return xv_base64EncodeString(text);
}

QUrl XViFlyWebApiAsrService::connectionAddress() const
{
    const Config c = config();
    const QString endpoint = XVAsrWire::endpoint(c.scheme, c.host, c.port, QLatin1String(kPath));

    const QString date = xv_rfc1123String();
    const QString address =
        QStringLiteral("%1?authorization=%2&date=%3&host=%4")
            .arg(endpoint, authorization(c.apiKey, c.apiSecret, c.host, date), date, c.host);
    return QUrl::fromEncoded(XVAsrWire::urlQueryEncoded(address), QUrl::StrictMode);
}

QJsonObject XViFlyWebApiAsrService::languageFields(const QString &code)
{
    QString language = code;
    QString accent = QStringLiteral("mandarin");
    QString rlang;
    if (code.contains(QLatin1String("zh"))) {
        rlang =
            (code == QLatin1String("zh-hk") || code == QLatin1String("zh_cn_cantonese_traditional"))
                ? QStringLiteral("zh-hk")
                : QStringLiteral("zh-cn");
        accent = XVAsrWire::accentOf(code);
        language = QStringLiteral("zh_cn");
    }
    return {{"language", language}, {"accent", accent}, {"rlang", rlang}};
}

QByteArray XViFlyWebApiAsrService::frame(int state, const QByteArray &pcm, const QString &appId,
                                         const QString &languageCode, bool punctuation)
{
    QJsonObject root;
    if (state == 0) {
        root.insert(QStringLiteral("common"), QJsonObject{{"app_id", appId}});
        QJsonObject business = languageFields(languageCode);
        business.insert(QStringLiteral("domain"), QStringLiteral("iat"));
        business.insert(QStringLiteral("vad_eos"), 60000);
        business.insert(QStringLiteral("ptt"), punctuation ? 1 : 0);
        root.insert(QStringLiteral("business"), business);
    }
    root.insert(
        QStringLiteral("data"),
        QJsonObject{{"status", state},
                    {"format", QLatin1String(kAudioFormat)},
                    {"encoding", "raw"},
                    {"audio", state == 2 ? QString() : QString::fromLatin1(pcm.toBase64())}});
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QList<XVAsrReport> XViFlyWebApiAsrService::reportsForMessage(const QByteArray &reply, bool *finish)
{
    *finish = false;
    const std::optional<QVariantMap> parsed = dictionaryWithJsonString(QString::fromUtf8(reply));
    if (!parsed) {
        qWarning().noquote() << "iFlytek reply is not a JSON object; ignored";
        return {};
    }
    return reportsForMessage(*parsed, finish);
}

QList<XVAsrReport> XViFlyWebApiAsrService::reportsForMessage(const QVariantMap &reply, bool *finish)
{
    *finish = false;
    // A missing code counts as 0, as the service leaves it out of nothing it sends.
    const QVariant codeValue = reply.value(QStringLiteral("code"));
    if (codeValue.isValid()) {
        const std::optional<qint64> code = XVAsrWire::integerCode(codeValue);
        if (!code || *code != 0) {
            qInfo().noquote() << QStringLiteral("---识别异常---");
            return {};
        }
    }
    const QVariant result =
        reply.value(QStringLiteral("data")).toMap().value(QStringLiteral("result"));
    if (result.typeId() != QMetaType::QVariantMap) {
        // Without a result there is no piece to report; reporting an empty one would wipe the
        // sentence in progress.
        qWarning().noquote() << "iFlytek reply without a result; ignored";
        return {};
    }
    const QVariantMap r = result.toMap();
    QString text;
    for (const QVariant &entry : r.value(QStringLiteral("ws")).toList()) {
        const QVariantList cw = entry.toMap().value(QStringLiteral("cw")).toList();
        if (!cw.isEmpty())
            text += cw.first().toMap().value(QStringLiteral("w")).toString();
    }
    text = puncMapByPuncStr(text);
    qInfo().noquote() << QStringLiteral("---识别成功：%1---").arg(text);
    const bool last = XVAsrWire::booleanField(r.value(QStringLiteral("ls")));
    *finish = last;
    return {{true, text, last, StatusPartial},
            {true, text, last, last ? StatusFinal : StatusCommit}};
}

void XViFlyWebApiAsrService::beginAsrWithRecognitionLanguage(const QString &language,
                                                             Callback callback)
{
    m_recognizationLanguage = language;
    setResultCallback(std::move(callback));
    const Config c = config();
    m_appId = c.appId;
    m_endWaitMs = XVAsrWire::timeoutMs(c.endWaitSeconds);
    m_status = 0;
    m_lastFrameSent = false;
    m_source = Source::None;
    openConnection(connectionAddress(), XVAsrWire::timeoutMs(c.openTimeoutSeconds));
}

void XViFlyWebApiAsrService::endAsr()
{
    markEnded();
    if (m_source != Source::SystemInput)
        return; // not open yet (the open ends the stream), or ended by the last-packet flag
    stopCapture();
    // The capture's last buffer sends the last frame. When none comes, the stream still ends,
    // after the buffers already on their way.
    const quint64 session = sessionId();
    QTimer::singleShot(0, this, [this, session] {
        if (session == sessionId() && isConnected())
            handleBuffer(QByteArray(), true);
    });
}

void XViFlyWebApiAsrService::connectionOpened()
{
    m_status = 0;
    if (ended()) {
        qInfo().noquote() << "Key released before the iFlytek connection opened; ending the stream";
        handleBuffer(QByteArray(), true);
        return;
    }
    if (m_byBluetooth && !m_mouseName().contains(QLatin1String("oMira-"))) {
        m_source = Source::Bluetooth;
        qInfo().noquote()
            << QStringLiteral("开始讯飞语音识别BLE（直连）：%1").arg(m_recognizationLanguage);
        attachBluetoothPcm(
            sessionPcm([this](const QByteArray &pcm, bool isLast) { handleBuffer(pcm, isLast); }));
        return;
    }
    m_source = Source::SystemInput;
    qInfo().noquote()
        << QStringLiteral("开始讯飞语音识别USB（直连）：%1").arg(m_recognizationLanguage);
    startCapture(m_audioInput, [this](const QByteArray &pcm, bool last) {
        if (last || !pcm.isEmpty())
            handleBuffer(pcm, last);
    });
}

void XViFlyWebApiAsrService::textMessageReceived(const QString &message)
{
    bool finish = false;
    const QList<XVAsrReport> reports = reportsForMessage(message.toUtf8(), &finish);
    reportAll(reports, finish);
}

void XViFlyWebApiAsrService::handleBuffer(const QByteArray &pcm, bool last)
{
    if (m_lastFrameSent)
        return;
    if (last)
        m_status = 2;
    if (m_status == 0) {
        sendBinary(frame(0, pcm, m_appId, m_recognizationLanguage, userInfo()->sprtPuncSwitch()));
        m_status = 1;
    } else if (m_status == 1) {
        sendBinary(frame(1, pcm));
    } else {
        sendLastFrame(); // the last buffer's audio is not sent
    }
}

void XViFlyWebApiAsrService::sendLastFrame()
{
    if (m_lastFrameSent)
        return;
    m_lastFrameSent = true;
    sendBinary(frame(2, QByteArray()));
    closeAfterFinalResult(m_endWaitMs);
}
