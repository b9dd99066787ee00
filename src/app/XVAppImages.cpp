#include "app/XVAppImages.h"

#include "foundation/ui/MMSvgIcon.h"

#include <QCoreApplication>
#include <QHash>

QIcon appImage(const QString &name)
{
    static QHash<QString, QIcon> images;
    // The icons hold their readers (objects of the application's thread): they go with it.
    static const bool clearedAtExit = (qAddPostRoutine([] { images.clear(); }), true);
    Q_UNUSED(clearedAtExit);
    auto it = images.constFind(name);
    if (it == images.constEnd())
        it = images.insert(name, mm_svgIcon(QStringLiteral(":/app/images/%1.svg").arg(name)));
    return *it;
}
