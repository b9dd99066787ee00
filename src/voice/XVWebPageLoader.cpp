#include "voice/XVWebPageLoader.h"

#include "platform/PluginModules.h"
#include "voice/XVWebPage.h"

QStringList XVWebPageLoader::defaultSearchDirs()
{
    return PluginModules::defaultSearchDirs();
}

XVWebPagePlugin *XVWebPageLoader::plugin(const QStringList &dirs)
{
    return PluginModules::loadAs<XVWebPagePlugin>(moduleName, dirs,
                                                  QStringLiteral("The AI page module"));
}
