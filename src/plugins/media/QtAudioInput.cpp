#include "QtMedia.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QDebug>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QMediaDevices>

namespace {

class QtAudioInputQueue;

// One QAudioSource in push mode on the default input, shared by every queue of its rate that runs.
// Qt 6.4's PulseAudio backend hangs for good when a second source starts while one is running in
// the same process, and a voice session records twice at once (the prompt's level meter and the
// engine). Each queue gets the audio that arrives while it runs. Main thread only.
class SharedSource final : public std::enable_shared_from_this<SharedSource>
{
public:
    explicit SharedSource(const QAudioFormat &format)
        : m_format(format)
    {}
    ~SharedSource() { close(); }
    SharedSource(const SharedSource &) = delete;
    SharedSource &operator=(const SharedSource &) = delete;

    // The running source of the format's rate, or a new one; null when the input cannot be opened.
    static std::shared_ptr<SharedSource> forFormat(const QAudioFormat &format);

    void add(QtAudioInputQueue *queue) { m_queues.append(queue); }
    // The last queue to go stops the source.
    void remove(QtAudioInputQueue *queue)
    {
        m_queues.removeOne(queue);
        if (m_queues.isEmpty())
            close();
    }
    // Hands what the input has now to every queue that runs.
    void readAvailable();

private:
    bool open();
    void close();

    const QAudioFormat m_format;
    QAudioSource *m_source = nullptr;
    QIODevice *m_io = nullptr;
    QList<QtAudioInputQueue *> m_queues;
};

// A queue cut into fixed-size buffers from the shared source's audio.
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
        m_source = SharedSource::forFormat(m_format);
        if (!m_source)
            return false;
        m_source->add(this);
        return true;
    }

    void stop() override
    {
        if (!m_source)
            return;
        m_source->readAvailable();
        if (!m_source)
            return; // stopped from inside the callback
        const std::shared_ptr<SharedSource> source = std::move(m_source);
        m_source = nullptr;
        source->remove(this);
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

    // Audio from the shared source.
    void append(const QByteArray &audio)
    {
        m_pending.append(audio);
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

private:
    const int m_bufferBytes;
    InputCallback m_callback;
    QAudioFormat m_format;
    std::shared_ptr<SharedSource> m_source;
    QByteArray m_pending;
    int m_freeBuffers = 0;
};

std::shared_ptr<SharedSource> SharedSource::forFormat(const QAudioFormat &format)
{
    static QHash<int, std::weak_ptr<SharedSource>> running; // by sample rate
    if (std::shared_ptr<SharedSource> source = running.value(format.sampleRate()).lock()) {
        if (source->m_source)
            return source;
    }
    auto source = std::make_shared<SharedSource>(format);
    if (!source->open())
        return nullptr;
    running.insert(format.sampleRate(), source);
    return source;
}

bool SharedSource::open()
{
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

void SharedSource::close()
{
    if (!m_source)
        return;
    QObject::disconnect(m_io, nullptr, m_source, nullptr);
    m_source->stop();
    // Possibly inside the source's own signal: let the event loop delete it.
    m_source->deleteLater();
    m_source = nullptr;
    m_io = nullptr;
}

void SharedSource::readAvailable()
{
    if (!m_io)
        return;
    // A queue's callback may stop the last queue, which would end this source under our feet.
    const std::shared_ptr<SharedSource> keep = shared_from_this();
    const QByteArray audio = m_io->readAll();
    if (audio.isEmpty())
        return;
    const QList<QtAudioInputQueue *> queues = m_queues;
    for (QtAudioInputQueue *queue : queues) {
        // Skip a queue that an earlier one's callback stopped or deleted.
        if (m_queues.contains(queue))
            queue->append(audio);
    }
}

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

std::unique_ptr<AudioInput> createQtAudioInput()
{
    return std::make_unique<QtAudioInput>();
}
