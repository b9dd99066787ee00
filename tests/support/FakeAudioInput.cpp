#include "support/FakeAudioInput.h"

#include "platform/Platform.h"

namespace {
class FakeQueue final : public AudioInputQueue
{
public:
    explicit FakeQueue(std::shared_ptr<FakeAudioInput::QueueState> state)
        : m_state(std::move(state))
    {}
    ~FakeQueue() override { m_state->disposed = true; }

    void enqueueBuffer() override { ++m_state->freeBuffers; }
    bool start() override
    {
        if (m_state->failStart)
            return false;
        m_state->started = true;
        return true;
    }
    void stop() override
    {
        if (m_state->stopped || !m_state->started)
            return;
        m_state->stopped = true;
        const QList<QByteArray> pending = std::exchange(m_state->deliverAtStop, {});
        for (const QByteArray &pcm : pending) {
            if (m_state->freeBuffers <= 0)
                break;
            --m_state->freeBuffers;
            m_state->callback(pcm);
        }
    }

private:
    std::shared_ptr<FakeAudioInput::QueueState> m_state;
};
} // namespace

FakeAudioInput *FakeAudioInput::install()
{
    auto fake = std::make_unique<FakeAudioInput>();
    FakeAudioInput *raw = fake.get();
    Platform::install<AudioInput>(std::move(fake));
    return raw;
}

std::unique_ptr<AudioInputQueue>
FakeAudioInput::newInputQueue(int sampleRate, int bufferBytes,
                              AudioInputQueue::InputCallback callback)
{
    auto state = std::make_shared<QueueState>();
    state->sampleRate = sampleRate;
    state->bufferBytes = bufferBytes;
    state->callback = std::move(callback);
    state->failStart = std::exchange(m_failNextStart, false) || m_noDevice;
    m_queues.append(state);
    return std::make_unique<FakeQueue>(state);
}

bool FakeAudioInput::deliver(const std::shared_ptr<QueueState> &queue, const QByteArray &pcm)
{
    if (!queue || !queue->started || queue->stopped || queue->freeBuffers <= 0)
        return false;
    --queue->freeBuffers;
    queue->callback(pcm);
    return true;
}
