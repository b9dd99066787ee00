#include "voice/asr/XVWebSocketAsrEngine.h"

#include "foundation/HLMLocalizedString.h"
#include "foundation/ui/XVVoiceAuthorizeManager.h"
#include "voice/asr/XVAudioQueueCapture.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QThread>
#include <QWebSocket>

namespace {
// How long a close may take before the connection is dropped without the server's answer.
constexpr int kCloseGuardMs = 2000;

XVWebSocketAsrEngine::BluetoothPcmInstaller &bluetoothPcmInstaller()
{
    static XVWebSocketAsrEngine::BluetoothPcmInstaller installer;
    return installer;
}
} // namespace

void XVWebSocketAsrEngine::setBluetoothPcmInstaller(BluetoothPcmInstaller installer)
{
    bluetoothPcmInstaller() = std::move(installer);
}

void XVWebSocketAsrEngine::attachBluetoothPcm(PcmBlock block)
{
    if (bluetoothPcmInstaller())
        bluetoothPcmInstaller()(std::move(block));
    else
        qWarning().noquote()
            << "No Bluetooth LE audio source is connected to the recognition engines";
}

XVWebSocketAsrEngine::XVWebSocketAsrEngine(QObject *parent)
    : QObject(parent)
{
    for (QTimer *timer : {&m_openTimer, &m_endWaitTimer, &m_closeGuardTimer})
        timer->setSingleShot(true);
    connect(&m_openTimer, &QTimer::timeout, this, &XVWebSocketAsrEngine::onOpenTimeout);
    connect(&m_endWaitTimer, &QTimer::timeout, this, [this] {
        qInfo().noquote() << "No final result in time; closing the recognition connection";
        closeConnection();
    });
    connect(&m_closeGuardTimer, &QTimer::timeout, this, [this] { finish(false); });
}

XVWebSocketAsrEngine::~XVWebSocketAsrEngine()
{
    dropSocket();
}

void XVWebSocketAsrEngine::openConnection(const QUrl &url, int openTimeoutMs)
{
    if (!m_finished) {
        // A new press while a session runs: the old one ends here, quietly.
        qInfo().noquote() << "A recognition session was still running; it is dropped";
        m_finished = true;
        m_connected = false;
        stopCapture();
    }
    dropSocket();
    for (QTimer *timer : {&m_openTimer, &m_endWaitTimer, &m_closeGuardTimer})
        timer->stop();
    ++m_sessionId;
    m_finished = false;
    m_connected = false;
    m_ended = false;

    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // Past the limit the socket closes with "too much data"; onDisconnected reports the failure.
    m_socket->setMaxAllowedIncomingMessageSize(kMaximumIncomingMessageSize);
    m_socket->setMaxAllowedIncomingFrameSize(kMaximumIncomingMessageSize);
    connect(m_socket, &QWebSocket::connected, this, &XVWebSocketAsrEngine::onConnected);
    connect(m_socket, &QWebSocket::disconnected, this, &XVWebSocketAsrEngine::onDisconnected);
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &XVWebSocketAsrEngine::onErrorOccurred);
    connect(m_socket, &QWebSocket::textMessageReceived, this,
            &XVWebSocketAsrEngine::textMessageReceived);
    // Binary messages from the service carry nothing for us.

    m_openTimer.start(openTimeoutMs);
    m_socket->open(QNetworkRequest(url));
}

void XVWebSocketAsrEngine::sendBinary(const QByteArray &data)
{
    if (!m_socket || !m_connected || m_closeGuardTimer.isActive()) {
        qWarning().noquote() << "Recognition frame dropped: the connection is not open";
        return;
    }
    m_socket->sendBinaryMessage(data);
}

void XVWebSocketAsrEngine::closeConnection()
{
    m_endWaitTimer.stop();
    if (m_finished)
        return;
    if (!m_socket || !m_connected) {
        finish(false);
        return;
    }
    if (!m_closeGuardTimer.isActive()) {
        m_socket->close();
        m_closeGuardTimer.start(kCloseGuardMs);
    }
}

void XVWebSocketAsrEngine::cancelAsr()
{
    if (m_finished)
        return;
    qInfo().noquote() << "Recognition session cancelled; closing its connection";
    m_ended = true;
    stopCapture();
    closeConnection();
}

void XVWebSocketAsrEngine::closeAfterFinalResult(int waitMs)
{
    if (m_finished || m_endWaitTimer.isActive() || m_closeGuardTimer.isActive())
        return;
    m_endWaitTimer.start(qMax(0, waitMs));
}

void XVWebSocketAsrEngine::report(bool ok, const QString &text, bool isLast, qint64 status)
{
    if (m_callback)
        m_callback(ok, text, isLast, status);
}

void XVWebSocketAsrEngine::reportAll(const QList<XVAsrReport> &reports, bool finish)
{
    for (const XVAsrReport &r : reports)
        report(r.ok, r.text, r.isLast, r.status);
    if (finish)
        closeConnection();
}

QString XVWebSocketAsrEngine::failureText() const
{
    return QStringLiteral("%1(-1)").arg(
        HLMLocalizedString::hlmAppLocalizedString(QStringLiteral("识别失败")));
}

void XVWebSocketAsrEngine::runOnEngineThread(std::function<void()> work)
{
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

XVWebSocketAsrEngine::PcmBlock XVWebSocketAsrEngine::sessionPcm(PcmBlock handler)
{
    const quint64 session = m_sessionId;
    return [this, session, handler = std::move(handler)](const QByteArray &pcm, bool isLast) {
        runOnEngineThread([=, this] {
            if (session == m_sessionId && m_connected)
                handler(pcm, isLast);
        });
    };
}

void XVWebSocketAsrEngine::startCapture(AudioInput *input, PcmBlock handler)
{
    m_audioQueueCapture = std::make_unique<XVAudioQueueCapture>(input);
    XVAudioQueueCapture *capture = m_audioQueueCapture.get();
    const bool started = capture->startRecordWithBlock(
        [capture, toSession = sessionPcm(std::move(handler))](const QByteArray &pcm) {
            // Read where the buffer arrives: it is the capture's last one once it stopped.
            toSession(pcm, !capture->isRecording());
        });
    if (started)
        return;
    // No input device to record from: the session cannot hear anything, so it fails now.
    qWarning().noquote() << "The system input did not start; the recognition session fails";
    XVVoiceAuthorizeManager::showNoMicrophoneAlert();
    finish(true);
}

void XVWebSocketAsrEngine::stopCapture()
{
    if (m_audioQueueCapture)
        m_audioQueueCapture->stopRecord();
}

void XVWebSocketAsrEngine::onConnected()
{
    m_openTimer.stop();
    m_connected = true;
    connectionOpened();
}

void XVWebSocketAsrEngine::onDisconnected()
{
    // Closed before it ever opened is a failed connection; so is a message past the size limit,
    // whose words must not reach the session as if it had ended normally.
    const bool tooLarge =
        m_socket && m_socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData;
    if (tooLarge)
        qWarning().noquote() << "Recognition reply larger than" << kMaximumIncomingMessageSize
                             << "bytes; the session fails";
    finish(!m_connected || tooLarge);
}

void XVWebSocketAsrEngine::onErrorOccurred()
{
    // The error text may quote the request; only its code goes to the log.
    qWarning().noquote() << "Recognition connection error" << int(m_socket->error());
    if (!m_connected)
        finish(true);
    // Once open, the disconnect that follows makes the close report.
}

void XVWebSocketAsrEngine::onOpenTimeout()
{
    qWarning().noquote() << "Recognition connection did not open in time";
    finish(true);
}

void XVWebSocketAsrEngine::finish(bool failed)
{
    if (m_finished)
        return;
    m_finished = true;
    m_connected = false;
    for (QTimer *timer : {&m_openTimer, &m_endWaitTimer, &m_closeGuardTimer})
        timer->stop();
    dropSocket();
    // No microphone keeps running for a session that is over.
    stopCapture();
    if (failed)
        report(false, failureText(), true, StatusFailure);
    else
        report(false, QString(), true, StatusFailure);
    Q_EMIT sessionFinished();
}

void XVWebSocketAsrEngine::dropSocket()
{
    if (!m_socket)
        return;
    QWebSocket *socket = m_socket;
    m_socket = nullptr;
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
}
