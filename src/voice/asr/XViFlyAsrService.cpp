#include "voice/asr/XViFlyAsrService.h"

#include "foundation/NSStringEncryption.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "voice/asr/XVDictationScenes.h"
#include "voice/asr/XVSpeechService.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

XViFlyAsrService *XViFlyAsrService::sharedXViFlyAsrService()
{
    static auto *instance = new XViFlyAsrService();
    return instance;
}

XViFlyAsrService::XViFlyAsrService(XVSpeechService *recorder, XVHttpRequestManager *requests,
                                   XVLanguageManager *languages)
    : m_recorder(recorder)
    , m_requests(requests)
    , m_languages(languages)
{}

XVSpeechService *XViFlyAsrService::recorder() const
{
    return m_recorder ? m_recorder : XVSpeechService::sharedXVSpeechService();
}

XVHttpRequestManager *XViFlyAsrService::requests() const
{
    return m_requests ? m_requests : XVHttpRequestManager::sharedXVHttpRequestManager();
}

XVLanguageManager *XViFlyAsrService::languages() const
{
    return m_languages ? m_languages : XVLanguageManager::sharedXVLanguageManager();
}

void XViFlyAsrService::beginAsrCallback(Callback callback)
{
    recorder()->startRecordingCallback([this, callback](bool ok, const QVariant &value) {
        if (ok) {
            qInfo().noquote() << QStringLiteral("录音成功，进入语音识别");
            requestVoiceToText(value.toByteArray(), callback);
            return;
        }
        qInfo().noquote() << QStringLiteral("录音失败");
        if (callback)
            callback(false, value, true);
    });
}

void XViFlyAsrService::endAsr()
{
    recorder()->stopRecording();
}

XViFlyAsrService::Request
XViFlyAsrService::buildRequest(const QByteArray &recording, const QString &engineType,
                               const QString &appId, const QString &apiKey, const QString &curtime)
{
    const QJsonObject paramJson{{"engine_type", engineType}, {"aue", "raw"}};
    const QString param = xv_base64EncodeString(
        QString::fromUtf8(QJsonDocument(paramJson).toJson(QJsonDocument::Compact)));
    Request r;
    r.header = {
        {QStringLiteral("Content-Type"),
         QStringLiteral("application/x-www-form-urlencoded; charset=utf-8")},
        {QStringLiteral("X-Appid"), appId},
        {QStringLiteral("X-CurTime"), curtime},
        {QStringLiteral("X-Param"), param},
        {QStringLiteral("X-CheckSum"), xv_md5(apiKey + curtime + param)},
    };
    r.parameters = paramJson.toVariantMap();
    // Base64 in lines of 64 characters, CR LF between them.
    const QByteArray base64 = recording.toBase64();
    QByteArray lines;
    for (qsizetype i = 0; i < base64.size(); i += 64) {
        if (i > 0)
            lines += "\r\n";
        lines += base64.mid(i, 64);
    }
    r.body = "audio=" + lines;
    return r;
}

void XViFlyAsrService::requestVoiceToText(const QByteArray &recording, Callback callback)
{
    const Request r = buildRequest(recording, languages()->readAudioLanguageCode(),
                                   XVDictationSettings::iflyAppId(),
                                   XVDictationSettings::iflyApiKey(), xv_getCurrentTimeStamp());
    auto scene = std::make_shared<XViFlyAsrNetScene>();
    scene->setMyRequestHeader(r.header);
    scene->setMyParameters(r.parameters);
    scene->setMyRequestBody(r.body);
    requests()->httpRequestWithScene(scene, [callback](bool success, const QVariant &value) {
        if (!callback)
            return;
        if (success)
            callback(true, value, true);
        else
            callback(false, XVHttpRequestManager::failureReason(value), true);
    });
}
