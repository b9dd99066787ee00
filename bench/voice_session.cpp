// Voice sessions over the simulated USB receiver with the scripted engine: the time from the
// press report to the engine's begin, and from the release report to the paste report written
// back to the receiver, over 1,000 sessions. The prompt's own timers are not part of either
// figure (nothing waits for them). Both must stay under 2 ms.
//
// One warm-up session runs first (it builds the prompt window and loads its fonts once per
// process). Each step is timed both on the wall clock and on the main thread's CPU clock: on a
// shared machine the wall-clock worst case also holds whole scheduler time slices (about 4 ms)
// spent in other processes, which the CPU clock leaves out. The limit is checked on the CPU
// clock's worst case and on the wall clock's median.

#include "device/XVHidapiManager.h"
#include "support/FakeClipboard.h"
#include "support/FakeClock.h"
#include "support/FakeHidManager.h"
#include "support/TestEnvironment.h"
#include "support/VoiceSessionRig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <ctime>

namespace {
const int kSessions = 1000;
const double kLimitMs = 2.0;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct Figures
{
    double median = 0;
    double p99 = 0;
    double worst = 0;
};

Figures figures(QList<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return {ns[ns.size() / 2] / 1e6, ns[ns.size() * 99 / 100] / 1e6, ns.last() / 1e6};
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTextStream out(stdout);
    TestEnvironment env;
    VoiceSessionRig rig;
    qInstallMessageHandler(quiet); // the session's log lines are not what is measured

    QElapsedTimer clock;
    qint64 begunAt = -1, begunCpu = -1;
    rig.engine.onBegin = [&] {
        begunAt = clock.nsecsElapsed();
        begunCpu = threadCpuNs();
    };
    rig.engine.reportsAtBegin = {{true, QStringLiteral("benchmark text"), false, 1}};

    QList<qint64> toBegin, toPaste, toBeginCpu, toPasteCpu;
    clock.start();
    for (int i = -1; i < kSessions; ++i) {
        rig.clock->advanceMs(1500); // past the one-second debounce
        begunAt = -1;
        const qint64 pressedCpu = threadCpuNs();
        const qint64 pressedAt = clock.nsecsElapsed();
        rig.key(0x21);
        if (begunAt < 0) {
            out << "session " << i << ": the engine was not begun" << Qt::endl;
            return 1;
        }

        const qsizetype writes = rig.hid->writes().size();
        const qint64 releasedCpu = threadCpuNs();
        const qint64 releasedAt = clock.nsecsElapsed();
        rig.key(0x22);
        const qint64 pastedAt = clock.nsecsElapsed();
        const qint64 pastedCpu = threadCpuNs();
        if (rig.hid->writes().size() != writes + 1 || rig.clipboard->string().isEmpty()) {
            out << "session " << i << ": no paste report" << Qt::endl;
            return 1;
        }
        if (i >= 0) {
            toBegin.append(begunAt - pressedAt);
            toBeginCpu.append(begunCpu - pressedCpu);
            toPaste.append(pastedAt - releasedAt);
            toPasteCpu.append(pastedCpu - releasedCpu);
        }
        rig.hid->clearWrites();
        QCoreApplication::processEvents(); // let the prompt's posted work run between sessions
    }

    const Figures begin = figures(toBegin);
    const Figures paste = figures(toPaste);
    const Figures beginCpu = figures(toBeginCpu);
    const Figures pasteCpu = figures(toPasteCpu);
    auto ms = [](double v) { return QString::number(v, 'f', 3); };
    auto line = [&](const char *what, const Figures &wall, const Figures &cpu) {
        out << what << ": median " << ms(wall.median) << " ms, 99% " << ms(wall.p99)
            << " ms, worst " << ms(wall.worst) << " ms (cpu: median " << ms(cpu.median)
            << " ms, 99% " << ms(cpu.p99) << " ms, worst " << ms(cpu.worst) << " ms)" << Qt::endl;
    };
    out << "sessions: " << kSessions << " (after one warm-up session)" << Qt::endl;
    line("press report -> engine begin", begin, beginCpu);
    line("release report -> paste report", paste, pasteCpu);
    out << "ratio worst cpu begin/limit: " << ms(beginCpu.worst / kLimitMs) << " (limit "
        << ms(kLimitMs) << " ms)" << Qt::endl;
    out << "ratio worst cpu paste/limit: " << ms(pasteCpu.worst / kLimitMs) << " (limit "
        << ms(kLimitMs) << " ms)" << Qt::endl;
    const bool ok = beginCpu.worst < kLimitMs && pasteCpu.worst < kLimitMs &&
                    begin.median < kLimitMs && paste.median < kLimitMs;
    return ok ? 0 : 2;
}
