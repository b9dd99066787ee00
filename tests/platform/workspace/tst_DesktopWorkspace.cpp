#include "platform/linux/LinuxPlatform.h"
#include "platform/workspace/Workspace.h"
#include "support/ProcessStatus.h"
#include "support/ScopedEnv.h"
#include "support/TestEnvironment.h"
#include "support/XdgTestDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

// This process's standard output and error go to a file while the object exists, so that what a
// launcher started meanwhile (and what it starts) writes there can be read; the test's own are put
// back afterwards, with the test's output.
class StandardStreamsTo
{
public:
    explicit StandardStreamsTo(const QString &path)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        const int file = ::open(QFile::encodeName(path).constData(),
                                O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        for (int i = 0; i < 2; ++i) {
            m_saved[i] = fcntl(STDOUT_FILENO + i, F_DUPFD_CLOEXEC, 3);
            if (file >= 0)
                dup2(file, STDOUT_FILENO + i);
        }
        if (file >= 0)
            close(file);
    }
    ~StandardStreamsTo()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        for (int i = 0; i < 2; ++i) {
            if (m_saved[i] >= 0) {
                dup2(m_saved[i], STDOUT_FILENO + i);
                close(m_saved[i]);
            }
        }
    }
    StandardStreamsTo(const StandardStreamsTo &) = delete;
    StandardStreamsTo &operator=(const StandardStreamsTo &) = delete;

private:
    int m_saved[2] = {-1, -1};
};

// What a program the app starts must not take over from it, held while the object exists: a
// blocked signal (SIGUSR2), ignored ones (SIGUSR1, SIGPIPE) and a descriptor without
// close-on-exec (`leaked`, above 100).
class StateOfTheApp
{
public:
    StateOfTheApp()
    {
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGUSR2);
        pthread_sigmask(SIG_BLOCK, &blocked, &m_mask);
        struct sigaction ignore
        {
        };
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGUSR1, &ignore, &m_usr1);
        sigaction(SIGPIPE, &ignore, &m_pipe);
        const int file = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        leaked = file >= 0 ? fcntl(file, F_DUPFD, 100) : -1;
        if (file >= 0)
            close(file);
    }
    ~StateOfTheApp()
    {
        if (leaked >= 0)
            close(leaked);
        sigaction(SIGPIPE, &m_pipe, nullptr);
        sigaction(SIGUSR1, &m_usr1, nullptr);
        pthread_sigmask(SIG_SETMASK, &m_mask, nullptr);
    }
    StateOfTheApp(const StateOfTheApp &) = delete;
    StateOfTheApp &operator=(const StateOfTheApp &) = delete;

    int leaked = -1;

private:
    sigset_t m_mask;
    struct sigaction m_usr1
    {
    };
    struct sigaction m_pipe
    {
    };
};

} // namespace

// The Linux workspace against the desktop's real launcher (GIO) on a desktop of the test's own:
// its data and configuration folders hold one application, "record", which writes what it was
// asked to open into a file, and the associations that name it.
class tst_DesktopWorkspace : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void reportsWhatTheDesktopDid_data();
    void reportsWhatTheDesktopDid();
    void openedProgramsGetTheStartEnvironment_data();
    void openedProgramsGetTheStartEnvironment();
    void openedProgramsOutliveTheLauncher_data();
    void openedProgramsOutliveTheLauncher();

private:
    TestEnvironment m_test;
    XdgTestDesktop m_desktop;
    QString path(const QString &name) const { return m_desktop.path(name); }
};

void tst_DesktopWorkspace::initTestCase()
{
    QVERIFY(m_desktop.isReady());
    const QByteArray record = path("record").toUtf8();
    QVERIFY(m_desktop.writeProgram("record",
                                   "#!/bin/sh\necho \"$1\" > '" + path("opened").toUtf8() + "'\n"));
    QVERIFY(m_desktop.write("data/applications/record.desktop",
                            "[Desktop Entry]\nType=Application\nName=Record\nExec=" + record +
                                " %u\nMimeType=x-scheme-handler/lumoratest;text/plain;\n"));
    QVERIFY(m_desktop.write("notes.txt", "notes\n"));
    QVERIFY(m_desktop.write("launch.desktop",
                            "[Desktop Entry]\nType=Application\nName=Launch\nExec=" + record +
                                " launched\n"));
    QVERIFY(m_desktop.write("env.desktop", "[Desktop Entry]\nType=Application\nName=Env\nExec=" +
                                               path("dump-env").toUtf8() + "\n"));
    QVERIFY(m_desktop.write("missing.desktop", "[Desktop Entry]\nType=Application\nName=Gone\n"
                                               "Exec=" +
                                                   path("no-such-program").toUtf8() + "\n"));

    // "late" tells how it was started (bash, unlike dash, keeps the signal mask it is given; the
    // grep it runs reports what a program gets from it), waits (a minute at most) for the file "go"
    // and then writes to its standard output and error; "wrote" gets the status of those writes
    // (141: ended by SIGPIPE).
    const QByteArray dir = path("late-run").toUtf8();
    QVERIFY(QDir().mkpath(path("late-run")));
    QVERIFY(m_desktop.writeProgram(
        "late",
        "#!/bin/bash\nd='" + dir +
            "'\n"
            "{ grep '^Sig' /proc/self/status; echo fds $(ls /proc/$$/fd);\n"
            "  echo stdin $(readlink /proc/$$/fd/0); } > \"$d/started.part\"\n"
            "mv \"$d/started.part\" \"$d/started\"\n"
            "i=0\n"
            "while [ ! -e \"$d/go\" ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i + 1)); done\n"
            "(echo \"late output $1\"; echo \"late error $1\" >&2)\n"
            "echo $? > \"$d/wrote.part\" && mv \"$d/wrote.part\" \"$d/wrote\"\n"));
    QVERIFY(m_desktop.write(
        "data/applications/late.desktop",
        "[Desktop Entry]\nType=Application\nName=Late\nExec=" + path("late").toUtf8() +
            " %u\nMimeType=x-scheme-handler/lumoralate;\n"));
    QVERIFY(
        m_desktop.write("config/mimeapps.list",
                        "[Default Applications]\nx-scheme-handler/lumoratest=record.desktop\n"
                        "x-scheme-handler/lumoralate=late.desktop\ntext/plain=record.desktop\n"));
    // A launcher of the test's own, found before GIO's: it starts "late" for the target and ends
    // at once, as GIO's does (and as xdg-open, which starts the browser itself).
    QVERIFY(QDir().mkpath(path("stand-in")));
    QVERIFY(m_desktop.writeProgram("stand-in/gio",
                                   "#!/bin/bash\n'" + path("late").toUtf8() + "' \"$3\" &\n"));
}

void tst_DesktopWorkspace::reportsWhatTheDesktopDid_data()
{
    QTest::addColumn<QString>("kind"); // "url" or "file"
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("recorded");  // what the application was given, or empty
    QTest::addColumn<bool>("atOnce");       // answered before the call returned
    QTest::addColumn<QString>("complaint"); // named in the launcher's own complaint, or empty

    QTest::newRow("address with an application")
        << "url"
        << "lumoratest://host/a%20b" << true << "lumoratest://host/a%20b" << false << "";
    QTest::newRow("address nothing handles")
        << "url"
        << "lumoranone://x" << false << "" << false << "lumoranone://x";
    QTest::newRow("address that is not valid") << "url"
                                               << "http://a b" << false << "" << true << "";
    QTest::newRow("address without a scheme") << "url"
                                              << "example.com" << false << "" << true << "";
    QTest::newRow("file with an application")
        << "file"
        << "notes.txt" << true << path("notes.txt") << false << "";
    QTest::newRow("file that is gone") << "file"
                                       << "gone.txt" << false << "" << false << "gone.txt";
    QTest::newRow("desktop entry") << "file"
                                   << "launch.desktop" << true << "launched" << false << "";
    QTest::newRow("desktop entry of a missing program")
        << "file"
        << "missing.desktop" << false << "" << false << "missing.desktop";
}

void tst_DesktopWorkspace::reportsWhatTheDesktopDid()
{
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(bool, opened);
    QFETCH(QString, recorded);
    QFETCH(bool, atOnce);
    QFETCH(QString, complaint);
    QFile::remove(path("opened"));
    QFile::remove(path("streams"));
    std::unique_ptr<Workspace> workspace = createLinuxWorkspace();

    if (!complaint.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The desktop could not open .*" +
                                                QRegularExpression::escape(target) +
                                                " \\(launcher status [1-9][0-9]*\\)$"));
    else if (!opened)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot open the address"));
    std::optional<bool> answer;
    auto done = [&answer](bool ok) { answer = ok; };
    {
        const StandardStreamsTo streams(path("streams"));
        if (kind == QLatin1String("url"))
            workspace->openURL(target.toUtf8(), done);
        else
            workspace->openFile(path(target), done);
    }
    // The launcher runs on its own: the main thread does not wait for its answer.
    QCOMPARE(answer.has_value(), atOnce);
    QTRY_VERIFY(answer.has_value());
    QCOMPARE(*answer, opened);
    if (!recorded.isEmpty())
        QTRY_COMPARE(readFile(path("opened")), recorded);
    else
        QVERIFY(!QFile::exists(path("opened")));
    // Why the launcher failed is in the log: it writes to the app's standard error.
    if (!complaint.isEmpty()) {
        const QString written = readFile(path("streams"));
        QVERIFY2(written.startsWith("gio: ") && written.contains(complaint), qPrintable(written));
    }
}

void tst_DesktopWorkspace::openedProgramsGetTheStartEnvironment_data()
{
    QTest::addColumn<bool>("withGio");
    QTest::newRow("through gio") << true;
    QTest::newRow("through xdg-open, without gio") << false;
}

// A program opened for the user runs with the environment the app was started with: what the app
// set for itself afterwards (Qt's logging switch, the web engine's sandbox switch) is not passed
// on.
void tst_DesktopWorkspace::openedProgramsGetTheStartEnvironment()
{
    QFETCH(bool, withGio);
    QFile::remove(path("environment"));
    const ScopedEnv noGio("PATH", withGio ? qEnvironmentVariable("PATH") : path("bin"));
    const LaterEnvironment environmentNow;

    std::unique_ptr<Workspace> workspace = createLinuxWorkspace();
    std::optional<bool> answer;
    if (!withGio)
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^No gio launcher"));
    workspace->openFile(path("env.desktop"), [&answer](bool ok) { answer = ok; });
    QTRY_VERIFY(answer.has_value());
    QVERIFY(*answer);
    QTRY_VERIFY(QFile::exists(path("environment")));
    const QStringList environment = m_desktop.dumpedEnvironment();
    QVERIFY(environment.contains("LUMORA_TEST_VALUE=at start"));
    for (const QString &line : environment) {
        QVERIFY2(!line.startsWith("QT_FORCE_STDERR_LOGGING="), qPrintable(line));
        QVERIFY2(!line.startsWith("QTWEBENGINE_DISABLE_SANDBOX="), qPrintable(line));
    }
}

void tst_DesktopWorkspace::openedProgramsOutliveTheLauncher_data()
{
    QTest::addColumn<bool>("standIn");
    QTest::newRow("through gio") << false;
    QTest::newRow("through a launcher that starts the program itself") << true;
}

// A program opened for the user keeps standard output and error that stay valid after its launcher
// has ended and the app has let go of it: a write there must not end it (SIGPIPE). It starts with
// nothing of the app's signal state and none of its descriptors.
void tst_DesktopWorkspace::openedProgramsOutliveTheLauncher()
{
    QFETCH(bool, standIn);
    const QString run = path("late-run");
    for (const char *name : {"started", "go", "wrote", "streams"})
        QFile::remove(run + '/' + QLatin1String(name));
    const ScopedEnv searchPath("PATH", standIn
                                           ? path("stand-in") + ':' + qEnvironmentVariable("PATH")
                                           : qEnvironmentVariable("PATH"));
    std::unique_ptr<Workspace> workspace = createLinuxWorkspace();

    std::optional<bool> answer;
    int leaked = -1;
    {
        const StateOfTheApp app;
        leaked = app.leaked;
        QVERIFY(leaked >= 0);
        const StandardStreamsTo streams(run + "/streams");
        workspace->openURL("lumoralate:pane", [&answer](bool ok) { answer = ok; });
    }
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 30000);
    QVERIFY(*answer);
    // The launcher has ended; the app lets go of it before the program writes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(run + "/started"), 30000);
    QVERIFY(writeModedFile(run + "/go", ""));

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(run + "/wrote"), 30000);
    QCOMPARE(readFile(run + "/wrote"), QStringLiteral("0"));
    const QString written = readFile(run + "/streams");
    QVERIFY2(written.contains("late output lumoralate:pane"), qPrintable(written));
    QVERIFY2(written.contains("late error lumoralate:pane"), qPrintable(written));

    const QStringList started = readFile(run + "/started").split('\n');
    const QByteArray status = started.join('\n').toUtf8();
    QVERIFY2(!statusHasSignal(status, "SigBlk", SIGUSR2), status.constData());
    QVERIFY2(!statusHasSignal(status, "SigIgn", SIGUSR1), status.constData());
    QVERIFY2(!statusHasSignal(status, "SigIgn", SIGPIPE), status.constData());
    const QStringList fds = started.filter(QRegularExpression("^fds ")).value(0).split(' ');
    QVERIFY2(fds.contains("0") && !fds.contains(QString::number(leaked)),
             qPrintable(started.join('\n')));
    QVERIFY2(started.contains("stdin /dev/null"), qPrintable(started.join('\n')));
}

QTEST_GUILESS_MAIN(tst_DesktopWorkspace)
#include "tst_DesktopWorkspace.moc"
