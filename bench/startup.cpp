// startup: how fast the real lumora shows its first window and how much memory it holds, next to a
// bare Qt Widgets window (bench/bare_window), both started several times under the same X server.
//
//   xvfb-run -a -s "-screen 0 1440x900x24" build/bench/startup [RUNS]
//
// Each run starts the program with an empty settings folder of its own; lumora's server addresses
// point at a local HTTP peer of this process. The time is taken from the start of the process to
// the mapping of its first main-window-sized top-level window (an alert that pops up first does
// not count; under a window manager, the frame that holds it); the resident memory is read 5 s
// after the start.
//
// lumora writes the time stamps of its launch steps (LUMORA_STARTUP_TRACE, app/StartupTrace.h):
// the bench prints each step's median time since the start and its median length (the bare window
// marks its own steps too), the libraries each program has loaded before its main runs, and the
// mappings that hold lumora's memory at 5 s beside the bare window's.
#include "support/HttpTestPeer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <poll.h>
#include <time.h>
#include <tuple>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

constexpr qint64 kSettleMs = 5000;
constexpr qint64 kWindowTimeoutMs = 30000;

struct Sample
{
    qint64 windowMs = -1;
    double rssMb = 0;
    // Launch steps in the order the program reached them: name, ms since the start.
    QList<std::pair<QString, double>> steps;
    // Resident kB by mapping (file path, or [heap], [anon], ...) at 5 s.
    QHash<QString, qint64> residentKb;
};

qint64 monotonicUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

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
// Under a window manager the window mapped on the root is the manager's frame: the program's window
// is found among its descendants.
bool isMainWindow(Display *dpy, Window w, long pid, int depth = 0)
{
    XWindowAttributes attrs;
    if (windowPid(dpy, w) == pid)
        return XGetWindowAttributes(dpy, w, &attrs) && attrs.width >= 400 && attrs.height >= 300;
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (depth >= 3 || !XQueryTree(dpy, w, &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i)
        found = isMainWindow(dpy, children[i], pid, depth + 1);
    if (children)
        XFree(children);
    return found;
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

QHash<QString, qint64> residentByMapping(qint64 pid)
{
    QHash<QString, qint64> kb;
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return kb;
    QString mapping;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':'))
            mapping =
                fields.size() > 5 ? QString::fromLocal8Bit(fields[5]) : QStringLiteral("[anon]");
        else if (fields.size() >= 2 && fields[0] == "Rss:")
            kb[mapping] += fields[1].toLongLong();
    }
    return kb;
}

// The steps of a trace file, in ms since `startUs`.
QList<std::pair<QString, double>> readSteps(const QString &path, qint64 startUs)
{
    QList<std::pair<QString, double>> steps;
    QFile trace(path);
    if (!trace.open(QIODevice::ReadOnly))
        return steps;
    for (const QByteArray &line : trace.readAll().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            steps.append({QString::fromUtf8(line.mid(space + 1)),
                          double(line.left(space).toLongLong() - startUs) / 1000.0});
    }
    return steps;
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
    const QString tracePath = home.filePath(QStringLiteral("startup-trace"));
    env.insert(QStringLiteral("LUMORA_STARTUP_TRACE"), tracePath);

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
    const qint64 startUs = monotonicUs();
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
    sample.residentKb = residentByMapping(pid);

    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    if (sample.windowMs < 0)
        return std::nullopt;
    sample.steps = readSteps(tracePath, startUs);
    return sample;
}

template <class T> double median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? double(values[n / 2])
                 : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2.0;
}

// The launch steps of every run of a program that writes them (the bare window does not), with the
// moment the bench saw the window mapped among them: median time since the start and median length
// (from the step before it in the same run).
void printSteps(QTextStream &out, const QString &program, const QList<Sample> &runs)
{
    const QString mapped = QStringLiteral("(window mapped, as measured)");
    QStringList order;
    QHash<QString, QList<double>> at, length;
    for (const Sample &run : runs) {
        if (run.steps.isEmpty())
            continue;
        QList<std::pair<QString, double>> steps = run.steps;
        steps.append({mapped, double(run.windowMs)});
        std::stable_sort(steps.begin(), steps.end(),
                         [](const auto &a, const auto &b) { return a.second < b.second; });
        double previous = 0;
        for (const auto &[name, ms] : steps) {
            if (!order.contains(name))
                order << name;
            at[name] << ms;
            length[name] << ms - previous;
            previous = ms;
        }
    }
    if (order.isEmpty())
        return;
    std::stable_sort(order.begin(), order.end(), [&](const QString &a, const QString &b) {
        return median(at[a]) < median(at[b]);
    });
    out << program << " launch steps (median ms since the start, median ms of the step):\n";
    for (const QString &name : order) {
        out << QStringLiteral("  %1 %2 %3\n")
                   .arg(name, -34)
                   .arg(median(at[name]), 7, 'f', 1)
                   .arg(median(length[name]), 7, 'f', 1);
    }
}

// The shared libraries the loader maps before `program`'s main runs (what "main entered" waits
// for), as the loader lists them without running the program.
QStringList librariesBeforeMain(const QString &program)
{
    QProcess loader;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    loader.setProcessEnvironment(env);
    loader.start(program, {});
    QStringList names;
    if (!loader.waitForFinished(10000))
        return names;
    for (const QByteArray &line : loader.readAllStandardOutput().split('\n')) {
        const QString name = QString::fromLocal8Bit(line.trimmed().split(' ').value(0));
        if (name.contains(QStringLiteral(".so")) && !name.startsWith(QStringLiteral("linux-vdso")))
            names << name;
    }
    return names;
}

void printLibraries(QTextStream &out, const QString &lumora, const QString &bare)
{
    const QStringList mine = librariesBeforeMain(lumora);
    const QStringList base = librariesBeforeMain(bare);
    QStringList more;
    for (const QString &name : mine) {
        if (!base.contains(name))
            more << name;
    }
    out << QStringLiteral(
               "libraries loaded before main: lumora %1, bare window %2; lumora's own:\n")
               .arg(mine.size())
               .arg(base.size());
    out << "  " << more.join(QLatin1Char(' ')) << "\n";
}

// The mappings that hold most of lumora's resident memory at 5 s more than the bare window's.
void printResidentMappings(QTextStream &out, const QList<Sample> &lumora, const QList<Sample> &bare)
{
    auto medianKb = [](const QList<Sample> &runs, const QString &mapping) {
        QList<qint64> kb;
        for (const Sample &run : runs)
            kb << run.residentKb.value(mapping);
        return kb.isEmpty() ? 0.0 : median(kb);
    };
    QStringList mappings;
    for (const Sample &run : lumora) {
        for (auto it = run.residentKb.cbegin(); it != run.residentKb.cend(); ++it) {
            if (!mappings.contains(it.key()))
                mappings << it.key();
        }
    }
    QList<std::tuple<double, QString, double, double>> rows;
    for (const QString &mapping : mappings) {
        const double l = medianKb(lumora, mapping), b = medianKb(bare, mapping);
        rows.append({l - b, mapping, l, b});
    }
    std::sort(rows.begin(), rows.end(),
              [](const auto &a, const auto &b) { return std::get<0>(a) > std::get<0>(b); });
    out << "resident at 5 s, largest above the bare window (median kB: lumora, bare window):\n";
    for (qsizetype i = 0; i < std::min<qsizetype>(rows.size(), 16); ++i) {
        const auto &[more, mapping, l, b] = rows[i];
        out << QStringLiteral("  %1 %2 %3\n").arg(mapping, -60).arg(l, 7, 'f', 0).arg(b, 7, 'f', 0);
    }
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
    QList<Sample> lumoraRuns, bareRuns;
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
            (isLumora ? lumoraRuns : bareRuns) << *s;
        }
    }
    XCloseDisplay(dpy);

    printSteps(out, QStringLiteral("lumora"), lumoraRuns);
    printSteps(out, QStringLiteral("bare window"), bareRuns);
    printLibraries(out, lumora, bare);
    printResidentMappings(out, lumoraRuns, bareRuns);

    const double lw = median(lumoraMs), bw = median(bareMs);
    const double lm = median(lumoraMb), bm = median(bareMb);
    out << QStringLiteral("requests answered by the local peer: %1\n").arg(peer.requestCount());
    out << QStringLiteral("lumora:      median window %1 ms, median memory %2 MB\n")
               .arg(lw, 0, 'f', 0)
               .arg(lm, 0, 'f', 1);
    out << QStringLiteral("bare window: median window %1 ms, median memory %2 MB\n")
               .arg(bw, 0, 'f', 0)
               .arg(bm, 0, 'f', 1);
    out << QStringLiteral("window time ratio: %1 (target <= 1.8)\n")
               .arg(bw > 0 ? lw / bw : 0, 0, 'f', 2);
    out << QStringLiteral("memory ratio: %1 (target <= 2.1)\n")
               .arg(bm > 0 ? lm / bm : 0, 0, 'f', 2);
    return 0;
}
