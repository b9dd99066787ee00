// How every program the app starts begins, on real processes: whatever the app ignores or blocks
// (a shell's background job leaves SIGINT and SIGQUIT ignored, the app ignores SIGPIPE), the
// program starts with every signal at its default, nothing blocked but what was asked for, and
// only the descriptors handed to it, each at the number asked for.
#include "platform/ChildProcess.h"
#include "platform/CloseOnExec.h"
#include "support/ProcessStatus.h"

#include <QProcess>
#include <QStringList>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads `fd` to its end and closes it.
QByteArray readToEnd(int fd)
{
    QByteArray all;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        all.append(chunk, n);
    }
    ::close(fd);
    return all;
}

bool exitedCleanly(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The app's state that a program must not inherit: signals ignored and blocked, and a descriptor
// that is not close-on-exec, all given back at the end.
class AppState
{
public:
    AppState()
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        for (int i = 0; i < 3; ++i)
            sigaction(kIgnored[i], &ignore, &m_former[i]);
        sigset_t usr1;
        sigemptyset(&usr1);
        sigaddset(&usr1, SIGUSR1);
        pthread_sigmask(SIG_BLOCK, &usr1, &m_mask);
        const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        leaked = ::fcntl(null, F_DUPFD, 100); // not close-on-exec
        ::close(null);
    }
    ~AppState()
    {
        for (int i = 0; i < 3; ++i)
            sigaction(kIgnored[i], &m_former[i], nullptr);
        pthread_sigmask(SIG_SETMASK, &m_mask, nullptr);
        ::close(leaked);
    }
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;

    static constexpr int kIgnored[3] = {SIGINT, SIGQUIT, SIGPIPE};
    int leaked = -1;

private:
    struct sigaction m_former[3] = {};
    sigset_t m_mask{};
};

// Bash keeps the signal mask and ignored signals it is given; the grep it runs reports them.
constexpr char kReport[] = "grep '^Sig' /proc/self/status; echo fds $(ls /proc/$$/fd)";

} // namespace

class tst_ChildProcess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsClean_data();
    void startsClean();
    void descriptorsLandWhereAsked();
    void noDescriptorBetweenTheTargets();
};

void tst_ChildProcess::startsClean_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("blockTerm"); // spawn: asks for SIGTERM blocked
    QTest::newRow("spawned") << "spawn" << false;
    QTest::newRow("spawned, SIGTERM blocked") << "spawn" << true;
    QTest::newRow("forked by QProcess") << "fork" << false;
}

void tst_ChildProcess::startsClean()
{
    QFETCH(QString, how);
    QFETCH(bool, blockTerm);
    const AppState app;
    QVERIFY(app.leaked >= 0);

    QByteArray report;
    if (how == QLatin1String("spawn")) {
        int out[2];
        QVERIFY(CloseOnExec::makePipe(out));
        char *const argv[] = {const_cast<char *>("/bin/bash"), const_cast<char *>("-c"),
                              const_cast<char *>(kReport), nullptr};
        sigset_t term;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        int error = 0;
        const pid_t pid = ChildProcess::spawn("/bin/bash", argv, {{out[1], STDOUT_FILENO}},
                                              blockTerm ? &term : nullptr, &error);
        ::close(out[1]);
        QVERIFY2(pid > 0, strerror(error));
        report = readToEnd(out[0]);
        QVERIFY(exitedCleanly(pid));
    } else {
        QProcess process;
        process.setChildProcessModifier(ChildProcess::prepareInChild);
        process.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), QLatin1String(kReport)});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        report = process.readAllStandardOutput();
    }

    for (const int signal : AppState::kIgnored)
        QVERIFY2(!statusHasSignal(report, "SigIgn", signal), report.constData());
    QVERIFY2(!statusHasSignal(report, "SigBlk", SIGUSR1), report.constData());
    QCOMPARE(statusHasSignal(report, "SigBlk", SIGTERM), blockTerm);
    QList<QByteArray> fds;
    for (const QByteArray &line : report.split('\n'))
        if (line.startsWith("fds "))
            fds = line.mid(4).split(' ');
    QVERIFY2(fds.contains("0") && fds.contains("2"), report.constData());
    QVERIFY2(!fds.contains(QByteArray::number(app.leaked)), report.constData());
}

// Descriptors handed over whose numbers clash (each one's number is the other's target) land
// where they were asked to, whatever order the moves run in.
void tst_ChildProcess::descriptorsLandWhereAsked()
{
    int first[2], second[2];
    QVERIFY(CloseOnExec::makePipe(first));
    QVERIFY(CloseOnExec::makePipe(second));
    // Two free numbers, 60 and 61; the first pipe's end at 61 goes to 60, the second's the other
    // way round.
    for (int fd : {60, 61})
        QVERIFY(::fcntl(fd, F_GETFD) < 0);
    QCOMPARE(::dup3(first[1], 61, O_CLOEXEC), 61);
    QCOMPARE(::dup3(second[1], 60, O_CLOEXEC), 60);
    ::close(first[1]);
    ::close(second[1]);
    char *const argv[] = {const_cast<char *>("/bin/bash"), const_cast<char *>("-c"),
                          const_cast<char *>("echo first >&60; echo second >&61"), nullptr};
    int error = 0;
    const pid_t pid = ChildProcess::spawn("/bin/bash", argv, {{61, 60}, {60, 61}}, nullptr, &error);
    ::close(60);
    ::close(61);
    QVERIFY2(pid > 0, strerror(error));
    QCOMPARE(readToEnd(first[0]), QByteArray("first\n"));
    QCOMPARE(readToEnd(second[0]), QByteArray("second\n"));
    QVERIFY(exitedCleanly(pid));
}

// A descriptor of the app's that is not close-on-exec, numbered between the ones handed over but
// not handed over itself, stays out of the program.
void tst_ChildProcess::noDescriptorBetweenTheTargets()
{
    for (int fd : {70, 71, 72})
        QVERIFY(::fcntl(fd, F_GETFD) < 0);
    const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    QVERIFY(null >= 0);
    QCOMPARE(::fcntl(null, F_DUPFD, 71), 71); // not close-on-exec
    int out[2];
    QVERIFY(CloseOnExec::makePipe(out));
    char *const argv[] = {const_cast<char *>("/bin/bash"), const_cast<char *>("-c"),
                          const_cast<char *>("echo fds $(ls /proc/$$/fd)"), nullptr};
    int error = 0;
    const pid_t pid = ChildProcess::spawn(
        "/bin/bash", argv, {{out[1], STDOUT_FILENO}, {null, 70}, {null, 72}}, nullptr, &error);
    ::close(out[1]);
    ::close(71);
    ::close(null);
    QVERIFY2(pid > 0, strerror(error));
    const QByteArray report = readToEnd(out[0]);
    QVERIFY(exitedCleanly(pid));
    const QList<QByteArray> fds = report.trimmed().mid(4).split(' ');
    QVERIFY2(report.startsWith("fds ") && fds.contains("70") && fds.contains("72"),
             report.constData());
    QVERIFY2(!fds.contains("71"), report.constData());
}

QTEST_GUILESS_MAIN(tst_ChildProcess)
#include "tst_ChildProcess.moc"
