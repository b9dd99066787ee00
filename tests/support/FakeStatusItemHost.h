#pragma once

#include "platform/statusitem/StatusItemHost.h"

#include <QList>
#include <QStringList>

// Records the status items that are on the bar. An item leaves `items` when it is destroyed.
class FakeStatusItemHost : public StatusItemHost
{
public:
    struct Item
    {
        QString toolTip;
        bool hasIcon = false;
        std::function<void()> activated;
        QList<MenuEntry> menu;
        Qt::LayoutDirection menuDirection = Qt::LeftToRight;
        QStringList menuTitles() const;
    };

    bool available = true;
    // When set, each added item appends "addItem" here.
    QStringList *journal = nullptr;
    // Every item added so far, in order; `live` tells which are still on the bar.
    QList<Item> added;
    QList<int> live;

    bool isAvailable() const override { return available; }
    std::unique_ptr<StatusItem> addItem(const QIcon &icon, const QString &toolTip,
                                        std::function<void()> activated,
                                        const QList<MenuEntry> &menu,
                                        Qt::LayoutDirection menuDirection) override;

    // The items still on the bar.
    QList<Item> liveItems() const;
};
