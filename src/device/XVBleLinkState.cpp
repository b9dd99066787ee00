#include "device/XVBleLinkState.h"

#include <atomic>

namespace {
class NotConnected final : public XVBleLinkState
{
public:
    bool connected() const override { return false; }
};

NotConnected g_notConnected;
std::atomic<XVBleLinkState *> g_current{nullptr};
} // namespace

XVBleLinkState *XVBleLinkState::current()
{
    XVBleLinkState *state = g_current.load();
    return state ? state : &g_notConnected;
}

void XVBleLinkState::setCurrent(XVBleLinkState *state)
{
    g_current.store(state);
}
