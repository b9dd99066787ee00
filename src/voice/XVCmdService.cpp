#include "voice/XVCmdService.h"

#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "platform/workspace/Workspace.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

XVCmdService *XVCmdService::sharedXVCmdService()
{
    static auto *instance = new XVCmdService();
    return instance;
}

XVCmdService::XVCmdService(Workspace *workspace, UserDefaults *defaults)
    : m_workspace(workspace)
    , m_defaults(defaults)
{}

Workspace *XVCmdService::workspace() const
{
    return m_workspace ? m_workspace : Platform::get<Workspace>();
}

UserDefaults *XVCmdService::defaults() const
{
    return m_defaults ? m_defaults : UserDefaults::standardUserDefaults();
}

QString XVCmdService::bookmarkKey(const QString &cmdName)
{
    return QLatin1String(kBookmarkGroup) + QLatin1Char('/') +
           QString::fromLatin1(QUrl::toPercentEncoding(cmdName));
}

void XVCmdService::setBookmarkPath(const QString &targetPath, const QString &cmdName)
{
    defaults()->setString(QDir::cleanPath(QFileInfo(targetPath).absoluteFilePath()),
                          bookmarkKey(cmdName));
    defaults()->synchronize();
}

std::optional<QString> XVCmdService::bookmarkPathForCommand(const QString &cmdName) const
{
    const std::optional<QString> path = defaults()->stringValue(bookmarkKey(cmdName));
    if (!path || path->isEmpty())
        return std::nullopt;
    return path;
}

void XVCmdService::removeBookmarkForCommand(const QString &cmdName)
{
    defaults()->removeObjectForKey(bookmarkKey(cmdName));
    defaults()->synchronize();
}

QByteArray XVCmdService::webAddressForPath(const QString &path)
{
    QString address = path;
    if (!address.startsWith(QLatin1String("http://")) &&
        !address.startsWith(QLatin1String("https://"))) {
        address = QStringLiteral("http://%1").arg(path);
    }
    return QUrl::toPercentEncoding(address, "!$&'()*+,;=:@/?");
}

void XVCmdService::openFileWithCmdPath(const QString &path, const QString &cmdType,
                                       OpenCallback callback)
{
    auto fail = [&callback] {
        if (callback)
            callback(false);
    };
    if (path.isEmpty())
        return fail();
    qInfo().noquote() << QStringLiteral("打开：%1").arg(path);

    if (cmdType == QLatin1String("folder") || cmdType == QLatin1String("file")) {
        const std::optional<QString> target = bookmarkPathForCommand(path);
        if (!target) {
            qInfo().noquote() << "!bookmarkData";
            return fail();
        }
        const QFileInfo info(*target);
        if (!info.isAbsolute() || !info.exists()) {
            qInfo().noquote() << "The bookmarked target is gone:" << *target;
            return fail();
        }
        workspace()->openFile(*target, std::move(callback));
        return;
    }
    workspace()->openURL(webAddressForPath(path), std::move(callback));
}
