// The AI page on the real web engine module: the page is fetched from a local peer, calls
// window.webkit.messageHandlers.PlaySound.postMessage as soon as it loads, and the sound it names
// is downloaded and saved through the save dialog. As root (CI, containers) the module itself has
// to turn Chromium's sandbox off: left on, Chromium ends the whole process when the page is shown.
#include "platform/UserDefaults.h"
#include "support/HttpTestPeer.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"
#include "voice/XVWebPage.h"
#include "voice/XVWebPageLoader.h"
#include "voice/XVWebViewWindowController.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <unistd.h>

class tst_e2e_aiPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pageOnTheWebEngineAsksForASound();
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

    // The module is built beside the lumora executable.
    const QStringList dirs{QCoreApplication::applicationDirPath() + "/../src/app"};
    XVWebViewWindowController controller(
        [dirs](QWidget *window) -> XVWebPage * {
            XVWebPagePlugin *plugin = XVWebPageLoader::plugin(dirs);
            return plugin ? plugin->createPage({QStringLiteral("PlaySound")}, window) : nullptr;
        },
        [] { return false; });
    LogRecorder logs;
    controller.showWebView();
    QVERIFY2(controller.webView(), "the web engine module did not load");
    const QStringList sandboxNotes = logs.matching({"AI page: the process runs as root"});
    QCOMPARE(sandboxNotes.size(), ::geteuid() == 0 ? 1 : 0);
    QVERIFY(QTest::qWaitForWindowExposed(controller.window()));

    QTRY_VERIFY_WITH_TIMEOUT(!peer.requests().isEmpty(), 30000);
    QCOMPARE(peer.requests().first().path, QStringLiteral("/ai-mouse/"));
    QCOMPARE(peer.requests().first().query().queryItemValue("key"), QStringLiteral("Lm"));

    QFileDialog *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && w->objectName() == QLatin1String("XVWebViewSaveDialog"))
                    dialog = qobject_cast<QFileDialog *>(w);
            }
            return dialog != nullptr;
        }(),
        30000);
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
