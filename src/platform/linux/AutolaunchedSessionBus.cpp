#include "platform/linux/AutolaunchedSessionBus.h"
#include "platform/linux/X11Session.h"

#include <QFile>

#include <cstdlib>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// The machine id libdbus gives dbus-launch: 32 hex digits.
QByteArray localMachineId()
{
    for (const char *path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray id = file.read(64).trimmed();
        bool hex = id.size() == 32;
        for (char c : id)
            hex =
                hex && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
        if (hex)
            return id;
    }
    return {};
}

QByteArray userName()
{
    passwd entry{};
    passwd *found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) != 0 || !found)
        return {};
    return QByteArray(found->pw_name);
}

// libdbus connects to $XDG_RUNTIME_DIR/bus by itself, without a helper, when it is a socket.
bool runtimeDirHasBus()
{
    const QByteArray dir = qgetenv("XDG_RUNTIME_DIR");
    struct stat info
    {
    };
    return !dir.isEmpty() && ::stat((dir + "/bus").constData(), &info) == 0 &&
           S_ISSOCK(info.st_mode) && info.st_uid == getuid();
}

} // namespace

QByteArray autolaunchSelectionName(const QByteArray &user, const QByteArray &machineId)
{
    return "_DBUS_SESSION_BUS_SELECTION_" + user + '_' + machineId;
}

QByteArray autolaunchedBusAddress(xcb_connection_t *connection, const QByteArray &selectionName)
{
    static const QByteArray addressName("_DBUS_SESSION_BUS_ADDRESS");
    // Atoms nobody has made mean no bus was ever started on this display.
    const xcb_intern_atom_cookie_t selectionCookie =
        xcb_intern_atom(connection, 1, uint16_t(selectionName.size()), selectionName.constData());
    const xcb_intern_atom_cookie_t addressCookie =
        xcb_intern_atom(connection, 1, uint16_t(addressName.size()), addressName.constData());
    const XcbReply<xcb_intern_atom_reply_t> selection(
        xcb_intern_atom_reply(connection, selectionCookie, nullptr));
    const XcbReply<xcb_intern_atom_reply_t> address(
        xcb_intern_atom_reply(connection, addressCookie, nullptr));
    if (!selection || !address || selection->atom == XCB_ATOM_NONE ||
        address->atom == XCB_ATOM_NONE)
        return {};

    const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection->atom), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return {};

    // What dbus-launch accepts: a string of 8-bit characters, read whole within 1024 units.
    const XcbReply<xcb_get_property_reply_t> value(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, owner->owner, address->atom, XCB_ATOM_STRING, 0, 1024),
        nullptr));
    if (!value || value->type != XCB_ATOM_STRING || value->format != 8 || value->bytes_after != 0)
        return {};
    const int length = xcb_get_property_value_length(value.get());
    QByteArray text(static_cast<const char *>(xcb_get_property_value(value.get())), length);
    // The property may end in the string's terminator.
    if (text.endsWith('\0'))
        text.chop(1);
    if (text.isEmpty() || text.contains('\0'))
        return {};
    return text;
}

void useAutolaunchedSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
        qEnvironmentVariableIsEmpty("DISPLAY") || runtimeDirHasBus())
        return;
    const QByteArray machineId = localMachineId();
    const QByteArray user = userName();
    if (machineId.isEmpty() || user.isEmpty())
        return;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(connection)) {
        const QByteArray address =
            autolaunchedBusAddress(connection, autolaunchSelectionName(user, machineId));
        if (!address.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    }
    xcb_disconnect(connection);
}
