#include "foundation/NSPasteboardMM.h"
#include "platform/Platform.h"
#include "support/FakeClipboard.h"
#include "support/TestEnvironment.h"

#include <QTest>

class tst_NSPasteboardMM : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void setString_data();
    void setString();
};

void tst_NSPasteboardMM::setString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<bool>("result");
    QTest::addColumn<Clipboard::Kind>("kind");
    QTest::newRow("text") << "你好" << false << true << Clipboard::Kind::Text;
    QTest::newRow("empty clears") << "" << false << false << Clipboard::Kind::Empty;
    QTest::newRow("null clears") << QString() << false << false << Clipboard::Kind::Empty;
    QTest::newRow("refused") << "x" << true << false << Clipboard::Kind::Empty;
}

void tst_NSPasteboardMM::setString()
{
    QFETCH(QString, text);
    QFETCH(bool, refuse);
    QFETCH(bool, result);
    QFETCH(Clipboard::Kind, kind);
    TestEnvironment env;
    auto *board = Platform::install<Clipboard>(std::make_unique<FakeClipboard>());
    static_cast<FakeClipboard *>(board)->copyFilesFromElsewhere({QUrl::fromLocalFile("/tmp/a b")});
    static_cast<FakeClipboard *>(board)->refuseWrites = refuse;
    QCOMPARE(mm_generalPasteboardSetString(text), result);
    QCOMPARE(board->firstKind(), kind);
    QVERIFY(board->fileUrls().isEmpty()); // earlier contents are gone in every case
    if (result)
        QCOMPARE(board->string(), text);
}

QTEST_MAIN(tst_NSPasteboardMM)
#include "tst_NSPasteboardMM.moc"
