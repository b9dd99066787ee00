#include "support/TestEnvironment.h"
#include "translate/PopUpButton.h"
#include "translate/ViewTestAppearance.h"

#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {
const QStringList kTitles{QStringLiteral("自动检测"), QStringLiteral("中文简体"),
                          QStringLiteral("英语")};
}

class tst_PopUpButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { viewTestAppearance()->setDark(false); }
    void updateWithIndexBounds_data();
    void updateWithIndexBounds();
    void clickOpensMenuAndPickReports();
    void clickWithoutTitlesOpensNothing();
    void newTitlesRebuildALeftoverMenu();
    void longTitleIsNarrowedAndArrowFollows();
    void coloursFollowAppearance();
};

void tst_PopUpButton::updateWithIndexBounds_data()
{
    QTest::addColumn<qint64>("index");
    QTest::addColumn<QString>("shown");
    QTest::newRow("below") << qint64(-1) << QString();
    QTest::newRow("first") << qint64(0) << kTitles.at(0);
    QTest::newRow("last") << qint64(2) << kTitles.at(2);
    QTest::newRow("one past the end") << qint64(3) << QString();
}

void tst_PopUpButton::updateWithIndexBounds()
{
    QFETCH(qint64, index);
    QFETCH(QString, shown);
    TestEnvironment env;
    PopUpButton button;
    int calls = 0;
    button.setMenuItemSeletedBlock([&](qint64, const QString &) { ++calls; });
    button.updateMenuWithTitleArray(kTitles);
    QCOMPARE(button.textField()->text(), QString()); // only the arrow until an index is given
    button.updateWithIndex(index);
    QCOMPARE(button.textField()->text(), shown);
    QCOMPARE(calls, 0);
    QVERIFY(!button.customMenu());
}

void tst_PopUpButton::clickOpensMenuAndPickReports()
{
    TestEnvironment env;
    QWidget window;
    auto *button = new PopUpButton(&window);
    button->setGeometry(20, 20, 120, 26);
    QStringList titles = kTitles;
    titles << QStringLiteral("Tom & Jerry");
    button->updateMenuWithTitleArray(titles);
    button->updateWithIndex(0);
    QList<QPair<qint64, QString>> picks;
    button->setMenuItemSeletedBlock([&](qint64 index, const QString &title) {
        picks.append({index, title});
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto pick = [&](int index) {
        QTest::mouseClick(button, Qt::LeftButton);
        QMenu *menu = button->customMenu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), titles.size());
        // Opened with its top-left at the button's top-left.
        QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, 0)));
        menu->actions().at(index)->trigger();
        QVERIFY(!button->customMenu());
    };
    pick(2);
    QCOMPARE(button->textField()->text(), QStringLiteral("英语"));
    // Picking the item already shown reports again; the owner decides what changed.
    pick(2);
    // "&" is shown as itself in the menu and reported unchanged.
    pick(3);
    QCOMPARE(button->textField()->text(), QStringLiteral("Tom & Jerry"));
    QCOMPARE(picks, (QList<QPair<qint64, QString>>{{2, QStringLiteral("英语")},
                                                   {2, QStringLiteral("英语")},
                                                   {3, QStringLiteral("Tom & Jerry")}}));
}

void tst_PopUpButton::clickWithoutTitlesOpensNothing()
{
    TestEnvironment env;
    PopUpButton button;
    button.resize(100, 26);
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(!button.customMenu());
}

void tst_PopUpButton::newTitlesRebuildALeftoverMenu()
{
    TestEnvironment env;
    QWidget window;
    auto *button = new PopUpButton(&window);
    button->setGeometry(0, 0, 100, 26);
    button->updateMenuWithTitleArray(kTitles);
    button->updateWithIndex(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(button, Qt::LeftButton);
    QMenu *menu = button->customMenu();
    QVERIFY(menu);
    menu->hide(); // closed without a pick: the menu stays

    button->updateMenuWithTitleArray({QStringLiteral("English"), QStringLiteral("Deutsch")});
    QCOMPARE(button->customMenu(), menu);
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Deutsch"));
    QCOMPARE(button->textField()->text(), QStringLiteral("中文简体"));
}

void tst_PopUpButton::longTitleIsNarrowedAndArrowFollows()
{
    TestEnvironment env;
    PopUpButton button;
    button.resize(80, 26);
    button.updateMenuWithTitleArray({QStringLiteral("英语"), QString(40, QChar(0x6C49))});
    button.updateWithIndex(0);
    const QRect shortLabel = button.textField()->geometry();
    const QRect content = button.contentView()->geometry();
    // Title and arrow are centred together.
    QVERIFY(qAbs(content.center().x() - 40) <= 1);
    QVERIFY(qAbs(content.center().y() - 13) <= 1);
    QCOMPARE(button.imageView()->geometry().left(), shortLabel.right() + 1 + 3);
    QCOMPARE(button.imageView()->size(), QSize(8, 8));

    button.updateWithIndex(1);
    const QRect longContent = button.contentView()->geometry();
    QCOMPARE(longContent.left(), 5);
    QCOMPARE(longContent.right(), 80 - 5 - 1);
    QCOMPARE(button.imageView()->geometry().right(), longContent.width() - 1);
    QCOMPARE(button.textField()->text(), QString(40, QChar(0x6C49))); // kept whole, drawn cut
}

void tst_PopUpButton::coloursFollowAppearance()
{
    TestEnvironment env;
    FakeAppearanceSource *appearance = viewTestAppearance();
    PopUpButton button;
    QCOMPARE(button.layer().borderColor, QColor("#EEEEEE"));
    QCOMPARE(button.layer().borderWidth, 1.0);
    QCOMPARE(button.layer().cornerRadius, 4.0);
    QCOMPARE(button.textField()->palette().color(QPalette::WindowText), QColor("#333333"));
    appearance->setDark(true);
    QCOMPARE(button.layer().borderColor, QColor("#464748"));
    QCOMPARE(button.textField()->palette().color(QPalette::WindowText), QColor(Qt::white));
    appearance->setDark(false);
}

QTEST_MAIN(tst_PopUpButton)
#include "tst_PopUpButton.moc"
