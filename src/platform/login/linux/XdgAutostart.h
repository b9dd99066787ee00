#pragma once

#include "platform/login/LoginItems.h"

#include <QString>
#include <optional>

// Start at login through an XDG autostart entry ($XDG_CONFIG_HOME/autostart/lumora.desktop).
// Linux has no login-item helper: the helper calls find nothing and do nothing.
class XdgAutostart : public LoginItems
{
public:
    // `executable` is the program the entry starts; `autostartDir` the folder of the entry.
    // Empty values mean this process's executable and the user's autostart folder.
    explicit XdgAutostart(const QString &executable = {}, const QString &autostartDir = {});

    bool setStartAtLogin(bool on) override;
    bool startAtLogin() const override;
    QString helperPath() const override { return {}; }
    bool registerHelper(const QString &) override { return false; }
    bool setHelperEnabled(bool) override { return false; }
    bool isHelperRunning() const override { return false; }
    void postTerminateHelper() override {}

    QString entryPath() const;
    // The whole entry for `executable`; nothing when the path cannot be written in an Exec key
    // (relative, or holding control characters).
    static std::optional<QString> desktopEntry(const QString &executable);
    // `argument` as one quoted argument of an Exec key, with the quoting and string escapes of
    // the Desktop Entry Specification.
    static QString quoteExecArgument(const QString &argument);

private:
    QString m_executable;
    QString m_dir;
};
