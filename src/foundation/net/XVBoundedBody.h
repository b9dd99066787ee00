#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QNetworkReply;

// Reads a reply's body as it arrives and refuses a body larger than a limit with a logged error:
// as soon as Content-Length announces more, or when more arrives (also without a Content-Length),
// so nothing from the network is ever held whole beyond the limit. A sink takes each piece; false
// from it (the piece could not be kept) ends the transfer too. A refused reply is aborted, which
// finishes it. Main thread, or the reply's own thread.
//
//     auto body = XVBoundedBody::read(reply, 8 * 1024, "manifest too large", sink);
//     connect(reply, &QNetworkReply::finished, ctx, [reply, body] {
//         body->take();            // what arrived with the finish
//         if (body->refused()) ... // already logged
//     });
class XVBoundedBody
{
public:
    using Sink = std::function<bool(const QByteArray &piece)>;

    // `tooLarge` starts the log line of a refused body, `writeFailed` is the one of a sink that
    // failed.
    static std::shared_ptr<XVBoundedBody> read(QNetworkReply *reply, qint64 limit,
                                               const QString &tooLarge, Sink sink,
                                               const QString &writeFailed = QString());

    bool refused() const { return m_refused; }
    // Takes what has arrived; call it once more when the reply finishes.
    void take();

private:
    XVBoundedBody(QNetworkReply *reply, qint64 limit, const QString &tooLarge, Sink sink,
                  const QString &writeFailed);
    void checkAnnounced();
    void refuse(const QString &why);

    QNetworkReply *m_reply;
    qint64 m_limit;
    QString m_tooLarge;
    QString m_writeFailed;
    Sink m_sink;
    qint64 m_received = 0;
    bool m_refused = false;
};
