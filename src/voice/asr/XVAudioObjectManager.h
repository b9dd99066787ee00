#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVariantMap>
#include <memory>

class XVSpeechViewShow;

// Told of the level of PCM that does not come from the system-input capture. Both optional.
class XVAudioObjectManagerDelegate
{
public:
    virtual ~XVAudioObjectManagerDelegate() = default;
    virtual void getAudioDecibelValue(int /*level*/) {}
    virtual void hideMicrophoneLevel() {}
};

// The level measure for PCM from the mouse's own links (Bluetooth LE, USB receiver), and a writer
// of 16 kHz PCM into a ".wav" file of the data folder. Main thread only.
class XVAudioObjectManager
{
public:
    static XVAudioObjectManager *sharedManager();

    explicit XVAudioObjectManager(XVSpeechViewShow *prompt = nullptr);
    XVAudioObjectManager(const XVAudioObjectManager &) = delete;
    XVAudioObjectManager &operator=(const XVAudioObjectManager &) = delete;

    // Not owned; the caller keeps it alive while it is set.
    XVAudioObjectManagerDelegate *delegate() const { return m_delegate; }
    void setDelegate(XVAudioObjectManagerDelegate *delegate) { m_delegate = delegate; }

    // The level of one buffer, handed to the delegate and then to the speech prompt. A null buffer
    // gives 0 and reaches neither.
    int isQuite(const QByteArray &pcm);
    void endAudioLevelCheck();

    // 10 x log10(sum of squared 16-bit little-endian samples / length in bytes), truncated toward
    // zero. Silence and empty data give the lowest level, INT_MIN.
    static int levelOfPcm(const QByteArray &pcm);

    // Starts a new file "<yyyyMMddHHmmss>.wav" in the data folder (an older one of that name is
    // replaced) and keeps it open for writePcmData().
    void beginRecord();
    // Appends PCM to the open file; nothing without one.
    void writePcmData(const QByteArray &pcm);
    // Closes the file and puts the WAVE header in front of its PCM.
    void endRecord();
    // Puts a WAVE header (16 kHz, 16 bits, `channels`) in front of the PCM in the file at `path`;
    // false (logged) when the file cannot be read or rewritten.
    bool addWavHeadFromPcmData(const QString &path, int channels);
    // The recording settings: linear PCM, 16000 Hz, 16 bits, `channels`.
    static QVariantMap GetAudioRecorderSettingDictWithChannelNum(int channels);
    // The 44-byte little-endian WAVE header of `dataLength` bytes of PCM.
    static QByteArray wavHeader(quint32 dataLength, quint32 sampleRate, quint16 channels,
                                quint16 bitsPerSample);
    // The playing time of a WAVE file in whole seconds ("%.f"); "0" when it is not one.
    static QString getAudioDurationWithFilePath(const QString &path);

    QString createTime() const { return m_createTime; }
    QString fileName() const { return m_fileName; }
    QString filePath() const { return m_filePath; }
    // The open file while recording; null otherwise.
    QFile *fileHandler() const { return m_fileHandler.get(); }

private:
    XVSpeechViewShow *m_prompt;
    XVAudioObjectManagerDelegate *m_delegate = nullptr;
    QString m_createTime;
    QString m_fileName;
    QString m_filePath;
    std::unique_ptr<QFile> m_fileHandler;
};
