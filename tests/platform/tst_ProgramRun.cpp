// The helper that runs a program for a test: nothing of what the program started outlives it,
// whichever way the test ends (a wait that times out, a check that fails before the end, the test
// process killed), and nothing is left a zombie of the test.
#include "support/ProgramRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace {

// Whether any process of `group` is left, one that has ended but is not reaped included.
bool groupExists(pid_t group)
{
    return ::kill(-group, 0) == 0 || errno != ESRCH;
}

// Reaps what of `group` has come to the test; true once nothing of it is left.
bool reapedGroupGone(pid_t group)
{
    while (::waitpid(-group, nullptr, WNOHANG) > 0) {
    }
    return !groupExists(group);
}

// Whether a child of the test has ended and is not reaped.
bool zombieChild()
{
    siginfo_t info = {};
    return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

// Kills and reaps what is left of a group when a check fails first.
class GroupCleanup
{
public:
    explicit GroupCleanup(const pid_t &group)
        : m_group(group)
    {}
    ~GroupCleanup()
    {
        if (m_group <= 1 || reapedGroupGone(m_group))
            return;
        ::kill(-m_group, SIGKILL);
        const QDeadlineTimer deadline(60000);
        while (!reapedGroupGone(m_group) && !deadline.hasExpired())
            ::poll(nullptr, 0, 10);
    }
    GroupCleanup(const GroupCleanup &) = delete;
    GroupCleanup &operator=(const GroupCleanup &) = delete;

private:
    const pid_t &m_group;
};

// A test that uses ProgramRun, to be killed: it tells the program's group once the program's own
// child runs, then waits.
int runHeldProgram(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ProgramRun run("/bin/sh", {"-c", "sleep 1000 & echo up; wait"});
    if (!run.start() || !run.waitForOutput("up\n"))
        return 1;
    std::printf("%lld ready\n", run.pid());
    std::fflush(stdout);
    for (;;)
        ::pause();
}

#if defined(__linux__)
int subreaper()
{
    int value = -1;
    ::prctl(PR_GET_CHILD_SUBREAPER, &value);
    return value;
}
#endif

} // namespace

class tst_ProgramRun : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nothingOutlivesTheRun_data();
    void nothingOutlivesTheRun();
    void keeperEndsTheGroupOfAKilledTest();
    void subreaperSettingComesBack_data();
    void subreaperSettingComesBack();
};

void tst_ProgramRun::nothingOutlivesTheRun_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("programEnds");
    QTest::addColumn<bool>("finished");

    // The program and a process it started outlive any wait.
    const QString both = QStringLiteral("sleep 1000 & echo up; sleep 1000");
    QTest::newRow("the program outlives the wait") << both << false << true;
    QTest::newRow("a process it left outlives the wait")
        << QStringLiteral("sleep 1000 >/dev/null 2>&1 & echo up") << true << true;
    QTest::newRow("destroyed before the end") << both << false << false;
}

void tst_ProgramRun::nothingOutlivesTheRun()
{
    QFETCH(QString, script);
    QFETCH(bool, programEnds);
    QFETCH(bool, finished);

    pid_t group = -1;
    const GroupCleanup cleanup(group);
    {
        ProgramRun run("/bin/sh", {"-c", script});
        QVERIFY(run.start());
        group = pid_t(run.pid());
        QVERIFY(run.waitForOutput("up\n"));
        if (programEnds)
            QVERIFY(run.finishProgram());
        if (finished) {
            // Nothing ends within the wait, however short.
            QVERIFY(!run.finish(100));
            QVERIFY(!groupExists(group));
        }
    }
    QVERIFY(!groupExists(group));
    QVERIFY(!zombieChild());
}

void tst_ProgramRun::keeperEndsTheGroupOfAKilledTest()
{
    pid_t group = -1;
    const GroupCleanup cleanup(group);
    ProgramRun test(QCoreApplication::applicationFilePath(), {"--held-run"});
    QVERIFY(test.start());
    QVERIFY2(test.waitForOutput(" ready\n"), test.err.constData());
    group = pid_t(test.out.left(test.out.indexOf(' ')).toInt());
    QVERIFY2(group > 1 && groupExists(group), test.out.constData());

    QCOMPARE(::kill(pid_t(test.pid()), SIGKILL), 0);
    // What the killed test left comes here (this test is a subreaper while `test` lives).
    QTRY_VERIFY_WITH_TIMEOUT(reapedGroupGone(group), 60000);
    // The killed test's own group, its keeper with it.
    QVERIFY(test.finish());
    QVERIFY(test.crashed());
    QVERIFY(!zombieChild());
}

void tst_ProgramRun::subreaperSettingComesBack_data()
{
    QTest::addColumn<int>("before");
    QTest::newRow("off") << 0;
    QTest::newRow("on") << 1;
}

void tst_ProgramRun::subreaperSettingComesBack()
{
#if defined(__linux__)
    QFETCH(int, before);
    const int original = subreaper();
    const auto restore = qScopeGuard([original] { ::prctl(PR_SET_CHILD_SUBREAPER, original); });
    QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, before), 0);
    {
        const ProgramRun first("/bin/sh", {"-c", "exit 0"});
        {
            ProgramRun second("/bin/sh", {"-c", "exit 0"});
            QVERIFY(second.start());
            QVERIFY(second.finish());
            QCOMPARE(subreaper(), 1);
        }
        QCOMPARE(subreaper(), 1);
    }
    QCOMPARE(subreaper(), before);
#else
    QSKIP("Linux only");
#endif
}

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--held-run") == 0)
        return runHeldProgram(argc, argv);
    QCoreApplication app(argc, argv);
    tst_ProgramRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProgramRun.moc"
