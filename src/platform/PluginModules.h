#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Plugin modules of the application (lumora_<name>.so): parts with heavy libraries that are loaded
// the first time they are needed, so that start-up never pays for them.
namespace PluginModules {

// Beside the executable, then ../lib/lumora next to it (the installed layout).
QStringList defaultSearchDirs();

// The root object of `moduleName` from the first of `dirs` that holds a loadable one; nullptr (and
// one log line naming `what`) when there is none. A module once loaded stays loaded.
QObject *load(const char *moduleName, const QStringList &dirs, const QString &what);

} // namespace PluginModules
