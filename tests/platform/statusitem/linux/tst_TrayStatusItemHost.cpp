#include "platform/linux/LinuxPlatform.h"
#include "platform/statusitem/StatusItemHost.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QTest>

namespace {

// The menus of the status items: the application's top-level menus.
QList<QMenu *> statusMenus()
{
    QList<QMenu *> menus;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(w))
            menus << menu;
    }
    return menus;
}

} // namespace

class tst_TrayStatusItemHost : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void menuReadsInTheGivenDirection_data();
    void menuReadsInTheGivenDirection();
};

void tst_TrayStatusItemHost::menuReadsInTheGivenDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void tst_TrayStatusItemHost::menuReadsInTheGivenDirection()
{
    QFETCH(Qt::LayoutDirection, direction);
    TestEnvironment env;
    std::unique_ptr<StatusItemHost> host = createLinuxStatusItemHost();
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    int opened = 0;
    std::unique_ptr<StatusItem> item = host->addItem(
        QIcon(icon), QStringLiteral("Lumora"), {},
        {{QStringLiteral("فتح Lumora"), [&opened] { ++opened; }}, {QStringLiteral("A & B"), {}}},
        direction);
    const QList<QMenu *> menus = statusMenus();
    QCOMPARE(menus.size(), 1);
    QMenu *menu = menus.first();
    QCOMPARE(menu->layoutDirection(), direction);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("فتح Lumora"));
    // A literal '&' stays one, not a shortcut marker.
    QCOMPARE(actions.at(1)->text(), QStringLiteral("A && B"));
    actions.at(0)->trigger();
    QCOMPARE(opened, 1);
    item.reset();
    QVERIFY(statusMenus().isEmpty());
}

QTEST_MAIN(tst_TrayStatusItemHost)
#include "tst_TrayStatusItemHost.moc"
