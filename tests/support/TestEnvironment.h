#pragma once

#include <QString>
#include <QTemporaryDir>

class UserDefaults;

// Gives a test its own settings file and data folder in a temporary directory, with
// QStandardPaths in test mode. It forgets every installed platform seam when it starts (a fake
// that must go before the next environment is held by a ScopedSeam), and installs only the real
// clock and preferred languages "en-US" (what the system says under the suite's C locale): the test
// installs the other fakes it needs.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString dir() const { return m_dir.path(); }
    QString settingsPath() const;
    QString dataPath() const;
    // The standard store, freshly pointed at this environment's settings file.
    UserDefaults *defaults() const { return m_defaults; }
    // Reopens the settings file as a new standard store, as after a restart.
    UserDefaults *reopenDefaults();
    // Puts a file where the settings folder is (gone with its file), so that no save of the
    // settings works, for root too; and makes the folder again. False when that could not be done.
    bool blockSettingsFolder();
    bool unblockSettingsFolder();

private:
    QTemporaryDir m_dir;
    UserDefaults *m_defaults = nullptr;
};
