#pragma once

#include <QByteArray>

struct xcb_connection_t;

// An X session whose environment names no session bus finds one the way libdbus does it: it spawns
// dbus-launch, a helper that looks on the display for a bus started there before (the owner of an
// X selection named for the user and the machine keeps the bus address in a property of its
// window) and starts one when there is none. Spawning the helper takes 15-20 ms, and the first
// widget the app builds waits for the bus (Qt's accessibility bridge connects then). Finding an
// existing bus on the display needs no helper: it is two X requests.

// The name of the selection a bus autolaunched on the display for `user` on the machine
// `machineId` owns.
QByteArray autolaunchSelectionName(const QByteArray &user, const QByteArray &machineId);

// The address kept by the owner of `selectionName` on the display of `connection`; empty when the
// selection has no owner or its window holds no well-formed address.
QByteArray autolaunchedBusAddress(xcb_connection_t *connection, const QByteArray &selectionName);

// Called by main() before the application object exists (no other thread runs yet): where the
// environment names no session bus, and a bus autolaunched earlier on this display is there, sets
// DBUS_SESSION_BUS_ADDRESS to it. Anything else (an address already set, a bus at
// $XDG_RUNTIME_DIR/bus, no display, no bus on the display yet) is left to libdbus.
void useAutolaunchedSessionBus();
