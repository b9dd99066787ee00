// The AI page on the real web engine module: the page is fetched from a local peer, calls
// window.webkit.messageHandlers.PlaySound.postMessage as soon as it loads, and the sound it names
// is downloaded and saved through the save dialog. Its links lead only to web pages, and a page of
// another origin gets no answer. As root (CI, containers) the module itself has
// to turn Chromium's sandbox off: left on, Chromium ends the whole process when the page is shown.
#include "platform/UserDefaults.h"
#include "support/HttpTestPeer.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"
#include "voice/XVWebPage.h"
#include "voice/XVWebPageLoader.h"
#include "voice/XVWebViewWindowController.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include <unistd.h>

namespace {

// What would be handed to the desktop (xdg-open and the like) for a scheme.
class DesktopHandler : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

XVWebViewWindowController::PageFactory moduleFactory()
{
    // The module is built beside the lumora executable.
    const QStringList dirs{QCoreApplication::applicationDirPath() + "/../src/app"};
    return [dirs](QWidget *window) -> XVWebPage * {
        XVWebPagePlugin *plugin = XVWebPageLoader::plugin(dirs);
        return plugin ? plugin->createPage({QStringLiteral("PlaySound")}, window) : nullptr;
    };
}

QFileDialog *saveDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == QLatin1String("XVWebViewSaveDialog"))
            return qobject_cast<QFileDialog *>(w);
    }
    return nullptr;
}

int requestsTo(const HttpTestPeer &peer, const QString &path)
{
    const QList<RecordedRequest> requests = peer.requests();
    return int(std::count_if(requests.cbegin(), requests.cend(),
                             [&path](const RecordedRequest &r) { return r.path == path; }));
}

} // namespace

class tst_e2e_aiPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pageOnTheWebEngineAsksForASound();
    void linksStayOnTheWebAndOtherOriginsAreNotAnswered();
};

void tst_e2e_aiPage::pageOnTheWebEngineAsksForASound()
{
    TestEnvironment env;
    HttpTestPeer peer;
    const QByteArray sound("RIFF....WAVEfmt not really a sound");
    peer.setReply("/sounds/bell.wav", {200, "audio/wav", sound});
    peer.setReply("/ai-mouse/", {200, "text/html; charset=utf-8", R"(<!doctype html>
<html><body><script>
window.webkit.messageHandlers.PlaySound.postMessage(location.origin + "/sounds/bell.wav");
</script></body></html>)"});
    env.defaults()->setString(QStringLiteral("127.0.0.1:%1").arg(peer.port()),
                              QStringLiteral("server/aiPageHost"));

    XVWebViewWindowController controller(moduleFactory(), [] { return false; });
    LogRecorder logs;
    controller.showWebView();
    QVERIFY2(controller.webView(), "the web engine module did not load");
    const QStringList sandboxNotes = logs.matching({"AI page: the process runs as root"});
    QCOMPARE(sandboxNotes.size(), ::geteuid() == 0 ? 1 : 0);
    QVERIFY(QTest::qWaitForWindowExposed(controller.window()));

    QTRY_VERIFY_WITH_TIMEOUT(!peer.requests().isEmpty(), 30000);
    QCOMPARE(peer.requests().first().path, QStringLiteral("/ai-mouse/"));
    QCOMPARE(peer.requests().first().query().queryItemValue("key"), QStringLiteral("Lm"));

    QTRY_VERIFY_WITH_TIMEOUT(saveDialog(), 30000);
    QFileDialog *dialog = saveDialog();
    QCOMPARE(dialog->nameFilters(), QStringList{"*.wav"});
    const QString target = env.dir() + "/bell.wav";
    // Typed into the name field, as the user would.
    QLineEdit *name = dialog->findChild<QLineEdit *>("fileNameEdit");
    QVERIFY(name);
    name->setText(target);
    static_cast<QDialog *>(dialog)->accept(); // as the Save button
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), sound);
}

// A click on a link of an unknown scheme is refused, not handed to the desktop's URL handlers; a
// link to another site is followed, but that site's PlaySound starts no download.
void tst_e2e_aiPage::linksStayOnTheWebAndOtherOriginsAreNotAnswered()
{
    TestEnvironment env;
    HttpTestPeer peer;
    HttpTestPeer other; // another port: another origin
    other.setReply("/elsewhere/", {200, "text/html; charset=utf-8", R"(<!doctype html>
<html><body><script>
window.webkit.messageHandlers.PlaySound.postMessage(location.origin + "/sounds/evil.wav");
</script></body></html>)"});
    // Side by side at the top of the page: a link to a desktop program, a button that asks the
    // page's own server for "/probe", a link to another site.
    const QString page = QStringLiteral(R"html(<!doctype html>
<html><body style="margin:0">
<a href="lumoratest://evil/x"
   style="position:absolute;left:0;top:0;width:200px;height:200px;background:#c00">app</a>
<div onclick="fetch('/probe')"
   style="position:absolute;left:200px;top:0;width:200px;height:200px;background:#00c">probe</div>
<a href="%1/elsewhere/"
   style="position:absolute;left:400px;top:0;width:200px;height:200px;background:#0c0">web</a>
</body></html>)html")
                             .arg(other.baseUrl());
    peer.setReply("/ai-mouse/", {200, "text/html; charset=utf-8", page.toUtf8()});
    env.defaults()->setString(QStringLiteral("127.0.0.1:%1").arg(peer.port()),
                              QStringLiteral("server/aiPageHost"));
    DesktopHandler desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("lumoratest"), &desktop, "open");
    struct Unset
    {
        ~Unset() { QDesktopServices::unsetUrlHandler(QStringLiteral("lumoratest")); }
    } unset;

    XVWebViewWindowController controller(moduleFactory(), [] { return false; });
    controller.showWebView();
    QVERIFY2(controller.webView(), "the web engine module did not load");
    QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
    QWidget *view = controller.webView()->widget();
    auto click = [view](int x) {
        QTest::mouseClick(view->focusProxy() ? view->focusProxy() : view, Qt::LeftButton, {},
                          QPoint(x, 100));
    };
    // The page takes clicks once it is loaded and drawn: the probe is clicked until it answers.
    QTRY_VERIFY_WITH_TIMEOUT((click(300), requestsTo(peer, "/probe") > 0), 30000);
    const int probes = requestsTo(peer, "/probe");
    LogRecorder logs;
    // A refused address leaves no trace to wait for; the probe, clicked after it, comes after it.
    click(100);
    click(300);
    QTRY_VERIFY_WITH_TIMEOUT(requestsTo(peer, "/probe") > probes, 30000);
    QCOMPARE(desktop.urls, QList<QUrl>{});

    click(500);
    QTRY_VERIFY_WITH_TIMEOUT(
        requestsTo(other, "/sounds/evil.wav") > 0 ||
            !logs.matching({"AI page: PlaySound from a page of another origin"}).isEmpty(),
        30000);
    QCOMPARE(requestsTo(other, "/elsewhere/"), 1);
    QCOMPARE(requestsTo(other, "/sounds/evil.wav"), 0);
    QVERIFY(!saveDialog());
    QCOMPARE(desktop.urls, QList<QUrl>{});
}

int main(int argc, char *argv[])
{
    // A user's sandbox cannot start in the test machine's containers either; this test only. As
    // root nothing is set here: that is the module's own work.
    if (::geteuid() != 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    tst_e2e_aiPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_aiPage.moc"
