#pragma once

#include "foundation/net/XVNetBaseScene.h"

// Adds a custom voice command: GET "/api/editiorAddSiDeviceCmd" (spelled so on the server); the
// caller sets the base parameters plus "customName", "customCmd" and "cmdType".
class XVAddCommandScene : public XVNetBaseScene
{
public:
    QString requestURL() const override;
};
