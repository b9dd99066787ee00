#pragma once

#include <QByteArray>

class XVSpeechViewShow;

// Told of the level of PCM that does not come from the system-input capture. Both optional.
class XVAudioObjectManagerDelegate
{
public:
    virtual ~XVAudioObjectManagerDelegate() = default;
    virtual void getAudioDecibelValue(int /*level*/) {}
    virtual void hideMicrophoneLevel() {}
};

// The level measure for PCM from the mouse's own links (Bluetooth LE, USB receiver).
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

private:
    XVSpeechViewShow *m_prompt;
    XVAudioObjectManagerDelegate *m_delegate = nullptr;
};
