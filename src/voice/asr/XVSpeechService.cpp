#include "voice/asr/XVSpeechService.h"

#include "voice/asr/XVAudioObjectManager.h"
#include "voice/asr/XVAudioQueueCapture.h"

#include <QDebug>
#include <QDir>
#include <QPointer>
#include <QTemporaryFile>
#include <QThread>

namespace {
constexpr qsizetype kMaxBytes = qsizetype(XVSpeechService::kMaxSeconds) * 16000 * 2;
}

XVSpeechService *XVSpeechService::sharedXVSpeechService()
{
    static auto *instance = new XVSpeechService();
    return instance;
}

XVSpeechService::XVSpeechService(AudioInput *audioInput, QObject *parent)
    : QObject(parent)
    , m_audioInput(audioInput)
{}

XVSpeechService::~XVSpeechService() = default;

bool XVSpeechService::isRecording() const
{
    return m_recorder && m_recorder->isRecording();
}

QString XVSpeechService::filePath() const
{
    return m_file ? m_file->fileName() : QString();
}

void XVSpeechService::startRecordingCallback(Callback callback)
{
    m_callbackBlock = std::move(callback);
    stopCapture(); // an earlier recording ends without a word
    m_file.reset();
    m_pcm.clear();
    const quint64 recording = ++m_recording;
    m_recorder = std::make_unique<XVAudioQueueCapture>(m_audioInput);
    QPointer<XVSpeechService> self(this);
    auto keep = [self, recording](const QByteArray &pcm) {
        if (!self || recording != self->m_recording)
            return;
        // Past the longest recording nothing more is kept.
        self->m_pcm.append(pcm.left(qMax<qsizetype>(0, kMaxBytes - self->m_pcm.size())));
    };
    const bool started = m_recorder->startRecordWithBlock([self, keep](const QByteArray &pcm) {
        if (!self)
            return;
        if (QThread::currentThread() == self->thread())
            keep(pcm);
        else
            QMetaObject::invokeMethod(
                self.data(), [keep, pcm] { keep(pcm); }, Qt::QueuedConnection);
    });
    if (!started)
        qWarning().noquote()
            << QStringLiteral("创建失败，原因是 = %1").arg("the audio input did not start");
}

void XVSpeechService::stopCapture()
{
    if (m_recorder)
        m_recorder->stopRecord(); // its last buffer is kept on the way out
    m_recorder.reset();
}

void XVSpeechService::stopRecording()
{
    stopCapture();
    ++m_recording; // later buffers of this recording are not kept
    if (!m_callbackBlock)
        return;
    QByteArray wav;
    if (!m_pcm.isEmpty()) {
        m_file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                  QStringLiteral("/lumora-record-XXXXXX.wav"));
        wav = XVAudioObjectManager::wavHeader(quint32(m_pcm.size()), 16000, 1, 16) + m_pcm;
        if (!m_file->open() || m_file->write(wav) != wav.size()) {
            qWarning().noquote() << QStringLiteral("出现了错误 = %1").arg(m_file->errorString());
            wav.clear();
        } else {
            m_file->close();
            qInfo().noquote() << QStringLiteral("结束录制，存储地址是%1").arg(m_file->fileName());
        }
    }
    m_pcm.clear();
    Callback callback = m_callbackBlock;
    if (!wav.isEmpty())
        callback(true, wav);
    else
        callback(false, QStringLiteral("录音失败"));
}

void XVSpeechService::cancelRecording()
{
    stopCapture();
    ++m_recording;
    m_pcm.clear();
}
