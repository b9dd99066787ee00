#pragma once

#include "platform/network/Reachability.h"

// Reachability under the test's control: starts Unknown; setStatus() changes it and announces
// the change once monitoring was started (as the system service does).
class FakeReachability : public Reachability
{
    Q_OBJECT
public:
    explicit FakeReachability(Status initial = Status::Unknown)
        : m_status(initial)
    {}

    Status status() const override { return m_status; }
    void startMonitoring() override { m_monitoring = true; }
    bool monitoring() const { return m_monitoring; }

    void setStatus(Status status)
    {
        if (status == m_status)
            return;
        m_status = status;
        if (m_monitoring)
            Q_EMIT statusChanged(status);
    }

private:
    Status m_status;
    bool m_monitoring = false;
};
