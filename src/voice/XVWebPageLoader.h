#pragma once

#include <QString>
#include <QStringList>

class XVWebPagePlugin;

// Finds and loads the web page module (lumora_aipage.so) the first time a page is needed. It is
// looked for beside the executable, then in ../lib/lumora next to it (the installed layout).
class XVWebPageLoader
{
public:
    static QStringList defaultSearchDirs();
    // The module's plugin from the first of `dirs` that holds a loadable one; nullptr (and one
    // log line) when there is none. A module once loaded stays loaded.
    static XVWebPagePlugin *plugin(const QStringList &dirs = defaultSearchDirs());

    static constexpr char moduleName[] = "lumora_aipage";
};
