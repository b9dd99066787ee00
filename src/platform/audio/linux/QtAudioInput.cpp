#include "platform/audio/AudioInput.h"

#include "platform/linux/LinuxPlatform.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QDebug>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>

namespace {

// QAudioSource in push mode, cut into fixed-size buffers. Runs on the thread that starts it (the
// main thread); the audio backend does its own buffering underneath.
class QtAudioInputQueue final : public AudioInputQueue
{
public:
    QtAudioInputQueue(int sampleRate, int bufferBytes, InputCallback callback)
        : m_bufferBytes(qMax(2, bufferBytes))
        , m_callback(std::move(callback))
    {
        m_format.setSampleRate(sampleRate);
        m_format.setChannelCount(1);
        m_format.setSampleFormat(QAudioFormat::Int16);
    }

    ~QtAudioInputQueue() override { stop(); }

    void enqueueBuffer() override { ++m_freeBuffers; }

    bool start() override
    {
        if (m_source)
            return true;
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull() || !device.isFormatSupported(m_format)) {
            qWarning().noquote() << "audio input: no default input for 16-bit mono at"
                                 << m_format.sampleRate() << "Hz";
            return false;
        }
        m_source = new QAudioSource(device, m_format);
        m_io = m_source->start();
        if (!m_io) {
            qWarning().noquote() << "audio input: the input could not be started";
            delete m_source;
            m_source = nullptr;
            return false;
        }
        QObject::connect(m_io, &QIODevice::readyRead, m_source, [this] { readAvailable(); });
        return true;
    }

    void stop() override
    {
        if (!m_source)
            return;
        readAvailable();
        if (!m_source)
            return;
        QObject::disconnect(m_io, nullptr, m_source, nullptr);
        m_source->stop();
        // Possibly inside the source's own signal: let the event loop delete it.
        m_source->deleteLater();
        m_source = nullptr;
        m_io = nullptr;
        // The buffer being filled comes back once, so consumers learn that the input ended. An
        // empty one still carries one frame of silence, or it would not count as audio.
        if (m_freeBuffers > 0) {
            --m_freeBuffers;
            QByteArray last = m_pending.isEmpty() ? QByteArray(2, '\0') : m_pending;
            m_pending.clear();
            m_callback(last);
        }
        m_pending.clear();
    }

private:
    void readAvailable()
    {
        if (!m_io)
            return;
        m_pending.append(m_io->readAll());
        while (m_pending.size() >= m_bufferBytes) {
            if (m_freeBuffers <= 0) {
                // No buffer to fill: the audio is lost, as with any input that is not drained.
                m_pending.clear();
                return;
            }
            --m_freeBuffers;
            const QByteArray chunk = m_pending.left(m_bufferBytes);
            m_pending.remove(0, m_bufferBytes);
            m_callback(chunk);
            if (!m_source)
                return; // stopped from inside the callback
        }
    }

    const int m_bufferBytes;
    InputCallback m_callback;
    QAudioFormat m_format;
    QAudioSource *m_source = nullptr;
    QIODevice *m_io = nullptr;
    QByteArray m_pending;
    int m_freeBuffers = 0;
};

class QtAudioInput final : public AudioInput
{
public:
    std::unique_ptr<AudioInputQueue> newInputQueue(int sampleRate, int bufferBytes,
                                                   AudioInputQueue::InputCallback callback) override
    {
        return std::make_unique<QtAudioInputQueue>(sampleRate, bufferBytes, std::move(callback));
    }
};

} // namespace

std::unique_ptr<AudioInput> createLinuxAudioInput()
{
    return std::make_unique<QtAudioInput>();
}
