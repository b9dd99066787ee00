// The real lumora and its log file while another program of the user's holds a lock on that file
// (`flock FILE sleep 60`): a burst on standard error goes through, the app quits on SIGTERM with
// status 0 while the lock is still held, and the log holds the burst and the quit within the bound.
// The app runs on the offscreen platform in a home of its own (see PrivateAppHome).
#include "app/LogFile.h"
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
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
};

void tst_e2e_logFile::appGoesOnWhileAnotherProgramLocksItsLog()
{
    HttpTestPeer peer;
    peer.setReply({200, "application/json", R"({"rc":0,"msg":"本地","data":{}})"});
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
        const QByteArray pipePath = "/proc/" + QByteArray::number(app.pid()) + "/fd/2";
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
        if (readAll(home.logFolder() + QLatin1Char('/') + name).contains(line))
            logs.append(name);
    }
    QCOMPARE(logs.size(), 1);
    QVERIFY2(names.contains(logs.first()), qPrintable(logs.first()));
    const QByteArray log = readAll(home.logFolder() + QLatin1Char('/') + logs.first());
    QVERIFY2(log.size() <= LogFile::kFileLimit, QByteArray::number(log.size()));
    QCOMPARE(log.count(line), kLines);
    QVERIFY2(log.contains("SIGTERM received: quitting\n"), log.right(2000).constData());
}

QTEST_GUILESS_MAIN(tst_e2e_logFile)
#include "tst_e2e_logFile.moc"
