#include "XVWebEnginePagePlugin.h"

#include "XVWebEnginePage.h"

XVWebPage *XVWebEnginePagePlugin::createPage(const QStringList &scriptMessageNames, QWidget *parent)
{
    return new XVWebEnginePage(scriptMessageNames, parent);
}
