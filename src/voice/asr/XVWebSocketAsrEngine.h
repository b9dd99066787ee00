#pragma once

#include "voice/asr/XVAsrEngine.h"
#include "voice/asr/XVAsrReport.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <atomic>
#include <functional>
#include <memory>

class AudioInput;
class XVAudioQueueCapture;

// What the streaming recognition engines share: one WebSocket per session, opened with a time-out,
// and exactly one end-of-session report (a failure before the connection opened, else its close).
//
// A session runs: openConnection() -> connectionOpened() (the engine attaches its audio source, or,
// when the key was already released, only ends the stream) -> audio frames -> the engine's end of
// stream, after which the connection waits for the final result, the server's close or the
// end-wait time-out -> closed. Everything that touches the socket runs on the engine's thread;
// audio that arrives on another thread hops over first (runOnEngineThread).
class XVWebSocketAsrEngine : public QObject, public XVAsrEngine
{
    Q_OBJECT
public:
    using ResultCallback = XVAsrEngine::Callback;
    // A consumer of mouse PCM (16 kHz, 16-bit mono) with the producer's last-packet flag.
    using PcmBlock = std::function<void(const QByteArray &pcm, bool isLast)>;
    // Installs a block as the Bluetooth LE parser's one PCM consumer (its blePcmAudioCallBack).
    // Whoever creates the parser sets it; until then a Bluetooth session gets no audio and says
    // so in the log.
    using BluetoothPcmInstaller = std::function<void(PcmBlock block)>;
    static void setBluetoothPcmInstaller(BluetoothPcmInstaller installer);
    // Hands `block` to the Bluetooth LE parser through the installed hook (any engine may).
    static void attachBluetoothPcm(PcmBlock block);

    // A larger incoming message (or frame) closes the connection and fails the session.
    static constexpr quint64 kMaximumIncomingMessageSize = 4 * 1024 * 1024;

    ~XVWebSocketAsrEngine() override;

    // Stops the session's audio and closes its connection without the end of stream; the close
    // report follows as for any close.
    void cancelAsr() override;

    // YES from open until the failure or close of the session's connection.
    bool isConnected() const { return m_connected; }
    // The key was released (endAsr) in the current session.
    bool ended() const { return m_ended; }
    // The session's connection; null before the first session and after a failure.
    QWebSocket *webSocket() const { return m_socket; }
    // The capture of the last system-input session (null before the first).
    XVAudioQueueCapture *audioQueueCapture() const { return m_audioQueueCapture.get(); }

Q_SIGNALS:
    // The session's connection is gone and its last report was made.
    void sessionFinished();

protected:
    explicit XVWebSocketAsrEngine(QObject *parent = nullptr);

    // Starts a session's connection. A connection still held from an earlier session is dropped
    // without a report, so that its late events never reach the new session's callback.
    void openConnection(const QUrl &url, int openTimeoutMs);
    // Binary message on the open connection; refused (logged, dropped) when it is not open.
    void sendBinary(const QByteArray &data);
    // Closes the connection; the close report follows when it is gone.
    void closeConnection();
    // The end of the audio went out: close when the final result or the server's close comes, or
    // after `waitMs` at the latest.
    void closeAfterFinalResult(int waitMs);
    void markEnded() { m_ended = true; }
    void setResultCallback(ResultCallback callback) { m_callback = std::move(callback); }
    bool hasResultCallback() const { return bool(m_callback); }
    void report(bool ok, const QString &text, bool isLast, qint64 status);
    // Makes the reports of one reply in order, then closes the connection when `finish` is set.
    void reportAll(const QList<XVAsrReport> &reports, bool finish);

    // Runs `work` on the engine's thread: at once when already there, else queued.
    void runOnEngineThread(std::function<void()> work);
    // Counts sessions so that late audio of an earlier session can be told apart.
    quint64 sessionId() const { return m_sessionId; }
    // `handler` bound to the current session: it runs on the engine's thread, and only while this
    // session's connection is open.
    PcmBlock sessionPcm(PcmBlock handler);
    // Starts the system input for the session. Each buffer goes to `handler` through sessionPcm,
    // flagged last when the capture had stopped by the time it arrived. The capture is stopped
    // when the session is over. When the input cannot start (no microphone), the user is told
    // and the session fails at once.
    void startCapture(AudioInput *input, PcmBlock handler);
    // Stops the system input of the last session started with startCapture, if any. The session's
    // end (failure, close, or a new session replacing it) does so before its report.
    void stopCapture();

    // The connection is open; `ended()` tells whether the key was released meanwhile.
    virtual void connectionOpened() = 0;
    virtual void textMessageReceived(const QString &message) = 0;
    // Text reported with status 4 when the connection could not be opened: "识别失败(-1)" in the
    // interface language.
    virtual QString failureText() const;

private:
    void onConnected();
    void onDisconnected();
    void onErrorOccurred();
    void onOpenTimeout();
    void finish(bool failed);
    void dropSocket();

    QPointer<QWebSocket> m_socket;
    std::unique_ptr<XVAudioQueueCapture> m_audioQueueCapture;
    QTimer m_openTimer;
    QTimer m_endWaitTimer;
    QTimer m_closeGuardTimer;
    ResultCallback m_callback;
    std::atomic<bool> m_connected = false;
    std::atomic<bool> m_ended = false;
    bool m_finished = true;
    quint64 m_sessionId = 0;
};
