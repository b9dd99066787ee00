#pragma once

// What the USB side needs to know of the Bluetooth LE link: whether a mouse is connected over it.
// The Bluetooth LE link installs itself with setCurrent(); until then the link reads as not
// connected.
class XVBleLinkState
{
public:
    virtual ~XVBleLinkState() = default;
    virtual bool connected() const = 0;

    // Never null.
    static XVBleLinkState *current();
    // nullptr restores the "not connected" state.
    static void setCurrent(XVBleLinkState *state);
};
