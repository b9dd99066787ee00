#pragma once

#include "platform/audio/AudioInput.h"

#include <QList>
#include <memory>

// Audio input fed by the test. Every queue created through it stays reachable (by index, or the
// last one) after its owner has disposed of it, so a test can look at what happened to it.
class FakeAudioInput final : public AudioInput
{
public:
    struct QueueState
    {
        int sampleRate = 0;
        int bufferBytes = 0;
        int freeBuffers = 0; // buffers the queue may fill now
        bool started = false;
        bool stopped = false;
        bool disposed = false;
        bool failStart = false;
        QList<QByteArray> deliverAtStop; // what the "audio system" still hands over at stop()
        AudioInputQueue::InputCallback callback;
    };

    // Installs a new fake as the platform's audio input.
    static FakeAudioInput *install();

    std::unique_ptr<AudioInputQueue>
    newInputQueue(int sampleRate, int bufferBytes,
                  AudioInputQueue::InputCallback callback) override;

    int queueCount() const { return int(m_queues.size()); }
    std::shared_ptr<QueueState> queue(int index) const { return m_queues.value(index); }
    std::shared_ptr<QueueState> lastQueue() const
    {
        return m_queues.isEmpty() ? nullptr : m_queues.last();
    }
    // The next queue created will fail to start.
    void setFailNextStart(bool fail) { m_failNextStart = fail; }
    // No input device: every queue fails to start.
    void setNoDevice(bool none) { m_noDevice = none; }

    // Fills one buffer of the queue with `pcm` and delivers it, as the audio thread would.
    // Returns false (and delivers nothing) when the queue is not running or has no buffer.
    static bool deliver(const std::shared_ptr<QueueState> &queue, const QByteArray &pcm);

private:
    QList<std::shared_ptr<QueueState>> m_queues;
    bool m_failNextStart = false;
    bool m_noDevice = false;
};
