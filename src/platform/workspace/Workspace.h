#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// Hands web addresses and local files to the desktop to open (browser, file manager, the
// application registered for the file). Main thread only.
class Workspace
{
public:
    virtual ~Workspace() = default;

    // Opens a fully percent-encoded address. False when the address is not valid or the desktop
    // refused it; the reason is logged.
    virtual bool openURL(const QByteArray &encodedAddress) = 0;
    // Opens a local file or folder with the application the desktop associates with it.
    virtual bool openFile(const QString &path) = 0;
};
