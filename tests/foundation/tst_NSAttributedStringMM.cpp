#include "foundation/NSAttributedStringMM.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

class tst_NSAttributedStringMM : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingPartsGiveNothing_data();
    void missingPartsGiveNothing();
    void wholeTextCarriesFontAndColour();
    void patternColoursEveryMatchIgnoringCase();
    void invalidPatternChangesNothing();
    void rangesAreClippedToTheText();
};

void tst_NSAttributedStringMM::missingPartsGiveNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("font");
    QTest::addColumn<QColor>("color");
    QTest::newRow("empty text") << "" << true << QColor(Qt::red);
    QTest::newRow("null text") << QString() << true << QColor(Qt::red);
    QTest::newRow("no font") << "abc" << false << QColor(Qt::red);
    QTest::newRow("no colour") << "abc" << true << QColor();
}

void tst_NSAttributedStringMM::missingPartsGiveNothing()
{
    QFETCH(QString, text);
    QFETCH(bool, font);
    QFETCH(QColor, color);
    const std::optional<QFont> f = font ? std::optional<QFont>(QFont("Sans", 12)) : std::nullopt;
    QVERIFY(!MMAttributedString::mm_attributedStringWithString(text, f, color));
    QVERIFY(!MMAttributedString::mm_mutableAttributedStringWithString(text, f, color));
}

void tst_NSAttributedStringMM::wholeTextCarriesFontAndColour()
{
    QFont font("Sans", 17);
    auto s = MMAttributedString::mm_attributedStringWithString("你好 world", font, Qt::blue);
    QVERIFY(s);
    for (int i : {0, 4, 7}) {
        QCOMPARE(s->colorAt(i), std::optional<QColor>(QColor(Qt::blue)));
        QCOMPARE(s->fontAt(i)->pointSize(), 17);
    }
    QTextDocument doc;
    s->writeTo(&doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("你好 world"));
    QTextCursor c(&doc);
    c.setPosition(5);
    QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::blue));
}

void tst_NSAttributedStringMM::patternColoursEveryMatchIgnoringCase()
{
    MMAttributedString s("ABC xyz abc");
    s.mm_updateWithFont(std::nullopt, Qt::red, QStringLiteral("abc"));
    QCOMPARE(s.colorAt(0), std::optional<QColor>(QColor(Qt::red)));
    QCOMPARE(s.colorAt(10), std::optional<QColor>(QColor(Qt::red)));
    QCOMPARE(s.colorAt(4), std::nullopt);
    QVERIFY(!s.fontAt(0)); // no font was given

    // A later run wins over an earlier one.
    s.mm_updateWithFont(std::nullopt, Qt::green);
    QCOMPARE(s.colorAt(0), std::optional<QColor>(QColor(Qt::green)));
}

void tst_NSAttributedStringMM::invalidPatternChangesNothing()
{
    MMAttributedString s("a(b");
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^mm_updateWithFont:color:pattern: 正则匹配错误\nerror:"));
    s.mm_updateWithFont(QFont(), Qt::red, QStringLiteral("("));
    QVERIFY(s.formats().isEmpty());
}

void tst_NSAttributedStringMM::rangesAreClippedToTheText()
{
    MMAttributedString s("abc");
    s.mm_updateWithFont(std::nullopt, Qt::red, 2, 10);
    s.mm_updateWithFont(std::nullopt, Qt::blue, 5, 1);
    s.mm_updateWithFont(std::nullopt, Qt::blue, -4, 5);
    QCOMPARE(s.colorAt(2), std::optional<QColor>(QColor(Qt::red)));
    QCOMPARE(s.colorAt(0), std::optional<QColor>(QColor(Qt::blue)));
    QCOMPARE(s.formats().size(), 2);
    QTextDocument doc;
    s.writeTo(&doc); // must not reach past the text
    QCOMPARE(doc.toPlainText(), QStringLiteral("abc"));
}

QTEST_MAIN(tst_NSAttributedStringMM)
#include "tst_NSAttributedStringMM.moc"
