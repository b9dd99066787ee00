#include "voice/XVSocketManager.h"

#include "foundation/HLMLocalizedString.h"
#include "foundation/XVNotifications.h"
#include "platform/NotificationCenter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTcpSocket>
#include <QtDebug>

namespace {

QString recognitionFailed()
{
    return HLMLocalizedString::hlmAppLocalizedString(QStringLiteral("识别失败"));
}

void postFailure(const QString &text)
{
    NotificationCenter::defaultCenter()->postNotification(
        QString::fromLatin1(XVNotifications::HadASRResultFailNotification), text);
}

// The reply is a whole JSON object: what arrived parses, or the service ended it with a zero.
bool replyComplete(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return true;
    QJsonParseError error;
    QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError;
}

// The code of a reply as it came: a text as it is, a number in its shortest exact form.
QString codeText(const QJsonValue &code)
{
    if (code.isString())
        return code.toString();
    if (code.isDouble()) {
        const QVariant number = code.toVariant();
        if (number.typeId() != QMetaType::Double)
            return QString::number(number.toLongLong());
        return QString::number(code.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    return QString::fromUtf8(QJsonDocument(QJsonArray{code}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

} // namespace

XVSocketManager *XVSocketManager::sharedXVSocketManager()
{
    static auto *instance = new XVSocketManager();
    return instance;
}

XVSocketManager::XVSocketManager(quint16 port, QObject *parent)
    : QObject(parent)
    , m_port(port)
{}

XVSocketManager::~XVSocketManager() = default;

void XVSocketManager::releaseSocket(QPointer<QTcpSocket> &socket)
{
    if (!socket)
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    socket = nullptr;
}

qint64 XVSocketManager::bufferedBytes() const
{
    qint64 bytes = m_reply.size();
    for (const QTcpSocket *socket : {m_socketBeginRef.data(), m_socketEndRef.data()}) {
        if (socket)
            bytes += socket->bytesAvailable();
    }
    return bytes;
}

void XVSocketManager::connectBeginServersCallback(ConnectCallback callback)
{
    releaseSocket(m_socketEndRef);
    releaseSocket(m_socketBeginRef);
    m_beginCallbackBlock = std::move(callback);
    m_socketBeginRef = openConnection(true);
}

void XVSocketManager::connectEndServersCallback(ConnectCallback callback)
{
    releaseSocket(m_socketBeginRef);
    releaseSocket(m_socketEndRef);
    m_endCallbackBlock = std::move(callback);
    m_reply.clear();
    m_replyDone = false;
    m_socketEndRef = openConnection(false);
}

QTcpSocket *XVSocketManager::openConnection(bool isBegin)
{
    auto *socket = new QTcpSocket(this);
    // The service's bytes wait in the socket until read; beyond the limit they stay with the
    // system, which holds the sender back. The begin connection is never read: the service has
    // nothing to say on it.
    socket->setReadBufferSize(maxReplySize);
    const QString which = isBegin ? QStringLiteral("1") : QStringLiteral("2");
    // Only the outcome of the connect itself reaches the callback; later errors are the read's.
    auto pending = std::make_shared<bool>(true);
    auto report = [this, isBegin](bool connected) {
        const ConnectCallback &callback = isBegin ? m_beginCallbackBlock : m_endCallbackBlock;
        if (callback)
            callback(connected);
    };

    connect(socket, &QTcpSocket::connected, this, [=, this] {
        *pending = false;
        qInfo().noquote() << QStringLiteral("----->>>>>>连接%1成功").arg(which);
        if (!isBegin) {
            // The reply can only be read on a connection that is up.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readReply(socket); });
            connect(socket, &QTcpSocket::disconnected, this,
                    [this, socket] { finishReply(socket); });
        }
        report(true);
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [=, this](QAbstractSocket::SocketError) {
        if (*pending) {
            *pending = false;
            qInfo().noquote() << QStringLiteral("----->>>>>>连接%1失败").arg(which);
            report(false);
            return;
        }
        if (!isBegin && socket->error() != QAbstractSocket::RemoteHostClosedError)
            qInfo().noquote() << "++++++recv+++++++++" << socket->errorString();
        if (!isBegin)
            finishReply(socket);
    });
    socket->connectToHost(QHostAddress(QHostAddress::LocalHost), m_port);
    return socket;
}

void XVSocketManager::readReply(QTcpSocket *socket)
{
    if (m_replyDone || socket != m_socketEndRef)
        return;
    m_reply += socket->read(maxReplySize - m_reply.size());
    if (replyComplete(m_reply) || m_reply.size() >= maxReplySize) {
        finishReply(socket);
        return;
    }
    // What is read and what waits in the socket stay within the limit together (never 0 here,
    // which would mean no limit).
    socket->setReadBufferSize(maxReplySize - m_reply.size());
}

void XVSocketManager::finishReply(QTcpSocket *socket)
{
    if (m_replyDone || socket != m_socketEndRef)
        return;
    m_reply += socket->readAll().left(maxReplySize - m_reply.size());
    m_replyDone = true;
    const QByteArray bytes =
        m_reply.left(m_reply.indexOf('\0') < 0 ? m_reply.size() : m_reply.indexOf('\0'));
    m_reply.clear();
    // The session ends with its reply: whatever else the service sends is not taken.
    releaseSocket(m_socketEndRef);
    if (bytes.isEmpty()) {
        qWarning().noquote() << "The recognition service closed without a reply";
        postFailure(recognitionFailed());
        return;
    }

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    const QJsonValue code = doc.object().value(QLatin1String("code"));
    if (error.error != QJsonParseError::NoError || !doc.isObject() || code.isUndefined()) {
        qWarning().noquote() << "The recognition service sent an unreadable reply:"
                             << (error.error != QJsonParseError::NoError
                                     ? error.errorString()
                                     : QStringLiteral("no code"));
        postFailure(recognitionFailed());
        return;
    }
    // Only the number 200 itself is success: no wrap-around of a huge number, no rounding.
    if (!code.isDouble() || code.toDouble() != 200.0) {
        postFailure(QStringLiteral("%1(%2)").arg(recognitionFailed(), codeText(code)));
        return;
    }
    const QString text = doc.object().value(QLatin1String("text")).toString();
    if (text.size() > 1) {
        NotificationCenter::defaultCenter()->postNotification(
            QString::fromLatin1(XVNotifications::HadASRResultSuccessNotification), text);
    } else {
        postFailure(recognitionFailed());
    }
}

void XVSocketManager::sendMessage(const QString &message, bool isBegin)
{
    QTcpSocket *socket = isBegin ? m_socketBeginRef : m_socketEndRef;
    if (!socket)
        return;
    // A connection still opening would keep the text and lose it if the connect fails.
    if (socket->state() != QAbstractSocket::ConnectedState) {
        qInfo().noquote() << "send"
                          << "not connected yet";
        qInfo().noquote() << QStringLiteral("发送消息失败");
        return;
    }
    QByteArray bytes = message.toUtf8();
    bytes.append('\0');
    if (socket->write(bytes) != bytes.size()) {
        qInfo().noquote() << "send" << socket->errorString();
        qInfo().noquote() << QStringLiteral("发送消息失败");
        return;
    }
    qInfo().noquote() << QStringLiteral("发送消息成功");
}
