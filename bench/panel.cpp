// The translation panel once the copied text is there: the time from the text read off the
// pasteboard to the panel shown and painted with its translation, against the local Baidu peer
// answering at once. Beside it, in the same run, a bare frameless Qt window shown and painted.
// Medians over many runs, the two kinds taking turns; the panel must stay within 3 times the bare
// window.
//
// The panel is built once before the runs, as in the application, and hidden between runs, so a
// run is what every selection after the first costs. Runs on the X server of DISPLAY when there is
// one (xvfb-run), otherwise on the offscreen platform.

#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/FakeClipboard.h"
#include "support/FakeGlobalEventMonitor.h"
#include "support/FakeKeySynthesizer.h"
#include "support/FakeWindowManager.h"
#include "support/FakeWorkspace.h"
#include "support/HttpTestPeer.h"
#include "support/TestEnvironment.h"
#include "translate/Configuration.h"
#include "translate/NormalResultView.h"
#include "translate/ResultView.h"
#include "translate/TextView.h"
#include "translate/TranslateViewController.h"
#include "translate/TranslateWindow.h"
#include "translate/TranslateWindowController.h"
#include "translate/ViewTestAppearance.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <functional>

namespace {
const int kRuns = 200;
const double kLimitRatio = 3.0;
const char kPath[] = "/api/trans/vip/translate";

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Counts the paint events of one widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop until `done` holds; false after 10 s.
bool spinUntil(const std::function<bool()> &done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double median(QList<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns[ns.size() / 2] / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", qgetenv("DISPLAY").isEmpty() ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    TestEnvironment env;
    viewTestAppearance()->setDark(false);
    Platform::install<Clipboard>(std::make_unique<FakeClipboard>());
    Platform::install<KeySynthesizer>(std::make_unique<FakeKeySynthesizer>());
    Platform::install<GlobalEventMonitor>(std::make_unique<FakeGlobalEventMonitor>());
    Platform::install<Workspace>(std::make_unique<FakeWorkspace>());
    Platform::install<WindowManager>(std::make_unique<FakeWindowManager>());
    HttpTestPeer peer;
    peer.setReply(kPath, {200, "application/json",
                          R"({"trans_result":[{"src":"selected text","dst":"选中的文字"}]})"});
    UserDefaults::standardUserDefaults()->setString(peer.url(kPath), "server/baiduTranslateURL");
    qInstallMessageHandler(quiet); // the flow's log lines are not what is measured

    Configuration configuration;
    TranslateWindowController controller(&configuration); // the real Baidu engine
    TranslateViewController *vc = controller.viewController();
    NormalResultView *result = vc->resultView()->normalResultView();
    PaintCounter resultPaints(result);
    const QString expected = QStringLiteral("选中的文字");

    QElapsedTimer clock;
    clock.start();
    QList<qint64> panelNs, bareNs;
    for (int i = -3; i < kRuns; ++i) { // three warm-up rounds
        // The panel: what the selection's completion does with the text it read.
        const int paintsBefore = resultPaints.paints;
        qint64 start = clock.nsecsElapsed();
        controller.ensureShowAtMouseLocation();
        vc->translateText(QStringLiteral("selected text"));
        const bool shown = spinUntil([&] {
            return !vc->isTranslating() && result->isVisible() &&
                   result->textView()->string() == expected && resultPaints.paints > paintsBefore;
        });
        const qint64 panel = clock.nsecsElapsed() - start;
        if (!shown) {
            out << "run " << i << ": the panel never showed the translation" << Qt::endl;
            return 1;
        }
        controller.close();
        spinUntil([&] { return !controller.window()->isVisible(); });

        // The bare window.
        start = clock.nsecsElapsed();
        auto bare = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint |
                                                           Qt::WindowStaysOnTopHint);
        PaintCounter barePaints(bare.get());
        bare->resize(controller.window()->size());
        bare->show();
        const bool painted = spinUntil([&] { return barePaints.paints > 0; });
        const qint64 plain = clock.nsecsElapsed() - start;
        if (!painted) {
            out << "run " << i << ": the bare window never painted" << Qt::endl;
            return 1;
        }
        bare.reset();
        QCoreApplication::processEvents();
        if (i >= 0) {
            panelNs.append(panel);
            bareNs.append(plain);
        }
    }

    auto ms = [](double v) { return QString::number(v, 'f', 3); };
    const double panel = median(panelNs), bare = median(bareNs);
    out << "platform: " << QGuiApplication::platformName() << ", runs: " << kRuns
        << " of each (after three warm-up rounds)" << Qt::endl;
    out << "text read -> panel shown with its translation: median " << ms(panel) << " ms"
        << Qt::endl;
    out << "bare frameless window shown and painted: median " << ms(bare) << " ms" << Qt::endl;
    out << "ratio panel/bare window: " << ms(panel / bare) << " (target " << ms(kLimitRatio) << ")"
        << Qt::endl;
    return panel / bare <= kLimitRatio ? 0 : 2;
}
