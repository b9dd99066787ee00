#include "support/RelayPeer.h"

#include <QJsonDocument>
#include <QUrl>
#include <QWebSocket>

bool RelayPeer::acceptConnection(QWebSocket *socket)
{
    return socket->requestUrl().path() == QLatin1String("/webSocket/szZerv");
}

bool RelayPeer::isLastFrame(const QJsonObject &frame) const
{
    return frame.value(QLatin1String("status")).toString() == QLatin1String("2");
}

QString RelayPeer::reply(int status, const QString &text)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"status", status}, {"recognizeText", text}})
                                 .toJson(QJsonDocument::Compact));
}
