#pragma once

#include "foundation/net/XVNetBaseScene.h"

// Deletes a custom voice command: GET "/api/deleteSiDeviceCmd"; the caller sets the base
// parameters plus "customCmd".
class XVDeleteCommandScene : public XVNetBaseScene
{
public:
    QString requestURL() const override;
};
