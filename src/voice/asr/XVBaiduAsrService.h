#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>

class XVHttpRequestManager;
class XVLanguageManager;
class XVSpeechService;

// One-shot Baidu short-speech recognition: records a whole utterance with XVSpeechService, fetches
// an OAuth access token and sends the recording in one request; reports once. Nothing in the app
// selects it.
//
// Failures carry "识别失败" and a stage in brackets: -1 recording, -2 token, -3 empty recording,
// -5 reply not a list, -6 empty text, else the service's or the transport's code.
class XVBaiduAsrService
{
public:
    // isLast is always YES. ok YES: the recognised text; NO: a short text.
    using Callback = std::function<void(bool ok, const QVariant &value, bool isLast)>;

    struct Outcome
    {
        bool ok = false;
        QString text;
    };

    static XVBaiduAsrService *sharedXVBaiduAsrService();

    explicit XVBaiduAsrService(XVSpeechService *recorder = nullptr,
                               XVHttpRequestManager *requests = nullptr,
                               XVLanguageManager *languages = nullptr);
    XVBaiduAsrService(const XVBaiduAsrService &) = delete;
    XVBaiduAsrService &operator=(const XVBaiduAsrService &) = delete;

    void beginAsrCallback(Callback callback);
    void endAsr();
    void requestVoiceToText(const QByteArray &recording, Callback callback);
    void sureRequestVoiceToText(const QByteArray &recording, const QString &accessToken,
                                Callback callback);

    // "识别失败(<stage>)" in the interface language.
    static QString failureText(qint64 stage);
    // What one recognition reply gives, from the request manager's (success, value).
    static Outcome outcomeOfReply(bool success, const QVariant &value);

private:
    XVSpeechService *recorder() const;
    XVHttpRequestManager *requests() const;
    XVLanguageManager *languages() const;

    XVSpeechService *m_recorder;
    XVHttpRequestManager *m_requests;
    XVLanguageManager *m_languages;
};
