#include "support/TestEnvironment.h"
#include "translate/NormalResultView.h"
#include "translate/ResultView.h"
#include "translate/TextView.h"
#include "translate/ViewTestAppearance.h"
#include "translate/WordResultView.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

TranslateResult plain(const QStringList &lines)
{
    TranslateResult result;
    result.normalResults = lines;
    return result;
}

TranslateResult word()
{
    TranslateResult result;
    result.wordResult = TranslateWordResult{};
    result.wordResult->parts = {{QStringLiteral("n."), {QStringLiteral("你好")}}};
    return result;
}

} // namespace

class tst_ResultView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { viewTestAppearance()->setDark(false); }
    void init();
    void cleanup();
    void resultAfterStateFillsThePane();
    void resultViewsLeaveTheTreeWhenSwitched();
    void stateWithAndWithoutAction();
    void longErrorWrapsAndGrowsThePane();
    void coloursFollowAppearance();

private:
    std::unique_ptr<TestEnvironment> m_env;
    QWidget *m_panel = nullptr;
    ResultView *m_pane = nullptr;
};

void tst_ResultView::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_panel = new QWidget;
    m_panel->resize(304, 600);
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(12, 0, 12, 0);
    m_pane = new ResultView;
    layout->addWidget(m_pane);
    layout->addStretch();
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
}

void tst_ResultView::cleanup()
{
    delete m_panel;
    m_env.reset();
}

void tst_ResultView::resultAfterStateFillsThePane()
{
    m_pane->refreshWithStateString(QStringLiteral("翻译中..."));
    QVERIFY(m_pane->stateTextField()->isVisible());
    QCOMPARE(m_pane->stateTextField()->geometry().topLeft(), QPoint(12, 12));

    m_pane->refreshWithResult(plain({QStringLiteral("Hello")}));
    QVERIFY(!m_pane->stateTextField()->isVisible());
    QCOMPARE(m_pane->stateTextField()->text(), QString());
    QVERIFY(!m_pane->actionButton()->isVisible());
    NormalResultView *normal = m_pane->normalResultView();
    QCOMPARE(normal->parentWidget(), m_pane);
    QVERIFY(normal->isVisible());
    // One line: an 84-point text area plus the button strip, edge to edge.
    QTRY_COMPARE(m_pane->height(), 120);
    QCOMPARE(normal->geometry(), m_pane->rect());
    QCOMPARE(normal->textView()->toPlainText(), QStringLiteral("Hello"));
    // The first plain result is measured against the panel (304 - 40), later ones against the
    // text view (280 - 32).
    QCOMPARE(normal->lastMeasuringWidth(), 264.0);
    m_pane->refreshWithResult(plain({QStringLiteral("Again")}));
    QCOMPARE(normal->lastMeasuringWidth(), 248.0);
}

void tst_ResultView::resultViewsLeaveTheTreeWhenSwitched()
{
    m_pane->refreshWithResult(word());
    QCOMPARE(m_pane->wordResultView()->parentWidget(), m_pane);
    QVERIFY(!m_pane->normalResultView()->parentWidget());
    QTRY_COMPARE(m_pane->height(), m_pane->wordResultView()->heightForWidth(m_pane->width()));
    QCOMPARE(m_pane->wordResultView()->geometry(), m_pane->rect());

    m_pane->refreshWithResult(plain({QStringLiteral("a")}));
    QCOMPARE(m_pane->normalResultView()->parentWidget(), m_pane);
    QVERIFY(!m_pane->wordResultView()->parentWidget());

    m_pane->refreshWithStateString(QStringLiteral("出错了"));
    QVERIFY(!m_pane->normalResultView()->parentWidget());
    QVERIFY(!m_pane->wordResultView()->parentWidget());
}

void tst_ResultView::stateWithAndWithoutAction()
{
    int runs = 0;
    m_pane->refreshWithStateString(QStringLiteral("网络异常"), QStringLiteral("重试"),
                                   [&runs] { ++runs; });
    QPushButton *button = m_pane->actionButton();
    QVERIFY(button->isVisible());
    QVERIFY(m_pane->actionButtonBottomConstraintActive());
    const QRect label = m_pane->stateTextField()->geometry();
    QCOMPARE(button->geometry().topLeft(), QPoint(10, label.bottom() + 1 + 5));
    QTRY_COMPARE(m_pane->height(), 12 + label.height() + 5 + button->height() + 12);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(runs, 1);

    // A result hides the button but keeps the action.
    m_pane->refreshWithResult(plain({QStringLiteral("x")}));
    QVERIFY(!button->isVisible());
    QVERIFY(m_pane->hasActionBlock());

    // No title: no button, no action, no bottom rule.
    for (const QString &title : {QString(), QStringLiteral("")}) {
        m_pane->refreshWithStateString(QStringLiteral("翻译中..."), title, [&runs] { runs += 10; });
        QVERIFY(!button->isVisible());
        QVERIFY(!m_pane->hasActionBlock());
        QVERIFY(!m_pane->actionButtonBottomConstraintActive());
    }
    QTest::mouseClick(button, Qt::LeftButton); // hidden and without action: nothing runs
    QCOMPARE(runs, 1);
    m_pane->refreshWithStateString(QStringLiteral("again"), QStringLiteral("重试"), {});
    QVERIFY(m_pane->actionButtonBottomConstraintActive());
}

void tst_ResultView::longErrorWrapsAndGrowsThePane()
{
    m_pane->refreshWithStateString(QStringLiteral("短"));
    QTRY_VERIFY(m_pane->height() > 24);
    const int oneLine = m_pane->height();

    m_pane->refreshWithStateString(QString(200, QChar(0x9519)));
    QTRY_VERIFY(m_pane->height() > oneLine + 20);
    const QRect label = m_pane->stateTextField()->geometry();
    QCOMPARE(label.left(), 12);
    QCOMPARE(label.width(), m_pane->width() - 24);
    QCOMPARE(m_pane->height(), 12 + label.height() + 12);
}

void tst_ResultView::coloursFollowAppearance()
{
    FakeAppearanceSource *appearance = viewTestAppearance();
    QCOMPARE(m_pane->layer().backgroundColor, QColor("#EEEEEE"));
    QCOMPARE(m_pane->layer().cornerRadius, 4.0);
    QCOMPARE(m_pane->stateTextField()->palette().color(QPalette::WindowText), QColor("#333333"));
    appearance->setDark(true);
    QCOMPARE(m_pane->layer().backgroundColor, QColor("#333435"));
    QCOMPARE(m_pane->stateTextField()->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Views out of the tree follow too.
    QCOMPARE(m_pane->wordResultView()->layer().backgroundColor, QColor("#333435"));
    appearance->setDark(false);
}

QTEST_MAIN(tst_ResultView)
#include "tst_ResultView.moc"
