#pragma once

#include <QtGlobal>
#include <memory>

// Posts synthetic key presses into the desktop session, as if typed on the keyboard.
//
// Keys are named by the macOS virtual key codes that the rest of the program uses (36 Return,
// 51 Delete, 28 the "8" key, ...) and modifiers by the macOS modifier flags below; each
// implementation maps them to its own keys. Main thread only.
class KeySynthesizer
{
public:
    // macOS modifier flag bits.
    static constexpr quint64 kShiftFlag = 0x20000;
    static constexpr quint64 kControlFlag = 0x40000;
    static constexpr quint64 kOptionFlag = 0x80000;
    static constexpr quint64 kCommandFlag = 0x100000;

    virtual ~KeySynthesizer() = default;

    // False where the session offers no way to post keys (no X server, Wayland).
    virtual bool isAvailable() = 0;
    // One complete press: the modifiers go down, the key goes down and comes up again at once,
    // then the modifiers come up, so no key is ever left held. False when nothing was posted
    // (unavailable, or a key code without a mapping).
    virtual bool postKeyPress(quint16 macKeyCode, quint64 modifierFlags = 0) = 0;
};
