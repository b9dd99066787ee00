#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"
#include "platform/UserDefaults.h"
#include "support/FakeWebPage.h"
#include "support/HttpTestPeer.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"
#include "voice/XVWebViewWindowController.h"

#include <QApplication>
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

QFileDialog *saveDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == QLatin1String("XVWebViewSaveDialog"))
            return qobject_cast<QFileDialog *>(w);
    }
    return nullptr;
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

QTEST_MAIN(tst_XVWebViewWindowController)
#include "tst_XVWebViewWindowController.moc"
