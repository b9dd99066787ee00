#include "platform/workspace/Workspace.h"

#include "platform/linux/LinuxPlatform.h"

#include <QDebug>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

// QDesktopServices goes through xdg-open and the desktop's own handlers.
class DesktopWorkspace final : public Workspace
{
public:
    bool openURL(const QByteArray &encodedAddress) override
    {
        const QUrl url = QUrl::fromEncoded(encodedAddress, QUrl::StrictMode);
        if (!url.isValid()) {
            qWarning().noquote() << "Cannot open the address:" << url.errorString();
            return false;
        }
        return open(url);
    }

    bool openFile(const QString &path) override
    {
        // An application's desktop entry is started, as the menus do, not opened as a text.
        if (path.endsWith(QLatin1String(".desktop")))
            return launch(path);
        return open(QUrl::fromLocalFile(path));
    }

private:
    static bool launch(const QString &desktopEntry)
    {
        if (QProcess::startDetached(QStringLiteral("gio"),
                                    {QStringLiteral("launch"), desktopEntry}))
            return true;
        qWarning().noquote() << "The desktop could not start" << desktopEntry;
        return false;
    }

    static bool open(const QUrl &url)
    {
        if (QDesktopServices::openUrl(url))
            return true;
        qWarning().noquote() << "The desktop could not open" << url.toDisplayString();
        return false;
    }
};

} // namespace

std::unique_ptr<Workspace> createLinuxWorkspace()
{
    return std::make_unique<DesktopWorkspace>();
}
