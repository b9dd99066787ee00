#pragma once

#include <QObject>
#include <functional>

class AppearanceSource;

// Tracks the system appearance in one flag, systemDarkMode, read from the AppearanceSource and
// read again whenever the source says the theme changed.
//
// Views register their light and dark colours with excuteLight() (NSObjectMMMake.h).
class DarkModeManager : public QObject
{
    Q_OBJECT
public:
    // The single instance; the first call runs load(). Needs the application object.
    static DarkModeManager *shared();
    static DarkModeManager *manager() { return shared(); }

    // A null source means the installed one (Platform::get<AppearanceSource>()).
    explicit DarkModeManager(AppearanceSource *source = nullptr, QObject *parent = nullptr);
    DarkModeManager(const DarkModeManager &) = delete;
    DarkModeManager &operator=(const DarkModeManager &) = delete;

    bool systemDarkMode() const { return m_systemDarkMode; }

    // fetch() then monitor().
    void load();
    // Sets systemDarkMode from the appearance source.
    void fetch();
    // Starts following the source's theme-change signal (once).
    void monitor();
    // Like fetch(), and logs the mode.
    void updateDarkMode();

    // Calls `dark` while the flag is set and `light` otherwise, now and after every store of the
    // flag, repeats included, on the emitting thread. Lasts as long as the manager.
    void excuteLight(std::function<void()> light, std::function<void()> dark);

Q_SIGNALS:
    // Emitted on every store of the flag, also when the value did not change.
    void systemDarkModeStored(bool dark);

private:
    void setSystemDarkMode(bool dark);

    AppearanceSource *m_source;
    bool m_systemDarkMode = false;
    bool m_monitoring = false;
};
