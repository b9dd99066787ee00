// capture: how long the screen-area capture takes from its start to every capture window shown
// with its still image, and how long the crop of a selection takes, next to the floor of the same
// work done bare (one grabWindow of the screen plus one full-screen window showing it), measured
// in the same run on a 2560x1440 X screen of its own.
//
//   build/bench/capture [RUNS]
//
// It starts its own Xvfb and runs the measurements in a child process on it.
#include "capture/Snip.h"
#include "capture/SnipViewController.h"
#include "capture/SnipWindowController.h"
#include "platform/Platform.h"
#include "support/FakeGlobalEventMonitor.h"
#include "support/FakeWindowManager.h"
#include "support/PrivateXServer.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

class BareWindow final : public QWidget
{
public:
    explicit BareWindow(QImage image)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
        , m_image(std::move(image))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(rect(), m_image); }

private:
    QImage m_image;
};

int measure(int runs)
{
    Platform::install<GlobalEventMonitor>(std::make_unique<FakeGlobalEventMonitor>());
    Platform::install<WindowManager>(std::make_unique<FakeWindowManager>());
    QScreen *screen = QGuiApplication::primaryScreen();
    QList<double> floorMs, shownMs, cropMs;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        {
            BareWindow bare(screen->grabWindow(0).toImage());
            bare.setGeometry(screen->geometry());
            bare.show();
            if (!QTest::qWaitForWindowExposed(&bare))
                return 1;
            QCoreApplication::processEvents();
            floorMs << timer.nsecsElapsed() / 1e6;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QImage result;
        timer.restart();
        Snip::shared()->startWithCompletion([&](const QImage &image) { result = image; });
        for (SnipWindowController *c : Snip::shared()->windowControllers()) {
            if (!QTest::qWaitForWindowExposed(c->window()))
                return 1;
        }
        QCoreApplication::processEvents();
        shownMs << timer.nsecsElapsed() / 1e6;

        SnipViewController *view =
            Snip::shared()->windowControllers().first()->snipViewController();
        const QPoint from(400, 300), to(1200, 900);
        QCursor::setPos(from);
        QTest::mousePress(view, Qt::LeftButton, {}, view->mapFromGlobal(from));
        QCursor::setPos(to);
        QTest::mouseMove(view, view->mapFromGlobal(to));
        // The crop happens on release; the press and the drag take as long as the user does.
        timer.restart();
        QTest::mouseRelease(view, Qt::LeftButton, {}, view->mapFromGlobal(to));
        cropMs << timer.nsecsElapsed() / 1e6;
        if (result.isNull())
            return 1;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const double floor = median(floorMs), shown = median(shownMs), crop = median(cropMs);
    std::printf("runs %d on %dx%d\n", runs, screen->geometry().width(),
                screen->geometry().height());
    std::printf("floor: grabWindow + full-screen window shown: %.1f ms\n", floor);
    std::printf("capture: start to every window shown: %.1f ms\n", shown);
    std::printf("capture: crop of an 801x601 selection: %.1f ms\n", crop);
    std::printf("ratio (shown+crop)/floor %.2f (target 1.5)\n", (shown + crop) / floor);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    if (qEnvironmentVariableIsSet("LUMORA_BENCH_CHILD")) {
        QApplication app(argc, argv);
        return measure(runs);
    }
    QCoreApplication app(argc, argv);
    PrivateXServer server({"2560x1440x24"});
    if (!server.isRunning()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.error()));
        return 1;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LUMORA_BENCH_CHILD", "1");
    env.insert("DISPLAY", server.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_LOGGING_RULES", "*.info=false");
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::number(runs)});
    child.waitForFinished(-1);
    return child.exitCode();
}
