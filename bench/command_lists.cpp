// Refreshing the voice-command lists with the longest lists they keep
// (XVVoiceCommandListItem::kMaximumCommands), on the main window's pages: the replies come from a
// local server (on a thread of its own, so that serving them is not counted) and go into memory,
// the SQLite cache and, for the custom list, the window's command table. While each refresh runs,
// a 1 ms timer on the main thread records the longest time between two of its ticks: how long the
// window could not answer. Rounds:
//   - the common list into an empty table;
//   - the same reply again (the table already holds it);
//   - the custom list into an empty table and onto the window's command page;
//   - a reply of nearly the largest size the request manager accepts (4 MiB, tens of thousands of
//     commands, all but the kept ones left out).
// A first refresh warms up, unmeasured; then each round runs several times. Each stall is measured
// on the wall clock and on the main thread's CPU clock: the wall clock holds all the window waits
// for, a blocking disk write too, but on a shared machine also whole scheduler slices spent in
// other processes, which the CPU clock leaves out. An idle main thread watched as long gives the
// floor of both. The limit (50 ms) is checked on the CPU clock's worst run and on the wall clock's
// median run of the rounds at the bound.

#include "app/XVNewHomeViewControllerUi.h"
#include "foundation/VRNSqliteOperation.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "platform/UserDefaults.h"
#include "support/HomePageRig.h"
#include "support/HttpPeerThread.h"
#include "voice/XVHomeViewModel.h"
#include "voice/XVVoiceCommandListItem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <ctime>
#include <functional>

namespace {

const double kLimitMs = 50.0;
const int kRuns = 5;

// The refreshes' log lines are not what is measured; the line of a read common list tells that
// its reply has arrived (that refresh has no callback).
std::atomic<int> g_commonListsRead{0};
void quiet(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.startsWith(QStringLiteral("请求通用指令列表成功！")))
        ++g_commonListsRead;
}

qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The longest time between two ticks of a 1 ms timer, on both clocks.
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        m_wallLongest = m_cpuLongest = 0;
        m_wall.start();
        m_lastWall = 0;
        m_lastCpu = threadCpuNs();
        m_timer.start();
    }
    void stop()
    {
        tick();
        m_timer.stop();
    }
    double wallMs() const { return m_wallLongest / 1e6; }
    double cpuMs() const { return m_cpuLongest / 1e6; }
    qint64 elapsedMs() const { return m_wall.elapsed(); }

private:
    void tick()
    {
        const qint64 wall = m_wall.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        m_wallLongest = std::max(m_wallLongest, wall - m_lastWall);
        m_cpuLongest = std::max(m_cpuLongest, cpu - m_lastCpu);
        m_lastWall = wall;
        m_lastCpu = cpu;
    }

    QTimer m_timer;
    QElapsedTimer m_wall;
    qint64 m_lastWall = 0, m_lastCpu = 0, m_wallLongest = 0, m_cpuLongest = 0;
};

// A reply of the command-list requests with `n` commands of about 60 bytes each.
QByteArray listReply(int n, bool common)
{
    QByteArray body = R"({"rc":0,"msg":"ok","data":[)";
    for (int i = 0; i < n; ++i) {
        if (i)
            body += ',';
        body +=
            common
                ? QStringLiteral(R"({"cmdWord":"打开 %1","customName":"x%1.cn"})").arg(i).toUtf8()
                : QStringLiteral(R"({"customCmd":"打开 %1","customName":"x%1.cn"})")
                      .arg(i)
                      .toUtf8();
    }
    body += "]}";
    return body;
}

void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Calls `done` once `ready` holds, looking every millisecond.
void whenReady(std::function<bool()> ready, std::function<void()> done)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, ready, done] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        done();
    });
    poll->start(1);
}

struct Round
{
    using Run = std::function<void(std::function<void()> done)>;
    Round(const QString &roundName, bool isAtBound, const QString &replyPath,
          const QByteArray &replyBody, Run runIt)
        : name(roundName)
        , atBound(isAtBound)
        , path(replyPath)
        , body(replyBody)
        , run(std::move(runIt))
    {}

    QString name;
    bool atBound;
    QString path; // the request and the server's reply to it
    QByteArray body;
    Run run;
    QList<double> wall, cpu, total; // per run: longest stall on each clock, and the refresh time
};

// Runs `round` once while the watch looks on; returns false when it did not end in time.
bool measure(XVHomeViewModel &model, HttpPeerThread &server, Round &round, StallWatch &watch)
{
    server.setReply(round.path, round.body);
    bool done = false;
    watch.start();
    round.run([&] { model.afterTableWrites([&] { done = true; }); });
    QElapsedTimer limit;
    limit.start();
    waitUntil([&] { return done || limit.elapsed() > 60000; });
    watch.stop();
    round.wall.append(watch.wallMs());
    round.cpu.append(watch.cpuMs());
    round.total.append(double(watch.elapsedMs()));
    return done;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double worst(const QList<double> &v)
{
    return *std::max_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTextStream out(stdout);
    qInstallMessageHandler(quiet);
    HomePageRig rig;
    HttpPeerThread server;
    rig.env.defaults()->setString(server.baseUrl(), QStringLiteral("server/apiBaseURL"));
    rig.load();
    XVHomeViewModel &model = *rig.model;
    QTableWidget *commandTable = rig.ui()->commandTableView;

    const int bound = int(XVVoiceCommandListItem::kMaximumCommands);
    const QByteArray commonAtBound = listReply(bound, true);
    const QByteArray customAtBound = listReply(bound, false);
    // As many commands as fit under the request manager's size limit.
    int hostileCount = int(XVHttpRequestManager::kMaximumReplySize / 62);
    QByteArray hostile = listReply(hostileCount, true);
    while (hostile.size() > XVHttpRequestManager::kMaximumReplySize - 1024)
        hostile = listReply(hostileCount -= 1000, true);

    const QString common = QStringLiteral("/api/getCommonCmdList");
    const QString custom = QStringLiteral("/api/getSiDeviceCmdList");
    auto refreshCommon = [&model](std::function<void()> done) {
        const int before = g_commonListsRead;
        model.requestNetCommonCmdList();
        whenReady([before] { return g_commonListsRead != before; }, std::move(done));
    };
    QList<Round> rounds{
        {QStringLiteral("common list, empty table"), true, common, commonAtBound, refreshCommon},
        {QStringLiteral("same common list again"), true, common, commonAtBound, refreshCommon},
        {QStringLiteral("custom list, empty table, onto the command page"), true, custom,
         customAtBound,
         [&](std::function<void()> done) {
             // What the window does when the mouse's serial number is known.
             rig.vc->hadDeviceSnInfoNotification({}, {});
             whenReady([commandTable, bound] { return commandTable->rowCount() == bound; },
                       std::move(done));
         }},
        {QStringLiteral("4 MiB reply of %1 commands").arg(hostileCount), false, common, hostile,
         refreshCommon},
    };

    // A common-list refresh to its end, unmeasured.
    auto refresh = [&](const QString &path, const QByteArray &body) {
        server.setReply(path, body);
        bool written = false;
        refreshCommon([&] { model.afterTableWrites([&] { written = true; }); });
        waitUntil([&] { return written; });
    };
    // One first: the network stack and the pools start once per process.
    refresh(common, commonAtBound);
    StallWatch watch;
    QList<double> idleWall, idleCpu;
    for (int run = 0; run < kRuns; ++run) {
        for (Round &round : rounds) {
            // Each run of a round starts from empty tables and lists, as noted.
            for (const char *table :
                 {XVHomeViewModel::kCommonCmdListTable, XVHomeViewModel::kCustomizeCmdListTable})
                rig.db.delectAllDataBaseWithtableName(QLatin1String(table));
            model.customizeCmdListArray().clear();
            rig.vc->reloadCommandTable();
            if (round.name.startsWith(QLatin1String("same")))
                refresh(round.path, round.body);
            if (!measure(model, server, round, watch)) {
                out << round.name << ": did not end within 60 s" << Qt::endl;
                return 1;
            }
            const int kept = round.name.startsWith(QLatin1String("custom"))
                                 ? int(model.getLocalCustomizeCmdList().size())
                                 : int(model.getLocalCommonCmdList().size());
            if (kept != bound) {
                out << round.name << ": " << kept << " commands kept, not " << bound << Qt::endl;
                return 1;
            }
            // The floor: the same watch on an idle main thread, as long as the round took.
            watch.start();
            QElapsedTimer idle;
            idle.start();
            waitUntil([&] { return idle.elapsed() >= round.total.last(); });
            watch.stop();
            idleWall.append(watch.wallMs());
            idleCpu.append(watch.cpuMs());
        }
    }

    auto ms = [](double v) { return QString::number(v, 'f', 1); };
    double cpuAtBound = 0, wallAtBound = 0;
    for (const Round &round : rounds) {
        out << round.name << ": longest stall CPU " << ms(worst(round.cpu)) << " ms (median run "
            << ms(median(round.cpu)) << "), wall " << ms(worst(round.wall)) << " ms (median run "
            << ms(median(round.wall)) << "); the refresh takes " << ms(median(round.total)) << " ms"
            << Qt::endl;
        if (round.atBound) {
            cpuAtBound = std::max(cpuAtBound, worst(round.cpu));
            wallAtBound = std::max(wallAtBound, median(round.wall));
        }
    }
    out << "idle floor: longest gap CPU " << ms(worst(idleCpu)) << " ms, wall "
        << ms(worst(idleWall)) << " ms (median run " << ms(median(idleWall)) << ")" << Qt::endl;
    out << "lists of " << bound << " commands: longest main-thread stall " << ms(cpuAtBound)
        << " ms CPU (worst run), " << ms(wallAtBound) << " ms wall (median run)" << Qt::endl;
    out << "ratio stall/limit: CPU " << QString::number(cpuAtBound / kLimitMs, 'f', 3) << ", wall "
        << QString::number(wallAtBound / kLimitMs, 'f', 3) << " (limit " << kLimitMs << " ms)"
        << Qt::endl;
    out << "ratio wall stall/idle floor (median runs): "
        << QString::number(wallAtBound / std::max(median(idleWall), 0.001), 'f', 2) << Qt::endl;
    return cpuAtBound < kLimitMs && wallAtBound < kLimitMs ? 0 : 2;
}
