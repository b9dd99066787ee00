#include "platform/PluginModules.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

QStringList PluginModules::defaultSearchDirs()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return {dir, QDir::cleanPath(dir + QStringLiteral("/../lib/lumora"))};
}

QObject *PluginModules::load(const char *moduleName, const QStringList &dirs, const QString &what)
{
    QStringList errors;
    for (const QString &dir : dirs) {
        const QString path = QDir(dir).filePath(QLatin1String(moduleName) + QStringLiteral(".so"));
        if (!QFileInfo::exists(path))
            continue;
        // The loader object may go: the module stays loaded until the process ends.
        QPluginLoader loader(path);
        if (QObject *root = loader.instance())
            return root;
        errors << loader.errorString();
    }
    qWarning().noquote() << what << moduleName << "could not be loaded:"
                         << (errors.isEmpty() ? QStringLiteral("not found") : errors.join(u"; "));
    return nullptr;
}

void PluginModules::warnWrongModule(const char *moduleName, const QString &what)
{
    qWarning().noquote() << what << moduleName << "is not the module it should be";
}

void PluginModules::warnMissing(const QString &without)
{
    qWarning().noquote() << "Without it there is no" << without;
}
