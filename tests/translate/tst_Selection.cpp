#include "platform/Platform.h"
#include "support/FakeClipboard.h"
#include "support/FakeKeySynthesizer.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"
#include "translate/Selection.h"

#include <QTest>

// What the drag marked, read from the application that holds the marked text, never by a key.
class tst_Selection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsWhatThisDragMarked_data();
    void readsWhatThisDragMarked();
    void oneDragIsReadOnce_data();
    void oneDragIsReadOnce();
};

namespace {
// A null text: nothing is marked at that moment.
const QString kNone;

// The drag an earlier case left under way ends: its marking is read. Then no press is seen.
void readAnEarlierDrag(FakeClipboard *board)
{
    Selection::markingMayStart();
    board->markTextElsewhere(QStringLiteral("marked by an earlier drag"));
    bool done = false;
    Selection::getText([&done](const QString &) { done = true; });
    QTRY_VERIFY(done);
    board->markedTextRequests = 0;
}
} // namespace

void tst_Selection::readsWhatThisDragMarked_data()
{
    QTest::addColumn<QString>("before"); // marked before the drag's press
    QTest::addColumn<bool>("pressed");   // the drag's press was seen
    QTest::addColumn<QString>("during"); // marked between the press and the read
    QTest::addColumn<QString>("after");  // marked while the read waits
    QTest::addColumn<bool>("answers");   // the holder answers
    QTest::addColumn<bool>("kept");      // the desktop keeps marked text
    QTest::addColumn<bool>("asked");     // the holder was asked
    QTest::addColumn<QString>("expected");

    const QString words = QStringLiteral("selected words");
    const QString older = QStringLiteral("marked minutes ago");
    QTest::newRow("marked during the drag")
        << older << true << words << kNone << true << true << true << words;
    QTest::newRow("marked on release, after the last move")
        << kNone << true << kNone << words << true << true << true << words;
    QTest::newRow("a window move: only an older marking")
        << older << true << kNone << kNone << true << true << false << kNone;
    QTest::newRow("no press seen: a marking before the read is older")
        << kNone << false << older << kNone << true << true << false << kNone;
    QTest::newRow("no press seen: marked while the read waits")
        << kNone << false << kNone << words << true << true << true << words;
    QTest::newRow("the holder has no text")
        << kNone << true << QString("") << kNone << true << true << true << kNone;
    QTest::newRow("the holder never answers")
        << kNone << true << words << kNone << false << true << true << kNone;
    QTest::newRow("no marked text on this desktop (Wayland)")
        << kNone << true << words << kNone << true << false << false << kNone;
}

void tst_Selection::readsWhatThisDragMarked()
{
    QFETCH(QString, before);
    QFETCH(bool, pressed);
    QFETCH(QString, during);
    QFETCH(QString, after);
    QFETCH(bool, answers);
    QFETCH(bool, kept);
    QFETCH(bool, asked);
    QFETCH(QString, expected);

    TestEnvironment env;
    auto *board = new FakeClipboard;
    Platform::install<Clipboard>(std::unique_ptr<Clipboard>(board));
    auto *keys = new FakeKeySynthesizer;
    Platform::install<KeySynthesizer>(std::unique_ptr<KeySynthesizer>(keys));
    readAnEarlierDrag(board);
    LogRecorder log;
    board->holderAnswers = answers;
    board->markedTextKept = kept;
    board->copyTextFromElsewhere(QStringLiteral("earlier contents"));
    if (!before.isNull())
        board->markTextElsewhere(before);
    if (pressed)
        Selection::markingMayStart();
    if (!during.isNull())
        board->markTextElsewhere(during);

    bool done = false;
    QString text;
    Selection::getText([&](const QString &t) {
        done = true;
        text = t;
    });
    // Nothing needs clearing to read the marked text.
    const QString earlier = QStringLiteral("earlier contents");
    QCOMPARE(board->string(), earlier);
    if (!after.isNull())
        board->markTextElsewhere(after);
    QTRY_VERIFY_WITH_TIMEOUT(done, Selection::kCopyWaitMs * 5);

    QCOMPARE(text.isEmpty() ? QString() : text, expected);
    // What was read stays on the pasteboard; nothing read leaves what was there.
    QCOMPARE(board->string(), expected.isNull() ? earlier : expected);
    QCOMPARE(board->markedTextRequests, asked ? 1 : 0);
    QCOMPARE(log.matching({QStringLiteral("The drag marked no new text")}).size(),
             kept && !asked ? 1 : 0);
    // Nothing is ever typed into the other application to read it.
    QVERIFY(keys->events().isEmpty());
}

namespace {
enum When { BeforeTheFirstRead, AfterTheFirstGaveUp, WhileBothWait };
} // namespace

// A hand that holds still mid-drag sets off a read before the release; the drag is still read
// once, whichever read finds its marking.
void tst_Selection::oneDragIsReadOnce_data()
{
    QTest::addColumn<int>("marked"); // when the holder takes the marking over
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QString words = QStringLiteral("selected words");
    QTest::newRow("marked before the first read") << int(BeforeTheFirstRead) << words << kNone;
    QTest::newRow("marked after the first read gave up, before the second")
        << int(AfterTheFirstGaveUp) << kNone << words;
    QTest::newRow("marked while both wait: the later one reads")
        << int(WhileBothWait) << kNone << words;
}

void tst_Selection::oneDragIsReadOnce()
{
    QFETCH(int, marked);
    QFETCH(QString, first);
    QFETCH(QString, second);
    TestEnvironment env;
    auto *board = new FakeClipboard;
    Platform::install<Clipboard>(std::unique_ptr<Clipboard>(board));
    readAnEarlierDrag(board);
    board->copyTextFromElsewhere(QStringLiteral("earlier contents"));
    board->markTextElsewhere(QStringLiteral("marked minutes ago"));
    const QString words = QStringLiteral("selected words");

    Selection::markingMayStart();
    if (marked == BeforeTheFirstRead)
        board->markTextElsewhere(words);
    int done = 0;
    QString texts[2];
    auto readInto = [&](int i) {
        Selection::getText([&, i](const QString &t) {
            ++done;
            texts[i] = t;
        });
    };
    readInto(0);
    if (marked != WhileBothWait)
        QTRY_VERIFY_WITH_TIMEOUT(done == 1, Selection::kCopyWaitMs * 5);
    if (marked == AfterTheFirstGaveUp) // a terminal takes it on release
        board->markTextElsewhere(words);
    readInto(1);
    if (marked == WhileBothWait)
        board->markTextElsewhere(words);
    QTRY_VERIFY_WITH_TIMEOUT(done == 2, Selection::kCopyWaitMs * 5);

    QCOMPARE(texts[0].isEmpty() ? QString() : texts[0], first);
    QCOMPARE(texts[1].isEmpty() ? QString() : texts[1], second);
    QCOMPARE(board->markedTextRequests, 1);
    QCOMPARE(board->string(), words);
}

QTEST_MAIN(tst_Selection)
#include "tst_Selection.moc"
