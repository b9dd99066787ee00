#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>

// The real clock (portable Qt, so it lives beside the seam, not with the Linux backends).
class SystemClock final : public Clock
{
public:
    SystemClock() { m_timer.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};
