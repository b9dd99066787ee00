#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

// One item in the desktop's status area (the tray). Destroying it takes it off the bar.
class StatusItem
{
public:
    virtual ~StatusItem() = default;
};

// The desktop's status area: puts an item with a tooltip, an icon, a click action and a menu on it.
class StatusItemHost
{
public:
    struct MenuEntry
    {
        QString title;
        std::function<void()> action;
    };

    virtual ~StatusItemHost() = default;

    // False where the desktop has no status area; items added then are never seen.
    virtual bool isAvailable() const = 0;
    // Adds an item. `activated` runs on a plain click of the item; the menu opens from it too,
    // laid out in `menuDirection` (right to left for a language read from the right).
    virtual std::unique_ptr<StatusItem> addItem(const QIcon &icon, const QString &toolTip,
                                                std::function<void()> activated,
                                                const QList<MenuEntry> &menu,
                                                Qt::LayoutDirection menuDirection) = 0;
};
