// The log writer on a real process: what the program writes to standard output and error up to its
// crash or exit, and what its children write after it, is in the log file, within the bound, with
// the control characters escaped. Each case runs this program in a child mode that starts the
// writer first thing, as main does, and hands it the log file.
#include "app/LogFile.h"
#include "support/DescriptorProbe.h"
#include "support/ProgramRun.h"

#include <QCoreApplication>
#include <QDateTime>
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
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

constexpr qint64 kLimit = 4096;

void writeRaw(const QByteArray &text)
{
    if (::write(STDERR_FILENO, text.constData(), size_t(text.size())) != text.size())
        std::abort();
}

void flood(const char *what)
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

// Child mode: the log file `path`, and what happens once the writer has it.
int runWriterChild(const QString &path, const QByteArray &scenario)
{
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    std::optional<DescriptorProbe> probe;
    if (scenario == "descriptors")
        probe.emplace();
    if (!LogFile::startWriter())
        return 2;
    writeRaw("written before the log file was known\n");
    if (scenario == "descriptors")
        LogFile::prune(QFileInfo(path).absolutePath(), path, QDateTime::currentDateTime());
    // Registered before the log is handed over: it runs after anything the log sets up for the
    // exit.
    if (scenario == "exit")
        std::atexit([] { flood("exit line "); });
    if (!LogFile::redirectStandardStreams(LogFile::openForAppend(path), kLimit))
        return 3;
    if (scenario == "descriptors") {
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

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the child mode until it and its writer are done; null when that is not within the deadline.
std::unique_ptr<ProgramRun> runChild(const QString &path, const QByteArray &scenario)
{
    auto run = std::make_unique<ProgramRun>(
        QCoreApplication::applicationFilePath(),
        QStringList{"--writer-child", path, QString::fromLatin1(scenario)});
    if (!run->start() || !run->finish())
        return nullptr;
    return run;
}

const QByteArray kFull = LogFile::fullLine(kLimit);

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
    void controlCharactersAreEscaped();
    void descriptorsAreCloseOnExecFromTheStart();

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
    const QByteArray log = readFile(path);
    QVERIFY2(log.startsWith("written before the log file was known\n"), log.constData());
    for (const QByteArray &words : lastWords)
        QVERIFY2(log.contains(words), log.constData());
}

void tst_LogFile::quitUnderAWritingThreadLosesNothing()
{
    const QString path = m_dir.filePath("thread.log");
    QVERIFY(runChild(path, "thread"));
    const QByteArray log = readFile(path);
    // Every line the thread wrote up to the end of the process, in order, none missing.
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
    QTest::newRow("a library's raw writes")
        << QByteArray("library") << QByteArray("library line 0");
    QTest::newRow("writes during the exit") << QByteArray("exit") << QByteArray("exit line 0");
    QTest::newRow("a child writing after the app has gone")
        << QByteArray("child") << QByteArray("child line 0");
}

// Whoever floods the log, it ends at the bound with the one line that says so.
void tst_LogFile::boundHoldsOnEveryPath()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QByteArray, first);
    const QString path = m_dir.filePath(QString::fromLatin1(scenario) + ".log");
    const auto child = runChild(path, scenario);
    QVERIFY(child);
    QCOMPARE(child->exitCode(), 0);
    const QByteArray log = readFile(path);
    QVERIFY2(log.size() <= kLimit, QByteArray::number(log.size()));
    QVERIFY2(log.contains('\n' + first + '\n'), log.constData());
    QVERIFY2(log.endsWith('\n' + kFull), log.right(300).constData());
    QCOMPARE(log.count(kFull), 1);
}

// Line breaks stay, tabs too; every other control character is written out.
void tst_LogFile::controlCharactersAreEscaped()
{
    const QString path = m_dir.filePath("controls.log");
    QVERIFY(runChild(path, "controls"));
    const QByteArray log = readFile(path);
    QCOMPARE(log, QByteArray("written before the log file was known\n"
                             "marked \\x1b[31mred\\x1b[0m text,\ta tab\n"
                             "a bell \\x07, a carriage return \\x0d and a C1 control \\x9b\n"
                             "中文 stays\n"));
}

// The writer's pipe and socket, and the folder listing of the pruning, are close-on-exec from the
// call that makes them.
void tst_LogFile::descriptorsAreCloseOnExecFromTheStart()
{
    const QString path = m_dir.filePath("descriptors.log");
    QVERIFY(runChild(path, "descriptors"));
    QVERIFY2(readFile(path).contains("without close-on-exec: []\n"), readFile(path).constData());
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--writer-child") == 0)
        return runWriterChild(QString::fromLocal8Bit(argv[2]), argv[3]);
    QCoreApplication app(argc, argv);
    tst_LogFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LogFile.moc"
