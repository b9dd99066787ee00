#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// Hands web addresses and local files to the desktop to open (browser, file manager, the
// application registered for the file). Main thread only.
//
// Each open reports whether the desktop opened the target: `done` runs on the main thread once
// the desktop has answered (the launcher's exit status), which is usually after the call has
// returned; a target that is refused at once (an invalid address) is reported before it returns.
// The reason of a failure is logged. `done` may be empty.
class Workspace
{
public:
    using OpenCallback = std::function<void(bool opened)>;

    virtual ~Workspace() = default;

    // Opens a fully percent-encoded address.
    virtual void openURL(const QByteArray &encodedAddress, OpenCallback done) = 0;
    // Opens a local file or folder with the application the desktop associates with it; an
    // application's desktop entry is started.
    virtual void openFile(const QString &path, OpenCallback done) = 0;
};
