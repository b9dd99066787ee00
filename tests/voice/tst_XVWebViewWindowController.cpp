#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"
#include "platform/UserDefaults.h"
#include "support/FakeWebPage.h"
#include "support/HttpTestPeer.h"
#include "support/LogRecorder.h"
#include "support/ScopedEnv.h"
#include "support/TestEnvironment.h"
#include "voice/XVWebViewWindowController.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

namespace {

const char kLinkedSn[] = "zz>zz?"; // its payload's Base64 holds "+" and "/"

// A controller on a fake page, with the link state set by the test.
struct PageRig
{
    PageRig()
        : controller(
              [this](QWidget *window) {
                  ++pagesMade;
                  page = new FakeWebPage(window);
                  return page;
              },
              [this] { return linked; })
    {}

    bool linked = false;
    int pagesMade = 0;
    FakeWebPage *page = nullptr;
    XVWebViewWindowController controller;
};

// The page shown on a fake view, with a local server for its sounds.
struct SoundRig
{
    SoundRig()
    {
        peer.setReply({200, "audio/mpeg", "ID3 sound"});
        rig.controller.showWebView();
    }

    TestEnvironment env;
    HttpTestPeer peer;
    PageRig rig;
};

QList<QFileDialog *> saveDialogs()
{
    QList<QFileDialog *> dialogs;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == QLatin1String("XVWebViewSaveDialog"))
            dialogs << qobject_cast<QFileDialog *>(w);
    }
    return dialogs;
}

QFileDialog *saveDialog()
{
    const QList<QFileDialog *> dialogs = saveDialogs();
    return dialogs.isEmpty() ? nullptr : dialogs.first();
}

} // namespace

class tst_XVWebViewWindowController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pageAddress_data();
    void pageAddress();
    void modelTestNeverMakesThePage_data();
    void modelTestNeverMakesThePage();
    void showBuildsOnceAndCloseStartsThePageAgain();
    void playSoundDownloadsAndSaves_data();
    void playSoundDownloadsAndSaves();
    void fileTypeOfSuggestedName_data();
    void fileTypeOfSuggestedName();
    void playSoundOnlyFromThePagesOwnOrigin_data();
    void playSoundOnlyFromThePagesOwnOrigin();
    void downloadSizeLimit_data();
    void downloadSizeLimit();
    void oneSaveDialogAtATime();
};

void tst_XVWebViewWindowController::pageAddress_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("salt"); // empty: the shipped one
    QTest::addColumn<QString>("address");
    const QString base = QStringLiteral("http://ai.lumora.example/ai-mouse/?key=Lm");
    QTest::newRow("no link: base address only") << false << kLinkedSn << QString() << base;
    QTest::newRow("linked: data as it is, signed")
        << true << kLinkedSn << QString()
        << base + "&data=Y2hhbm5lbF9pZD0wMSZkZXZpY2VfaWQ9eno+eno/Jm1vZGVsPTMyJmFjdGlvbj1jbGljaw=="
                  "&cc=5d75792a5d6ff20bc3ec2b067e7114d4";
    QTest::newRow("linked, salt from the settings")
        << true << kLinkedSn << QStringLiteral("PEPPER")
        << base + "&data=Y2hhbm5lbF9pZD0wMSZkZXZpY2VfaWQ9eno+eno/Jm1vZGVsPTMyJmFjdGlvbj1jbGljaw=="
                  "&cc=f31f1a51dc51eb990b8094239833f651";
    // channel_id=01&device_id=&model=32&action=click
    QTest::newRow("linked, serial not read yet: empty device id")
        << true << QString() << QString()
        << base + "&data=Y2hhbm5lbF9pZD0wMSZkZXZpY2VfaWQ9Jm1vZGVsPTMyJmFjdGlvbj1jbGljaw=="
                  "&cc=55e01e9a6ec65f0809db844a43087251";
}

void tst_XVWebViewWindowController::pageAddress()
{
    QFETCH(bool, linked);
    QFETCH(QString, sn);
    QFETCH(QString, salt);
    QFETCH(QString, address);
    TestEnvironment env;
    if (!salt.isEmpty())
        env.defaults()->setString(salt, QStringLiteral("server/aiPageSalt"));
    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setSn(sn);
    PageRig rig;
    rig.linked = linked;
    LogRecorder log;
    QCOMPARE(rig.controller.getUrl(), address);

    // The host and key follow their settings; the address never reaches the log.
    env.defaults()->setString(QStringLiteral("127.0.0.1:8123"),
                              QStringLiteral("server/aiPageHost"));
    env.defaults()->setString(QStringLiteral("Qx"), QStringLiteral("server/aiPageKey"));
    QVERIFY(rig.controller.getUrl().startsWith("http://127.0.0.1:8123/ai-mouse/?key=Qx"));
    rig.controller.showWebView();
    QCOMPARE(rig.page->loaded, QList<QUrl>{QUrl(rig.controller.getUrl())});
    for (const QString &line : log.messages())
        QVERIFY2(!line.contains("ai-mouse") && !line.contains("data="), qPrintable(line));
}

void tst_XVWebViewWindowController::modelTestNeverMakesThePage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hasPage");
    QTest::newRow("1") << 1 << true;
    QTest::newRow("18") << 18 << true;
    QTest::newRow("32") << 32 << true;
    QTest::newRow("none stored yet") << 0 << false;
    QTest::newRow("5") << 5 << false;
    QTest::newRow("31") << 31 << false;
}

void tst_XVWebViewWindowController::modelTestNeverMakesThePage()
{
    QFETCH(int, type);
    QFETCH(bool, hasPage);
    TestEnvironment env;
    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setType(type);
    PageRig rig;
    QCOMPARE(rig.controller.isGPTModelDevice(), hasPage);
    QCOMPARE(rig.pagesMade, 0);
    QVERIFY(!rig.controller.window());
}

void tst_XVWebViewWindowController::showBuildsOnceAndCloseStartsThePageAgain()
{
    TestEnvironment env;
    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setSn(QString());
    PageRig rig;
    rig.controller.showWebView();
    QWidget *window = rig.controller.window();
    QVERIFY(window && window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QUrl unsigned_(rig.controller.getUrl());
    QCOMPARE(rig.page->loaded, QList<QUrl>{unsigned_});

    // The page fills the window whatever its size.
    window->resize(700, 500);
    QTRY_COMPARE(rig.page->geometry(), QRect(0, 0, 700, 500));

    // The mouse connects and tells its serial number while the page is shown; closing hides the
    // window and starts the page again, signed for that mouse.
    rig.linked = true;
    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setSn(QString::fromLatin1(kLinkedSn));
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    QCOMPARE(rig.page->loaded.size(), 2);
    QVERIFY(rig.page->loaded.last().toString().contains("&cc=5d75792a5d6ff20bc3ec2b067e7114d4"));

    rig.controller.showWebView();
    QCOMPARE(rig.controller.window(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(rig.pagesMade, 1);
    QCOMPARE(rig.page->loaded.size(), 2);
}

void tst_XVWebViewWindowController::playSoundDownloadsAndSaves_data()
{
    QTest::addColumn<QString>("path");   // asked for on the peer; empty: a non-web address
    QTest::addColumn<QString>("served"); // the path the peer must see (decoded)
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("answer"); // "save", "cancel", or "" when no dialog must show
    QTest::addColumn<QString>("filter");
    QTest::newRow("saved") << "/sounds/hello.mp3"
                           << "/sounds/hello.mp3" << 200 << "save"
                           << "*.mp3";
    QTest::newRow("cancelled") << "/sounds/hello.mp3"
                               << "/sounds/hello.mp3" << 200 << "cancel"
                               << "*.mp3";
    QTest::newRow("escapes kept, not encoded twice") << "/sounds/good%20night.wav"
                                                     << "/sounds/good night.wav" << 200 << "save"
                                                     << "*.wav";
    QTest::newRow("space escaped once") << "/sounds/good night.wav"
                                        << "/sounds/good night.wav" << 200 << "save"
                                        << "*.wav";
    QTest::newRow("failed download: nothing shown") << "/sounds/missing.mp3"
                                                    << "/sounds/missing.mp3" << 404 << ""
                                                    << "";
    QTest::newRow("not http: nothing fetched") << ""
                                               << "" << 0 << ""
                                               << "";
}

void tst_XVWebViewWindowController::playSoundDownloadsAndSaves()
{
    QFETCH(QString, path);
    QFETCH(QString, served);
    QFETCH(int, status);
    QFETCH(QString, answer);
    QFETCH(QString, filter);
    TestEnvironment env;
    HttpTestPeer peer;
    const QByteArray sound("ID3\x03\x00 not really a sound", 24);
    peer.setReply({status, "audio/mpeg", status == 200 ? sound : QByteArray("gone")});
    PageRig rig;
    rig.controller.showWebView();
    LogRecorder log;

    const QString target = env.dir() + "/saved." + (filter.isEmpty() ? "x" : filter.mid(2));
    rig.page->postMessage("Other", peer.url(path)); // other names are ignored
    rig.page->postMessage("PlaySound",
                          path.isEmpty() ? QStringLiteral("file:///etc/passwd") : peer.url(path));
    if (path.isEmpty()) {
        QTRY_VERIFY(!log.matching({"AI page: PlaySound asked for an address"}).isEmpty());
        QCOMPARE(peer.requestCount(), 0);
        QVERIFY(!saveDialog());
        return;
    }
    QTRY_COMPARE(peer.requestCount(), 1);
    QCOMPARE(peer.lastRequest().path, served);
    if (answer.isEmpty()) {
        QTRY_VERIFY(!log.matching({"AI page: download failed"}).isEmpty());
        QVERIFY(!saveDialog());
        return;
    }
    QTRY_VERIFY(saveDialog());
    QFileDialog *dialog = saveDialog();
    QCOMPARE(dialog->nameFilters(), QStringList{filter});
    if (answer == "save") {
        // Typed into the name field, as the user would.
        QLineEdit *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(name);
        name->setText(target);
        static_cast<QDialog *>(dialog)->accept(); // as the Save button
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), sound);
    } else {
        dialog->reject();
        QVERIFY(!QFile::exists(target));
    }
    QTRY_VERIFY(!saveDialog());
}

void tst_XVWebViewWindowController::fileTypeOfSuggestedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("usual") << "hello.mp3"
                           << "mp3";
    QTest::newRow("last piece") << "archive.tar.gz"
                                << "gz";
    QTest::newRow("no dot: the whole name") << "README"
                                            << "README";
    QTest::newRow("separators stripped") << "x.m/p\\3"
                                         << "mp3";
    QTest::newRow("climbing out") << "a.mp3/../../evil"
                                  << "evil";
}

void tst_XVWebViewWindowController::fileTypeOfSuggestedName()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QCOMPARE(XVWebViewWindowController::fileTypeForSuggestedName(name), type);
}

void tst_XVWebViewWindowController::playSoundOnlyFromThePagesOwnOrigin_data()
{
    QTest::addColumn<QString>("page"); // the address of the page that sends the message
    QTest::addColumn<bool>("heard");
    QTest::newRow("the AI page") << "http://ai.lumora.example/ai-mouse/?key=Lm" << true;
    QTest::newRow("another page of its site") << "http://ai.lumora.example/help/x.html" << true;
    QTest::newRow("a site a link led to") << "http://sounds.example/ai-mouse/" << false;
    QTest::newRow("another port") << "http://ai.lumora.example:8080/ai-mouse/" << false;
    QTest::newRow("another scheme") << "https://ai.lumora.example/ai-mouse/" << false;
    QTest::newRow("a subdomain") << "http://x.ai.lumora.example/ai-mouse/" << false;
}

// Only the page's own origin may ask for downloads: a page the window navigated to elsewhere gets
// no answer.
void tst_XVWebViewWindowController::playSoundOnlyFromThePagesOwnOrigin()
{
    QFETCH(QString, page);
    QFETCH(bool, heard);
    SoundRig sounds;
    HttpTestPeer &peer = sounds.peer;
    LogRecorder log;
    sounds.rig.page->postMessage("PlaySound", peer.url("/sounds/a.mp3"), QUrl(page));
    if (heard) {
        QTRY_VERIFY(saveDialog());
        QCOMPARE(peer.requestCount(), 1);
        saveDialog()->reject();
        return;
    }
    QCOMPARE(log.matching({"AI page: PlaySound from a page of another origin"}).size(), 1);
    // The log names no address: the page's may carry its tokens.
    QVERIFY(!log.messages().join('\n').contains(page));
    QCOMPARE(peer.requestCount(), 0);
    QVERIFY(!saveDialog());
}

void tst_XVWebViewWindowController::downloadSizeLimit_data()
{
    QTest::addColumn<qint64>("size"); // of the body
    QTest::addColumn<qint64>("contentLength");
    const qint64 limit = XVWebViewWindowController::kMaximumDownloadSize;
    QTest::newRow("over the limit, no length") << limit + 1 << qint64(ScriptedReply::kNoLength);
    // The length alone refuses it: the rest of the body never comes.
    QTest::newRow("announced over the limit") << qint64(100) << 1000 * limit;
}

// A download larger than the limit is refused with a logged error whether its length is announced
// or not, and leaves nothing behind; it never shows a dialog.
void tst_XVWebViewWindowController::downloadSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(qint64, contentLength);
    SoundRig sounds;
    HttpTestPeer &peer = sounds.peer;
    const QString temp = sounds.env.dir() + "/tmp";
    QVERIFY(QDir().mkpath(temp));
    ScopedEnv tempDir("TMPDIR", temp);
    peer.setReply({200, "audio/wav", QByteArray(size, 'w'), 0, contentLength});
    LogRecorder log;
    sounds.rig.page->postMessage("PlaySound", peer.url("/sounds/endless.wav"));
    QTRY_VERIFY_WITH_TIMEOUT(!log.matching({"AI page: the download is too large"}).isEmpty(),
                             30000);
    QVERIFY(!saveDialog());
    QTRY_COMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{});

    // The next sound is taken again.
    peer.setReply({200, "audio/wav", "RIFF sound"});
    sounds.rig.page->postMessage("PlaySound", peer.url("/sounds/bell.wav"));
    QTRY_VERIFY(saveDialog());
    saveDialog()->reject();
}

// However many messages the page sends, one download runs and one save dialog shows at a time;
// the messages in between are dropped with a log line.
void tst_XVWebViewWindowController::oneSaveDialogAtATime()
{
    SoundRig sounds;
    HttpTestPeer &peer = sounds.peer;
    FakeWebPage *page = sounds.rig.page;
    LogRecorder log;
    page->postMessage("PlaySound", peer.url("/sounds/1.mp3"));
    page->postMessage("PlaySound", peer.url("/sounds/2.mp3")); // while the first downloads
    QTRY_VERIFY(saveDialog());
    page->postMessage("PlaySound", peer.url("/sounds/3.mp3")); // while the dialog shows
    QCOMPARE(log.matching({"AI page: PlaySound while another file"}).size(), 2);
    QCOMPARE(peer.requestCount(), 1);
    QCOMPARE(saveDialogs().size(), 1);

    // Once the dialog is answered, the next message is served.
    saveDialog()->reject();
    QTRY_VERIFY(!saveDialog());
    page->postMessage("PlaySound", peer.url("/sounds/4.mp3"));
    QTRY_VERIFY(saveDialog());
    QCOMPARE(peer.requestCount(), 2);
    QCOMPARE(peer.lastRequest().path, QStringLiteral("/sounds/4.mp3"));
    QCOMPARE(saveDialogs().size(), 1);
    saveDialog()->reject();
}

QTEST_MAIN(tst_XVWebViewWindowController)
#include "tst_XVWebViewWindowController.moc"
