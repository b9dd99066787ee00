#pragma once

#include <QPointer>
#include <QWebSocket>
#include <functional>
#include <memory>

class XVAudioQueueCapture;

// A base for streaming engines with a WebSocket and a capture but no start of its own; nothing in
// the app uses it. Its end stops the capture and sends the AIUI end marker.
class BaseEngineService
{
public:
    using Callback = std::function<void(bool ok, const QString &text, bool isLast, qint64 status)>;

    BaseEngineService();
    virtual ~BaseEngineService();

    // Does nothing.
    virtual void beginAsr(Callback callback);
    // With a capture: stops it and sends "--end--" on the connection (dropped when not open).
    virtual void endAsr();

    QWebSocket *webSocket() const { return m_webSocket; }
    void setWebSocket(QWebSocket *socket) { m_webSocket = socket; }
    XVAudioQueueCapture *audioQueueCapture() const { return m_audioQueueCapture.get(); }
    void setAudioQueueCapture(std::unique_ptr<XVAudioQueueCapture> capture);

private:
    QPointer<QWebSocket> m_webSocket;
    std::unique_ptr<XVAudioQueueCapture> m_audioQueueCapture;
};
