#pragma once

#include <QtGlobal>
#include <cstdlib>
#include <memory>

struct xcb_connection_t;

// The X11 session that a Linux backend talks to on a connection of its own. `what` names the
// backend with its verb ("Window manager states need"), `otherwise` what goes missing without it;
// a failure is logged as "<what> an X11 session (the window platform is wayland); <otherwise>" or
// "<what> an X11 display; none could be opened".

// Whether Qt's windows are on X11; logged when not.
bool isX11Session(const char *what, const char *otherwise);
// A connection of its own to the display, and the display's default X screen; nullptr (logged)
// when there is none.
xcb_connection_t *connectToX11(const char *what, const char *otherwise, int *defaultScreen);
// Logs that the display could not be opened.
void logNoX11Display(const char *what);

// An xcb reply, which the caller frees with the C allocator.
struct XcbReplyFree
{
    void operator()(void *reply) const { std::free(reply); }
};
template <class T> using XcbReply = std::unique_ptr<T, XcbReplyFree>;

// The atom named `name`, made when the server has none yet; XCB_ATOM_NONE when no answer came.
quint32 internAtom(xcb_connection_t *connection, const char *name);
