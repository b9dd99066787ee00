#include "foundation/XVLanguageManager.h"
#include "foundation/ui/XVAlertViewManager.h"
#include "support/AlertProbe.h"
#include "support/ScopedHook.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>
#include <optional>

using Destructive = XVAlertViewManager::Destructive;
Q_DECLARE_METATYPE(XVAlertViewManager::Destructive)

class tst_XVAlertViewManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { AlertProbe::dismissAll(); }
    void keysTakeTheSafeChoice_data();
    void keysTakeTheSafeChoice();
    void alertReadsTheWayTheInterfaceDoes_data();
    void alertReadsTheWayTheInterfaceDoes();
};

void tst_XVAlertViewManager::keysTakeTheSafeChoice_data()
{
    QTest::addColumn<QString>("second"); // empty: a one-button alert
    QTest::addColumn<Destructive>("destructive");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("response");

    const int first = XVAlertViewManager::AlertFirstButtonReturn;
    const int second = XVAlertViewManager::AlertSecondButtonReturn;
    // "重新授权" / "不使用": the second button declines the first.
    QTest::newRow("plain, Return") << "不使用" << Destructive::None << int(Qt::Key_Return) << first;
    QTest::newRow("plain, Escape")
        << "不使用" << Destructive::None << int(Qt::Key_Escape) << second;
    // "取消" / "确定" of a deletion: neither key deletes.
    QTest::newRow("second deletes, Return")
        << "确定" << Destructive::SecondButton << int(Qt::Key_Return) << first;
    QTest::newRow("second deletes, Escape")
        << "确定" << Destructive::SecondButton << int(Qt::Key_Escape) << first;
    QTest::newRow("first deletes, Return")
        << "取消" << Destructive::FirstButton << int(Qt::Key_Return) << second;
    QTest::newRow("first deletes, Escape")
        << "取消" << Destructive::FirstButton << int(Qt::Key_Escape) << second;
    QTest::newRow("one button, Return") << "" << Destructive::None << int(Qt::Key_Return) << first;
    QTest::newRow("one button, Escape") << "" << Destructive::None << int(Qt::Key_Escape) << first;
}

void tst_XVAlertViewManager::keysTakeTheSafeChoice()
{
    QFETCH(QString, second);
    QFETCH(Destructive, destructive);
    QFETCH(int, key);
    QFETCH(int, response);
    TestEnvironment env;
    QWidget window;
    window.resize(400, 300);
    ScopedHook provider(&XVAlertViewManager::setMainWindowProvider,
                        [&window]() -> QWidget * { return &window; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    std::optional<int> answer;
    auto done = [&answer](int r) { answer = r; };
    if (second.isEmpty())
        XVAlertViewManager::showSingleBtnAlertViewWithTitle("标题", "说明", "知道了", done);
    else
        XVAlertViewManager::showDoubleBtnAlertViewWithTitle("标题", "说明", second, "第一", done,
                                                            destructive);
    QPointer<QMessageBox> box = AlertProbe::waitForAlert();
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // The key goes where the user's would: to the widget that has the focus in the sheet.
    QWidget *target = box->focusWidget() ? box->focusWidget() : box.data();
    QTest::keyClick(target, Qt::Key(key));
    QTRY_VERIFY(answer.has_value());
    QCOMPARE(*answer, response);
    QTRY_VERIFY(!box || !box->isVisible());
}

void tst_XVAlertViewManager::alertReadsTheWayTheInterfaceDoes_data()
{
    QTest::addColumn<uint>("uiLanguageIndex");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("zh-Hans") << 0u << Qt::LeftToRight;
    QTest::newRow("ar") << 5u << Qt::RightToLeft;
    QTest::newRow("fa") << 10u << Qt::RightToLeft;
    QTest::newRow("ru") << 13u << Qt::LeftToRight;
}

void tst_XVAlertViewManager::alertReadsTheWayTheInterfaceDoes()
{
    QFETCH(uint, uiLanguageIndex);
    QFETCH(Qt::LayoutDirection, direction);
    TestEnvironment env;
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();
    const auto restore = qScopeGuard([languages] { languages->setUiLanguageIndex(0); });
    languages->setUiLanguageIndex(uiLanguageIndex);

    XVAlertViewManager::showDoubleBtnAlertViewWithTitle("标题", "说明", "取消", "确定");
    QPointer<QMessageBox> box = AlertProbe::waitForAlert();
    QVERIFY(box);
    QCOMPARE(box->layoutDirection(), direction);
    QPushButton *first = box->findChild<QPushButton *>(
        QString::fromLatin1(XVAlertViewManager::firstButtonObjectName));
    QVERIFY(first);
    QCOMPARE(first->layoutDirection(), direction);
}

QTEST_MAIN(tst_XVAlertViewManager)
#include "tst_XVAlertViewManager.moc"
