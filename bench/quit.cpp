// quit: how long the application takes from quit to its end while custom command lists of the
// largest size kept (XVVoiceCommandListItem::kMaximumCommands commands, each field as long as the
// request manager's reply limit allows) still wait to be written to the SQLite cache: 20 replies
// arrive from a local server (on a thread of its own) one right after the other, and the quit comes
// as the last one is read. Each round is one quit of the event loop (the writes are done before it
// returns, and nothing is left for the application object's end to wait for).
//
// The floor is the refill of one such list on its own (into a table holding another list), in the
// same run: with only the refill under way and the newest one left to do, the quit costs about two.

#include "foundation/VRNSqliteOperation.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "platform/UserDefaults.h"
#include "support/FakeReachability.h"
#include "support/HttpPeerThread.h"
#include "support/TestEnvironment.h"
#include "voice/XVHomeViewModel.h"
#include "voice/XVVoiceCommandListItem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>

namespace {

constexpr int kReplies = 20;
constexpr int kRounds = 5;
const char kCustomPath[] = "/api/getSiDeviceCmdList";

std::atomic<int> g_listsRead{0};
std::atomic<int> g_writeErrors{0};
void quiet(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.startsWith(QStringLiteral("请求自定义指令列表成功！")))
        ++g_listsRead;
    else if (message.startsWith(QStringLiteral("The table")) ||
             message.startsWith(QStringLiteral("QSqlQuery")))
        ++g_writeErrors;
    // A failed request would leave the bench waiting: say why.
    if (message.contains(QStringLiteral("失败")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The largest custom list: kMaximumCommands commands filling the reply limit, each text its own.
QByteArray largestReply(const QString &tag)
{
    const int n = int(XVVoiceCommandListItem::kMaximumCommands);
    const qint64 perCommand = (XVHttpRequestManager::kMaximumReplySize - 4096) / n;
    QByteArray body = R"({"rc":0,"msg":"ok","data":[)";
    for (int i = 0; i < n; ++i) {
        QByteArray command = QStringLiteral(R"({"cmdType":"website","customCmd":"%1 打开 %2",)"
                                            R"("customName":"https://x%2.cn/)")
                                 .arg(tag)
                                 .arg(i)
                                 .toUtf8();
        command += QByteArray(perCommand - command.size() - 2, 'a');
        command += "\"}";
        body += (i ? "," : "") + command;
    }
    body += "]}";
    return body;
}

void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    qInstallMessageHandler(quiet);
    TestEnvironment env;
    HttpPeerThread server;
    env.defaults()->setString(server.baseUrl(), QStringLiteral("server/apiBaseURL"));
    env.defaults()->setString(QStringLiteral("xv-none0"), QStringLiteral("macAddressInterfaceKey"));
    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setSn(
        QStringLiteral("zerv0011223344"));
    FakeReachability reachability{Reachability::Status::ReachableViaWiFi};
    XVHttpRequestManager requests{&reachability};
    VRNSqliteOperation db;
    XVHomeViewModel model(&db, &requests);
    for (const char *table :
         {XVHomeViewModel::kCommonCmdListTable, XVHomeViewModel::kCustomizeCmdListTable,
          XVHomeViewModel::kMyAppsCmdListTable})
        model.createSQLTableWithtableName(QLatin1String(table), XVVoiceCommandItem{});

    // Replies sent in full before they are needed, each list of its own.
    int tag = 0;
    auto fetch = [&](int count) {
        for (int i = 0; i < count; ++i)
            server.enqueueReply(largestReply(QStringLiteral("L%1").arg(tag++)));
        const int before = g_listsRead;
        for (int i = 0; i < count; ++i)
            model.requestNetCustomizeCmdList([](bool, const QVariant &) {});
        return before + count;
    };

    // The floor: one refill alone, from its reply's arrival to its end.
    QList<double> floor;
    for (int run = 0; run < kRounds + 1; ++run) {
        const int target = fetch(1);
        waitUntil([&] { return g_listsRead >= target; });
        QElapsedTimer t;
        t.start();
        bool written = false;
        model.afterTableWrites([&written] { written = true; });
        waitUntil([&] { return written; });
        if (run > 0) // the first one warms up
            floor << t.nsecsElapsed() / 1e6;
    }

    QList<double> quits;
    for (int round = 0; round < kRounds; ++round) {
        const int target = fetch(kReplies);
        QElapsedTimer t;
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            if (g_listsRead < target)
                return;
            poll->stop();
            t.start();
            QCoreApplication::quit();
        });
        poll->start(0);
        QCoreApplication::exec();
        delete poll;
        quits << t.nsecsElapsed() / 1e6;
    }
    const bool lastListStored = db.selectAllDataBaseWithtableName<XVVoiceCommandItem>(
                                    QLatin1String(XVHomeViewModel::kCustomizeCmdListTable)) ==
                                model.customizeCmdListArray();

    auto ms = [](double v) { return QString::number(v, 'f', 1); };
    out << kReplies << " replies of " << XVVoiceCommandListItem::kMaximumCommands << " commands ("
        << ms(largestReply(QStringLiteral("L0")).size() / 1048576.0)
        << " MiB each), quit as the last is read" << Qt::endl;
    out << "one refill alone (floor): median " << ms(median(floor)) << " ms" << Qt::endl;
    out << "quit to the end of the event loop: median " << ms(median(quits)) << " ms, worst "
        << ms(*std::max_element(quits.begin(), quits.end())) << " ms" << Qt::endl;
    out << "table holds the last list: " << (lastListStored ? "yes" : "NO")
        << ", write errors: " << g_writeErrors << Qt::endl;
    out << "ratio quit/one refill (median): "
        << QString::number(median(quits) / std::max(median(floor), 0.001), 'f', 2) << Qt::endl;
    return lastListStored && g_writeErrors == 0 ? 0 : 1;
}
