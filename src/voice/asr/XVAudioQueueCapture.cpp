#include "voice/asr/XVAudioQueueCapture.h"

#include "platform/Platform.h"
#include "platform/audio/AudioInput.h"
#include "voice/asr/XVAudioObjectManager.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QDebug>

namespace {
// Shared by every capture that exists. While the running flag is set, buffers go back to their
// queue after use; stopping any capture clears it for all of them. The after-stop counter lets
// exactly one buffer through after a stop.
std::atomic<bool> s_running{false};
std::atomic<int> s_afterStopCount{0};
} // namespace

XVAudioQueueCapture::XVAudioQueueCapture(AudioInput *input, XVSpeechViewShow *prompt)
    : m_prompt(prompt ? prompt : XVSpeechViewShow::sharedXVSpeechViewShow())
{
    AudioInput *source = input ? input : Platform::get<AudioInput>();
    m_queue = source->newInputQueue(kSampleRate, kBufferBytes,
                                    [this](const QByteArray &filled) { handleBuffer(filled); });
    qInfo().noquote() << QStringLiteral("缓存区大小%1").arg(kBufferBytes);
    for (int i = 0; i < kBufferCount; ++i)
        m_queue->enqueueBuffer();
}

XVAudioQueueCapture::~XVAudioQueueCapture()
{
    // Whatever the backend still hands over while going away is not for the block any more.
    m_disposing = true;
    if (m_isRecording) {
        s_running = false;
        m_isRecording = false;
    }
    m_queue.reset();
    m_retiredQueue.reset();
}

bool XVAudioQueueCapture::startRecordWithBlock(PcmBlock block)
{
    if (!m_queue)
        return false; // stopped captures are not started again
    m_block = std::move(block);
    const bool started = m_queue->start();
    if (!started)
        qWarning().noquote()
            << "audio capture: the system input did not start; nothing is recorded from it";
    s_running = true;
    m_isRecording = true;
    s_afterStopCount = 0;
    return started;
}

void XVAudioQueueCapture::stopRecord()
{
    if (!m_isRecording)
        return;
    s_running = false;
    m_isRecording = false;
    m_queue->stop();
    // Stopped from inside a delivery (a consumer ending its session from the block): the queue
    // is still on the stack, so it is disposed of with this object instead.
    if (m_delivering)
        m_retiredQueue = std::move(m_queue);
    else
        m_queue.reset();
}

void XVAudioQueueCapture::handleBuffer(const QByteArray &filled)
{
    if (m_disposing)
        return;
    const bool outer = !m_delivering.exchange(true);
    if (filled.size() >= 2) {
        QByteArray data = filled;
        if (data.size() < kBufferBytes)
            data.append(QByteArray(kBufferBytes - data.size(), '\0'));
        if (m_isRecording) {
            if (m_block)
                m_block(data);
            isQuite(data);
        } else if (++s_afterStopCount == 1) {
            if (m_block)
                m_block(data);
        }
    }
    if (s_running && m_queue)
        m_queue->enqueueBuffer();
    if (outer)
        m_delivering = false;
}

int XVAudioQueueCapture::isQuite(const QByteArray &pcm)
{
    if (pcm.isNull())
        return 0;
    const int level = XVAudioObjectManager::levelOfPcm(pcm);
    m_prompt->changeVolumeLevel(level);
    return level;
}
