#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QtGlobal>
#include <utility>

// What both voice-session controllers (USB and Bluetooth LE) share about a session: the press
// debounce on the injected clock, the session counter, the delivery of engine reports on the
// controller's thread with reports of an earlier session dropped, and the session's end. Each
// controller keeps its own code table, prompt texts and link steps.
//
// The recognition engines, the speech prompt and the session text holder are shared by both
// controllers, and the session begun last holds them. A device's press, release or removal acts
// only on its own controller's session: the shared parts are touched only while that session
// holds them, and never while a later session of the other controller records on them.
class XVSessionGate
{
public:
    XVSessionGate() = default;
    ~XVSessionGate()
    {
        if (s_holder == this)
            s_holder = nullptr;
    }
    XVSessionGate(const XVSessionGate &) = delete;
    XVSessionGate &operator=(const XVSessionGate &) = delete;

    // Presses closer than a second are refused, and a refused press restarts the second.
    // Returns false for a refused press; otherwise starts the next session.
    bool tryBegin();
    // Ends the session (its later reports still arrive; the controller decides what they do).
    void end() { m_active = false; }
    // Ends the session and drops its later reports (a cancelled session counts as one more
    // session for the deliverer).
    void cancel()
    {
        m_active = false;
        ++m_session;
    }

    // This gate's current session is the one begun last, of either controller.
    bool holdsSharedParts() const { return s_holder == this && s_holderSession == m_session; }
    // This gate's session still runs, but a later one of the other controller holds the shared
    // parts: ending it stops only what is its own.
    bool superseded() const { return m_active && !holdsSharedParts(); }
    // A later session of the other controller records on the shared parts: a refused press or a
    // release without a session here leaves its prompt alone.
    bool anotherSessionRecords() const
    {
        return s_holder && s_holder != this && s_holder->m_active &&
               s_holder->m_session == s_holderSession;
    }

    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    quint64 session() const { return m_session; }
    // Seconds since the epoch of the last press (0: none yet).
    double startTime() const { return m_startTime; }
    void setStartTime(double seconds) { m_startTime = seconds; }

    // Wraps `report` so that it runs on `owner`'s thread while `owner` lives, and only while
    // `session` is still the gate's current session (`gate` is read on the owner's thread).
    template <class Owner, class Report>
    static auto deliverer(Owner *owner, const XVSessionGate Owner::*gate, quint64 session,
                          Report report)
    {
        QPointer<Owner> self(owner);
        return [self, gate, session, report](auto &&...args) {
            if (!self)
                return;
            auto deliver = [self, gate, session, report, args...] {
                if (self && ((*self).*gate).session() == session)
                    report(self.data(), args...);
            };
            if (QThread::currentThread() == self->thread())
                deliver();
            else
                QMetaObject::invokeMethod(self.data(), deliver, Qt::QueuedConnection);
        };
    }

private:
    bool m_active = false;
    double m_startTime = 0;
    quint64 m_session = 0;
    // The gate and session begun last (main thread only).
    static inline const XVSessionGate *s_holder = nullptr;
    static inline quint64 s_holderSession = 0;
};
