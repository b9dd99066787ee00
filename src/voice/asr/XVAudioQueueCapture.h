#pragma once

#include <QByteArray>
#include <atomic>
#include <functional>
#include <memory>

class AudioInput;
class AudioInputQueue;
class XVSpeechViewShow;

// Records the default audio input as 16 kHz signed 16-bit mono PCM in 40 ms buffers (1280 bytes)
// and hands each buffer to a block, on the thread the audio backend delivers on.
//
// One object per session: created, started once, stopped once, dropped. After stopRecord() at most
// one more buffer reaches the block; consumers see isRecording() NO with it and know the capture
// has ended.
class XVAudioQueueCapture
{
public:
    using PcmBlock = std::function<void(const QByteArray &pcm)>;

    static constexpr int kSampleRate = 16000;
    static constexpr int kBufferBytes = 1280; // ceil(0.04 s x 16000) frames x 2 bytes
    static constexpr int kBufferCount = 3;

    explicit XVAudioQueueCapture(AudioInput *input = nullptr, XVSpeechViewShow *prompt = nullptr);
    ~XVAudioQueueCapture();
    XVAudioQueueCapture(const XVAudioQueueCapture &) = delete;
    XVAudioQueueCapture &operator=(const XVAudioQueueCapture &) = delete;

    bool isRecording() const { return m_isRecording; }

    // False when the input could not be started (no audio will come).
    bool startRecordWithBlock(PcmBlock block);
    // Only while recording; a second call does nothing.
    void stopRecord();

    // The level of one buffer (see XVAudioObjectManager::levelOfPcm), also shown by the speech
    // prompt. A null buffer gives 0 and leaves the prompt alone.
    int isQuite(const QByteArray &pcm);

private:
    void handleBuffer(const QByteArray &filled);

    XVSpeechViewShow *m_prompt;
    std::unique_ptr<AudioInputQueue> m_queue;
    std::unique_ptr<AudioInputQueue> m_retiredQueue;
    PcmBlock m_block;
    std::atomic<bool> m_isRecording{false};
    std::atomic<bool> m_disposing{false};
    std::atomic<bool> m_delivering{false};
};
