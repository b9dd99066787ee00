#pragma once

#include <QString>
#include <memory>

// Starting the application when the user logs in, and the login-item helper that some desktops
// ship beside the application.
class LoginItems
{
public:
    virtual ~LoginItems() = default;

    // Turns the application's own start-at-login entry on or off. True when the entry is now as
    // asked.
    virtual bool setStartAtLogin(bool on) = 0;
    virtual bool startAtLogin() const = 0;

    // Path of the login-item helper shipped with the application; empty when there is none.
    virtual QString helperPath() const = 0;
    // Registers the helper found at `path`. False when the system refused it.
    virtual bool registerHelper(const QString &path) = 0;
    // Enables or disables the helper as a login item. False when the system refused it.
    virtual bool setHelperEnabled(bool on) = 0;
    virtual bool isHelperRunning() const = 0;
    // Asks a running helper to quit.
    virtual void postTerminateHelper() = 0;
};
