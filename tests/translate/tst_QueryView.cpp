#include "support/TestEnvironment.h"
#include "translate/ImageButton.h"
#include "translate/QueryView.h"
#include "translate/TextView.h"
#include "translate/ViewTestAppearance.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>

class tst_QueryView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { viewTestAppearance()->setDark(false); }
    void geometry_data();
    void geometry();
    void returnKey_data();
    void returnKey();
    void copyButtonRunsCallback();
    void pasteInsertsPlainTextOnly();
    void textKeepsParagraphStyle();
    void coloursFollowAppearance();
};

void tst_QueryView::geometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("panel") << QSize(304, 120);
    QTest::newRow("tall") << QSize(420, 260);
}

void tst_QueryView::geometry()
{
    QFETCH(QSize, size);
    TestEnvironment env;
    QueryView view;
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The text area takes all but a 36-point strip; the copy button sits 12 in, 6 above the bottom.
    QCOMPARE(view.textView()->geometry(), QRect(0, 0, size.width(), size.height() - 36));
    QCOMPARE(view.textCopyButton()->geometry(), QRect(12, size.height() - 32, 26, 26));
    QCOMPARE(view.textCopyButton()->toolTip(), QStringLiteral("复制"));
    QVERIFY(!view.textView()->isReadOnly());
    // The text starts 8 points in from the left and 12 below the top.
    view.textView()->setString(QStringLiteral("x"));
    const QRect caret = view.textView()->cursorRect(QTextCursor(view.textView()->document()));
    QCOMPARE(caret.left(), 8);
    QVERIFY2(caret.top() >= 12 && caret.top() <= 14, qPrintable(QString::number(caret.top())));
}

void tst_QueryView::returnKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("withCallback");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("blocks");
    QTest::newRow("return in text") << "hello" << Qt::KeyboardModifiers() << true << 1 << 1;
    QTest::newRow("return when empty") << "" << Qt::KeyboardModifiers() << true << 1 << 1;
    QTest::newRow("return, no callback") << "hello" << Qt::KeyboardModifiers() << false << 0 << 1;
    QTest::newRow("shift+return") << "hello" << Qt::KeyboardModifiers(Qt::ShiftModifier) << true
                                  << 0 << 2;
}

void tst_QueryView::returnKey()
{
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, withCallback);
    QFETCH(int, calls);
    QFETCH(int, blocks);
    TestEnvironment env;
    QueryView view;
    int called = 0;
    if (withCallback)
        view.setEnterActionBlock([&](QueryView *v) {
            QCOMPARE(v, &view);
            ++called;
        });
    view.textView()->setString(text);
    view.textView()->moveCursor(QTextCursor::End);
    QTest::keyClick(view.textView(), Qt::Key_Return, modifiers);
    QTest::keyClick(view.textView(), Qt::Key_Enter, modifiers);

    QCOMPARE(called, 2 * calls);
    // Shift+Return starts paragraphs (two presses here), never line separators.
    QCOMPARE(view.textView()->document()->blockCount(), blocks == 1 ? 1 : 3);
    QVERIFY(!view.textView()->toPlainText().contains(QChar::LineSeparator));
    if (blocks == 1)
        QCOMPARE(view.textView()->toPlainText(), text);
}

void tst_QueryView::copyButtonRunsCallback()
{
    TestEnvironment env;
    QueryView view;
    QTest::mouseClick(view.textCopyButton(), Qt::LeftButton); // nothing set: nothing happens
    QueryView *got = nullptr;
    view.setCopyActionBlock([&](QueryView *v) { got = v; });
    QTest::mouseClick(view.textCopyButton(), Qt::LeftButton);
    QCOMPARE(got, &view);
}

void tst_QueryView::pasteInsertsPlainTextOnly()
{
    TestEnvironment env;
    QueryView view;
    TextView *text = view.textView();

    auto *styled = new QMimeData;
    styled->setHtml(
        QStringLiteral("<b style='font-size:40px;color:red'>粗体</b><img src='x.png'>"));
    styled->setText(QStringLiteral("粗体\n第二行"));
    QApplication::clipboard()->setMimeData(styled);
    text->paste();
    QCOMPARE(text->toPlainText(), QStringLiteral("粗体\n第二行"));
    const QTextCharFormat format = text->document()->begin().begin().fragment().charFormat();
    QVERIFY(format.fontWeight() != QFont::Bold);
    QVERIFY(!format.foreground().color().isValid() || format.foreground().style() == Qt::NoBrush);
    QCOMPARE(text->document()->defaultFont().pixelSize(), 14);
    QCOMPARE(text->document()->lastBlock().blockFormat().lineHeight(), 120.0);

    // Nothing textual on the pasteboard: nothing is inserted.
    auto *picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(picture);
    text->paste();
    QCOMPARE(text->toPlainText(), QStringLiteral("粗体\n第二行"));
}

void tst_QueryView::textKeepsParagraphStyle()
{
    TestEnvironment env;
    TextView text;
    text.setPlainText(QStringLiteral("one\ntwo")); // set by any route
    QTest::keyClicks(&text, QStringLiteral("x"));
    for (QTextBlock b = text.document()->begin(); b.isValid(); b = b.next()) {
        QCOMPARE(b.blockFormat().lineHeight(), TextView::kLineHeightPercent);
        QCOMPARE(b.blockFormat().lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
        QCOMPARE(b.blockFormat().bottomMargin(), TextView::kParagraphSpacing);
    }
    QCOMPARE(text.font().pixelSize(), 14);
}

void tst_QueryView::coloursFollowAppearance()
{
    TestEnvironment env;
    FakeAppearanceSource *appearance = viewTestAppearance();
    QueryView view;
    QCOMPARE(view.layer().backgroundColor, QColor(Qt::white));
    QCOMPARE(view.layer().borderColor, QColor("#EEEEEE"));
    QCOMPARE(view.layer().borderWidth, 1.0);
    QCOMPARE(view.layer().cornerRadius, 4.0);
    QCOMPARE(view.textView()->foregroundColor(), QColor("#000000"));
    QCOMPARE(view.textView()->backgroundColor(), QColor(Qt::white));

    appearance->setDark(true);
    QCOMPARE(view.layer().backgroundColor, QColor("#26292C"));
    QCOMPARE(view.layer().borderColor, QColor("#464748"));
    // The box's own pair wins over the text view's default text colour.
    QCOMPARE(view.textView()->foregroundColor(), QColor(Qt::white));
    QCOMPARE(view.textView()->backgroundColor(), QColor("#26292C"));

    appearance->setDark(false);
    QCOMPARE(view.textView()->foregroundColor(), QColor("#000000"));
}

QTEST_MAIN(tst_QueryView)
#include "tst_QueryView.moc"
