#include "voice/XVWebPageLoader.h"

#include "voice/XVWebPage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

QStringList XVWebPageLoader::defaultSearchDirs()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return {dir, QDir::cleanPath(dir + QStringLiteral("/../lib/lumora"))};
}

XVWebPagePlugin *XVWebPageLoader::plugin(const QStringList &dirs)
{
    QStringList errors;
    for (const QString &dir : dirs) {
        const QString path = QDir(dir).filePath(QLatin1String(moduleName) + QStringLiteral(".so"));
        if (!QFileInfo::exists(path))
            continue;
        // The loader object may go: the module stays loaded until the process ends.
        QPluginLoader loader(path);
        if (auto *found = qobject_cast<XVWebPagePlugin *>(loader.instance()))
            return found;
        errors << loader.errorString();
    }
    qWarning().noquote() << "The AI page module" << moduleName << "could not be loaded:"
                         << (errors.isEmpty() ? QStringLiteral("not found") : errors.join(u"; "));
    return nullptr;
}
