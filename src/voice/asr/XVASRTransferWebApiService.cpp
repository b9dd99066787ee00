#include "voice/asr/XVASRTransferWebApiService.h"

#include "foundation/NSStringEncryption.h"
#include "foundation/XVUserInfoData.h"
#include "platform/UserDefaults.h"
#include "voice/asr/XVAsrWire.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

XVASRTransferWebApiService::Config XVASRTransferWebApiService::Config::fromDefaults(UserDefaults *d)
{
    Config c;
    c.host = d->stringForKey(kHostKey, c.host);
    c.port = int(d->integerForKey(kPortKey, c.port));
    c.endWaitSeconds = XVAsrWire::timeoutSeconds(d, kEndWaitKey, c.endWaitSeconds);
    c.openTimeoutSeconds = XVAsrWire::timeoutSeconds(d, kOpenTimeoutKey, c.openTimeoutSeconds);
    return c;
}

XVASRTransferWebApiService *XVASRTransferWebApiService::sharedXVASRTransferWebApiService()
{
    static auto *instance = new XVASRTransferWebApiService();
    return instance;
}

XVASRTransferWebApiService::XVASRTransferWebApiService(XVUserInfoData *userInfo,
                                                       UserDefaults *defaults,
                                                       AudioInput *audioInput, QObject *parent)
    : XVWebSocketAsrEngine(parent)
    , m_userInfo(userInfo)
    , m_defaults(defaults)
    , m_audioInput(audioInput)
{}

XVUserInfoData *XVASRTransferWebApiService::userInfo() const
{
    return m_userInfo ? m_userInfo : XVUserInfoData::sharedXVUserInfoData();
}

XVASRTransferWebApiService::Config XVASRTransferWebApiService::config() const
{
    return Config::fromDefaults(m_defaults ? m_defaults : UserDefaults::standardUserDefaults());
}

QUrl XVASRTransferWebApiService::connectionAddress() const
{
    const Config c = config();
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(c.host);
    url.setPort(c.port);
    url.setPath(QLatin1String(kPath));
    return url;
}

QByteArray XVASRTransferWebApiService::frame(int state, const QString &code,
                                             const QString &deviceMac, const QByteArray &pcm,
                                             const QString &salt)
{
    const QString engine = QLatin1String(kEngine);
    const QString status = QString::number(state);
    QJsonObject f{{"engine", engine}, {"status", status}, {"deviceMac", deviceMac}};
    if (state == 0) {
        f.insert(QStringLiteral("lang"), code);
        f.insert(QStringLiteral("salt"), salt);
        f.insert(QStringLiteral("sign"),
                 xv_md5(QStringLiteral("engine=%1&status=%2&lang=%3&deviceMac=%4&salt=%5")
                            .arg(engine, status, code, deviceMac, salt)));
    } else if (state == 1) {
        f.insert(QStringLiteral("lang"), code.startsWith(QLatin1String("zh"))
                                             ? QStringLiteral("zh_cn")
                                             : QStringLiteral("en_us"));
        f.insert(QStringLiteral("audio"), QString::fromLatin1(pcm.toBase64()));
        f.insert(QStringLiteral("accent"), XVAsrWire::accentOf(code));
    } else {
        f.insert(QStringLiteral("lang"), code);
        f.insert(QStringLiteral("audio"), QString::fromLatin1(pcm.toBase64()));
    }
    return QJsonDocument(f).toJson(QJsonDocument::Compact);
}

QList<XVAsrReport> XVASRTransferWebApiService::reportsForMessage(const QByteArray &reply,
                                                                 bool *finish)
{
    *finish = false;
    const std::optional<QVariantMap> parsed = dictionaryWithJsonString(QString::fromUtf8(reply));
    if (!parsed) {
        qWarning().noquote() << "Relay reply is not a JSON object; ignored";
        return {};
    }
    return reportsForMessage(*parsed, finish);
}

QList<XVAsrReport> XVASRTransferWebApiService::reportsForMessage(const QVariantMap &reply,
                                                                 bool *finish)
{
    *finish = false;
    const std::optional<qint64> status =
        XVAsrWire::integerCode(reply.value(QStringLiteral("status")));
    const QString text = reply.value(QStringLiteral("recognizeText")).toString();
    if (status == kInterim) {
        const QString piece = puncMapByPuncStr(text);
        return {{true, piece, false, StatusPartial}, {true, piece, false, StatusCommit}};
    }
    if (status == kFinal) {
        *finish = true;
        if (text.isEmpty())
            return {{true, QStringLiteral(" "), true, StatusFinal}};
        return {{true, text, true, StatusPartial}, {true, text, true, StatusFinal}};
    }
    return {};
}

void XVASRTransferWebApiService::beginAsrWithRecognitionLanguage(const QString &language,
                                                                 Callback callback)
{
    m_isEnd = false;
    m_recognizationLanguage = language;
    setResultCallback(std::move(callback));
    const Config c = config();
    m_endWaitMs = XVAsrWire::timeoutMs(c.endWaitSeconds);
    m_status = 0;
    m_lastFrameSent = false;
    m_source = Source::None;
    openConnection(connectionAddress(), XVAsrWire::timeoutMs(c.openTimeoutSeconds));
}

void XVASRTransferWebApiService::endAsr()
{
    m_isEnd = true;
    markEnded();
    if (m_source != Source::SystemInput)
        return;
    stopCapture();
    // The capture's last buffer sends the last frame; when none comes the stream still ends.
    const quint64 session = sessionId();
    QTimer::singleShot(0, this, [this, session] {
        if (session == sessionId() && isConnected())
            handleBuffer(QByteArray(), true);
    });
}

void XVASRTransferWebApiService::connectionOpened()
{
    m_status = 0;
    if (ended()) {
        qInfo().noquote() << "Key released before the relay connection opened; ending the stream";
        handleBuffer(QByteArray(), true);
        return;
    }
    if (m_byBluetooth) {
        m_source = Source::Bluetooth;
        qInfo().noquote()
            << QStringLiteral("开始讯飞中转识别（BLE）: %1").arg(m_recognizationLanguage);
        attachBluetoothPcm(
            sessionPcm([this](const QByteArray &pcm, bool isLast) { handleBuffer(pcm, isLast); }));
        return;
    }
    m_source = Source::SystemInput;
    startCapture(m_audioInput, [this](const QByteArray &pcm, bool last) {
        if (last || !pcm.isEmpty())
            handleBuffer(pcm, last);
    });
}

void XVASRTransferWebApiService::textMessageReceived(const QString &message)
{
    bool finish = false;
    const QList<XVAsrReport> reports = reportsForMessage(message.toUtf8(), &finish);
    reportAll(reports, finish);
}

void XVASRTransferWebApiService::handleBuffer(const QByteArray &pcm, bool last)
{
    if (m_lastFrameSent)
        return;
    QString sn = userInfo()->mouseInfoItem()->sn();
    if (sn.isNull())
        sn = QStringLiteral(""); // sent as text, never as null
    if (last)
        m_status = 2;
    if (m_status == 0) {
        // The first frame only opens the relay's session: this buffer's audio is not sent.
        sendBinary(frame(0, m_recognizationLanguage, sn, QByteArray(), xv_getCurrentTimeStamp()));
        m_status = 1;
    } else if (m_status == 1) {
        sendBinary(frame(1, m_recognizationLanguage, sn, pcm));
    } else {
        m_lastFrameSent = true;
        sendBinary(frame(2, m_recognizationLanguage, sn, pcm));
        closeAfterFinalResult(m_endWaitMs);
    }
}
