#include "voice/asr/TSSpeechHelper.h"

#include "platform/Platform.h"
#include "platform/permissions/PermissionBackend.h"
#include "voice/asr/XVAudioQueueCapture.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QThread>

TSSpeechHelper *TSSpeechHelper::sharedHelper()
{
    static auto *instance = new TSSpeechHelper();
    return instance;
}

TSSpeechHelper::TSSpeechHelper(SpeechRecognizer *recognizer, PermissionBackend *permissions,
                               AudioInput *audioInput, QObject *parent)
    : QObject(parent)
    , m_recognizer(recognizer ? recognizer : Platform::get<SpeechRecognizer>())
    , m_audioInput(audioInput)
{
    QPointer<TSSpeechHelper> self(this);
    m_recognizer->setAvailabilityHandler([self](bool available) {
        if (self && self->m_stateHandler)
            self->m_stateHandler(available);
    });
    PermissionBackend *p = permissions ? permissions : Platform::get<PermissionBackend>();
    p->requestSpeechRecognitionAccess([self](PermissionBackend::Status status) {
        // The answer may come on another thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, status] {
                if (!self)
                    return;
                switch (status) {
                case PermissionBackend::Status::Authorized:
                    qInfo().noquote() << QStringLiteral("可以语音识别");
                    return;
                case PermissionBackend::Status::Denied:
                    self->reportError(QStringLiteral("用户被拒绝访问语音识别"));
                    return;
                case PermissionBackend::Status::Restricted:
                    self->reportError(QStringLiteral("不能在该设备上进行语音识别"));
                    return;
                case PermissionBackend::Status::NotDetermined:
                    self->reportError(QStringLiteral("没有授权语音识别"));
                    return;
                }
            },
            Qt::QueuedConnection);
    });
}

TSSpeechHelper::~TSSpeechHelper()
{
    if (m_task)
        m_recognizer->cancelTask(m_task);
}

void TSSpeechHelper::reportError(const QString &message)
{
    qInfo().noquote() << message;
    if (m_errorHandler)
        m_errorHandler(message);
}

QString TSSpeechHelper::sentenceOf(const QString &previous, const QString &text)
{
    if (previous.isEmpty())
        return text;
    const qsizetype at = text.indexOf(previous);
    return at < 0 ? text : text.mid(at + previous.size());
}

void TSSpeechHelper::startRecording(const QString &localeIdentifier)
{
    if (m_task) {
        m_recognizer->cancelTask(m_task);
        m_task = 0;
    }
    if (m_audioEngine)
        m_audioEngine->stopRecord();
    m_audioEngine.reset();
    m_localeIdentifier = localeIdentifier;

    QPointer<TSSpeechHelper> self(this);
    m_task = m_recognizer->startTask(
        m_localeIdentifier, SpeechRecognizer::TaskHandlers::boundTo(self, &TSSpeechHelper::onResult,
                                                                    &TSSpeechHelper::onError));
    const SpeechRecognizer::TaskId task = m_task;
    auto append = [self, task](const QByteArray &pcm) {
        if (self && task == self->m_task && !pcm.isEmpty())
            self->m_recognizer->appendAudio(task, pcm);
    };
    m_audioEngine = std::make_unique<XVAudioQueueCapture>(m_audioInput);
    const bool started = m_audioEngine->startRecordWithBlock([self, append](const QByteArray &pcm) {
        if (!self)
            return;
        if (QThread::currentThread() == self->thread())
            append(pcm);
        else
            QMetaObject::invokeMethod(
                self.data(), [append, pcm] { append(pcm); }, Qt::QueuedConnection);
    });
    if (!started)
        reportError(QStringLiteral("The audio input did not start"));
}

void TSSpeechHelper::stopRecording()
{
    if (m_audioEngine)
        m_audioEngine->stopRecord();
    if (m_task)
        m_recognizer->endAudio(m_task);
}

void TSSpeechHelper::cancelRecording()
{
    stopRecording();
    if (m_task)
        m_recognizer->cancelTask(m_task);
    m_task = 0;
    m_audioEngine.reset();
}

void TSSpeechHelper::onResult(SpeechRecognizer::TaskId task, const QString &text, bool isFinal)
{
    if (!task || task != m_task)
        return;
    if (m_sentenceSpeechHandler)
        m_sentenceSpeechHandler(sentenceOf(m_lastString, text));
    if (m_allSpeechHandler)
        m_allSpeechHandler(text);
    m_lastString = text;
    if (isFinal)
        finish();
}

void TSSpeechHelper::onError(SpeechRecognizer::TaskId task, const QString &message)
{
    if (!task || task != m_task)
        return;
    qInfo().noquote() << "Speech recognition error:" << message;
    finish();
}

void TSSpeechHelper::finish()
{
    qInfo().noquote() << QStringLiteral("---识别结束结果返回:%1---").arg(m_lastString);
    m_task = 0;
    if (m_audioEngine)
        m_audioEngine->stopRecord();
    m_audioEngine.reset();
    const QString text = m_lastString;
    m_lastString = QStringLiteral("");
    if (m_finishSpeechHandler)
        m_finishSpeechHandler(text);
}
