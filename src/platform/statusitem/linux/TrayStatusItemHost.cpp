#include "platform/statusitem/StatusItemHost.h"

#include "platform/linux/LinuxPlatform.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

class TrayStatusItem : public StatusItem
{
public:
    TrayStatusItem(const QIcon &icon, const QString &toolTip, std::function<void()> activated,
                   const QList<StatusItemHost::MenuEntry> &entries, Qt::LayoutDirection direction)
    {
        m_menu.setLayoutDirection(direction);
        for (const StatusItemHost::MenuEntry &entry : entries) {
            QString title = entry.title;
            // A menu title is plain text: a literal '&' must not turn into a shortcut marker.
            title.replace(QLatin1Char('&'), QStringLiteral("&&"));
            QAction *action = m_menu.addAction(title);
            auto run = entry.action;
            QObject::connect(action, &QAction::triggered, action, [run] {
                if (run)
                    run();
            });
        }
        m_tray.setIcon(icon);
        m_tray.setToolTip(toolTip);
        m_tray.setContextMenu(&m_menu);
        QObject::connect(&m_tray, &QSystemTrayIcon::activated, &m_tray,
                         [activated](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Trigger && activated)
                                 activated();
                         });
        m_tray.show();
    }

private:
    QMenu m_menu;
    QSystemTrayIcon m_tray;
};

class TrayStatusItemHost : public StatusItemHost
{
public:
    bool isAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }

    std::unique_ptr<StatusItem> addItem(const QIcon &icon, const QString &toolTip,
                                        std::function<void()> activated,
                                        const QList<MenuEntry> &menu,
                                        Qt::LayoutDirection menuDirection) override
    {
        return std::make_unique<TrayStatusItem>(icon, toolTip, std::move(activated), menu,
                                                menuDirection);
    }
};

} // namespace

std::unique_ptr<StatusItemHost> createLinuxStatusItemHost()
{
    return std::make_unique<TrayStatusItemHost>();
}
