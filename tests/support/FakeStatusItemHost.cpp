#include "support/FakeStatusItemHost.h"

namespace {
class FakeStatusItem : public StatusItem
{
public:
    FakeStatusItem(FakeStatusItemHost *host, int index)
        : m_host(host)
        , m_index(index)
    {
        m_host->live.append(m_index);
    }
    ~FakeStatusItem() override { m_host->live.removeAll(m_index); }

private:
    FakeStatusItemHost *m_host;
    int m_index;
};
} // namespace

QStringList FakeStatusItemHost::Item::menuTitles() const
{
    QStringList titles;
    for (const MenuEntry &e : menu)
        titles << e.title;
    return titles;
}

std::unique_ptr<StatusItem> FakeStatusItemHost::addItem(const QIcon &icon, const QString &toolTip,
                                                        std::function<void()> activated,
                                                        const QList<MenuEntry> &menu,
                                                        Qt::LayoutDirection menuDirection)
{
    if (journal)
        journal->append(QStringLiteral("addItem"));
    added.append(Item{toolTip, !icon.isNull(), std::move(activated), menu, menuDirection});
    return std::make_unique<FakeStatusItem>(this, int(added.size()) - 1);
}

QList<FakeStatusItemHost::Item> FakeStatusItemHost::liveItems() const
{
    QList<Item> items;
    for (int i : live)
        items << added.at(i);
    return items;
}
