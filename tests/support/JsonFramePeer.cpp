#include "support/JsonFramePeer.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

JsonFramePeer::JsonFramePeer(QObject *parent)
    : QObject(parent)
    , m_server(new QWebSocketServer(QStringLiteral("JsonFramePeer"),
                                    QWebSocketServer::NonSecureMode, this))
{
    connect(m_server, &QWebSocketServer::newConnection, this, &JsonFramePeer::onNewConnection);
}

JsonFramePeer::~JsonFramePeer()
{
    if (m_client)
        m_client->abort();
}

quint16 JsonFramePeer::start()
{
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        return 0;
    return m_server->serverPort();
}

quint16 JsonFramePeer::port() const
{
    return m_server->serverPort();
}

void JsonFramePeer::addReply(When when, const QString &text, int afterFrames)
{
    m_script.append({when, text, afterFrames});
}

bool JsonFramePeer::sendText(const QString &text)
{
    if (!clientConnected()) {
        ++m_lost;
        return false;
    }
    m_client->sendTextMessage(text);
    return true;
}

void JsonFramePeer::closeClient()
{
    if (m_client)
        m_client->close();
}

bool JsonFramePeer::clientConnected() const
{
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

void JsonFramePeer::onNewConnection()
{
    QWebSocket *socket = m_server->nextPendingConnection();
    if (!socket)
        return;
    // The server hands its connections over unowned: the peer keeps them until it goes.
    socket->setParent(this);
    if (m_client)
        m_client->abort();
    m_client = socket;
    ++m_connections;
    m_raw.clear();
    m_frames.clear();
    m_bad = 0;
    m_lastFrames = 0;
    m_path = socket->requestUrl().path();

    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray &d) {
        if (socket == m_client)
            onBinary(d);
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        if (socket != m_client)
            return;
        Q_EMIT clientClosed();
        play(When::AfterClientClose);
    });

    m_accepted = acceptConnection(socket);
    if (!m_accepted) {
        socket->sendTextMessage(refusal());
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        return;
    }
    Q_EMIT clientOpened();
    play(When::OnOpen);
}

void JsonFramePeer::onBinary(const QByteArray &data)
{
    m_raw.append(data);
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject())
        ++m_bad;
    m_frames.append(doc.object());
    const int count = int(m_raw.size());
    Q_EMIT frameReceived(count);
    play(When::AfterFrame, count);
    if (doc.isObject() && isLastFrame(doc.object())) {
        ++m_lastFrames;
        Q_EMIT lastFrameReceived();
        if (m_lastFrames == 1) {
            play(When::AfterLastFrame);
            if (m_closeAfterLast)
                closeClient();
        }
    }
}

void JsonFramePeer::play(When when, int frameCount)
{
    for (const Step &step : std::as_const(m_script)) {
        if (step.when != when)
            continue;
        if (when == When::AfterFrame && step.afterFrames != frameCount)
            continue;
        sendText(step.text);
    }
}
