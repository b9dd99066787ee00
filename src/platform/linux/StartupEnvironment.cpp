#include "platform/linux/StartupEnvironment.h"

#include <QStringList>

namespace {
// Set before any thread starts, read on the main thread.
std::optional<QProcessEnvironment> g_startup;
} // namespace

void setStartupEnvironment(std::optional<QProcessEnvironment> environment)
{
    g_startup = std::move(environment);
}

QProcessEnvironment startupEnvironment()
{
    QProcessEnvironment now = QProcessEnvironment::systemEnvironment();
    if (!g_startup)
        return now;
    const QStringList names = now.keys();
    for (const QString &name : names) {
        if (g_startup->contains(name))
            now.insert(name, g_startup->value(name));
        else
            now.remove(name);
    }
    return now;
}
