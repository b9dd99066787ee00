#pragma once

#include "foundation/net/XVNetBaseScene.h"

// The client address lookup: GET "/api/getClientIpAddress" without parameters; the whole reply
// is the result.
class XVGetSystemIpScene : public XVNetBaseScene
{
public:
    QString requestURL() const override;
    std::optional<QVariantMap> requestParameters() const override { return std::nullopt; }
    int resultBackType() const override { return 0; }
};
