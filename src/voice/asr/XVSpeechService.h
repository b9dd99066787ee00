#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class AudioInput;
class QTemporaryFile;
class XVAudioQueueCapture;

// Records the microphone (16 kHz, 16-bit mono, at most 60 seconds) into a WAV file and hands the
// file's bytes to the one-shot HTTP dictation engines. The file is a private temporary file with
// a unique name, made anew for every recording and closed once written. Main thread only.
class XVSpeechService : public QObject
{
    Q_OBJECT
public:
    // ok YES: the WAV file's bytes (QByteArray); NO: a short text ("录音失败").
    using Callback = std::function<void(bool ok, const QVariant &value)>;

    static constexpr int kMaxSeconds = 60;

    static XVSpeechService *sharedXVSpeechService();

    explicit XVSpeechService(AudioInput *audioInput = nullptr, QObject *parent = nullptr);
    XVSpeechService(const XVSpeechService &) = delete;
    XVSpeechService &operator=(const XVSpeechService &) = delete;
    ~XVSpeechService() override;

    // Stops a recording that still runs (without its callback) and starts a new one.
    void startRecordingCallback(Callback callback);
    // Stops and hands the recording to the callback.
    void stopRecording();
    // Stops without a callback.
    void cancelRecording();

    bool isRecording() const;
    // The file of the last recording ("" before the first one is written).
    QString filePath() const;

private:
    void stopCapture();

    AudioInput *m_audioInput;
    Callback m_callbackBlock;
    std::unique_ptr<XVAudioQueueCapture> m_recorder;
    std::unique_ptr<QTemporaryFile> m_file;
    QByteArray m_pcm;
    quint64 m_recording = 0;
};
