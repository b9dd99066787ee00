#pragma once

#include "platform/keys/KeySynthesizer.h"

#include <QList>

// Records every key event it would have posted, each press as its key-down then its key-up.
class FakeKeySynthesizer final : public KeySynthesizer
{
public:
    struct Event
    {
        quint16 keyCode;
        quint64 modifierFlags;
        bool keyDown;
        bool operator==(const Event &) const = default;
    };

    bool isAvailable() override { return m_available; }
    bool postKeyPress(quint16 macKeyCode, quint64 modifierFlags) override
    {
        if (!m_available)
            return false;
        m_events.append({macKeyCode, modifierFlags, true});
        m_events.append({macKeyCode, modifierFlags, false});
        return true;
    }

    void setAvailable(bool available) { m_available = available; }
    const QList<Event> &events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    bool m_available = true;
    QList<Event> m_events;
};
