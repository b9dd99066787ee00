#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class XVHttpRequestManager;
class XVLanguageManager;
class XVSpeechService;

// One-shot iFlytek HTTP dictation: records a whole utterance with XVSpeechService and sends it in
// one signed request; reports once. Nothing in the app selects it.
class XViFlyAsrService
{
public:
    // isLast is always YES. ok YES: the reply's "data"; NO: a short text.
    using Callback = std::function<void(bool ok, const QVariant &value, bool isLast)>;

    struct Request
    {
        QVariantMap header;
        QVariantMap parameters;
        QByteArray body;
    };

    static XViFlyAsrService *sharedXViFlyAsrService();

    explicit XViFlyAsrService(XVSpeechService *recorder = nullptr,
                              XVHttpRequestManager *requests = nullptr,
                              XVLanguageManager *languages = nullptr);
    XViFlyAsrService(const XViFlyAsrService &) = delete;
    XViFlyAsrService &operator=(const XViFlyAsrService &) = delete;

    void beginAsrCallback(Callback callback);
    void endAsr();
    void requestVoiceToText(const QByteArray &recording, Callback callback);

    // The signed request of a recording: header (X-Appid, X-CurTime, X-Param, X-CheckSum),
    // parameters and the "audio=" body of 64-character Base64 lines.
    static Request buildRequest(const QByteArray &recording, const QString &engineType,
                                const QString &appId, const QString &apiKey,
                                const QString &curtime);

private:
    XVSpeechService *recorder() const;
    XVHttpRequestManager *requests() const;
    XVLanguageManager *languages() const;

    XVSpeechService *m_recorder;
    XVHttpRequestManager *m_requests;
    XVLanguageManager *m_languages;
};
