#include "foundation/NSPasteboardMM.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/linux/LinuxPlatform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

// The Linux pasteboard on a real X server.
class tst_Clipboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textAndChanges();
    void fileCopyFromAnotherApplication();
};

void tst_Clipboard::textAndChanges()
{
    auto board = createLinuxClipboard();
    QSignalSpy changes(board.get(), &Clipboard::changed);
    const qint64 before = board->changeCount();

    QVERIFY(mm_generalPasteboardSetString(QStringLiteral("粘贴 & paste"), board.get()));
    QTRY_COMPARE(board->string(), QStringLiteral("粘贴 & paste"));
    QCOMPARE(board->firstKind(), Clipboard::Kind::Text);
    QTRY_VERIFY(board->changeCount() > before);
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().at(0).toLongLong(), board->changeCount());

    QVERIFY(!mm_generalPasteboardSetString(QString(), board.get()));
    QTRY_VERIFY(board->string().isEmpty());
}

void tst_Clipboard::fileCopyFromAnotherApplication()
{
    auto board = createLinuxClipboard();
    auto *mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile("/tmp/report one.pdf"), QUrl("https://example.invalid/x")});
    QGuiApplication::clipboard()->setMimeData(mime);
    QTRY_COMPARE(board->firstKind(), Clipboard::Kind::FileUrl);
    QCOMPARE(board->fileUrls(), QList<QUrl>{QUrl::fromLocalFile("/tmp/report one.pdf")});
}

QTEST_MAIN(tst_Clipboard)
#include "tst_Clipboard.moc"
