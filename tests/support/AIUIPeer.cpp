#include "support/AIUIPeer.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

AIUIPeer::AIUIPeer(QObject *parent)
    : QObject(parent)
    , m_server(
          new QWebSocketServer(QStringLiteral("AIUIPeer"), QWebSocketServer::NonSecureMode, this))
    , m_appId(QStringLiteral("5d3a0e71"))
    , m_apiKey(QStringLiteral("7c2e91d0f4a6b3859e0d1c7f2a68b4e5"))
{
    connect(m_server, &QWebSocketServer::newConnection, this, &AIUIPeer::onNewConnection);
}

AIUIPeer::~AIUIPeer()
{
    if (m_client)
        m_client->abort();
}

quint16 AIUIPeer::start()
{
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        return 0;
    return m_server->serverPort();
}

quint16 AIUIPeer::port() const
{
    return m_server->serverPort();
}

void AIUIPeer::addReply(When when, const QString &text, int delayMs, int afterFrames)
{
    m_script.append({when, text, delayMs, afterFrames});
}

void AIUIPeer::setCloseAfterEndMarker(bool close, int delayMs)
{
    m_closeAfterEnd = close;
    m_closeDelayMs = delayMs;
}

bool AIUIPeer::sendText(const QString &text)
{
    if (!clientConnected()) {
        ++m_lost;
        return false;
    }
    m_client->sendTextMessage(text);
    return true;
}

void AIUIPeer::closeClient()
{
    if (m_client)
        m_client->close();
}

bool AIUIPeer::clientConnected() const
{
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

QString AIUIPeer::queryValue(const QString &key) const
{
    // Split by hand: base64 padding holds "=", and "+" must not turn into a space.
    for (const QString &pair : m_rawQuery.split(QLatin1Char('&'))) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq > 0 && pair.left(eq) == key)
            return pair.mid(eq + 1);
    }
    return {};
}

bool AIUIPeer::checkSignature()
{
    const QString curtime = queryValue(QStringLiteral("curtime"));
    const QString param = queryValue(QStringLiteral("param"));
    const QByteArray expected =
        QCryptographicHash::hash((m_apiKey + curtime + param).toUtf8(), QCryptographicHash::Sha256)
            .toHex();
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromBase64(
        param.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors));
    m_param = doc.object();
    bool digits = !curtime.isEmpty();
    for (const QChar c : curtime)
        digits = digits && c.isDigit();
    return queryValue(QStringLiteral("appid")) == m_appId && digits && doc.isObject() &&
           queryValue(QStringLiteral("checksum")).toLatin1() == expected &&
           queryValue(QStringLiteral("signtype")) == QLatin1String("sha256");
}

void AIUIPeer::onNewConnection()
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
    m_audio.clear();
    m_endMarkers = 0;
    m_afterEnd = 0;
    m_rawQuery = socket->requestUrl().query(QUrl::FullyEncoded);
    m_signatureValid = checkSignature();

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

    if (!m_signatureValid) {
        socket->sendTextMessage(error(QStringLiteral("10105")));
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        return;
    }
    Q_EMIT clientOpened();
    play(When::OnOpen);
}

void AIUIPeer::onBinary(const QByteArray &data)
{
    if (data == QByteArrayLiteral("--end--")) {
        ++m_endMarkers;
        Q_EMIT endMarkerReceived();
        if (m_endMarkers == 1) {
            play(When::AfterEndMarker);
            if (m_closeAfterEnd)
                QTimer::singleShot(m_closeDelayMs, this, [this] { closeClient(); });
        }
        return;
    }
    if (m_endMarkers > 0)
        ++m_afterEnd;
    m_audio.append(data);
    Q_EMIT audioFrameReceived(int(m_audio.size()));
    play(When::AfterAudioFrame, int(m_audio.size()));
}

void AIUIPeer::play(When when, int frameCount)
{
    for (const Step &step : std::as_const(m_script)) {
        if (step.when != when)
            continue;
        if (when == When::AfterAudioFrame && step.afterFrames != frameCount)
            continue;
        sendLater(step.text, step.delayMs);
    }
}

void AIUIPeer::sendLater(const QString &text, int delayMs)
{
    if (delayMs <= 0) {
        sendText(text);
        return;
    }
    QTimer::singleShot(delayMs, this, [this, text] { sendText(text); });
}

QString AIUIPeer::started()
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"action", "started"},
                                                       {"code", "0"},
                                                       {"data", QJsonObject{}},
                                                       {"desc", "success"},
                                                       {"sid", "peer0001"}})
                                 .toJson(QJsonDocument::Compact));
}

QString AIUIPeer::result(const QString &pgs, const QStringList &words, bool isFinish,
                         const QJsonValue &code)
{
    QJsonArray ws;
    for (const QString &w : words)
        ws.append(QJsonObject{{"bg", 0}, {"cw", QJsonArray{QJsonObject{{"w", w}, {"sc", 0}}}}});
    const QJsonObject text{{"sn", 1}, {"ls", isFinish}, {"pgs", pgs}, {"ws", ws}};
    const QJsonObject data{{"sub", "iat"}, {"is_finish", isFinish}, {"text", text}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"action", "result"},
                                                       {"code", code},
                                                       {"data", data},
                                                       {"desc", "success"},
                                                       {"sid", "peer0001"}})
                                 .toJson(QJsonDocument::Compact));
}

QString AIUIPeer::error(const QJsonValue &code)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"action", "error"},
                                                       {"code", code},
                                                       {"data", ""},
                                                       {"desc", "illegal access"},
                                                       {"sid", "peer0001"}})
                                 .toJson(QJsonDocument::Compact));
}
