// startup: how fast the real lumora shows its first window and how much memory it holds, next to a
// bare Qt Widgets window (bench/bare_window), both started several times under the same X server.
//
//   xvfb-run -a -s "-screen 0 1440x900x24" build/bench/startup [RUNS]
//
// Each run starts the program with an empty settings folder of its own; lumora's server addresses
// point at a local HTTP peer of this process. The time is taken from the start of the process to
// the mapping of its first main-window-sized top-level window (an alert that pops up first does
// not count); the resident memory is read 5 s after the start.
#include "support/HttpTestPeer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <poll.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

constexpr qint64 kSettleMs = 5000;
constexpr qint64 kWindowTimeoutMs = 30000;

struct Sample
{
    qint64 windowMs = -1;
    double rssMb = 0;
};

long windowPid(Display *dpy, Window w)
{
    const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", True);
    if (pidAtom == 0)
        return -1;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && count == 1)
        pid = long(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

// A window of `pid` the size of a main window (alerts and prompts that may come first are not).
bool isMainWindow(Display *dpy, Window w, long pid)
{
    XWindowAttributes attrs;
    return windowPid(dpy, w) == pid && XGetWindowAttributes(dpy, w, &attrs) && attrs.width >= 400 &&
           attrs.height >= 300;
}

double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Waits up to `ms` for X events and the Qt events of this process (the local peer).
void pump(Display *dpy, int ms)
{
    pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
    poll(&fd, 1, ms);
    QCoreApplication::processEvents();
}

std::optional<Sample> measure(Display *dpy, const QString &program, const QString &apiBase)
{
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config/Lumora"));
    QDir().mkpath(config);
    QDir().mkpath(home.filePath(QStringLiteral("data")));
    QDir().mkpath(home.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile settings(config + QStringLiteral("/Lumora.json"));
    if (!settings.open(QIODevice::WriteOnly))
        return std::nullopt;
    settings.write(
        QStringLiteral("{\n  \"server/apiBaseURL\": \"%1\",\n"
                       "  \"server/semanticAnalysisURL\": \"%1/semantic\",\n"
                       "  \"server/baiduTranslateURL\": \"%1/api/trans/vip/translate\"\n}\n")
            .arg(apiBase)
            .toUtf8());
    settings.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));

    XSync(dpy, False);
    while (XPending(dpy)) {
        XEvent ev;
        XNextEvent(dpy, &ev);
    }

    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(10000))
        return std::nullopt;
    const long pid = long(process.processId());

    Sample sample;
    while (sample.windowMs < 0 && clock.elapsed() < kWindowTimeoutMs) {
        pump(dpy, 1);
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && sample.windowMs < 0 &&
                isMainWindow(dpy, ev.xmap.window, pid))
                sample.windowMs = clock.elapsed();
        }
    }
    while (clock.elapsed() < kSettleMs)
        pump(dpy, 20);
    sample.rssMb = residentMb(pid);

    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    if (sample.windowMs < 0)
        return std::nullopt;
    return sample;
}

template <class T> double median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? double(values[n / 2])
                 : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTextStream out(stdout);

    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        out << "startup: needs an X server; run it under xvfb-run\n";
        return 2;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);

    const QString dir = QCoreApplication::applicationDirPath();
    const QString lumora =
        qEnvironmentVariable("LUMORA_BIN", dir + QStringLiteral("/../src/app/lumora"));
    const QString bare = dir + QStringLiteral("/bare_window/bare_window");
    for (const QString &p : {lumora, bare}) {
        if (!QFileInfo(p).isExecutable()) {
            out << "startup: missing program " << p << "\n";
            return 2;
        }
    }

    HttpTestPeer peer;
    peer.setReply(
        {200, "application/json", QStringLiteral(R"({"rc":0,"msg":"本地","data":{}})").toUtf8()});

    QList<qint64> lumoraMs, bareMs;
    QList<double> lumoraMb, bareMb;
    for (int i = 0; i < runs; ++i) {
        for (bool isLumora : {true, false}) {
            const std::optional<Sample> s = measure(dpy, isLumora ? lumora : bare, peer.baseUrl());
            if (!s) {
                out << "startup: " << (isLumora ? "lumora" : "bare window")
                    << " showed no window\n";
                return 1;
            }
            out << QStringLiteral("run %1 %2: window %3 ms, memory %4 MB\n")
                       .arg(i + 1)
                       .arg(isLumora ? QStringLiteral("lumora") : QStringLiteral("bare window"))
                       .arg(s->windowMs)
                       .arg(s->rssMb, 0, 'f', 1);
            out.flush();
            (isLumora ? lumoraMs : bareMs) << s->windowMs;
            (isLumora ? lumoraMb : bareMb) << s->rssMb;
        }
    }
    XCloseDisplay(dpy);

    const double lw = median(lumoraMs), bw = median(bareMs);
    const double lm = median(lumoraMb), bm = median(bareMb);
    out << QStringLiteral("requests answered by the local peer: %1\n").arg(peer.requestCount());
    out << QStringLiteral("lumora:      median window %1 ms, median memory %2 MB\n")
               .arg(lw, 0, 'f', 0)
               .arg(lm, 0, 'f', 1);
    out << QStringLiteral("bare window: median window %1 ms, median memory %2 MB\n")
               .arg(bw, 0, 'f', 0)
               .arg(bm, 0, 'f', 1);
    out << QStringLiteral("window time ratio: %1 (target <= 2)\n")
               .arg(bw > 0 ? lw / bw : 0, 0, 'f', 2);
    out << QStringLiteral("memory ratio: %1 (target <= 2.5)\n")
               .arg(bm > 0 ? lm / bm : 0, 0, 'f', 2);
    return 0;
}
