#include "support/HttpTestPeer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponder>
#include <memory>
#include <utility>

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

const RecordedPart *RecordedRequest::part(const QByteArray &name) const
{
    for (const auto &p : parts) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

HttpTestPeer::HttpTestPeer(QObject *parent)
    : QAbstractHttpServer(parent)
{
    m_port = listen(QHostAddress::LocalHost, 0);
}

HttpTestPeer::~HttpTestPeer() = default;

QString HttpTestPeer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString HttpTestPeer::url(const QString &path) const
{
    return baseUrl() + path;
}

RecordedRequest HttpTestPeer::lastRequest() const
{
    return m_requests.isEmpty() ? RecordedRequest{} : m_requests.last();
}

ScriptedReply HttpTestPeer::replyFor(const QString &path)
{
    if (!m_queued.isEmpty())
        return m_queued.takeFirst();
    return m_pathReplies.value(path, m_defaultReply);
}

namespace {
QByteArray methodName(QHttpServerRequest::Method m)
{
    switch (m) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    case QHttpServerRequest::Method::Connect:
        return "CONNECT";
    case QHttpServerRequest::Method::Trace:
        return "TRACE";
    default:
        return "UNKNOWN";
    }
}

// Value of `key` in a header parameter list such as `form-data; name="log"; filename="x"`.
QByteArray headerParameter(const QByteArray &header, const QByteArray &key)
{
    for (QByteArray piece : header.split(';')) {
        piece = piece.trimmed();
        const int eq = piece.indexOf('=');
        if (eq < 0 || piece.left(eq).trimmed().toLower() != key)
            continue;
        QByteArray value = piece.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}
} // namespace

QList<RecordedPart> HttpTestPeer::parseMultipart(const QByteArray &contentType,
                                                 const QByteArray &body)
{
    QList<RecordedPart> parts;
    if (!contentType.trimmed().toLower().startsWith("multipart/"))
        return parts;
    const QByteArray boundary = headerParameter(contentType, "boundary");
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break; // closing delimiter
        if (body.mid(pos, 2) == "\r\n")
            pos += 2;
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            break;
        const QByteArray chunk = body.mid(pos, next - pos);
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        RecordedPart part;
        const QByteArray head = split < 0 ? chunk : chunk.left(split);
        part.body = split < 0 ? QByteArray() : chunk.mid(split + 4);
        for (const QByteArray &line : head.split('\n')) {
            const QByteArray l = line.trimmed();
            const int colon = l.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = l.left(colon).trimmed();
            const QByteArray value = l.mid(colon + 1).trimmed();
            part.headers.append({name, value});
            if (name.toLower() == "content-disposition") {
                part.name = headerParameter(value, "name");
                part.fileName = headerParameter(value, "filename");
            } else if (name.toLower() == "content-type") {
                part.contentType = value;
            }
        }
        parts.append(part);
        pos = next + 2;
    }
    return parts;
}

bool HttpTestPeer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    RecordedRequest rec;
    rec.method = methodName(request.method());
    rec.path = request.url().path();
    rec.rawQuery = request.url().query(QUrl::FullyEncoded).toLatin1();
    rec.headers = request.headers();
    rec.body = request.body();
    rec.parts = parseMultipart(rec.header("content-type"), rec.body);
    m_requests.append(rec);

    const ScriptedReply reply = replyFor(rec.path);
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    auto answer = [responder, reply] {
        if (!responder->socket() || responder->socket()->state() != QAbstractSocket::ConnectedState)
            return;
        responder->writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
        if (!reply.contentType.isEmpty())
            responder->writeHeader("Content-Type", reply.contentType);
        if (reply.contentLength == ScriptedReply::kNoLength) {
            // The body ends where the connection does.
            responder->writeHeader("Connection", "close");
            responder->writeBody(reply.body);
            responder->socket()->disconnectFromHost();
            return;
        }
        const qint64 length = reply.contentLength == ScriptedReply::kBodySize ? reply.body.size()
                                                                              : reply.contentLength;
        responder->writeHeader("Content-Length", QByteArray::number(length));
        responder->writeBody(reply.body);
    };
    if (reply.held)
        m_held.append([socket = QPointer<QTcpSocket>(socket), answer] {
            if (socket)
                answer();
        });
    else if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, socket, answer);
    else
        answer();
    Q_EMIT requestReceived();
    return true;
}

void HttpTestPeer::releaseHeld()
{
    const QList<std::function<void()>> held = std::exchange(m_held, {});
    for (const auto &answer : held)
        answer();
}

void HttpTestPeer::missingHandler(const QHttpServerRequest &, QTcpSocket *)
{
    // Every request is handled above.
}
