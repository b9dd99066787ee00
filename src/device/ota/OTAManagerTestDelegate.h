#pragma once

#include "foundation/XVError.h"

class OTAManagerTest;

// Observer of a firmware update. Every call comes on the main thread; all but the start come
// from the event loop, never from inside a call into the engine. `manager` is null when the
// owner reports a failure of its own before the engine was involved.
class OTAManagerTestDelegate
{
public:
    virtual ~OTAManagerTestDelegate() = default;
    virtual void onOTAUpdateStart(OTAManagerTest *manager) = 0;
    // 0 to 100.
    virtual void onOTAUpdateStatusDidChange(OTAManagerTest *manager, float progress) = 0;
    virtual void onOTAUpdateStatusCompletion(OTAManagerTest *manager) = 0;
    virtual void onOTAUpdateStatusFailure(OTAManagerTest *manager, const XVError &error) = 0;
};
