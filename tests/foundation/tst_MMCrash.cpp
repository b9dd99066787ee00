#include "foundation/MMCrash.h"
#include "platform/DataFolder.h"
#include "platform/ThreadStart.h"
#include "support/FileModes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

// The crashes happen in a child: this executable run again with "--crash-child <case> <folder>".
namespace child {

const char *g_markerPath = nullptr;

void writeMarker(const char *text)
{
    const int fd = open(g_markerPath, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t n = write(fd, text, std::strlen(text));
        close(fd);
    }
}

void previousSignalHandler(int signal, siginfo_t *, void *)
{
    writeMarker(signal == SIGSEGV ? "previous SIGSEGV\n" : "previous other\n");
}

void previousTerminate()
{
    writeMarker("previous terminate\n");
    _exit(7);
}

volatile bool g_forever = true;

int recurse(int depth)
{
    if (!g_forever)
        return 0;
    volatile char frame[1024];
    frame[0] = char(depth);
    return recurse(depth + 1) + frame[0];
}

// A zone one hour ahead of UTC from `change` on (for an hour), UTC before: a POSIX rule on the
// zero-based day of the year.
QByteArray daylightSavingFrom(time_t change)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(change, Qt::UTC);
    const QTime start = at.time();
    const int endHour = start.hour() + 2; // in the zone's summer time; past 24 is the next day
    return QStringLiteral("LST0LDT-1,%1/%2,%1/%3:%4")
        .arg(at.date().dayOfYear() - 1)
        .arg(start.toString(QStringLiteral("HH:mm:ss")))
        .arg(endHour)
        .arg(start.toString(QStringLiteral("mm:ss")))
        .toLatin1();
}

int run(const QString &what, const QString &folder)
{
    // A crash of a child must leave no core file behind.
    struct rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    DataFolder::setOverridePath(folder);
    static QByteArray marker = QFile::encodeName(folder + "/marker");
    g_markerPath = marker.constData();

    if (what == "chain") {
        struct sigaction previous = {};
        previous.sa_sigaction = &previousSignalHandler;
        previous.sa_flags = SA_SIGINFO;
        sigemptyset(&previous.sa_mask);
        sigaction(SIGSEGV, &previous, nullptr);
    }
    if (what == "chainedException")
        std::set_terminate(&previousTerminate);
    if (what == "ignoredPipe")
        signal(SIGPIPE, SIG_IGN);
    // Summer time begins after the registration, before the crash.
    const time_t change = time(nullptr) + 2;
    if (what == "summerTime") {
        qputenv("TZ", daylightSavingFrom(change));
        tzset();
    }
    if (what != "unregistered")
        MMCrash::registerHandler();

    if (what == "summerTime") {
        if (time(nullptr) >= change)
            writeMarker("registered too late\n");
        while (time(nullptr) <= change) {
            const timespec tick{0, 20 * 1000 * 1000};
            nanosleep(&tick, nullptr);
        }
        writeMarker(QByteArray::number(qint64(time(nullptr))).constData());
    }
    if (what == "segv" || what == "unregistered" || what == "chain" || what == "summerTime") {
        volatile int *nowhere = nullptr;
        *nowhere = 1;
    } else if (what == "abort") {
        std::abort();
    } else if (what == "overflow") {
        return recurse(0);
    } else if (what == "poolOverflow") {
        ThreadStart::runInPool([] { recurse(0); });
        QThreadPool::globalInstance()->waitForDone();
    } else if (what == "threadOverflow") {
        std::thread([] {
            ThreadStart::enter();
            recurse(0);
        }).join();
    } else if (what == "exception" || what == "chainedException") {
        throw std::runtime_error("x");
    } else if (what == "ignoredPipe") {
        raise(SIGPIPE);
        writeMarker("still running\n");
        return 0;
    }
    return 3;
}

} // namespace child

class tst_MMCrash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reports_data();
    void reports();
    void previousHandlersAreChained_data();
    void previousHandlersAreChained();
    void ignoredSignalStaysIgnored();
    void reportIsNamedInTheLocalTimeOfItsMoment();

private:
    struct Run
    {
        QProcess::ExitStatus status;
        int exitCode;
        QStringList reports; // file names in the Crash folder
        QString folder;
    };
    Run crash(const QString &what);
    QTemporaryDir m_dir;
};

tst_MMCrash::Run tst_MMCrash::crash(const QString &what)
{
    const QString folder = m_dir.path() + "/" + what;
    QDir().mkpath(folder);
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {"--crash-child", what, folder});
    [&] { QVERIFY(process.waitForFinished(60000)); }();
    return {process.exitStatus(), process.exitCode(),
            QDir(folder + "/Crash").entryList(QDir::Files), folder};
}

void tst_MMCrash::reports_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("prefix"); // empty: no report at all
    QTest::addColumn<QStringList>("firstLines");
    const QStringList segv{"Signal Exception:", "Signal SIGSEGV was raised.", "Call Stack:"};
    QTest::newRow("segmentation fault") << "segv"
                                        << "Crash(Signal) " << segv;
    QTest::newRow("stack overflow") << "overflow"
                                    << "Crash(Signal) " << segv;
    QTest::newRow("stack overflow on a pool thread") << "poolOverflow"
                                                     << "Crash(Signal) " << segv;
    QTest::newRow("stack overflow on a thread of its own") << "threadOverflow"
                                                           << "Crash(Signal) " << segv;
    QTest::newRow("abort") << "abort"
                           << "Crash(Signal) "
                           << QStringList{"Signal Exception:", "Signal SIGABRT was raised.",
                                          "Call Stack:"};
    QTest::newRow("uncaught exception")
        << "exception"
        << "Crash(Uncaught) "
        << QStringList{"========uncaughtException异常错误报告========", "name:std::runtime_error",
                       "reason:", "x", "callStackSymbols:"};
    QTest::newRow("not registered") << "unregistered" << QString() << QStringList();
}

void tst_MMCrash::reports()
{
    QFETCH(QString, what);
    QFETCH(QString, prefix);
    QFETCH(QStringList, firstLines);
    const ScopedUmask umask(022); // the child's too
    const Run run = crash(what);
    QCOMPARE(run.status, QProcess::CrashExit);
    if (prefix.isEmpty()) {
        QCOMPARE(run.reports, QStringList());
        return;
    }
    // One crash, one report: the abort after an uncaught exception adds none.
    QCOMPARE(run.reports.size(), 1);
    const QString name = run.reports.first();
    static const QRegularExpression pattern(
        R"(^Crash\((Signal|Uncaught)\) \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.log$)");
    QVERIFY2(pattern.match(name).hasMatch(), qPrintable(name));
    QVERIFY(name.startsWith(prefix));
    QFile file(run.folder + "/Crash/" + name);
    // As every file the app writes, the report is the user's alone.
    QCOMPARE(fileMode(file.fileName()), 0600);
    QCOMPARE(fileMode(run.folder + "/Crash"), 0700);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QCOMPARE(lines.mid(0, firstLines.size()), firstLines);
    if (prefix.startsWith("Crash(Signal)")) {
        const qsizetype info = lines.indexOf("threadInfo:");
        QVERIFY(info > 0);
        // The thread that overflowed, not the main one.
        QCOMPARE(lines.value(info + 1).contains(", main"), !what.endsWith("Overflow"));
    }
}

void tst_MMCrash::previousHandlersAreChained_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("signal") << "chain"
                            << "previous SIGSEGV\n"
                            << "Crash(Signal) ";
    QTest::newRow("terminate") << "chainedException"
                               << "previous terminate\n"
                               << "Crash(Uncaught) ";
}

void tst_MMCrash::previousHandlersAreChained()
{
    QFETCH(QString, what);
    QFETCH(QString, marker);
    QFETCH(QString, prefix);
    const Run run = crash(what);
    QCOMPARE(run.reports.size(), 1);
    QVERIFY(run.reports.first().startsWith(prefix));
    QFile file(run.folder + "/marker");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), marker);
    if (what == "chainedException") {
        // The previous terminate handler ended the process its own way.
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 7);
    } else {
        QCOMPARE(run.status, QProcess::CrashExit);
    }
}

void tst_MMCrash::ignoredSignalStaysIgnored()
{
    const Run run = crash("ignoredPipe");
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.reports, QStringList());
    QFile file(run.folder + "/marker");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("still running\n"));
}

// The offset from UTC is that of the crash's moment, not that of the registration.
void tst_MMCrash::reportIsNamedInTheLocalTimeOfItsMoment()
{
    const Run run = crash("summerTime");
    QCOMPARE(run.status, QProcess::CrashExit);
    QCOMPARE(run.reports.size(), 1);
    QFile marker(run.folder + "/marker");
    QVERIFY(marker.open(QIODevice::ReadOnly));
    bool ok = false;
    const qint64 crashedAt = marker.readAll().toLongLong(&ok); // UTC, just before the crash
    QVERIFY2(ok, "the registration came after the change of the zone");
    const QString stamp = run.reports.first().section(' ', 1).chopped(4);
    const QDateTime named = QDateTime::fromString(stamp, "yyyy-MM-dd HH:mm:ss");
    QVERIFY2(named.isValid(), qPrintable(stamp));
    // One hour ahead of UTC; the report takes a moment to be written.
    const qint64 namedUtc = QDateTime(named.date(), named.time(), Qt::UTC).toSecsSinceEpoch();
    QVERIFY2(namedUtc - 3600 >= crashedAt && namedUtc - 3600 <= crashedAt + 5,
             qPrintable(QStringLiteral("%1 for a crash at %2 UTC")
                            .arg(stamp, QDateTime::fromSecsSinceEpoch(crashedAt, Qt::UTC)
                                            .toString("yyyy-MM-dd HH:mm:ss"))));
}

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--crash-child") == 0)
        return child::run(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    tst_MMCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MMCrash.moc"
