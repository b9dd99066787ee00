#include "voice/XVWebPageLoader.h"

#include "platform/PluginModules.h"
#include "voice/XVWebPage.h"

#include <QDebug>

QStringList XVWebPageLoader::defaultSearchDirs()
{
    return PluginModules::defaultSearchDirs();
}

XVWebPagePlugin *XVWebPageLoader::plugin(const QStringList &dirs)
{
    QObject *root = PluginModules::load(moduleName, dirs, QStringLiteral("The AI page module"));
    auto *found = qobject_cast<XVWebPagePlugin *>(root);
    if (root && !found)
        qWarning().noquote() << "The AI page module" << moduleName << "is not a web page module";
    return found;
}
