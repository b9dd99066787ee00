#pragma once

#include "foundation/net/XVNetBaseScene.h"

// The deployment lookup of one mouse: GET "/mouse/v1/getDeploy?sn=<sn>"; the serial number
// travels in the address and nothing else is sent. The whole reply is the result.
class XVGetDeployScene : public XVNetBaseScene
{
public:
    QString sn() const { return m_sn; }
    void setSn(const QString &sn) { m_sn = sn; }

    QString requestURL() const override;
    std::optional<QVariantMap> requestParameters() const override { return std::nullopt; }
    int resultBackType() const override { return 0; }

private:
    QString m_sn;
};
