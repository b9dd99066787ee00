#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <functional>

class QTcpSocket;

// Client of the recognition service on this machine (127.0.0.1, TCP port 2225). A begin
// connection opens a session; an end connection closes it and receives the result, a JSON object
// with "code" and "text", which is announced with "HadASRResultSuccessNotification" (object: the
// text) or "HadASRResultFailNotification" (object: the localised error text).
//
// At most one connection is open: opening one closes the other. Messages are UTF-8 texts sent
// with their terminating zero byte, only on a connection that is up (one still opening reports
// the text as not sent). The end connection reads only once it is up, until the reply is
// complete (a whole JSON object, a zero byte, or the service closing its side), and is then
// closed. Neither connection keeps more than `maxReplySize` bytes of what the service sends.
//
// Main thread only; callbacks and notifications come on it.
class XVSocketManager : public QObject
{
    Q_OBJECT
public:
    using ConnectCallback = std::function<void(bool connected)>;

    static constexpr quint16 defaultPort = 2225;
    // A reply this long without being complete is cut and read as it is.
    static constexpr qsizetype maxReplySize = 64 * 1024;

    static XVSocketManager *sharedXVSocketManager();

    // Tests pass the port of their own peer.
    explicit XVSocketManager(quint16 port = defaultPort, QObject *parent = nullptr);
    ~XVSocketManager() override;
    XVSocketManager(const XVSocketManager &) = delete;
    XVSocketManager &operator=(const XVSocketManager &) = delete;

    // The callback gets true once the connection is up, false when it cannot be made.
    void connectBeginServersCallback(ConnectCallback callback);
    void connectEndServersCallback(ConnectCallback callback);
    // Sends on the begin (true) or end (false) connection; nothing happens when it is not open.
    void sendMessage(const QString &message, bool isBegin);

    bool hasBeginConnection() const { return m_socketBeginRef; }
    bool hasEndConnection() const { return m_socketEndRef; }
    // Bytes from the service held by the client (both connections and the reply read so far).
    qint64 bufferedBytes() const;

private:
    QTcpSocket *openConnection(bool isBegin);
    void releaseSocket(QPointer<QTcpSocket> &socket);
    void readReply(QTcpSocket *socket);
    void finishReply(QTcpSocket *socket);

    quint16 m_port;
    QPointer<QTcpSocket> m_socketBeginRef;
    QPointer<QTcpSocket> m_socketEndRef;
    ConnectCallback m_beginCallbackBlock;
    ConnectCallback m_endCallbackBlock;
    QByteArray m_reply;
    bool m_replyDone = false;
};
