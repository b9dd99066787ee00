#pragma once

#include <QDateTime>
#include <memory>

// Wall-clock and monotonic time, replaceable in tests (debounce windows, time stamps).
class Clock
{
public:
    virtual ~Clock() = default;
    // Current wall-clock time.
    virtual QDateTime now() const = 0;
    // Monotonic milliseconds, for measuring intervals.
    virtual qint64 monotonicMs() const = 0;
};
