#include "foundation/net/XVBoundedBody.h"

#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>

std::shared_ptr<XVBoundedBody> XVBoundedBody::read(QNetworkReply *reply, qint64 limit,
                                                   const QString &tooLarge, Sink sink,
                                                   const QString &writeFailed)
{
    auto body = std::shared_ptr<XVBoundedBody>(
        new XVBoundedBody(reply, limit, tooLarge, std::move(sink), writeFailed));
    // Qt keeps no more than this between two reads.
    reply->setReadBufferSize(qMin<qint64>(limit + 1, 64 * 1024));
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                     [body] { body->checkAnnounced(); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [body] { body->take(); });
    return body;
}

XVBoundedBody::XVBoundedBody(QNetworkReply *reply, qint64 limit, const QString &tooLarge, Sink sink,
                             const QString &writeFailed)
    : m_reply(reply)
    , m_limit(limit)
    , m_tooLarge(tooLarge)
    , m_writeFailed(writeFailed)
    , m_sink(std::move(sink))
{}

void XVBoundedBody::take()
{
    checkAnnounced();
    if (m_refused)
        return;
    const QByteArray piece = m_reply->readAll();
    m_received += piece.size();
    if (m_received > m_limit)
        refuse(QStringLiteral("%1: more than %2 bytes").arg(m_tooLarge).arg(m_limit));
    else if (!piece.isEmpty() && !m_sink(piece))
        refuse(m_writeFailed);
}

void XVBoundedBody::checkAnnounced()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (!m_refused && length.isValid() && length.toLongLong() > m_limit) {
        refuse(QStringLiteral("%1: %2 bytes announced, at most %3 taken")
                   .arg(m_tooLarge)
                   .arg(length.toLongLong())
                   .arg(m_limit));
    }
}

void XVBoundedBody::refuse(const QString &why)
{
    m_refused = true;
    qWarning().noquote() << why;
    m_reply->abort();
}
