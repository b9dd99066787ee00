#include "voice/asr/XVSystemAsrService.h"

#include "device/XVHidapiManager.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/ui/XVVoiceAuthorizeManager.h"
#include "platform/Platform.h"
#include "voice/asr/XVAudioObjectManager.h"
#include "voice/asr/XVAudioQueueCapture.h"
#include "voice/asr/XVWebSocketAsrEngine.h"

#include <QDebug>
#include <QPointer>
#include <QThread>

XVSystemAsrService *XVSystemAsrService::sharedXVSystemAsrService()
{
    static auto *instance = new XVSystemAsrService();
    return instance;
}

XVSystemAsrService::XVSystemAsrService(XVUserInfoData *userInfo, SpeechRecognizer *recognizer,
                                       XVHidapiManager *receiver, AudioInput *audioInput,
                                       XVAsrWire::MouseNameSource mouseName, QObject *parent)
    : QObject(parent)
    , m_userInfo(userInfo)
    , m_recognizer(recognizer)
    , m_receiver(receiver)
    , m_audioInput(audioInput)
    , m_mouseName(mouseName ? std::move(mouseName)
                            : XVAsrWire::MouseNameSource(&XVAsrWire::connectedMouseName))
{}

XVSystemAsrService::~XVSystemAsrService()
{
    if (m_task)
        recognizer()->cancelTask(m_task);
}

SpeechRecognizer *XVSystemAsrService::recognizer() const
{
    if (!m_recognizer)
        m_recognizer = Platform::get<SpeechRecognizer>();
    return m_recognizer;
}

XVUserInfoData *XVSystemAsrService::userInfo() const
{
    return m_userInfo ? m_userInfo : XVUserInfoData::sharedXVUserInfoData();
}

XVHidapiManager *XVSystemAsrService::receiver() const
{
    return m_receiver ? m_receiver : XVHidapiManager::sharedXVHidapiManager();
}

QByteArray XVSystemAsrService::wrappedPcm(const QByteArray &packet)
{
    // floor(length / 2) frames of 16 bits; an odd last byte is no sample.
    return packet.left(packet.size() / 2 * 2);
}

void XVSystemAsrService::report(bool ok, const QString &text, bool isLast, qint64 status)
{
    if (m_callbackBlock)
        m_callbackBlock(ok, text, isLast, status);
}

void XVSystemAsrService::beginAsrWithRecognitionLanguage(const QString &localeIdentifier,
                                                         Callback callback)
{
    m_localeIdentifier = localeIdentifier;
    m_callbackBlock = std::move(callback);
    m_lastString = QStringLiteral("");
    SpeechRecognizer *r = recognizer();
    if (m_task) {
        r->cancelTask(m_task);
        dropSession();
    }
    if (!m_availabilityObserved) {
        m_availabilityObserved = true;
        QPointer<XVSystemAsrService> self(this);
        r->setAvailabilityHandler([self](bool available) {
            if (self)
                self->report(available, QString(), !available, StatusAvailability);
        });
    }

    const bool available = r->isAvailable(m_localeIdentifier);
    m_taskWithoutModel = !available;
    if (!available) {
        qInfo().noquote() << "The system speech recogniser is not available for"
                          << m_localeIdentifier;
        report(false, QString(), true, StatusAvailability);
    }

    QPointer<XVSystemAsrService> self(this);
    m_task = r->startTask(m_localeIdentifier,
                          SpeechRecognizer::TaskHandlers::boundTo(
                              self, &XVSystemAsrService::onResult, &XVSystemAsrService::onError));
    // An unavailable recogniser fails the task by itself; no audio source is opened for it.
    if (!available)
        return;

    const SpeechRecognizer::TaskId task = m_task;
    const bool mouseAudio = m_byBluetooth && !m_mouseName().contains(QLatin1String("oMira-"));
    if (mouseAudio) {
        m_source = Source::Bluetooth;
        XVWebSocketAsrEngine::attachBluetoothPcm([self, task](const QByteArray &pcm, bool) {
            if (self)
                self->append(task, pcm); // the last-packet flag is not looked at
        });
        return;
    }
    if (!m_byBluetooth && userInfo()->mouseInfoItem()->devieType() == 6) {
        m_source = Source::Receiver;
        receiver()->setPcmCallBack([self, task](const QByteArray &pcm, bool) {
            if (!self)
                return;
            self->append(task, pcm);
            XVAudioObjectManager::sharedManager()->isQuite(pcm);
        });
        return;
    }
    m_source = Source::Microphone;
    m_audioEngine = std::make_unique<XVAudioQueueCapture>(m_audioInput);
    const bool started = m_audioEngine->startRecordWithBlock([self, task](const QByteArray &pcm) {
        if (!self)
            return;
        if (QThread::currentThread() == self->thread())
            self->append(task, pcm);
        else
            QMetaObject::invokeMethod(
                self.data(),
                [self, task, pcm] {
                    if (self)
                        self->append(task, pcm);
                },
                Qt::QueuedConnection);
    });
    if (!started) {
        XVVoiceAuthorizeManager::showNoMicrophoneAlert();
        report(false, QString(), true, StatusFailure);
    }
}

void XVSystemAsrService::endAsr()
{
    if (!m_task)
        return;
    // A Bluetooth LE session with a mouse that has no audio of its own keeps the microphone
    // running until the final result.
    if (!m_byBluetooth && m_audioEngine)
        m_audioEngine->stopRecord(); // its last buffer is appended on the way out
    recognizer()->endAudio(m_task);
}

void XVSystemAsrService::cancelAsr()
{
    if (!m_task)
        return;
    recognizer()->cancelTask(m_task);
    dropSession();
}

void XVSystemAsrService::append(SpeechRecognizer::TaskId task, const QByteArray &pcm)
{
    if (task != m_task || !m_task)
        return;
    const QByteArray wrapped = wrappedPcm(pcm);
    if (!wrapped.isEmpty())
        recognizer()->appendAudio(task, wrapped);
}

void XVSystemAsrService::onResult(SpeechRecognizer::TaskId task, const QString &text, bool isFinal)
{
    if (task != m_task || !m_task)
        return;
    if (!isFinal) {
        report(true, text, false, StatusPartial);
        return;
    }
    dropSession();
    report(true, text, true, StatusFinal);
}

void XVSystemAsrService::onError(SpeechRecognizer::TaskId task, const QString &message)
{
    if (task != m_task || !m_task)
        return;
    qInfo().noquote() << "Speech recognition ended with an error:" << message;
    dropSession();
    // A session that the recogniser could not serve from the start (no model for its locale) ends
    // without text, as it said it would; any other error is a failure, never an empty result.
    if (m_taskWithoutModel)
        report(true, m_lastString, true, StatusFinal);
    else
        report(false, QString(), true, StatusFailure);
    m_lastString = QStringLiteral("");
}

void XVSystemAsrService::dropSession()
{
    m_task = 0;
    m_source = Source::None;
    if (m_audioEngine) {
        m_audioEngine->stopRecord();
        m_audioEngine.reset();
    }
}
