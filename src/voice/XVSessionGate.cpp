#include "voice/XVSessionGate.h"

#include "platform/Clock.h"
#include "platform/Platform.h"

bool XVSessionGate::tryBegin()
{
    const double now = double(Platform::get<Clock>()->now().toMSecsSinceEpoch()) / 1000.0;
    const double last = m_startTime;
    m_startTime = now;
    if (last > 0 && now - last < 1.0)
        return false;
    m_active = true;
    ++m_session;
    s_holder = this;
    s_holderSession = m_session;
    return true;
}
