#pragma once

#include "platform/keys/KeySynthesizer.h"

#include <QList>

// Key presses through the X11 XTest extension. Under Wayland, or without a display, it says so
// once in the log and reports itself unavailable.
class XTestKeySynthesizer final : public KeySynthesizer
{
public:
    XTestKeySynthesizer();
    ~XTestKeySynthesizer() override;
    XTestKeySynthesizer(const XTestKeySynthesizer &) = delete;
    XTestKeySynthesizer &operator=(const XTestKeySynthesizer &) = delete;

    bool isAvailable() override;
    bool postKeyPress(quint16 macKeyCode, quint64 modifierFlags) override;

    // The X keysym for a macOS virtual key code (ANSI layout); 0 when there is none.
    static unsigned long keysymForMacKeyCode(quint16 macKeyCode);
    // The X keysyms of the modifiers in macOS modifier flags, in press order. Command is the
    // Super key, Option is Alt.
    static QList<unsigned long> modifierKeysymsForFlags(quint64 modifierFlags);

private:
    bool open();

    void *m_display = nullptr; // Display *, kept out of this header
    bool m_tried = false;
    bool m_available = false;
};
