#include "support/TestEnvironment.h"

#include "platform/DataFolder.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"

#include <QStandardPaths>

TestEnvironment::TestEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    Platform::reset();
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
