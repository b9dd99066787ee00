// The log writer on a real process: what the program writes to standard output and error up to its
// crash or exit, and what its children write after it, is in the log file, within the bound, with
// the control characters escaped, however the pipe's reads fall, whoever else writes into the same
// file and whatever other programs lock. Each case runs this program in a child mode that starts
// the writer program first thing, as main does, and hands it the log file.
#include "app/LogFile.h"
#include "app/logwriter/LogWriterProtocol.h"
#include "support/DescriptorProbe.h"
#include "support/FileContents.h"
#include "support/HeldFileLocks.h"
#include "support/ProgramRun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr qint64 kLimit = 4096;
const QByteArray kFull = LogFile::fullLine(kLimit);
// The line the writer adds when it goes on without the lock of the log folder.
const QByteArray kWithoutLock = "lumora-log: the log folder has been locked by another program for "
                                "1 s: writing without the lock; two launches that share this file "
                                "may overrun its bound\n";

void writeRaw(const QByteArray &text)
{
    if (::write(STDERR_FILENO, text.constData(), size_t(text.size())) != text.size())
        std::abort();
}

void flood(const QByteArray &what)
{
    for (int i = 0; i < 2000; ++i)
        writeRaw(what + QByteArray::number(i) + '\n');
}

// Starts a shell that waits until this process has gone (its standard input is a pipe that only
// this process holds open), then writes to the standard error it inherited.
void startChildThatOutlivesUs()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    const char *script = "cat >/dev/null; i=0; while [ $i -lt 2000 ]; do "
                         "echo \"child line $i\" >&2; i=$((i+1)); done";
    char *const argv[] = {const_cast<char *>("sh"), const_cast<char *>("-c"),
                          const_cast<char *>(script), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ) != 0)
        std::abort();
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
}

void pause()
{
    const timespec pause = {0, 1000000};
    ::nanosleep(&pause, nullptr);
}

// Until the writer has read everything written into its pipe (standard error).
void waitUntilRead()
{
    int unread = 0;
    while (::ioctl(STDERR_FILENO, FIONREAD, &unread) == 0 && unread > 0)
        pause();
}

// Writes `bytes` cut in two at each place in turn, each cut in a read of its own, each time on a
// line of its own.
void writeCutEverywhere(const QByteArray &bytes)
{
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        for (const QByteArray &part : {bytes.left(cut), bytes.mid(cut)}) {
            if (!part.isEmpty())
                writeRaw(part);
            waitUntilRead();
        }
        writeRaw("\n");
    }
}

// What a writer of a shared log file bounded to `limit` does once every writer has it: `what` is
// "flood"; "mixed flood": lines of 1 to 3,000 bytes, far more than the bound; "long line":
// 100-byte lines, each once it is in the file, until a 300-byte line no longer fits in the room
// left, then that line; "after the full line": short lines, more than the room left takes, once
// the file holds the line that says it is full.
void writeShared(const QString &path, const QByteArray &what, qint64 limit)
{
    const qint64 dataLimit = LogWriterProtocol::dataLimit(limit);
    const QByteArray line = QByteArray(99, 'a') + '\n';
    if (what == "flood") {
        flood("shared " + QByteArray::number(::getpid()) + " line ");
    } else if (what == "mixed flood") {
        const QByteArray head = "mixed " + QByteArray::number(::getpid()) + " line ";
        for (int i = 0; i < 300; ++i)
            writeRaw(head + QByteArray::number(i) + ' ' + QByteArray(i * 997 % 3000, 'm') + '\n');
    } else if (what == "long line") {
        // Left at the end: 200 to 299 bytes, too few for the long line, enough for the full line
        // and a short line after it.
        for (qint64 size = QFileInfo(path).size(); dataLimit - size >= line.size() + 200;
             size = QFileInfo(path).size()) {
            writeRaw(line);
            while (QFileInfo(path).size() < size + line.size())
                pause();
        }
        writeRaw(QByteArray(299, 'b') + '\n');
    } else if (what == "after the full line") {
        while (!fileContents(path).contains(LogFile::fullLine(limit)))
            pause();
        for (int i = 0; i < 20; ++i)
            writeRaw("after the full line " + QByteArray::number(i) + '\n');
    }
}

// Hands the log file to the writer as the app does, with its folder; `writeOnly`: on a descriptor
// that cannot read the file, as when the user may write it but not read it.
bool handOver(const QString &path, bool writeOnly, qint64 limit)
{
    const QFileInfo info(path);
    const int folder = LogFile::openFolder(info.absolutePath());
    const int fd = writeOnly ? ::open(QFile::encodeName(path).constData(),
                                      O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600)
                             : LogFile::openForAppend(folder, info.fileName());
    return LogFile::redirectStandardStreams(fd, folder, limit);
}

// Child mode: the log file `path`, bounded to `limit`, and what happens once the writer has it.
int runWriterChild(const QString &path, const QByteArray &scenario, const QByteArray &argument,
                   qint64 limit)
{
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    std::optional<DescriptorProbe> probe;
    if (scenario == "descriptors")
        probe.emplace();
    const bool missing = scenario.startsWith("missing");
    const bool started = LogFile::startWriter(missing ? QByteArray("/nonexistent/lumora-log")
                                                      : QByteArray(LUMORA_LOG_WRITER));
    if (started == missing)
        return 2;
    writeRaw("written before the log file was known\n");
    if (scenario == "descriptors")
        LogFile::prune(QFileInfo(path).absolutePath(), path, QDateTime::currentDateTime());
    if (scenario == "writer gone") {
        const pid_t writer = pid_t(LogFile::writerProcess());
        int status = 0;
        if (writer <= 0 || ::kill(writer, SIGKILL) != 0 || ::waitpid(writer, &status, 0) != writer)
            return 4;
        // Into a pipe without a reader: the write fails, the program goes on.
        const char lost[] = "written after the writer's end\n";
        if (::write(STDERR_FILENO, lost, sizeof lost - 1) >= 0)
            return 6;
    }
    // Registered before the log is handed over: it runs after anything the log sets up for the
    // exit.
    if (scenario == "exit")
        std::atexit([] { flood("exit line "); });
    if (scenario == "forward bytes") {
        LogFile::keepStandardStreams();
        writeCutEverywhere(QByteArray::fromHex(argument));
        return 0;
    }
    const bool redirected = handOver(path, scenario.endsWith("write-only"), limit);
    if (redirected == QByteArrayList{"writer gone", "missing, file full"}.contains(scenario))
        return 3;
    if (missing || QByteArrayList{"file bytes", "writer gone", "library"}.contains(scenario))
        writeRaw("written after the log file was handed over\n");
    if (scenario == "file bytes") {
        writeCutEverywhere(QByteArray::fromHex(argument));
    } else if (scenario.startsWith("shared")) {
        // Every writer has the file (each has written into it) when the test says go.
        const QByteArray ready = "ready " + QByteArray::number(::getpid()) + '\n';
        writeRaw(ready);
        while (!fileContents(path).contains(ready))
            pause();
        if (!QFile(path + ".ready." + QByteArray::number(::getpid())).open(QIODevice::WriteOnly))
            return 5;
        while (!QFileInfo::exists(path + ".go"))
            pause();
        writeShared(path, argument, limit);
    } else if (scenario == "long line") {
        // Padded by `argument` bytes, so that the bound falls at each place of a character.
        writeRaw(QByteArray(argument.toInt(), 'p') + QByteArray("😀").repeated(1100) + '\n');
    } else if (scenario == "one at a time") {
        for (int i = 0; i < argument.toInt(); ++i) {
            const QByteArray line = "line " + QByteArray::number(i) + " of one at a time\n";
            writeRaw(line);
            while (!fileContents(path).contains(line))
                pause();
        }
    } else if (scenario == "descriptors") {
        qInfo("without close-on-exec: [%s]", qPrintable(probe->leaks().join(',')));
    } else if (scenario == "exception") {
        std::thread([] { throw std::runtime_error("thrown on a library's thread"); }).join();
    } else if (scenario == "fatal") {
        qFatal("a fatal message, the last words");
    } else if (scenario == "segv") {
        writeRaw("the last line before the crash\n");
        std::raise(SIGSEGV);
    } else if (scenario == "library") {
        flood("library line ");
    } else if (scenario == "child") {
        startChildThatOutlivesUs();
    } else if (scenario == "thread") {
        // The quit comes while a thread writes: none of its lines is lost.
        static std::atomic<int> written{0};
        std::thread([] {
            for (int i = 0;; ++i) {
                writeRaw("thread line " + QByteArray::number(i) + '\n');
                written = i;
            }
        }).detach();
        while (written < 50) {
        }
    } else if (scenario == "controls") {
        qInfo("marked \x1b[31mred\x1b[0m text,\ta tab");
        writeRaw("a bell \x07, a carriage return \r and a C1 control \xc2\x9b\n");
        writeRaw("中文 stays\n");
    }
    return 0;
}

std::unique_ptr<ProgramRun> childRun(const QString &path, const QByteArray &scenario,
                                     const QByteArray &argument = {}, qint64 limit = kLimit)
{
    return std::make_unique<ProgramRun>(
        QCoreApplication::applicationFilePath(),
        QStringList{"--writer-child", path, QString::fromLatin1(scenario),
                    QString::fromLatin1(argument), QString::number(limit)});
}

// Runs the child mode until it and its writer are done; null when that is not within the deadline.
std::unique_ptr<ProgramRun> runChild(const QString &path, const QByteArray &scenario,
                                     const QByteArray &argument = {})
{
    auto run = childRun(path, scenario, argument);
    if (!run->start() || !run->finish())
        return nullptr;
    return run;
}

} // namespace

class tst_LogFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void crashLeavesItsLastWords_data();
    void crashLeavesItsLastWords();
    void quitUnderAWritingThreadLosesNothing();
    void boundHoldsOnEveryPath_data();
    void boundHoldsOnEveryPath();
    void boundHoldsForAFileTwoLaunchesShare_data();
    void boundHoldsForAFileTwoLaunchesShare();
    void boundHoldsWhateverOtherProgramsLock_data();
    void boundHoldsWhateverOtherProgramsLock();
    void afterAWaitThatRanOutWritesOnlyTryTheLock();
    void lastLineIsCutAtTheBound_data();
    void lastLineIsCutAtTheBound();
    void controlCharactersAreEscaped();
    void oneEscapingRuleWhereverTheReadsFall_data();
    void oneEscapingRuleWhereverTheReadsFall();
    void descriptorsAreCloseOnExecFromTheStart();
    void closedStandardDescriptors_data();
    void closedStandardDescriptors();
    void appGoesOnWithoutItsWriter_data();
    void appGoesOnWithoutItsWriter();

private:
    QTemporaryDir m_dir;
};

void tst_LogFile::crashLeavesItsLastWords_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QByteArrayList>("lastWords");
    QTest::newRow("uncaught exception on a thread")
        << QByteArray("exception")
        << QByteArrayList{"terminate called after throwing an instance of 'std::runtime_error'",
                          "thrown on a library's thread"};
    QTest::newRow("abort with a message")
        << QByteArray("fatal") << QByteArrayList{"a fatal message, the last words"};
    QTest::newRow("a line, then SIGSEGV")
        << QByteArray("segv") << QByteArrayList{"the last line before the crash\n"};
}

void tst_LogFile::crashLeavesItsLastWords()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QByteArrayList, lastWords);
    const QString path = m_dir.filePath(QString::fromLatin1(scenario) + ".log");
    const auto child = runChild(path, scenario);
    QVERIFY(child);
    QVERIFY(child->crashed() || child->exitCode() != 0);
    const QByteArray log = fileContents(path);
    QVERIFY2(log.startsWith("written before the log file was known\n"), log.constData());
    for (const QByteArray &words : lastWords)
        QVERIFY2(log.contains(words), log.constData());
}

void tst_LogFile::quitUnderAWritingThreadLosesNothing()
{
    const QString path = m_dir.filePath("thread.log");
    QVERIFY(runChild(path, "thread"));
    QByteArray log = fileContents(path);
    // Every line the thread wrote up to the end of the process, in order, none missing; but where
    // the log got full, its last line, cut at the bound.
    if (log.endsWith(kFull))
        log.truncate(log.lastIndexOf('\n', log.size() - kFull.size() - 2) + 1);
    const QRegularExpression line(QStringLiteral("^thread line (\\d+)$"),
                                  QRegularExpression::MultilineOption);
    int expected = 0;
    for (const QRegularExpressionMatch &match : line.globalMatch(QString::fromUtf8(log))) {
        QCOMPARE(match.captured(1).toInt(), expected);
        ++expected;
    }
    QVERIFY2(expected >= 50, log.right(300).constData());
}

void tst_LogFile::boundHoldsOnEveryPath_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QByteArray>("first"); // the flood's first line, kept
    // Whether another program holds a lock on the file all along.
    QTest::addColumn<bool>("locked");
    QTest::newRow("a library's raw writes")
        << QByteArray("library") << QByteArray("library line 0") << false;
    QTest::newRow("writes during the exit")
        << QByteArray("exit") << QByteArray("exit line 0") << false;
    QTest::newRow("a child writing after the app has gone")
        << QByteArray("child") << QByteArray("child line 0") << false;
    // The writer waits for the lock a bounded time, then writes without it.
    QTest::newRow("a library's raw writes, the file locked by another program")
        << QByteArray("library") << QByteArray("library line 0") << true;
}

// Whoever floods the log, it ends at the bound with the one line that says so.
void tst_LogFile::boundHoldsOnEveryPath()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QByteArray, first);
    QFETCH(bool, locked);
    const QString path =
        m_dir.filePath(QStringLiteral("bound-%1.log").arg(QTest::currentDataTag()));
    const HeldFileLocks lock(locked ? QStringList{path} : QStringList());
    QVERIFY(lock.allHeld());
    const auto child = runChild(path, scenario);
    QVERIFY(child);
    QCOMPARE(child->exitCode(), 0);
    const QByteArray log = fileContents(path);
    QVERIFY2(log.size() <= kLimit, QByteArray::number(log.size()));
    QVERIFY2(log.contains('\n' + first + '\n'), log.constData());
    QVERIFY2(log.endsWith('\n' + kFull), log.right(300).constData());
    QCOMPARE(log.count(kFull), 1);
}

namespace {

// Runs launches that share the log file `path`, bounded to `limit`, each with a writer of its own
// (the "shared" child mode, `scenario` the way it opens the file): once all have written into it,
// each writes what `what` names (see writeShared). Then checks that the bound held: the file
// within it, one line that says it is full and nothing after it, every launch's first line in it.
void runSharedLaunches(const QString &path, const QByteArray &scenario, const QByteArrayList &what,
                       qint64 limit = kLimit)
{
    std::vector<std::unique_ptr<ProgramRun>> runs;
    QList<qint64> pids;
    for (const QByteArray &writes : what) {
        runs.push_back(childRun(path, scenario, writes, limit));
        QVERIFY(runs.back()->start());
        pids.append(runs.back()->pid());
    }
    const QFileInfo info(path);
    const QString readyFiles = info.fileName() + ".ready.*";
    QTRY_COMPARE_WITH_TIMEOUT(QDir(info.absolutePath()).entryList({readyFiles}, QDir::Files).size(),
                              qsizetype(runs.size()), 60000);
    QVERIFY(QFile(path + ".go").open(QIODevice::WriteOnly));
    for (const auto &run : runs) {
        QVERIFY(run->finish());
        QCOMPARE(run->exitCode(), 0);
    }

    const QByteArray log = fileContents(path);
    const QByteArray full = LogFile::fullLine(limit);
    QVERIFY2(log.size() <= limit, QByteArray::number(log.size()));
    QCOMPARE(log.count(full), 1);
    QVERIFY2(log.endsWith('\n' + full), log.right(300).constData());
    for (const qint64 pid : std::as_const(pids))
        QVERIFY2(log.contains("ready " + QByteArray::number(pid) + '\n'), log.constData());
}

} // namespace

void tst_LogFile::boundHoldsForAFileTwoLaunchesShare_data()
{
    // What each writes once both have the file (see writeShared).
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    // Whether the writers' descriptors cannot read the file (the user may write it, not read it).
    QTest::addColumn<bool>("writeOnly");
    QTest::newRow("both flood") << QByteArray("flood") << QByteArray("flood") << false;
    // The first's last line does not fit in the room left: it is cut at the bound, and the
    // second adds nothing after the line that says the file is full.
    QTest::newRow("a line longer than the room left, then the other writes")
        << QByteArray("long line") << QByteArray("after the full line") << false;
    // Neither can read what the other wrote: the size alone tells them.
    QTest::newRow("a line longer than the room left, then the other writes, write-only")
        << QByteArray("long line") << QByteArray("after the full line") << true;
}

// Two launches in the same second write one file, each with a writer of its own: the bound is the
// file's, with one line that says it is full, even when both were handed the file before either
// wrote.
void tst_LogFile::boundHoldsForAFileTwoLaunchesShare()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, writeOnly);
    const QString path =
        m_dir.filePath(QStringLiteral("shared-%1.log").arg(QTest::currentDataTag()));
    runSharedLaunches(path, writeOnly ? "shared, write-only" : "shared", {first, second});
}

void tst_LogFile::boundHoldsWhateverOtherProgramsLock_data()
{
    // Whether the other program locks the log folder rather than the log file.
    QTest::addColumn<bool>("folder");
    // The launches that share the file, and the rounds they flood it.
    QTest::addColumn<int>("launches");
    QTest::addColumn<int>("rounds");
    // The app's writers take turns under the folder's lock: a lock on the file is none of theirs.
    QTest::newRow("the log file locked, three launches flooding") << false << 3 << 40;
    // Out of reach of the bound's turns: the writer neither freezes nor keeps it quiet.
    QTest::newRow("the log folder locked for good, one launch") << true << 1 << 1;
}

// Another program of the user's locks the log file or its folder (`flock FILE sleep 60`) while
// launches that share the file flood it with lines of every length: the file keeps its bound and
// its single last line that says it is full.
void tst_LogFile::boundHoldsWhateverOtherProgramsLock()
{
    QFETCH(bool, folder);
    QFETCH(int, launches);
    QFETCH(int, rounds);
    for (int round = 0; round < rounds; ++round) {
        const QString dir =
            m_dir.filePath(QStringLiteral("locked-%1-%2").arg(QTest::currentDataTag()).arg(round));
        QVERIFY(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("/shared.log");
        const HeldFileLocks lock(QStringList{folder ? dir : path});
        QVERIFY(lock.allHeld());
        runSharedLaunches(path, "shared", QByteArrayList(launches, "mixed flood"), 64 * 1024);
        if (QTest::currentTestFailed())
            return;
        // Said once, only when the folder's lock was out of reach.
        QCOMPARE(fileContents(path).count(kWithoutLock), folder ? 1 : 0);
    }
}

// After a wait for the folder's lock that ran out, a write only tries the lock until it is got
// again: lines fed one at a time, each once the one before is in the file, all get there within a
// deadline shorter than a wait for each would take.
void tst_LogFile::afterAWaitThatRanOutWritesOnlyTryTheLock()
{
    const QString dir = m_dir.filePath("folder locked for good");
    QVERIFY(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/one at a time.log");
    const HeldFileLocks lock(QStringList{dir});
    QVERIFY(lock.allHeld());
    constexpr int kLines = 45;
    const auto child = childRun(path, "one at a time", QByteArray::number(kLines));
    QVERIFY(child->start());
    QVERIFY2(child->finish(30000), fileContents(path).constData());
    QCOMPARE(child->exitCode(), 0);
    const QByteArray log = fileContents(path);
    QVERIFY2(log.contains("line " + QByteArray::number(kLines - 1) + " of one at a time\n"),
             log.constData());
    QCOMPARE(log.count(kWithoutLock), 1);
}

void tst_LogFile::lastLineIsCutAtTheBound_data()
{
    // Bytes ahead of the long line's four-byte characters: the bound falls at each place of one.
    QTest::addColumn<int>("padding");
    QTest::newRow("padding 0") << 0;
    QTest::newRow("padding 1") << 1;
    QTest::newRow("padding 2") << 2;
    QTest::newRow("padding 3") << 3;
}

// A line longer than the room left fills the room, cut before a character that would be split:
// the file ends past its data limit, within the bound, with the one line that says it is full, so
// that its size alone tells any later writer it is full, a launch without its writer program
// included.
void tst_LogFile::lastLineIsCutAtTheBound()
{
    QFETCH(int, padding);
    const QString path = m_dir.filePath(QStringLiteral("cut-%1.log").arg(padding));
    const auto child = runChild(path, "long line", QByteArray::number(padding));
    QVERIFY(child);
    QCOMPARE(child->exitCode(), 0);
    const QByteArray log = fileContents(path);
    QVERIFY2(log.size() > LogWriterProtocol::dataLimit(kLimit) && log.size() <= kLimit,
             QByteArray::number(log.size()));
    QVERIFY2(log.endsWith('\n' + kFull), log.right(300).constData());
    QCOMPARE(log.count(kFull), 1);
    QVERIFY(QByteArrayView(log).isValidUtf8());
    // What came before the line that says the file is full: the data up to the data limit, the
    // long line cut at most a character's three leading bytes short of it.
    const QByteArray cut = log.chopped(kFull.size() + 1);
    const qint64 dataLimit = LogWriterProtocol::dataLimit(kLimit);
    QVERIFY2(cut.size() > dataLimit - 4 && cut.size() <= dataLimit, QByteArray::number(cut.size()));
    const QByteArray head = "written before the log file was known\n";
    const QByteArray line = QByteArray(padding, 'p') + QByteArray("😀").repeated(1100);
    QCOMPARE(cut, head + line.left(cut.size() - head.size()));

    // Another launch in the same second, without its writer program: it adds nothing.
    const auto next = runChild(path, "missing, file full");
    QVERIFY(next);
    QCOMPARE(next->exitCode(), 0);
    QVERIFY2(next->err.contains("and the log file is full: this run logs to standard error\n"),
             next->err.constData());
    QCOMPARE(fileContents(path), log);
}

// Line breaks stay, tabs too; every other control character is written out.
void tst_LogFile::controlCharactersAreEscaped()
{
    const QString path = m_dir.filePath("controls.log");
    QVERIFY(runChild(path, "controls"));
    const QByteArray log = fileContents(path);
    QCOMPARE(log, QByteArray("written before the log file was known\n"
                             "marked \\x1b[31mred\\x1b[0m text,\ta tab\n"
                             "a bell \\x07, a carriage return \\x0d and a C1 control \\x9b\n"
                             "中文 stays\n"));
}

void tst_LogFile::oneEscapingRuleWhereverTheReadsFall_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("Chinese text") << QByteArray("中文 stays") << QByteArray("中文 stays");
    QTest::newRow("colour escapes")
        << QByteArray("\x1b[31mred\x1b[0m") << QByteArray("\\x1b[31mred\\x1b[0m");
    QTest::newRow("carriage return, bell, DEL, tab") << QByteArray("a\rb\x07"
                                                                   "c\x7f\td")
                                                     << QByteArray("a\\x0db\\x07"
                                                                   "c\\x7f\td");
    QTest::newRow("C1 control in UTF-8, between Chinese") << QByteArray("中\xc2\x9b"
                                                                        "31m文")
                                                          << QByteArray("中\\x9b31m文");
    QTest::newRow("raw 8-bit CSI") << QByteArray("\x9b"
                                                 "31mred")
                                   << QByteArray("\\x9b31mred");
    QTest::newRow("cut character, then text")
        << QByteArray("\xe4\xb8x") << QByteArray("\\xe4\\xb8x");
    QTest::newRow("cut character at the end")
        << QByteArray("ab\xe4\xb8") << QByteArray("ab\\xe4\\xb8");
    QTest::newRow("overlong slash, surrogate, 0xFF")
        << QByteArray("\xc0\xaf \xed\xa0\x80 \xff")
        << QByteArray("\\xc0\\xaf \\xed\\xa0\\x80 \\xff");
    QTest::newRow("four-byte character, stray continuation")
        << QByteArray("\xf0\x9f\x98\x80\x80") << QByteArray("\xf0\x9f\x98\x80\\x80");
}

// Whatever reaches the log, into the file or passed on to standard error when there is no file,
// is escaped by one rule, whether the pipe hands it over whole or cut anywhere.
void tst_LogFile::oneEscapingRuleWhereverTheReadsFall()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, logged);
    const QByteArray head = "written before the log file was known\n";
    QByteArray expected;
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut)
        expected += logged + '\n';

    const QString path =
        m_dir.filePath(QStringLiteral("bytes-%1.log").arg(QTest::currentDataTag()));
    const auto toFile = runChild(path, "file bytes", bytes.toHex());
    QVERIFY(toFile);
    QCOMPARE(toFile->exitCode(), 0);
    QCOMPARE(fileContents(path), head + "written after the log file was handed over\n" + expected);

    const auto forwarded = runChild(path + ".none", "forward bytes", bytes.toHex());
    QVERIFY(forwarded);
    QCOMPARE(forwarded->exitCode(), 0);
    QCOMPARE(forwarded->err, head + expected);
}

// The writer's pipe and socket, and the folder listing of the pruning, are close-on-exec from the
// call that makes them.
void tst_LogFile::descriptorsAreCloseOnExecFromTheStart()
{
    const QString path = m_dir.filePath("descriptors.log");
    QVERIFY(runChild(path, "descriptors"));
    QVERIFY2(fileContents(path).contains("without close-on-exec: []\n"),
             fileContents(path).constData());
}

// A program started with standard input, output or error closed: the writer's pipe and socket take
// none of their numbers, and what the program writes reaches the log.
void tst_LogFile::closedStandardDescriptors_data()
{
    QTest::addColumn<QList<int>>("closed");
    QTest::newRow("standard input") << QList<int>{0};
    QTest::newRow("standard output") << QList<int>{1};
    QTest::newRow("standard error") << QList<int>{2};
    QTest::newRow("all three") << QList<int>{0, 1, 2};
}

void tst_LogFile::closedStandardDescriptors()
{
    QFETCH(QList<int>, closed);
    const QString path =
        m_dir.filePath(QStringLiteral("closed-%1.log").arg(QTest::currentDataTag()));
    const auto child = childRun(path, "library");
    child->setClosedDescriptors(closed);
    QVERIFY(child->start());
    QVERIFY(child->finish());
    QVERIFY2(!child->crashed(), QByteArray::number(child->exitCode()));
    QCOMPARE(child->exitCode(), 0);
    // The writer may outlive the program: done once the log is full.
    QTRY_VERIFY_WITH_TIMEOUT(fileContents(path).endsWith(kFull), 60000);
    QVERIFY(fileContents(path).startsWith("written before the log file was known\n"
                                          "written after the log file was handed over\n"
                                          "library line 0\n"));
}

void tst_LogFile::appGoesOnWithoutItsWriter_data()
{
    QTest::addColumn<QByteArray>("scenario");
    // What the log file holds before the run.
    QTest::addColumn<QByteArray>("before");
    // The run's standard error and log file, whole: what the app says comes once.
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<QByteArray>("log");
    const QByteArray early = "written before the log file was known\n";
    const QByteArray after = "written after the log file was handed over\n";
    const QByteArray missing =
        "The log writer /nonexistent/lumora-log could not be started (No such file or directory)";
    // No writer program: standard output and error go straight into the file, and the app says so
    // on standard error and in the log.
    const QByteArray straight = missing + ": standard output and error go straight into the log "
                                          "file, without its bound and escaping\n";
    QTest::newRow("writer program missing")
        << QByteArray("missing") << QByteArray() << early + straight << straight + after;
    // Nor is there room in the file (another launch in the same second filled it): the run logs to
    // standard error, and the file stays as it was.
    const QByteArray full = QByteArray(kLimit - kFull.size() - 1, 'x') + '\n' + kFull;
    QTest::newRow("writer program missing, file full")
        << QByteArray("missing, file full") << full
        << early + missing + " and the log file is full: this run logs to standard error\n" + after
        << full;
    // The writer killed before the hand-over (with what it kept): the app, writing into a pipe
    // without a reader, goes on, and logs to standard error.
    QTest::newRow("writer gone") << QByteArray("writer gone") << QByteArray()
                                 << "Standard output and error cannot be sent to the log file: "
                                    "this run logs to standard error\n" +
                                        after
                                 << QByteArray();
}

void tst_LogFile::appGoesOnWithoutItsWriter()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, err);
    QFETCH(QByteArray, log);
    const QString path = m_dir.filePath(QString::fromLatin1(scenario) + ".log");
    if (!before.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    }
    const auto child = runChild(path, scenario);
    QVERIFY(child);
    QVERIFY2(!child->crashed(), QByteArray::number(child->exitCode()));
    QCOMPARE(child->exitCode(), 0);
    QCOMPARE(child->err, err);
    QCOMPARE(fileContents(path), log);
}

int main(int argc, char *argv[])
{
    if (argc == 6 && qstrcmp(argv[1], "--writer-child") == 0)
        return runWriterChild(QString::fromLocal8Bit(argv[2]), argv[3], argv[4],
                              QByteArray(argv[5]).toLongLong());
    QCoreApplication app(argc, argv);
    tst_LogFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LogFile.moc"
