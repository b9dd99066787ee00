#pragma once

#include "foundation/net/XVNetBaseScene.h"

// The common voice-command list: POST "/api/getCommonCmdList"; the whole reply after the code
// test. Like every POST scene without a body of its own it sends no body.
class XVCommonCmdListScene : public XVNetBaseScene
{
public:
    QString requestURL() const override;
    QString httpMethod() const override { return QStringLiteral("POST"); }
    int resultBackType() const override { return 1; }
};
