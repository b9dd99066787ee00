#include "voice/asr/XVBaiduAsrService.h"

#include "foundation/HLMLocalizedString.h"
#include "foundation/NSStringEncryption.h"
#include "foundation/XVError.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "voice/asr/XVDictationScenes.h"
#include "voice/asr/XVSpeechService.h"

#include <QDebug>
#include <QRegularExpression>

XVBaiduAsrService *XVBaiduAsrService::sharedXVBaiduAsrService()
{
    static auto *instance = new XVBaiduAsrService();
    return instance;
}

XVBaiduAsrService::XVBaiduAsrService(XVSpeechService *recorder, XVHttpRequestManager *requests,
                                     XVLanguageManager *languages)
    : m_recorder(recorder)
    , m_requests(requests)
    , m_languages(languages)
{}

XVSpeechService *XVBaiduAsrService::recorder() const
{
    return m_recorder ? m_recorder : XVSpeechService::sharedXVSpeechService();
}

XVHttpRequestManager *XVBaiduAsrService::requests() const
{
    return m_requests ? m_requests : XVHttpRequestManager::sharedXVHttpRequestManager();
}

XVLanguageManager *XVBaiduAsrService::languages() const
{
    return m_languages ? m_languages : XVLanguageManager::sharedXVLanguageManager();
}

QString XVBaiduAsrService::failureText(qint64 stage)
{
    return QStringLiteral("%1(%2)")
        .arg(HLMLocalizedString::hlmAppLocalizedString(QStringLiteral("识别失败")))
        .arg(stage);
}

XVBaiduAsrService::Outcome XVBaiduAsrService::outcomeOfReply(bool success, const QVariant &value)
{
    if (!success) {
        // An unreachable network comes as a text without a code: that text says it best.
        if (value.metaType() != QMetaType::fromType<XVError>())
            return {false, value.toString()};
        return {false, failureText(value.value<XVError>().code)};
    }
    qInfo().noquote() << QStringLiteral("识别成功");
    if (value.typeId() != QMetaType::QVariantList)
        return {false, failureText(-5)};
    const QVariantList list = value.toList();
    const QString text = list.isEmpty() ? QString() : list.first().toString();
    if (text.isEmpty())
        return {false, failureText(-6)};
    return {true, text};
}

void XVBaiduAsrService::beginAsrCallback(Callback callback)
{
    recorder()->startRecordingCallback([this, callback](bool ok, const QVariant &value) {
        if (ok) {
            qInfo().noquote() << QStringLiteral("录音成功，进入语音识别");
            requestVoiceToText(value.toByteArray(), callback);
            return;
        }
        qInfo().noquote() << QStringLiteral("录音失败");
        if (callback)
            callback(false, failureText(-1), true);
    });
}

void XVBaiduAsrService::endAsr()
{
    recorder()->stopRecording();
}

void XVBaiduAsrService::requestVoiceToText(const QByteArray &recording, Callback callback)
{
    auto scene = std::make_shared<XVBaiduAccessNetScene>();
    scene->setMyParameters(
        {{QStringLiteral("grant_type"), QStringLiteral("client_credentials")},
         {QStringLiteral("client_id"), XVDictationSettings::baiduSpeechClientId()},
         {QStringLiteral("client_secret"), XVDictationSettings::baiduSpeechClientSecret()}});
    requests()->httpRequestWithScene(
        scene, [this, recording, callback](bool success, const QVariant &value) {
            // A reply without a token is no token: asking with an empty one cannot succeed.
            // A token is one query value: anything that could add to the address is refused.
            static const QRegularExpression tokenShape(QStringLiteral("^[A-Za-z0-9._~-]+$"));
            const QString token = success ? value.toString() : QString();
            if (!tokenShape.match(token).hasMatch()) {
                qInfo().noquote() << QStringLiteral("鉴权失败");
                if (callback)
                    callback(false, failureText(-2), true);
                return;
            }
            qInfo().noquote() << QStringLiteral("鉴权成功");
            sureRequestVoiceToText(recording, token, callback);
        });
}

void XVBaiduAsrService::sureRequestVoiceToText(const QByteArray &recording,
                                               const QString &accessToken, Callback callback)
{
    if (recording.isEmpty()) {
        if (callback)
            callback(false, failureText(-3), true);
        return;
    }
    auto scene = std::make_shared<XVBaiduAsrNetScene>();
    scene->setMyRequestURL(QStringLiteral("%1?dev_pid=%2&cuid=%3&token=%4")
                               .arg(XVDictationSettings::baiduSpeechURL(),
                                    languages()->readAudioLanguageCode(),
                                    xv_getMacAddress().value_or(QString()), accessToken));
    scene->setMyRequestBody(recording);
    requests()->httpRequestWithScene(scene, [callback](bool success, const QVariant &value) {
        const Outcome outcome = outcomeOfReply(success, value);
        if (callback)
            callback(outcome.ok, outcome.text, true);
    });
}
