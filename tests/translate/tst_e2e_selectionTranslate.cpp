// Selection translation on a real X server: another process holds selected text, the panel copies
// it with a real synthesised Ctrl+C through the real pasteboard, asks the local Baidu peer and
// shows the translation.
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/keys/linux/XTestKeySynthesizer.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/FakeGlobalEventMonitor.h"
#include "support/FakeWindowManager.h"
#include "support/FakeWorkspace.h"
#include "support/HttpTestPeer.h"
#include "support/TestEnvironment.h"
#include "translate/Configuration.h"
#include "translate/NormalResultView.h"
#include "translate/QueryView.h"
#include "translate/ResultView.h"
#include "translate/TextView.h"
#include "translate/TranslateViewController.h"
#include "translate/TranslateWindow.h"
#include "translate/TranslateWindowController.h"
#include "translate/ViewTestAppearance.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <cstdio>

namespace {

const char kHoldArgument[] = "--hold-selection";
const char kPath[] = "/api/trans/vip/translate";

// The other application: a text field whose whole text is selected and which has the keyboard.
// It says "ready" once it is the active window.
int holdSelection(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setText(QString::fromUtf8(argv[2]));
    edit.setGeometry(600, 400, 300, 40);
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    edit.selectAll();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeWindow() == &edit && edit.hasFocus()) {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
            poll.stop();
        } else {
            edit.activateWindow();
        }
    });
    poll.start(20);
    return app.exec();
}

// Ends the helper process this test started.
class HelperProcess
{
public:
    ~HelperProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    QProcess process;
};

} // namespace

class tst_e2e_selectionTranslate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void selectedTextIsTranslatedInThePanel();
};

void tst_e2e_selectionTranslate::selectedTextIsTranslatedInThePanel()
{
    TestEnvironment env;
    viewTestAppearance()->setDark(false);
    Platform::install<Clipboard>(createLinuxClipboard());
    Platform::install<KeySynthesizer>(std::make_unique<XTestKeySynthesizer>());
    Platform::install<GlobalEventMonitor>(std::make_unique<FakeGlobalEventMonitor>());
    Platform::install<Workspace>(std::make_unique<FakeWorkspace>());
    Platform::install<WindowManager>(std::make_unique<FakeWindowManager>());
    QVERIFY(Platform::get<KeySynthesizer>()->isAvailable());

    HttpTestPeer peer;
    peer.setReply(kPath, {200, "application/json",
                          R"({"from":"en","to":"zh","trans_result":[{"src":"hello world",)"
                          R"("dst":"你好，世界"}]})"});
    UserDefaults::standardUserDefaults()->setString(peer.url(kPath), "server/baiduTranslateURL");

    HelperProcess helper;
    helper.process.start(QCoreApplication::applicationFilePath(),
                         {QString::fromLatin1(kHoldArgument), QStringLiteral("hello world")});
    QVERIFY(helper.process.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(helper.process.canReadLine(), 15000);
    QCOMPARE(helper.process.readLine().trimmed(), QByteArray("ready"));

    Configuration configuration;
    TranslateWindowController controller(&configuration); // the real Baidu engine
    controller.selectionTranslate();

    ResultView *pane = controller.viewController()->resultView();
    QTRY_COMPARE_WITH_TIMEOUT(pane->normalResultView()->textView()->string(),
                              QStringLiteral("你好，世界"), 15000);
    QVERIFY(controller.window()->isVisible());
    QCOMPARE(controller.viewController()->queryView()->textView()->string(),
             QStringLiteral("hello world"));
    QCOMPARE(peer.requestCount(), 1);
    const QUrlQuery form(QString::fromUtf8(peer.lastRequest().body));
    QCOMPARE(form.queryItemValue("q", QUrl::FullyDecoded), QStringLiteral("hello world"));
    QCOMPARE(form.queryItemValue("from"), QStringLiteral("auto"));
    QCOMPARE(form.queryItemValue("to"), QStringLiteral("zh"));
}

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], kHoldArgument) == 0)
        return holdSelection(argc, argv);
    QApplication app(argc, argv);
    tst_e2e_selectionTranslate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_selectionTranslate.moc"
