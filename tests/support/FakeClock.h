#pragma once

#include "platform/Clock.h"

// A clock that moves only when the test moves it.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC))
        : m_now(std::move(start))
    {}
    QDateTime now() const override { return m_now.addMSecs(m_elapsed); }
    qint64 monotonicMs() const override { return m_elapsed; }

    void advanceMs(qint64 ms) { m_elapsed += ms; }
    void setNow(const QDateTime &t)
    {
        m_now = t;
        m_elapsed = 0;
    }

private:
    QDateTime m_now;
    qint64 m_elapsed = 0;
};
