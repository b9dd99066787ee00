#pragma once

#include "platform/speech/SpeechRecognizer.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class AudioInput;
class PermissionBackend;
class XVAudioQueueCapture;

// The system speech recogniser on the microphone, with separate handlers for each new sentence,
// the whole text, the end, errors and availability. Nothing in the app uses it. Main thread only.
class TSSpeechHelper : public QObject
{
    Q_OBJECT
public:
    using TextHandler = std::function<void(const QString &text)>;
    using StateHandler = std::function<void(bool available)>;

    static TSSpeechHelper *sharedHelper();

    // Asks for speech-recognition permission at once and logs the answer.
    explicit TSSpeechHelper(SpeechRecognizer *recognizer = nullptr,
                            PermissionBackend *permissions = nullptr,
                            AudioInput *audioInput = nullptr, QObject *parent = nullptr);
    TSSpeechHelper(const TSSpeechHelper &) = delete;
    TSSpeechHelper &operator=(const TSSpeechHelper &) = delete;
    ~TSSpeechHelper() override;

    void setSentenceSpeechHandler(TextHandler h) { m_sentenceSpeechHandler = std::move(h); }
    void setAllSpeechHandler(TextHandler h) { m_allSpeechHandler = std::move(h); }
    void setFinishSpeechHandler(TextHandler h) { m_finishSpeechHandler = std::move(h); }
    void setErrorHandler(TextHandler h) { m_errorHandler = std::move(h); }
    void setStateHandler(StateHandler h) { m_stateHandler = std::move(h); }

    QString localeIdentifier() const { return m_localeIdentifier; }
    QString lastString() const { return m_lastString; }
    SpeechRecognizer::TaskId recognitionTask() const { return m_task; }

    // Cancels a running task and starts recognising the microphone in `localeIdentifier`.
    void startRecording(const QString &localeIdentifier);
    // Ends the audio; the finish handler follows with the final text.
    void stopRecording();
    // Ends the audio and drops the task; nothing more is reported.
    void cancelRecording();

    // The new part of `text`: what follows `previous` in it when `previous` is not empty and found
    // there, else the whole text.
    static QString sentenceOf(const QString &previous, const QString &text);

private:
    void onResult(SpeechRecognizer::TaskId task, const QString &text, bool isFinal);
    void onError(SpeechRecognizer::TaskId task, const QString &message);
    void finish();
    void reportError(const QString &message);

    SpeechRecognizer *m_recognizer;
    AudioInput *m_audioInput;
    QString m_localeIdentifier = QStringLiteral("zh-CN");
    QString m_lastString;
    SpeechRecognizer::TaskId m_task = 0;
    std::unique_ptr<XVAudioQueueCapture> m_audioEngine;
    TextHandler m_sentenceSpeechHandler;
    TextHandler m_allSpeechHandler;
    TextHandler m_finishSpeechHandler;
    TextHandler m_errorHandler;
    StateHandler m_stateHandler;
};
