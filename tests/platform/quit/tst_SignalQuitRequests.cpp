// The quit signals as the app's own quit requests: each signal reaches the handler on the main
// thread, from the event loop, and the process goes on instead of ending on the spot. Once the
// quit has begun, a SIGTERM or SIGINT ends the process: a teardown that hangs can still be ended.
#include "platform/quit/linux/SignalQuitRequests.h"
#include "support/DescriptorProbe.h"
#include "support/ProgramRun.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {
// Sets a signal's disposition for a test and puts the former one back.
class ScopedDisposition
{
public:
    ScopedDisposition(int signal, void (*handler)(int))
        : m_signal(signal)
    {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &m_former);
    }
    ~ScopedDisposition() { sigaction(m_signal, &m_former, nullptr); }
    ScopedDisposition(const ScopedDisposition &) = delete;
    ScopedDisposition &operator=(const ScopedDisposition &) = delete;

private:
    int m_signal;
    struct sigaction m_former = {};
};

void (*dispositionOf(int signal))(int)
{
    struct sigaction current = {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fflush(stdout);
}

// Child mode: watches the quit signals and prints each request. With `hang`, the first request
// starts a teardown that never ends (as a stuck child or a queued write would hold one up); with
// `item`, the quit has begun by the app's own way before any signal.
int runQuitChild(int argc, char *argv[], const QByteArray &mode)
{
    QCoreApplication app(argc, argv);
    SignalQuitRequests requests;
    int seen = 0;
    requests.setQuitHandler([&](const QString &request) {
        say(qPrintable(request + QStringLiteral(" received\n")));
        if (mode == "hang")
            for (;;)
                pause();
        if (++seen == 2)
            QCoreApplication::exit(0);
    });
    if (mode == "item") {
        requests.quitStarted();
        say("quitting\n");
        for (;;)
            pause();
    }
    say("ready\n");
    return QCoreApplication::exec();
}

// Child mode: the descriptors of the first watcher of the process.
int runDescriptorChild()
{
    const DescriptorProbe probe;
    SignalQuitRequests requests;
    say(qPrintable(QStringLiteral("without close-on-exec: [%1]\n").arg(probe.leaks().join(','))));
    return 0;
}
} // namespace

class tst_SignalQuitRequests : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void signalBecomesQuitRequest_data();
    void signalBecomesQuitRequest();
    void hangUpLeavesTheNextSignalARequest_data();
    void hangUpLeavesTheNextSignalARequest();
    void ignoredSignalStaysIgnored();
    void secondSignalEndsTheProcess_data();
    void secondSignalEndsTheProcess();
    void socketsAreCloseOnExecFromTheStart();
};

void tst_SignalQuitRequests::signalBecomesQuitRequest_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");
    QTest::newRow("SIGTERM") << SIGTERM << QStringLiteral("SIGTERM");
    QTest::newRow("SIGINT") << SIGINT << QStringLiteral("SIGINT");
    QTest::newRow("SIGHUP") << SIGHUP << QStringLiteral("SIGHUP");
}

void tst_SignalQuitRequests::signalBecomesQuitRequest()
{
    QFETCH(int, signal);
    QFETCH(QString, name);
    const ScopedDisposition byDefault(signal, SIG_DFL);
    {
        SignalQuitRequests requests;
        QVERIFY(requests.isWatching());

        // Before a handler is set the request waits; the process lives on.
        QCOMPARE(raise(signal), 0);
        QStringList seen;
        QThread *handlerThread = nullptr;
        requests.setQuitHandler([&](const QString &request) {
            seen << request;
            handlerThread = QThread::currentThread();
        });
        QTRY_COMPARE(seen, QStringList{name});
        QCOMPARE(handlerThread, QThread::currentThread());
    }
    // Given back as it was.
    QVERIFY(dispositionOf(signal) == SIG_DFL);
}

void tst_SignalQuitRequests::hangUpLeavesTheNextSignalARequest_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("SIGHUP") << SIGHUP << QByteArray("SIGHUP");
    QTest::newRow("SIGTERM") << SIGTERM << QByteArray("SIGTERM");
    QTest::newRow("SIGINT") << SIGINT << QByteArray("SIGINT");
}

// A hang-up (the terminal closed, or sent along with a logout's SIGTERM) never ends the process,
// nor lets the next signal do so: the quit it started runs on, and the next SIGHUP, SIGTERM or
// SIGINT is a request like any first one, not the second signal that cuts a teardown short.
void tst_SignalQuitRequests::hangUpLeavesTheNextSignalARequest()
{
    QFETCH(int, signal);
    QFETCH(QByteArray, name);
    ProgramRun child(QCoreApplication::applicationFilePath(), {"--quit-child", "count"});
    QVERIFY(child.start());
    QVERIFY(child.waitForOutput("ready\n"));
    QCOMPARE(::kill(pid_t(child.pid()), SIGHUP), 0);
    QVERIFY(child.waitForOutput("SIGHUP received\n"));
    QCOMPARE(::kill(pid_t(child.pid()), signal), 0);
    QVERIFY(child.finish());
    QVERIFY2(!child.crashed() && child.exitCode() == 0, child.err.constData());
    QCOMPARE(child.out, "ready\nSIGHUP received\n" + name + " received\n");
}

void tst_SignalQuitRequests::ignoredSignalStaysIgnored()
{
    // Started under nohup: the terminal's hang-up is not a quit.
    const ScopedDisposition ignored(SIGHUP, SIG_IGN);
    SignalQuitRequests requests;
    QStringList seen;
    requests.setQuitHandler([&seen](const QString &request) { seen << request; });
    QCOMPARE(raise(SIGHUP), 0);
    QCOMPARE(raise(SIGTERM), 0);
    QTRY_COMPARE(seen, QStringList{QStringLiteral("SIGTERM")});
    QVERIFY(dispositionOf(SIGHUP) == SIG_IGN);
}

void tst_SignalQuitRequests::secondSignalEndsTheProcess_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<int>("first"); // 0: the app began to quit by itself
    QTest::addColumn<int>("second");
    QTest::newRow("SIGTERM twice") << QByteArray("hang") << SIGTERM << SIGTERM;
    QTest::newRow("Ctrl+C twice") << QByteArray("hang") << SIGINT << SIGINT;
    QTest::newRow("Ctrl+C after SIGTERM") << QByteArray("hang") << SIGTERM << SIGINT;
    QTest::newRow("SIGTERM after the quit item") << QByteArray("item") << 0 << SIGTERM;
}

// The first request starts the quit, whose teardown here never ends; the second one ends the
// process at once, by its own signal, and says so on standard error (the log).
void tst_SignalQuitRequests::secondSignalEndsTheProcess()
{
    QFETCH(QByteArray, mode);
    QFETCH(int, first);
    QFETCH(int, second);
    ProgramRun child(QCoreApplication::applicationFilePath(), {"--quit-child", mode});
    QVERIFY(child.start());
    if (first != 0) {
        QVERIFY(child.waitForOutput("ready\n"));
        QCOMPARE(::kill(pid_t(child.pid()), first), 0);
        QVERIFY(child.waitForOutput(" received\n"));
    } else {
        QVERIFY(child.waitForOutput("quitting\n"));
    }
    QCOMPARE(::kill(pid_t(child.pid()), second), 0);
    QVERIFY2(child.finish(), "the second signal was swallowed");
    QVERIFY(child.crashed());
    QCOMPARE(child.exitCode(), second);
    QVERIFY2(child.err.contains("received again while quitting: ending at once\n"),
             child.err.constData());
}

// The socket pair is close-on-exec from the call that makes it: a program started meanwhile on
// another thread does not inherit it.
void tst_SignalQuitRequests::socketsAreCloseOnExecFromTheStart()
{
    ProgramRun child(QCoreApplication::applicationFilePath(), {"--descriptor-child"});
    QVERIFY(child.start());
    QVERIFY(child.finish());
    QVERIFY2(child.out.startsWith("without close-on-exec: ["), child.out.constData());
    // (A sanitizer's runtime may make a pipe of its own meanwhile.)
    QVERIFY2(!child.out.contains("socketpair"), child.out.constData());
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--quit-child") == 0)
        return runQuitChild(argc, argv, argv[2]);
    if (argc == 2 && qstrcmp(argv[1], "--descriptor-child") == 0)
        return runDescriptorChild();
    QCoreApplication app(argc, argv);
    tst_SignalQuitRequests test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SignalQuitRequests.moc"
