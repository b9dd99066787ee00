#include "support/TestEnvironment.h"
#include "translate/ImageButton.h"
#include "translate/NormalResultView.h"
#include "translate/TextView.h"
#include "translate/ViewTestAppearance.h"

#include <QTest>
#include <QVBoxLayout>

class tst_NormalResultView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { viewTestAppearance()->setDark(false); }
    void textAreaHeightFollowsText_data();
    void textAreaHeightFollowsText();
    void linesAreJoinedWithoutTrailingBreak();
    void measuringWidth();
    void copyButtonAndReadOnlyText();
    void coloursFollowAppearance();
};

void tst_NormalResultView::textAreaHeightFollowsText_data()
{
    QTest::addColumn<QStringList>("strings");
    QTest::addColumn<QString>("expected"); // "min", "max" or "measured"
    QTest::newRow("nothing") << QStringList() << "min";
    QTest::newRow("one line") << QStringList{"Hello"} << "min";
    QStringList six;
    for (int i = 0; i < 6; ++i)
        six << QStringLiteral("第%1行").arg(i);
    QTest::newRow("six lines") << six << "measured";
    QStringList many;
    for (int i = 0; i < 60; ++i)
        many << QStringLiteral("line %1").arg(i);
    QTest::newRow("sixty lines") << many << "max";
    QTest::newRow("one long wrapped line") << QStringList{QString(3000, QLatin1Char('w'))} << "max";
}

void tst_NormalResultView::textAreaHeightFollowsText()
{
    QFETCH(QStringList, strings);
    QFETCH(QString, expected);
    TestEnvironment env;
    QWidget panel;
    panel.resize(304, 400);
    auto *layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(12, 0, 12, 0);
    auto *view = new NormalResultView;
    layout->addWidget(view);
    layout->addStretch();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    view->refreshWithStrings(strings);
    const qreal needed =
        NormalResultView::heightForString(view->textView()->document(), view->lastMeasuringWidth());
    qreal textHeight = needed + 34;
    if (expected == "min") {
        QVERIFY(textHeight <= 84);
        textHeight = 84;
    } else if (expected == "max") {
        QVERIFY(textHeight >= 500);
        textHeight = 500;
    } else {
        QVERIFY2(textHeight > 84 && textHeight < 500, qPrintable(QString::number(textHeight)));
    }
    QCOMPARE(view->scrollViewHeight(), textHeight);
    // The view is the text area plus the 36-point strip with the copy button.
    const int area = int(std::ceil(textHeight));
    QTRY_COMPARE(view->height(), area + 36);
    QCOMPARE(view->textView()->geometry(), QRect(0, 0, view->width(), area));
    QCOMPARE(view->textCopyButton()->geometry(), QRect(12, area + 4, 26, 26));
}

void tst_NormalResultView::linesAreJoinedWithoutTrailingBreak()
{
    TestEnvironment env;
    NormalResultView view;
    view.refreshWithStrings({"a", "b"});
    QCOMPARE(view.textView()->toPlainText(), QStringLiteral("a\nb"));
    QCOMPARE(view.textView()->document()->blockCount(), 2);
    view.refreshWithStrings({});
    QCOMPARE(view.textView()->toPlainText(), QString());
}

void tst_NormalResultView::measuringWidth()
{
    TestEnvironment env;
    QWidget panel;
    panel.resize(400, 300);
    auto *layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(12, 0, 12, 0);
    auto *view = new NormalResultView;
    layout->addWidget(view);

    // Not laid out yet: the panel's width less 40.
    view->refreshWithStrings({"first"});
    QCOMPARE(view->lastMeasuringWidth(), 360.0);

    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTRY_COMPARE(view->textView()->width(), 376);
    // From then on: the text view's width less four insets.
    view->refreshWithStrings({"second"});
    QCOMPARE(view->lastMeasuringWidth(), 376.0 - 32);
}

void tst_NormalResultView::copyButtonAndReadOnlyText()
{
    TestEnvironment env;
    NormalResultView view;
    view.refreshWithStrings({"结果"});
    QVERIFY(view.textView()->isReadOnly());
    QVERIFY(view.textView()->textInteractionFlags() & Qt::TextSelectableByMouse);
    QTest::keyClicks(view.textView(), QStringLiteral("x"));
    QCOMPARE(view.textView()->toPlainText(), QStringLiteral("结果"));

    QCOMPARE(view.textCopyButton()->toolTip(), QStringLiteral("复制"));
    QTest::mouseClick(view.textCopyButton(), Qt::LeftButton); // no callback: nothing happens
    NormalResultView *got = nullptr;
    view.setCopyActionBlock([&](NormalResultView *v) { got = v; });
    QTest::mouseClick(view.textCopyButton(), Qt::LeftButton);
    QCOMPARE(got, &view);
}

void tst_NormalResultView::coloursFollowAppearance()
{
    TestEnvironment env;
    FakeAppearanceSource *appearance = viewTestAppearance();
    NormalResultView view;
    QCOMPARE(view.layer().backgroundColor, QColor("#EEEEEE"));
    QCOMPARE(view.layer().borderColor, QColor("#EEEEEE"));
    QCOMPARE(view.layer().borderWidth, 1.0);
    QCOMPARE(view.textView()->foregroundColor(), QColor("#000000"));
    QCOMPARE(view.textView()->backgroundColor(), QColor("#EEEEEE"));
    appearance->setDark(true);
    QCOMPARE(view.layer().backgroundColor, QColor("#333435"));
    QCOMPARE(view.layer().borderColor, QColor("#333435"));
    QCOMPARE(view.textView()->foregroundColor(), QColor(Qt::white));
    QCOMPARE(view.textView()->backgroundColor(), QColor("#333435"));
    appearance->setDark(false);
}

QTEST_MAIN(tst_NormalResultView)
#include "tst_NormalResultView.moc"
