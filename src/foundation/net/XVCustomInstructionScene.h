#pragma once

#include "foundation/net/XVNetBaseScene.h"

// The custom voice-command list: GET "/api/getSiDeviceCmdList" with the base parameters; the
// whole reply after the code test.
class XVCustomInstructionScene : public XVNetBaseScene
{
public:
    QString requestURL() const override;
    int resultBackType() const override { return 1; }
};
