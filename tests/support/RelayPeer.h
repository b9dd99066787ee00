#pragma once

#include "support/JsonFramePeer.h"

// A local recognition relay: frames end with "status" "2".
class RelayPeer : public JsonFramePeer
{
    Q_OBJECT
public:
    using JsonFramePeer::JsonFramePeer;

    static QString reply(int status, const QString &text);

protected:
    bool acceptConnection(QWebSocket *socket) override;
    bool isLastFrame(const QJsonObject &frame) const override;
};
