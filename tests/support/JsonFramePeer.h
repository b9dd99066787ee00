#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWebSocket;
class QWebSocketServer;

// A local streaming recognition service on 127.0.0.1 (port chosen by the system) whose client
// sends JSON frames in binary messages: it records the frames as they came (bytes and parsed),
// plays a script of text replies and can refuse a connection. IFlyPeer and RelayPeer give it the
// rules of their services.
class JsonFramePeer : public QObject
{
    Q_OBJECT
public:
    enum class When {
        OnOpen,          // as soon as the client is connected
        AfterFrame,      // after the Nth frame (N = afterFrames)
        AfterLastFrame,  // after the frame that ends the stream
        AfterClientClose // when the client has closed: the reply can no longer arrive
    };

    explicit JsonFramePeer(QObject *parent = nullptr);
    ~JsonFramePeer() override;

    // Listens on 127.0.0.1; returns the port (0 on failure).
    quint16 start();
    quint16 port() const;

    void addReply(When when, const QString &text, int afterFrames = 0);
    // Closes the connection after the last frame, with no reply of its own.
    void setCloseAfterLastFrame(bool close) { m_closeAfterLast = close; }
    bool sendText(const QString &text);
    void closeClient();
    bool clientConnected() const;

    int connectionCount() const { return m_connections; }
    bool accepted() const { return m_accepted; }
    QString path() const { return m_path; }
    QList<QByteArray> rawFrames() const { return m_raw; }
    QList<QJsonObject> frames() const { return m_frames; }
    // Frames that were not a JSON object.
    int badFrames() const { return m_bad; }
    int lastFrames() const { return m_lastFrames; }
    int lostReplies() const { return m_lost; }

Q_SIGNALS:
    void clientOpened();
    void frameReceived(int count);
    void lastFrameReceived();
    void clientClosed();

protected:
    // Whether the connection may stay; a refused one gets `refusal` and is closed.
    virtual bool acceptConnection(QWebSocket *socket) = 0;
    virtual QString refusal() const { return QString(); }
    virtual bool isLastFrame(const QJsonObject &frame) const = 0;

private:
    void onNewConnection();
    void onBinary(const QByteArray &data);
    void play(When when, int frameCount = 0);

    QWebSocketServer *m_server;
    QPointer<QWebSocket> m_client;
    struct Step
    {
        When when;
        QString text;
        int afterFrames;
    };
    QList<Step> m_script;
    bool m_closeAfterLast = false;
    int m_connections = 0;
    bool m_accepted = false;
    QString m_path;
    QList<QByteArray> m_raw;
    QList<QJsonObject> m_frames;
    int m_bad = 0;
    int m_lastFrames = 0;
    int m_lost = 0;
};
