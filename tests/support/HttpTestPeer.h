#pragma once

// Local HTTP peer for tests, on Qt HttpServer, listening on 127.0.0.1 at a free port.
//
// It records every request (method, path, raw query, headers, body and, for multipart bodies, the
// parts) and answers with a scripted reply: status, content type, body and an optional delay.
// Replies are picked in this order: the next queued one-off reply (enqueueReply), the reply set
// for the request's path (setReply(path, ...)), the default reply (setReply(...)), which starts as
// 200 "application/json" "{}".
//
//     HttpTestPeer peer;
//     peer.setReply("/api/getCommonCmdList", {200, "application/json", R"({"rc":0})"});
//     UserDefaults::standardUserDefaults()->setString(peer.baseUrl(), "server/apiBaseURL");
//     ... run the code under test ...
//     QTRY_COMPARE(peer.requestCount(), 1);
//     QCOMPARE(peer.lastRequest().header("content-type"), "text/html;charset=utf-8");
//
// See also SilentTestPeer.h (accepts, never answers) and ClosedPort.h (refuses).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>
#include <QtHttpServer/QAbstractHttpServer>
#include <functional>

struct RecordedPart
{
    QByteArray name;        // form field name
    QByteArray fileName;    // empty for a plain field
    QByteArray contentType; // empty when the part has none
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

struct RecordedRequest
{
    QByteArray method;   // "GET", "POST", ...
    QString path;        // decoded path, e.g. "/api/getCommonCmdList"
    QByteArray rawQuery; // the query as it came, percent-encoding kept, without "?"
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QList<RecordedPart> parts; // filled when the body is multipart/form-data

    // Value of the first header of that name (case ignored); empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    // The query items, decoded.
    QUrlQuery query() const { return QUrlQuery(QString::fromLatin1(rawQuery)); }
    // The part of that field name, or nullptr.
    const RecordedPart *part(const QByteArray &name) const;
};

struct ScriptedReply
{
    int status = 200;
    QByteArray contentType = "application/json"; // empty: no Content-Type header
    QByteArray body = "{}";
    int delayMs = 0; // answer this much later (the connection stays open meanwhile)
    // Content-Length: the body's size; -1 sends none and closes the connection after the body;
    // another value is announced as it is, whatever the body holds.
    enum : qint64 { kBodySize = -2, kNoLength = -1 };
    qint64 contentLength = kBodySize;
    bool held = false; // answer only at releaseHeld() (the connection stays open meanwhile)
};

class HttpTestPeer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    explicit HttpTestPeer(QObject *parent = nullptr);
    ~HttpTestPeer() override;

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;
    // baseUrl() + path
    QString url(const QString &path) const;

    void setReply(const ScriptedReply &reply) { m_defaultReply = reply; }
    void setReply(const QString &path, const ScriptedReply &reply) { m_pathReplies[path] = reply; }
    void enqueueReply(const ScriptedReply &reply) { m_queued.append(reply); }
    // Sends the held replies of the requests so far.
    void releaseHeld();

    int requestCount() const { return int(m_requests.size()); }
    QList<RecordedRequest> requests() const { return m_requests; }
    // The last request; an empty one when there was none.
    RecordedRequest lastRequest() const;
    void clearRequests() { m_requests.clear(); }

    // Splits a multipart/form-data body by the boundary of `contentType`.
    static QList<RecordedPart> parseMultipart(const QByteArray &contentType,
                                              const QByteArray &body);

Q_SIGNALS:
    void requestReceived();

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    ScriptedReply replyFor(const QString &path);

    quint16 m_port = 0;
    ScriptedReply m_defaultReply;
    QHash<QString, ScriptedReply> m_pathReplies;
    QList<ScriptedReply> m_queued;
    QList<RecordedRequest> m_requests;
    QList<std::function<void()>> m_held;
};
