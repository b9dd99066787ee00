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
};

namespace {
// A null text: nothing is marked at that moment.
const QString kNone;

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

QTEST_MAIN(tst_Selection)
#include "tst_Selection.moc"
