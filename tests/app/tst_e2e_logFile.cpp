// The real lumora and its log file: while another program of the user's holds a lock on that file
// (`flock FILE sleep 60`), a burst on standard error goes through, the app quits on SIGTERM with
// status 0 while the lock is still held, and the log holds the burst and the quit within the bound;
// and no text that reaches the log, the words of its "full" line included, ends it. The app runs
// on the offscreen platform in a home of its own (see PrivateAppHome).
#include "app/LogFile.h"
#include "support/FileContents.h"
#include "support/HeldFileLocks.h"
#include "support/HttpTestPeer.h"
#include "support/PrivateAppHome.h"
#include "support/ProgramRun.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The app's standard error, the log's pipe once the app runs: a program the app opened writes
// there.
QByteArray logPipe(const ProgramRun &app)
{
    return "/proc/" + QByteArray::number(app.pid()) + "/fd/2";
}

// Until the reader of the pipe open at `fd` has taken all that is in it; false when `deadline`
// passes first. Polled often: the app may write into the pipe meanwhile.
bool drained(int fd, const QDeadlineTimer &deadline)
{
    for (int unread = 1; ::ioctl(fd, FIONREAD, &unread) == 0; ::poll(nullptr, 0, 1)) {
        if (unread == 0)
            return true;
        if (deadline.hasExpired())
            return false;
    }
    return false;
}

// Writes `bytes` into the non-blocking `fd` as fast as its reader takes them; false when `deadline`
// passes first.
bool writeAllBy(int fd, const QByteArray &bytes, const QDeadlineTimer &deadline)
{
    for (qsizetype written = 0; written < bytes.size();) {
        pollfd writable = {fd, POLLOUT, 0};
        const int ready = ::poll(&writable, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n > 0)
            written += n;
        else if (errno != EAGAIN && errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

class tst_e2e_logFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void appGoesOnWhileAnotherProgramLocksItsLog();
    void loggedTextNeverEndsTheLog_data();
    void loggedTextNeverEndsTheLog();
};

void tst_e2e_logFile::appGoesOnWhileAnotherProgramLocksItsLog()
{
    HttpTestPeer peer;
    peer.setReply(PrivateAppHome::quietReply());
    const PrivateAppHome home(peer);
    QVERIFY(home.isValid());

    // The log file is named by the launch second: every name the launch may take is locked before
    // the app starts. (Its pruning removes most of these files; the lock on the one it opens stays,
    // being the open file's.)
    QVERIFY(QDir().mkpath(home.logFolder()));
    const QDateTime now = QDateTime::currentDateTime();
    QStringList names;
    for (int second = -1; second <= 300; ++second)
        names.append(now.addSecs(second).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                     QStringLiteral(".log"));
    QStringList paths;
    for (const QString &name : std::as_const(names))
        paths.append(home.logFolder() + QLatin1Char('/') + name);
    HeldFileLocks locks(paths);
    QVERIFY(locks.allHeld());

    ProgramRun app(QStringLiteral(LUMORA_EXECUTABLE), {}, home.environment());
    QVERIFY(app.start());
    // The log file has been handed to the writer.
    QTRY_VERIFY_WITH_TIMEOUT(home.reached("log file and login item"), 60000);

    // A burst on standard error, through the very pipe the app writes to: 1 MB in 4 KiB lines.
    const QByteArray line = QByteArray(4095, 'x') + '\n';
    constexpr int kLines = 256;
    {
        const QByteArray pipePath = logPipe(app);
        const int fd = ::open(pipePath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY2(fd >= 0, pipePath.constData());
        // Closed on every way out: the writer ends only once every writer of its pipe is gone.
        QFile pipe;
        QVERIFY(pipe.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        const QDeadlineTimer deadline(60000);
        for (int i = 0; i < kLines; ++i)
            QVERIFY2(
                writeAllBy(pipe.handle(), line, deadline),
                qPrintable(QStringLiteral("the log pipe took %1 lines of %2").arg(i).arg(kLines)));
    }

    // Still locked: the app quits as asked, and its writer ends after it.
    QCOMPARE(::kill(pid_t(app.pid()), SIGTERM), 0);
    QVERIFY(app.finish());
    QVERIFY2(!app.crashed() && app.exitCode() == 0, (app.out + app.err).constData());
    locks.release();

    // This launch's log: one of the files locked before the start.
    QStringList logs;
    for (const QString &name : QDir(home.logFolder()).entryList({"*.log"}, QDir::Files)) {
        if (fileContents(home.logFolder() + QLatin1Char('/') + name).contains(line))
            logs.append(name);
    }
    QCOMPARE(logs.size(), 1);
    QVERIFY2(names.contains(logs.first()), qPrintable(logs.first()));
    const QByteArray log = fileContents(home.logFolder() + QLatin1Char('/') + logs.first());
    QVERIFY2(log.size() <= LogFile::kFileLimit, QByteArray::number(log.size()));
    QCOMPARE(log.count(line), kLines);
    QVERIFY2(log.contains("SIGTERM received: quitting\n"), log.right(2000).constData());
}

void tst_e2e_logFile::loggedTextNeverEndsTheLog_data()
{
    // Written into the log's pipe, each once the log writer has read the one before.
    QTest::addColumn<QByteArrayList>("writes");
    const QByteArray full = LogFile::fullLine(LogFile::kFileLimit);
    QTest::newRow("the full line's words as a line of their own") << QByteArrayList{full};
    QTest::newRow("the full line's words after other text on a line")
        << QByteArrayList{"child says: ... -> " + full};
    QTest::newRow("the full line's words split over two writes")
        << QByteArrayList{full.left(30), full.mid(30)};
}

// A program the app opened, recognised text, a server's reply: whatever the log holds may end with
// the words of the line that says the log is full. The lines after it, and the app's quit, still
// reach the log.
void tst_e2e_logFile::loggedTextNeverEndsTheLog()
{
    QFETCH(QByteArrayList, writes);
    HttpTestPeer peer;
    peer.setReply(PrivateAppHome::quietReply());
    const PrivateAppHome home(peer);
    QVERIFY(home.isValid());
    ProgramRun app(QStringLiteral(LUMORA_EXECUTABLE), {}, home.environment());
    QVERIFY(app.start());
    QTRY_VERIFY_WITH_TIMEOUT(home.reached("launch sequence"), 60000);

    // The words, then a line, over and over: the app's own lines, which may come in between at
    // first, do not hide the fault every time.
    QByteArrayList after;
    for (int i = 0; i < 5; ++i)
        after.append("a line after the full line's words " + QByteArray::number(i) + '\n');
    {
        const int fd = ::open(logPipe(app).constData(), O_WRONLY | O_CLOEXEC);
        QVERIFY2(fd >= 0, logPipe(app).constData());
        // Closed on every way out: the writer ends only once every writer of its pipe is gone.
        QFile pipe;
        QVERIFY(pipe.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        const QDeadlineTimer deadline(60000);
        for (const QByteArray &line : std::as_const(after)) {
            for (const QByteArray &bytes : writes + QByteArrayList{line}) {
                QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())),
                         ssize_t(bytes.size()));
                QVERIFY(drained(fd, deadline));
            }
        }
    }
    QCOMPARE(::kill(pid_t(app.pid()), SIGTERM), 0);
    QVERIFY(app.finish());
    QVERIFY2(!app.crashed() && app.exitCode() == 0, (app.out + app.err).constData());

    const QStringList logs = QDir(home.logFolder()).entryList({"*.log"}, QDir::Files);
    QCOMPARE(logs.size(), 1);
    const QByteArray log = fileContents(home.logFolder() + QLatin1Char('/') + logs.first());
    // (The app's own lines may come between two writes.)
    for (const QByteArray &bytes : writes + after)
        QVERIFY2(log.contains(bytes), log.constData());
    QVERIFY2(log.contains("SIGTERM received: quitting\n"), log.constData());
}

QTEST_GUILESS_MAIN(tst_e2e_logFile)
#include "tst_e2e_logFile.moc"
