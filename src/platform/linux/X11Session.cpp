#include "platform/linux/X11Session.h"

#include <QDebug>
#include <QGuiApplication>
#include <xcb/xcb.h>

bool isX11Session(const char *what, const char *otherwise)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return true;
    qWarning().noquote() << QStringLiteral("%1 an X11 session (the window platform is %2); %3")
                                .arg(QString::fromUtf8(what),
                                     platform.isEmpty() ? QStringLiteral("none") : platform,
                                     QString::fromUtf8(otherwise));
    return false;
}

void logNoX11Display(const char *what)
{
    qWarning().noquote() << what << "an X11 display; none could be opened";
}

xcb_connection_t *connectToX11(const char *what, const char *otherwise, int *defaultScreen)
{
    if (!isX11Session(what, otherwise))
        return nullptr;
    xcb_connection_t *connection = xcb_connect(nullptr, defaultScreen);
    if (xcb_connection_has_error(connection)) {
        logNoX11Display(what);
        xcb_disconnect(connection);
        return nullptr;
    }
    return connection;
}

quint32 internAtom(xcb_connection_t *connection, const char *name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? quint32(reply->atom) : quint32(XCB_ATOM_NONE);
}
