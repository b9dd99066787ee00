#include "support/IFlyPeer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QUrl>
#include <QWebSocket>

IFlyPeer::IFlyPeer(QObject *parent)
    : JsonFramePeer(parent)
    , m_apiKey(QStringLiteral("b19f0e6c2d7a4385e9c1f0a27d64b8e3"))
    , m_apiSecret(QStringLiteral("4e7d19c0a3b85f62d1e0c7a94b3f2068"))
{}

QString IFlyPeer::queryValue(const QString &key) const
{
    // Split by hand: Base64 holds "=" and "+", which must stay what they are.
    for (const QString &pair : m_rawQuery.split(QLatin1Char('&'))) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq > 0 && pair.left(eq) == key)
            return QUrl::fromPercentEncoding(pair.mid(eq + 1).toLatin1());
    }
    return {};
}

bool IFlyPeer::acceptConnection(QWebSocket *socket)
{
    const QUrl url = socket->requestUrl();
    m_rawQuery = url.query(QUrl::FullyEncoded);
    const QString host = url.host(); // from the Host header
    const QString date = queryValue(QStringLiteral("date"));
    m_authorizationText = QString::fromUtf8(QByteArray::fromBase64(
        queryValue(QStringLiteral("authorization")).toLatin1(),
        QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors));

    const QDateTime when =
        QLocale::c().toDateTime(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (url.path() != QLatin1String("/v2/iat") || queryValue(QStringLiteral("host")) != host ||
        !when.isValid())
        return false;
    if (m_expectedDate.isValid() &&
        QDateTime(when.date(), when.time(), Qt::UTC) != m_expectedDate.toUTC())
        return false;

    static const QRegularExpression shape(QStringLiteral(
        R"re(^api_key="([^"]*)", algorithm="([^"]*)", headers="([^"]*)", signature="([^"]*)"$)re"));
    const QRegularExpressionMatch m = shape.match(m_authorizationText);
    if (!m.hasMatch())
        return false;
    const QByteArray origin =
        QStringLiteral("host: %1\ndate: %2\nGET /v2/iat HTTP/1.1").arg(host, date).toUtf8();
    const QByteArray signature =
        QMessageAuthenticationCode::hash(origin, m_apiSecret.toUtf8(), QCryptographicHash::Sha256)
            .toBase64();
    return m.captured(1) == m_apiKey && m.captured(2) == QLatin1String("hmac-sha256") &&
           m.captured(3) == QLatin1String("host date request-line") &&
           m.captured(4).toLatin1() == signature;
}

bool IFlyPeer::isLastFrame(const QJsonObject &frame) const
{
    return frame.value(QLatin1String("data")).toObject().value(QLatin1String("status")).toInt() ==
           2;
}

QString IFlyPeer::result(const QStringList &words, bool last, const QJsonValue &code)
{
    QJsonArray ws;
    for (const QString &w : words) {
        QJsonArray cw;
        if (!w.isEmpty())
            cw.append(QJsonObject{{"w", w}, {"sc", 0}});
        ws.append(QJsonObject{{"bg", 0}, {"cw", cw}});
    }
    const QJsonObject result{{"sn", 1}, {"ls", last}, {"bg", 0}, {"ed", 0}, {"ws", ws}};
    return QString::fromUtf8(
        QJsonDocument(
            QJsonObject{{"code", code},
                        {"message", "success"},
                        {"sid", "peer0001"},
                        {"data", QJsonObject{{"status", last ? 2 : 1}, {"result", result}}}})
            .toJson(QJsonDocument::Compact));
}

QString IFlyPeer::error(int code)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"code", code},
                                                       {"message", "HMAC signature does not match"},
                                                       {"sid", "peer0001"}})
                                 .toJson(QJsonDocument::Compact));
}
