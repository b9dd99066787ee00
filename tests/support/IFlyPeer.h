#pragma once

#include "support/JsonFramePeer.h"

#include <QDateTime>
#include <QStringList>

// A local iFlytek streaming dictation service. It checks each connection as the service does: it
// takes the host from the request's Host header and the date from the query, recomputes the
// HMAC-SHA256 signature over "host: ...\ndate: ...\nGET /v2/iat HTTP/1.1" with its API secret and
// compares it with the one in the Base64 authorization (with the API key, algorithm and headers);
// a wrong one gets an error reply and the connection is closed. Frames end with "data"."status" 2.
class IFlyPeer : public JsonFramePeer
{
    Q_OBJECT
public:
    explicit IFlyPeer(QObject *parent = nullptr);

    void setApiKey(const QString &key) { m_apiKey = key; }
    void setApiSecret(const QString &secret) { m_apiSecret = secret; }
    // When set, the date must be this time (to the second).
    void setExpectedDate(const QDateTime &date) { m_expectedDate = date; }

    // What the last connection asked for, as received (query values decoded).
    QString queryValue(const QString &key) const;
    QString rawQuery() const { return m_rawQuery; }
    QString authorizationText() const { return m_authorizationText; }

    // A result message: each word one "ws" entry.
    static QString result(const QStringList &words, bool last, const QJsonValue &code = 0);
    static QString error(int code);

protected:
    bool acceptConnection(QWebSocket *socket) override;
    QString refusal() const override { return error(10005); }
    bool isLastFrame(const QJsonObject &frame) const override;

private:
    QString m_apiKey;
    QString m_apiSecret;
    QDateTime m_expectedDate;
    QString m_rawQuery;
    QString m_authorizationText;
};
