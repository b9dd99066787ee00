#include "support/TestEnvironment.h"

#include "platform/DataFolder.h"
#include "platform/Platform.h"
#include "platform/SystemClock.h"
#include "platform/UserDefaults.h"
#include "support/FakePreferredLanguages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

TestEnvironment::TestEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    Platform::reset();
    // The real clock, portable and harmless; a test that steers time installs a FakeClock.
    Platform::install<Clock>(std::make_unique<SystemClock>());
    // What the system reports under the suite's C locale; a test of languages installs its own.
    Platform::install<PreferredLanguages>(
        std::make_unique<FakePreferredLanguages>(QStringList{QStringLiteral("en-US")}));
    DataFolder::setOverridePath(dataPath());
    m_defaults = UserDefaults::resetStandardUserDefaults(settingsPath());
}

TestEnvironment::~TestEnvironment()
{
    DataFolder::setOverridePath({});
}

QString TestEnvironment::settingsPath() const
{
    return m_dir.filePath(QStringLiteral("config/Lumora.json"));
}

QString TestEnvironment::dataPath() const
{
    return m_dir.filePath(QStringLiteral("data"));
}

UserDefaults *TestEnvironment::reopenDefaults()
{
    m_defaults->synchronize();
    m_defaults = UserDefaults::resetStandardUserDefaults(settingsPath());
    return m_defaults;
}

bool TestEnvironment::blockSettingsFolder()
{
    const QString folder = QFileInfo(settingsPath()).absolutePath();
    QFile blocker(folder);
    return QDir(folder).removeRecursively() && blocker.open(QIODevice::WriteOnly);
}

bool TestEnvironment::unblockSettingsFolder()
{
    const QString folder = QFileInfo(settingsPath()).absolutePath();
    return QFile::remove(folder) && QDir().mkpath(folder);
}
