#pragma once

#include "platform/speech/SpeechRecognizer.h"
#include "voice/asr/XVAsrEngine.h"
#include "voice/asr/XVAsrWire.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class AudioInput;
class XVAudioQueueCapture;
class XVHidapiManager;
class XVUserInfoData;

// Recognition engine 0: one voice session fed to the system speech recogniser, from the
// microphone, the mouse's Bluetooth LE audio or the USB receiver's audio, with partial and final
// text reported through the engine callback.
//
// A recognition error (a model that cannot be loaded or recognises nothing, a decoder that fails)
// ends the session with a failure (status 4), never with an empty final result. Where the
// recogniser has no model for the session's locale, a session reports the unavailable recogniser
// (status 0) and then ends with an empty final result (status 3), so no controller waits for text
// that never comes. No audio source is opened for it.
class XVSystemAsrService : public QObject, public XVAsrEngine
{
    Q_OBJECT
public:
    static XVSystemAsrService *sharedXVSystemAsrService();

    // Collaborators default to the shared ones, looked up when first needed.
    explicit XVSystemAsrService(XVUserInfoData *userInfo = nullptr,
                                SpeechRecognizer *recognizer = nullptr,
                                XVHidapiManager *receiver = nullptr,
                                AudioInput *audioInput = nullptr,
                                XVAsrWire::MouseNameSource mouseName = {},
                                QObject *parent = nullptr);
    XVSystemAsrService(const XVSystemAsrService &) = delete;
    XVSystemAsrService &operator=(const XVSystemAsrService &) = delete;
    ~XVSystemAsrService() override;

    void setByBluetooth(bool byBluetooth) override { m_byBluetooth = byBluetooth; }
    bool byBluetooth() const { return m_byBluetooth; }
    // Cancels a task that still runs (it reports nothing more) and starts a new one.
    void beginAsrWithRecognitionLanguage(const QString &localeIdentifier,
                                         Callback callback) override;
    // Marks the end of the audio; the final result follows from the recogniser.
    void endAsr() override;
    // Cancels the running task (it reports nothing more) and stops its audio.
    void cancelAsr() override;

    QString localeIdentifier() const { return m_localeIdentifier; }
    QString lastString() const { return m_lastString; }
    // The running task, 0 when none.
    SpeechRecognizer::TaskId recognitionTask() const { return m_task; }
    // The microphone capture of the running session (null when the audio comes from the mouse).
    XVAudioQueueCapture *audioEngine() const { return m_audioEngine.get(); }

    // The PCM of one mouse packet as the recogniser takes it: whole 16-bit frames only.
    static QByteArray wrappedPcm(const QByteArray &packet);

private:
    enum class Source { None, Microphone, Bluetooth, Receiver };

    SpeechRecognizer *recognizer() const;
    XVUserInfoData *userInfo() const;
    XVHidapiManager *receiver() const;
    void report(bool ok, const QString &text, bool isLast, qint64 status);
    void append(SpeechRecognizer::TaskId task, const QByteArray &pcm);
    void onResult(SpeechRecognizer::TaskId task, const QString &text, bool isFinal);
    void onError(SpeechRecognizer::TaskId task, const QString &message);
    // Drops the session's task and audio: the microphone stops, mouse audio goes nowhere.
    void dropSession();

    XVUserInfoData *m_userInfo;
    mutable SpeechRecognizer *m_recognizer;
    XVHidapiManager *m_receiver;
    AudioInput *m_audioInput;
    XVAsrWire::MouseNameSource m_mouseName;
    bool m_byBluetooth = false;
    QString m_localeIdentifier;
    QString m_lastString;
    Callback m_callbackBlock;
    SpeechRecognizer::TaskId m_task = 0;
    Source m_source = Source::None;
    std::unique_ptr<XVAudioQueueCapture> m_audioEngine;
    bool m_availabilityObserved = false;
    bool m_taskWithoutModel = false; // the recogniser was not available when the task started
};
