#include "foundation/DarkModeManager.h"

#include "platform/Platform.h"
#include "platform/appearance/AppearanceSource.h"

#include <QDebug>

DarkModeManager *DarkModeManager::shared()
{
    static DarkModeManager *instance = [] {
        auto *m = new DarkModeManager();
        m->load();
        return m;
    }();
    return instance;
}

DarkModeManager::DarkModeManager(AppearanceSource *source, QObject *parent)
    : QObject(parent)
    , m_source(source ? source : Platform::get<AppearanceSource>())
{}

void DarkModeManager::load()
{
    fetch();
    monitor();
}

void DarkModeManager::fetch()
{
    const QVariant style = m_source->interfaceStyle();
    const bool dark = style.typeId() == QMetaType::QString &&
                      style.toString().compare(QLatin1String("dark"), Qt::CaseInsensitive) == 0;
    setSystemDarkMode(dark);
}

void DarkModeManager::monitor()
{
    if (m_monitoring)
        return;
    m_monitoring = true;
    connect(m_source, &AppearanceSource::themeChanged, this, &DarkModeManager::updateDarkMode);
}

void DarkModeManager::updateDarkMode()
{
    fetch();
    qInfo().noquote() << (m_systemDarkMode ? QStringLiteral("黑夜模式")
                                           : QStringLiteral("正常模式"));
}

void DarkModeManager::setSystemDarkMode(bool dark)
{
    m_systemDarkMode = dark;
    Q_EMIT systemDarkModeStored(dark);
}

void DarkModeManager::excuteLight(std::function<void()> light, std::function<void()> dark)
{
    auto deliver = [light, dark](bool isDark) {
        if (isDark) {
            if (dark)
                dark();
        } else if (light) {
            light();
        }
    };
    deliver(m_systemDarkMode);
    connect(this, &DarkModeManager::systemDarkModeStored, this, deliver, Qt::DirectConnection);
}
