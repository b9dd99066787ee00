#include "app/StartupHelper.h"

#include "platform/Platform.h"
#include "platform/login/LoginItems.h"

#include <QDebug>

bool StartupHelper::setStartupItems(bool flag)
{
    return test4(flag);
}

bool StartupHelper::test4(bool flag)
{
    const bool ok = Platform::get<LoginItems>()->setStartAtLogin(flag);
    if (!ok)
        qWarning().noquote() << QStringLiteral("Start at login could not be turned %1")
                                    .arg(flag ? QStringLiteral("on") : QStringLiteral("off"));
    return ok;
}
