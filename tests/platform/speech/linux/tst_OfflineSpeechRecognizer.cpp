#include "platform/ChildProcess.h"
#include "platform/CloseOnExec.h"
#include "platform/speech/SpeechDecoderProtocol.h"
#include "platform/speech/linux/OfflineSpeechRecognizer.h"
#include "platform/speech/linux/SpeechModelFolders.h"
#include "support/LoadedLibraries.h"
#include "support/LogRecorder.h"
#include "support/SpeechTestData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const int kFinalTimeoutMs = 120000; // a model load under the sanitizers takes many seconds
// What follows at once, on a loaded machine. (A QTRY that fails waits three times its bound, and a
// test function may take five minutes.)
const int kAtOnceTimeoutMs = 30000;

// Every report of the tasks of one recogniser, in order, checked to arrive on the main thread
// and never from inside a call into the recogniser.
struct Reports
{
    struct Report
    {
        SpeechRecognizer::TaskId task;
        QString kind; // "partial", "final" or "error"
        QString text;
    };

    SpeechRecognizer::TaskHandlers handlers()
    {
        SpeechRecognizer::TaskHandlers h;
        h.result = [this](SpeechRecognizer::TaskId task, const QString &text, bool isFinal) {
            add(task, isFinal ? QStringLiteral("final") : QStringLiteral("partial"), text);
        };
        h.error = [this](SpeechRecognizer::TaskId task, const QString &message) {
            add(task, QStringLiteral("error"), message);
        };
        return h;
    }
    void add(SpeechRecognizer::TaskId task, const QString &kind, const QString &text)
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            offMainThread = true;
        if (insideCall)
            fromInsideACall = true;
        all << Report{task, kind, text};
    }
    QList<Report> of(SpeechRecognizer::TaskId task) const
    {
        QList<Report> mine;
        for (const Report &r : all) {
            if (r.task == task)
                mine << r;
        }
        return mine;
    }
    bool ended(SpeechRecognizer::TaskId task) const
    {
        const QList<Report> mine = of(task);
        return !mine.isEmpty() && mine.last().kind != QLatin1String("partial");
    }

    QList<Report> all;
    bool insideCall = false;
    bool offMainThread = false;
    bool fromInsideACall = false;
};

// Feeds `pcm` in pieces whose sizes cycle through `sizes`.
void feed(SpeechRecognizer &recognizer, Reports &reports, SpeechRecognizer::TaskId task,
          const QByteArray &pcm, const QList<int> &sizes)
{
    reports.insideCall = true;
    qsizetype at = 0;
    for (int i = 0; at < pcm.size(); ++i) {
        const int size = sizes[i % sizes.size()];
        recognizer.appendAudio(task, pcm.mid(at, size));
        at += size;
    }
    reports.insideCall = false;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

OfflineSpeechRecognizer::Options optionsFor(const QString &modelsFolder)
{
    OfflineSpeechRecognizer::Options options;
    options.moduleDirs = {QStringLiteral(LUMORA_MODULE_DIR)};
    options.modelsFolder = modelsFolder;
    options.systemEnglishModel = SpeechTestData::kEnglishModel;
    return options;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Makes `folder` a model folder whose acoustic model is a folder of its own, of links to the
// English one's files.
bool linkAcousticFiles(const QString &folder)
{
    const QString acoustic = QDir(folder).filePath(QStringLiteral("acoustic-model"));
    if (!QFile::remove(acoustic) || !QDir().mkpath(acoustic))
        return false;
    const QDir english(SpeechTestData::kEnglishModel + QStringLiteral("/en-us"));
    for (const QString &name : english.entryList(QDir::Files)) {
        if (!QFile::link(english.filePath(name), QDir(acoustic).filePath(name)))
            return false;
    }
    return true;
}

QByteArray quoted(const QString &path)
{
    return '\'' + QFile::encodeName(path) + '\'';
}

// The real decoder process, and this test's own stand-in for it (runDecoderStandIn()).
QByteArray realDecoder()
{
    return quoted(QStringLiteral(LUMORA_MODULE_DIR "/lumora-speech-decoder"));
}
QByteArray decoderStandIn(const QByteArray &mode)
{
    return quoted(QCoreApplication::applicationFilePath()) + " --decoder " + mode;
}

// A stand-in for the decoder process, run instead of it: it appends its process id to `pids`,
// then runs `hang` (shell commands) while the file `hang` beside it exists, once (it removes
// it), and `decoder` (with the module's path) every other time.
QString standInDecoder(const QDir &dir, const QByteArray &hang,
                       const QByteArray &decoder = realDecoder())
{
    const QString program = dir.filePath(QStringLiteral("decoder"));
    const QByteArray script = "#!/bin/sh\ncd " + quoted(dir.path()) +
                              " || exit 9\necho $$ >> pids\n" + "if [ -e hang ]; then rm hang; " +
                              (hang.isEmpty() ? ":" : hang) + "; fi\nexec " + decoder + " \"$@\"\n";
    if (!writeFile(program, script) ||
        !QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QString();
    return program;
}

// A model folder of a few bytes, for a stand-in that reads none of it: its load's share is the
// least.
bool writeTinyModel(const QString &folder)
{
    if (!QDir().mkpath(folder + QStringLiteral("/acoustic-model")))
        return false;
    for (const char *name : {"acoustic-model/mdef", "dictionary.dict", "language-model.lm.bin"}) {
        if (!writeFile(folder + u'/' + QLatin1String(name), "x\n"))
            return false;
    }
    return true;
}

// Lets any process trace this one (it says so with the file "traceable" in its folder); once
// traced it does nothing at all.
[[noreturn]] void waitToBeTraced()
{
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    if (!writeFile(QStringLiteral("traceable"), QByteArray()))
        _exit(1);
    // Looking is work: until it is traced it never looks stuck.
    while (readAll(QStringLiteral("/proc/self/status")).contains("TracerPid:\t0\n"))
        usleep(10000);
    while (true)
        pause();
}

// This test run as a decoder process (its main() comes here for "--decoder MODE"): it answers
// every request, with the hypothesis "go forward", except as `mode` says:
//   refuse-final        it refuses the hypothesis after the end of the utterance;
//   exit-final          it ends when asked for it;
//   refuse-partial      it refuses every hypothesis;
//   silent              it never answers, and waits to be traced (waitToBeTraced());
//   silent-once-loaded  it says the model is loaded, then does the same at the next request.
int runDecoderStandIn(const QByteArray &mode)
{
    namespace Protocol = SpeechDecoderProtocol;
    if (mode == "silent")
        waitToBeTraced();
    bool ended = false;
    return Protocol::serve(Protocol::kSocketFd, [&](char kind, const QByteArray &) {
        if (mode == "silent-once-loaded" && kind != Protocol::Load)
            waitToBeTraced();
        if (kind == Protocol::Start || kind == Protocol::End)
            ended = kind == Protocol::End;
        if (kind != Protocol::Hypothesis)
            return Protocol::frame(Protocol::Ok);
        const bool refused = mode == "refuse-partial" || ended;
        if (refused && mode == "exit-final")
            _exit(3);
        return refused ? Protocol::frame(Protocol::Failed, "decoding failed")
                       : Protocol::frame(Protocol::Ok, "go forward");
    });
}

QList<pid_t> startedDecoders(const QDir &dir)
{
    QList<pid_t> pids;
    for (const QByteArray &line : readAll(dir.filePath(QStringLiteral("pids"))).split('\n')) {
        if (!line.isEmpty())
            pids << pid_t(line.toLongLong());
    }
    return pids;
}

bool reaped(pid_t pid)
{
    return ::kill(pid, 0) == -1 && errno == ESRCH; // a zombie still takes signal 0
}

// Whether a process has ended and not been waited for.
bool isZombie(pid_t pid)
{
    const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z";
}

// The CPU time a process has used so far.
std::optional<std::chrono::nanoseconds> cpuTimeOf(pid_t pid)
{
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &time) != 0)
        return std::nullopt;
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// Makes the machine look five times slower to a process: it is stopped four fifths of the time,
// in slices far shorter than any wait for its progress.
class Throttle
{
public:
    explicit Throttle(pid_t pid)
        : m_pidfd(int(syscall(SYS_pidfd_open, pid, 0)))
    {
        m_thread = std::thread([this] {
            using namespace std::chrono_literals;
            while (!m_done) {
                send(SIGSTOP);
                std::this_thread::sleep_for(40ms);
                send(SIGCONT);
                std::this_thread::sleep_for(10ms);
            }
        });
    }
    ~Throttle()
    {
        m_done = true;
        m_thread.join();
        send(SIGCONT);
        close(m_pidfd);
    }
    Throttle(const Throttle &) = delete;
    Throttle &operator=(const Throttle &) = delete;
    bool holds() const { return m_pidfd >= 0; }

private:
    // Through its pidfd: never to another process that took its number.
    void send(int signal) { syscall(SYS_pidfd_send_signal, m_pidfd, signal, nullptr, 0); }

    int m_pidfd;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

// A process that traces `pid` and never waits for it. Once `pid` ends, only the tracer may wait
// for it, so its parent's wait blocks: a process that does not go away when it is killed, as
// one stuck in the kernel on a hung mount. Holding it at its exit, the tracer keeps it from
// ending at all: killed, it stops before it lets go of its files (its socket stays open) and
// uses no more CPU time. It ends with the test.
class Tracer
{
public:
    enum Hold { AfterExit, AtExit };
    explicit Tracer(pid_t pid, Hold hold = AfterExit)
    {
        const long options = hold == AtExit ? PTRACE_O_TRACEEXIT : 0;
        int result[2];
        if (pipe2(result, O_CLOEXEC) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) { // only system calls from here
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const char traced =
                ptrace(PTRACE_SEIZE, pid, nullptr, reinterpret_cast<void *>(options)) == 0 ? 1 : 0;
            if (write(result[1], &traced, 1) == 1 && traced)
                while (true)
                    pause();
            _exit(0);
        }
        close(result[1]);
        char traced = 0;
        m_traces = m_pid > 0 && read(result[0], &traced, 1) == 1 && traced;
        close(result[0]);
    }
    ~Tracer() { end(); }
    Tracer(const Tracer &) = delete;
    Tracer &operator=(const Tracer &) = delete;
    bool traces() const { return m_traces; }
    // Lets the traced process be waited for by its parent again. Any thread may call it.
    void end()
    {
        const pid_t pid = m_pid.exchange(0);
        if (pid <= 0)
            return;
        ::kill(pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }

private:
    std::atomic<pid_t> m_pid{0};
    bool m_traces = false;
};

// Runs `onExpiry` on a thread of its own unless stop() comes within `limit`.
class Watchdog
{
public:
    Watchdog(std::chrono::milliseconds limit, std::function<void()> onExpiry)
        : m_thread([this, limit, onExpiry = std::move(onExpiry)] {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait_for(lock, limit, [this] { return m_stopped; })) {
                m_fired = true;
                onExpiry();
            }
        })
    {}
    ~Watchdog() { stop(); }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;
    // Whether it had fired.
    bool stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    bool m_fired = false;
    std::thread m_thread;
};

// Dictionaries for the small turtle model (SpeechTestData::linkTurtleModel()) whose words are
// well-formed, and none of them in its language model. (The library adds every word of the
// dictionary to what its search takes for the language model's words.)
QList<std::pair<const char *, QByteArray>> dictionariesWithoutWordsOfTheModel()
{
    // Bytes of no text, and no line breaks, around one well-formed line.
    QRandomGenerator random(20240607);
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    for (char &byte : noise) {
        if (byte == '\n' || byte == '\0')
            byte = ' ';
    }
    return {
        {"words the language model lacks", "piano P IY AE N OW\nviolin V AY AH L IH N\n"},
        {"binary file with one well-formed line",
         noise.left(noise.size() / 2) + "\npiano P IY AE N OW\n" + noise.mid(noise.size() / 2)},
    };
}

// What the recogniser says of a dictionary that gives it no word to recognise, after its path.
const QString kNoWords = QStringLiteral(": none of the language model's words has a pronunciation "
                                        "there in phones of the acoustic model");

// Whether `text` holds a control character (the terminal's escape sequences start with one).
bool hasControls(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control && c != u'\t'; });
}

// Reads `fd` until it holds a whole frame or its other end closes: what it read, nothing when
// `timeoutMs` passed first.
std::optional<QByteArray> readReplyOrEnd(int fd, int timeoutMs)
{
    QByteArray received;
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        QByteArray rest = received;
        char kind = 0;
        QByteArray payload;
        if (SpeechDecoderProtocol::takeFrame(rest, &kind, &payload) ==
            SpeechDecoderProtocol::Take::Frame)
            return received;
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, int(deadline.remainingTime()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return std::nullopt;
        char chunk[4096];
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return received;
        received.append(chunk, n);
    }
}

} // namespace

class tst_OfflineSpeechRecognizer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void modelFolderOfALocale_data();
    void modelFolderOfALocale();
    void recognisesTheRecording_data();
    void recognisesTheRecording();
    void missingModelFailsLater();
    void brokenModelFailsWithAnError_data();
    void brokenModelFailsWithAnError();
    void recognizeToolFailsOnADictionaryWithoutWords_data();
    void recognizeToolFailsOnADictionaryWithoutWords();
    void modelFileThatNeverEnds_data();
    void modelFileThatNeverEnds();
    void decoderThatNeverAnswersIsEnded_data();
    void decoderThatNeverAnswersIsEnded();
    void slowMachineDoesNotFailAValidLoad();
    void failedHypothesisIsAnError_data();
    void failedHypothesisIsAnError();
    void decoderThatDiesWhileIdleIsReplaced();
    void libraryMessagesOfALoadAreBounded();
    void quittingDoesNotWaitForADecoder_data();
    void quittingDoesNotWaitForADecoder();
    void stopFailsARequestOfADecoderThatCannotEnd_data();
    void stopFailsARequestOfADecoderThatCannotEnd();
    void decoderWhoseAppHasGoneAnswersNothing_data();
    void decoderWhoseAppHasGoneAnswersNothing();
    void cancelWhileDecodingReportsNothingMore();
    void taskStartedWhileTheModelLoads();
    void availabilityFollowsTheModelFolders();

private:
    QTemporaryDir m_models;
};

void tst_OfflineSpeechRecognizer::initTestCase()
{
    if (!SpeechTestData::installed())
        QSKIP("pocketsphinx-en-us or pocketsphinx-testdata is missing (scripts/install-deps)");
    QVERIFY(m_models.isValid());
}

void tst_OfflineSpeechRecognizer::modelFolderOfALocale_data()
{
    QTest::addColumn<QStringList>("installed"); // model folders in the models folder
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("served"); // the folder whose model serves it; empty: none

    const QString en = SpeechTestData::kEnglishModel;
    QTest::newRow("locale folder") << QStringList{"ja-JP", "ja"} << "ja-JP"
                                   << "ja-JP";
    QTest::newRow("language folder") << QStringList{"ja"} << "ja-JP"
                                     << "ja";
    QTest::newRow("locale without region") << QStringList{"es"} << "es"
                                           << "es";
    QTest::newRow("none") << QStringList{"fr-FR"} << "ja-JP"
                          << "";
    QTest::newRow("incomplete folder skipped") << QStringList{"ja-JP:partial", "ja"} << "ja-JP"
                                               << "ja";
    QTest::newRow("English from the system") << QStringList{} << "en-US" << en;
    QTest::newRow("English of the user first") << QStringList{"en"} << "en-GB"
                                               << "en";
    QTest::newRow("no path in a locale") << QStringList{"ja"} << "../models/ja"
                                         << "";
    QTest::newRow("empty locale") << QStringList{"ja"} << ""
                                  << "";
}

void tst_OfflineSpeechRecognizer::modelFolderOfALocale()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, locale);
    QFETCH(QString, served);
    QTemporaryDir dir;
    const QString models = dir.filePath(QStringLiteral("models"));
    for (const QString &entry : installed) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        QVERIFY(SpeechTestData::linkModel(QDir(models).filePath(name)));
        if (entry.endsWith(QLatin1String(":partial")))
            QVERIFY(
                QFile::remove(QDir(models).filePath(name + QStringLiteral("/dictionary.dict"))));
    }
    const std::optional<SpeechModelFiles> files =
        SpeechModelFolders::find(locale, models, SpeechTestData::kEnglishModel);
    QCOMPARE(files.has_value(), !served.isEmpty());
    if (!files)
        return;
    const QString folder = served.startsWith(u'/') ? served : QDir(models).filePath(served);
    QCOMPARE(QFileInfo(files->dictionary).absolutePath(), folder);
    QVERIFY(QFileInfo(files->acousticModel + QStringLiteral("/mdef")).isFile());
    QVERIFY(QFileInfo(files->languageModel).isFile());

    OfflineSpeechRecognizer recognizer(optionsFor(models));
    QVERIFY(recognizer.isAvailable(locale));
}

void tst_OfflineSpeechRecognizer::recognisesTheRecording_data()
{
    QTest::addColumn<QList<int>>("pieces");
    QTest::addColumn<int>("partialIntervalMs");
    QTest::addColumn<bool>("onePartial");

    // The first row also loads the library and the model: its audio waits for the load.
    QTest::newRow("capture buffers") << QList<int>{640} << 100 << false;
    QTest::newRow("mouse packets") << QList<int>{768} << 100 << false;
    QTest::newRow("odd pieces") << QList<int>{1, 333, 4001, 77, 2} << 100 << false;
    QTest::newRow("long partial interval") << QList<int>{640} << 600000 << true;
}

void tst_OfflineSpeechRecognizer::recognisesTheRecording()
{
    QFETCH(QList<int>, pieces);
    QFETCH(int, partialIntervalMs);
    QFETCH(bool, onePartial);
    OfflineSpeechRecognizer::Options options = optionsFor(m_models.path());
    options.partialIntervalMs = partialIntervalMs;
    OfflineSpeechRecognizer recognizer(options);
    QVERIFY(recognizer.isAvailable(QStringLiteral("en-US")));

    Reports reports;
    reports.insideCall = true;
    const SpeechRecognizer::TaskId task =
        recognizer.startTask(QStringLiteral("en-US"), reports.handlers());
    reports.insideCall = false;
    QVERIFY(task != 0);
    feed(recognizer, reports, task, SpeechTestData::recording(), pieces);
    reports.insideCall = true;
    recognizer.endAudio(task);
    reports.insideCall = false;
    QTRY_VERIFY_WITH_TIMEOUT(reports.ended(task), kFinalTimeoutMs);
    // The library runs in the decoder process, never in this one.
    QVERIFY(!libraryLoaded("libpocketsphinx"));

    const QList<Reports::Report> mine = reports.of(task);
    QCOMPARE(mine.last().kind, QStringLiteral("final"));
    QCOMPARE(mine.last().text, SpeechTestData::kGoForwardText);
    const qsizetype partials = mine.size() - 1;
    QVERIFY(partials >= 1);
    // The text at the end comes as partial text too, for callers that act on the partial text.
    QCOMPARE(mine[partials - 1].text, SpeechTestData::kGoForwardText);
    if (onePartial) // the first, and the one the end of the utterance brought
        QVERIFY(partials <= 2);
    for (qsizetype i = 0; i < partials; ++i)
        QVERIFY(!mine[i].text.isEmpty() && (i == 0 || mine[i].text != mine[i - 1].text));
    QVERIFY(!reports.offMainThread);
    QVERIFY(!reports.fromInsideACall);
}

void tst_OfflineSpeechRecognizer::missingModelFailsLater()
{
    LogRecorder log;
    OfflineSpeechRecognizer recognizer(optionsFor(m_models.path()));
    QVERIFY(!recognizer.isAvailable(QStringLiteral("ja-JP")));
    Reports reports;
    reports.insideCall = true;
    const SpeechRecognizer::TaskId task =
        recognizer.startTask(QStringLiteral("ja-JP"), reports.handlers());
    recognizer.appendAudio(task, SpeechTestData::recording().left(640));
    recognizer.endAudio(task);
    reports.insideCall = false;
    QVERIFY(reports.all.isEmpty());
    QTRY_VERIFY(reports.ended(task));
    QCOMPARE(reports.all.size(), 1);
    QCOMPARE(reports.all[0].kind, QStringLiteral("error"));
    QVERIFY(!reports.fromInsideACall);
    QVERIFY(log.messages().join(u'\n').contains(
        QStringLiteral("No speech recognition model is installed for ja-JP (looked in %1/ja-JP, "
                       "%1/ja)")
            .arg(m_models.path())));
}

void tst_OfflineSpeechRecognizer::brokenModelFailsWithAnError_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("logged");

    // The library gives up on a bad acoustic model with a fatal error, which would end the
    // process; on a bad language model with an ordinary one.
    QTest::newRow("acoustic model")
        << "acoustic-model/mdef" << QByteArray("garbage\n") << "Version error";
    QTest::newRow("language model")
        << "language-model.lm.bin" << QByteArray("garbage\n") << "is not a dump file";
    // The library quotes the file: a title change, a screen clear and a colour, escaped.
    QTest::newRow("terminal escapes in the acoustic model")
        << "acoustic-model/mdef"
        << QByteArray("\x1b]0;owned\x07\x1b[2J\x1b[31m\x9b"
                      "1m\n")
        << "\\x1b]0;owned\\x07\\x1b[2J\\x1b[31m";
    QTest::newRow("terminal escapes in the front-end parameters")
        << "acoustic-model/feat.params" << QByteArray("-nfilt \x1b[2J\n")
        << "-nfilt \\x1b[2J is not a whole number";

    // Values the library takes on trust, and what it does with them: its failed allocation ends
    // the process; it allocates gigabytes for a minute; it crashes; it aborts on an assertion; it
    // works for minutes; it takes 77 s to fail, and more memory than the machine has.
    const QByteArray params = readAll(SpeechTestData::kEnglishModel + "/en-us/feat.params");
    QTest::newRow("no filters") << "acoustic-model/feat.params" << params + "-nfilt -5\n"
                                << "feat.params: -nfilt -5 is not a whole number from 1 to 256";
    QTest::newRow("filters by the billion")
        << "acoustic-model/feat.params" << params + "-nfilt 2000000000\n"
        << "feat.params: -nfilt 2000000000";
    QTest::newRow("no cepstra") << "acoustic-model/feat.params" << params + "-ncep 0\n"
                                << "feat.params: -ncep 0";
    QTest::newRow("frame shift of a sample")
        << "acoustic-model/feat.params" << params + "-frate 16000\n"
        << "feat.params: -frate 16000";
    QTest::newRow("streams into the billions")
        << "acoustic-model/feat.params" << params + "-svspec 0-2000000000\n"
        << "feat.params: -svspec 0-2000000000";
    // The library loads a model whose dictionary gives it no word to recognise (it drops each
    // line it cannot use, with a complaint), and would hear nothing in any utterance.
    const QString noWords = QStringLiteral("dictionary.dict") + kNoWords;
    QTest::newRow("empty dictionary") << "dictionary.dict" << QByteArray() << noWords;
    QTest::newRow("binary dictionary") << "dictionary.dict"
                                       << QByteArray::fromHex("7f454c46020101000000000000000000"
                                                              "03003e00010000000a0a2020ff0a01fe"
                                                              "4b0a0a0009ffff0a")
                                       << noWords;
    QTest::newRow("phones the acoustic model lacks")
        << "dictionary.dict" << QByteArray("go G OW1\nforward F AO R W ER D X\n") << noWords;
    for (const auto &[name, dictionary] : dictionariesWithoutWordsOfTheModel())
        QTest::newRow(name) << "dictionary.dict" << dictionary << noWords;
    // The library refuses the words it keeps for itself, with a message that names no file.
    QTest::newRow("sentence marker in the dictionary")
        << "dictionary.dict"
        << readAll(SpeechTestData::kTestData + QStringLiteral("/turtle.dic")) + "<s> G OW\n"
        << "dictionary.dict: ";
    QTest::newRow("a billion words declared")
        << "language-model.lm.bin"
        << QByteArray("\\data\\\nngram 1=999999999\n\n\\1-grams:\n-1.0 <s> 0\n-1.0 </s> 0\n"
                      "-1.0 go 0\n\n\\end\\\n")
        << "language-model.lm.bin: it declares more n-grams than its";

    // What no check foresees ends the decoder process, and the load or the utterance with it:
    // a model cut short (an interrupted copy) crashes the library as it loads; a count in the
    // model's definition crashes it as it decodes.
    const QByteArray mdef = readAll(SpeechTestData::kEnglishModel + "/en-us/mdef");
    QTest::newRow("model definition cut short")
        << "acoustic-model/mdef" << mdef.left(mdef.size() / 2) << "the decoder process ended";
    QByteArray badCount = mdef;
    const qsizetype counts = badCount.indexOf("END FILE FORMAT DESCRIPTION\n") + 29;
    qToLittleEndian<qint32>(-5, badCount.data() + counts + 4);
    QTest::newRow("model definition that crashes the decoding")
        << "acoustic-model/mdef" << badCount << "the decoder process ended";
}

void tst_OfflineSpeechRecognizer::brokenModelFailsWithAnError()
{
    QFETCH(QString, part);
    QFETCH(QByteArray, content);
    QFETCH(QString, logged);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("fr"));
    QVERIFY(SpeechTestData::linkTurtleModel(folder)); // the small one: it loads faster
    if (part.startsWith(QLatin1String("acoustic-model/"))) {
        // A folder of its own whose other files are links.
        const QString acoustic = QDir(folder).filePath(QStringLiteral("acoustic-model"));
        QVERIFY(QFile::remove(acoustic));
        QVERIFY(QDir().mkpath(acoustic));
        for (const QString &name :
             QDir(SpeechTestData::kEnglishModel + QStringLiteral("/en-us")).entryList(QDir::Files))
            QVERIFY(QFile::link(SpeechTestData::kEnglishModel + QStringLiteral("/en-us/") + name,
                                QDir(acoustic).filePath(name)));
    }
    const QString path = QDir(folder).filePath(part);
    QVERIFY(QFile::remove(path));
    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(content);
    broken.close();

    LogRecorder log;
    OfflineSpeechRecognizer recognizer(optionsFor(dir.path()));
    QVERIFY(recognizer.isAvailable(QStringLiteral("fr-FR")));
    Reports reports;
    const SpeechRecognizer::TaskId task =
        recognizer.startTask(QStringLiteral("fr-FR"), reports.handlers());
    feed(recognizer, reports, task, SpeechTestData::recording(), {640});
    recognizer.endAudio(task);
    QTRY_VERIFY_WITH_TIMEOUT(reports.ended(task), kFinalTimeoutMs);
    const QList<Reports::Report> mine = reports.of(task);
    QCOMPARE(mine.last().kind, QStringLiteral("error"));
    QVERIFY2(mine.last().text.contains(folder), qPrintable(mine.last().text));
    QVERIFY(!hasControls(mine.last().text));
    const QString lines = log.messages().join(u'\n');
    QVERIFY2(lines.contains(logged), qPrintable(lines));
    QVERIFY(lines.contains(QStringLiteral("Speech recognition failed: ")));
    for (const QString &line : log.messages())
        QVERIFY2(!hasControls(line), qPrintable(line));
}

void tst_OfflineSpeechRecognizer::recognizeToolFailsOnADictionaryWithoutWords_data()
{
    QTest::addColumn<QByteArray>("dictionary");
    for (const auto &[name, dictionary] : dictionariesWithoutWordsOfTheModel())
        QTest::newRow(name) << dictionary;
}

void tst_OfflineSpeechRecognizer::recognizeToolFailsOnADictionaryWithoutWords()
{
    // The user's check of a model: it fails and says why, rather than giving an empty text.
    QFETCH(QByteArray, dictionary);
    QTemporaryDir data; // the tool's data folder
    const QString folder = data.filePath(QStringLiteral("Lumora/speech-models/fr"));
    QVERIFY(SpeechTestData::linkTurtleModel(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("dictionary.dict"));
    QVERIFY(QFile::remove(path));
    QVERIFY(writeFile(path, dictionary));

    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    tool.setProcessEnvironment(environment);
    tool.start(
        QStringLiteral(LUMORA_MODULE_DIR "/lumora-recognize"),
        {SpeechTestData::kTestData + QStringLiteral("/goforward.raw"), QStringLiteral("fr-FR")});
    QVERIFY2(tool.waitForFinished(kFinalTimeoutMs), qPrintable(tool.errorString()));
    const QString out = QString::fromLocal8Bit(tool.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(tool.readAllStandardError());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY2(tool.exitCode() == 1 && !out.contains(QLatin1String("final:")),
             qPrintable(out + errors));
    QVERIFY2(errors.contains(QStringLiteral("Recognition failed: ")) &&
                 errors.contains(path + kNoWords),
             qPrintable(errors));
}

void tst_OfflineSpeechRecognizer::modelFileThatNeverEnds_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("kind"); // "fifo", or the device a link leads to

    QTest::newRow("pipe for the means") << "acoustic-model/means"
                                        << "fifo";
    QTest::newRow("pipe for the noise words") << "acoustic-model/noisedict"
                                              << "fifo";
    // The library opens it to see whether it is there, though the model has none.
    QTest::newRow("pipe for the mixture weights") << "acoustic-model/mixture_weights"
                                                  << "fifo";
    QTest::newRow("zeros for the senone dump") << "acoustic-model/sendump"
                                               << "/dev/zero";
    QTest::newRow("random transition matrices") << "acoustic-model/transition_matrices"
                                                << "/dev/urandom";
}

void tst_OfflineSpeechRecognizer::modelFileThatNeverEnds()
{
    QFETCH(QString, part);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("fr"));
    QVERIFY(SpeechTestData::linkTurtleModel(folder));
    QVERIFY(linkAcousticFiles(folder));
    const QString path = QDir(folder).filePath(part);
    QFile::remove(path);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(kind, path));

    LogRecorder log;
    OfflineSpeechRecognizer recognizer(optionsFor(dir.path()));
    Reports reports;
    const QByteArray speech = SpeechTestData::recording();
    const SpeechRecognizer::TaskId task =
        recognizer.startTask(QStringLiteral("fr-FR"), reports.handlers());
    feed(recognizer, reports, task, speech, {640});
    recognizer.endAudio(task);
    // The next task, with a sound model, waits behind it on the one worker.
    const SpeechRecognizer::TaskId next =
        recognizer.startTask(QStringLiteral("en-US"), reports.handlers());
    feed(recognizer, reports, next, speech, {640});
    recognizer.endAudio(next);

    QTRY_VERIFY_WITH_TIMEOUT(reports.ended(task), kFinalTimeoutMs);
    QCOMPARE(reports.of(task).last().kind, QStringLiteral("error"));
    const QString expected = QStringLiteral("%1: not a regular file").arg(path);
    QVERIFY2(reports.of(task).last().text.contains(expected),
             qPrintable(reports.of(task).last().text));
    QVERIFY(log.messages().join(u'\n').contains(QStringLiteral("Speech recognition failed: ")));
    QTRY_VERIFY_WITH_TIMEOUT(reports.ended(next), kFinalTimeoutMs);
    QCOMPARE(reports.of(next).last().kind, QStringLiteral("final"));
    QCOMPARE(reports.of(next).last().text, SpeechTestData::kGoForwardText);
}

void tst_OfflineSpeechRecognizer::decoderThatNeverAnswersIsEnded_data()
{
    QTest::addColumn<QByteArray>("hang");   // what the stand-in does instead of the decoder
    QTest::addColumn<int>("loadCpuMs");     // the CPU time a load may take
    QTest::addColumn<int>("stalledMs");     // the time it may go without using any
    QTest::addColumn<QString>("failure");   // the request that fails
    QTest::addColumn<bool>("nextWithReal"); // the next task runs the real decoder

    // It holds the socket open and never reads it. Every request of the next task would run into
    // the short wait too: it runs the stand-in again.
    QTest::newRow("asleep while loading")
        << QByteArray("exec sleep 600") << 60000 << 200
        << "could not be loaded: the decoder process did not answer and did no work for 0.2 s"
        << false;
    QTest::newRow("stopped while loading")
        << QByteArray("kill -STOP $$") << 60000 << 200
        << "could not be loaded: the decoder process did not answer and did no work for 0.2 s"
        << false;
    QTest::newRow("spinning while loading")
        << QByteArray("while :; do :; done") << 200 << 30000
        << "could not be loaded: the decoder process used 0.2 s of CPU time without answering"
        << true;
    // It says the model is loaded, then nothing more.
    QTest::newRow("asleep once loaded")
        << QByteArray("printf '+\\0\\0\\0\\0' >&3; exec sleep 600") << 60000 << 200
        << "starting the recogniser with the model in %1 failed: the decoder process did not "
           "answer and did no work for 0.2 s"
        << false;
}

void tst_OfflineSpeechRecognizer::decoderThatNeverAnswersIsEnded()
{
    QFETCH(QByteArray, hang);
    QFETCH(int, loadCpuMs);
    QFETCH(int, stalledMs);
    QFETCH(QString, failure);
    QFETCH(bool, nextWithReal);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString model = folder.filePath(QStringLiteral("models/ja"));
    QVERIFY(writeTinyModel(model));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("hang")), ""));

    OfflineSpeechRecognizer::Options options =
        optionsFor(folder.filePath(QStringLiteral("models")));
    options.decoderProgram = standInDecoder(folder, hang);
    QVERIFY(!options.decoderProgram.isEmpty());
    options.decoderDeadlines.load = std::chrono::milliseconds(loadCpuMs);
    options.decoderDeadlines.stalled = std::chrono::milliseconds(stalledMs);
    LogRecorder log;
    OfflineSpeechRecognizer recognizer(options);
    Reports reports;
    const QByteArray speech = SpeechTestData::recording();
    const SpeechRecognizer::TaskId task =
        recognizer.startTask(QStringLiteral("ja-JP"), reports.handlers());
    feed(recognizer, reports, task, speech.left(6400), {640});
    recognizer.endAudio(task);
    QTRY_VERIFY_WITH_TIMEOUT(reports.ended(task), kFinalTimeoutMs);
    QCOMPARE(reports.of(task).last().kind, QStringLiteral("error"));
    const QString expected = failure.contains(QLatin1String("%1")) ? failure.arg(model) : failure;
    QVERIFY2(reports.of(task).last().text.contains(expected),
             qPrintable(reports.of(task).last().text));
    QVERIFY(log.messages().contains(QStringLiteral("Speech recognition failed: ") +
                                    reports.of(task).last().text));
    const QList<pid_t> first = startedDecoders(folder);
    QCOMPARE(first.size(), 1);
    QVERIFY(reaped(first[0])); // ended and waited for

    // The worker is free: the next task, in another language, gets a decoder process of its own.
    if (!nextWithReal)
        QVERIFY(writeFile(folder.filePath(QStringLiteral("hang")), ""));
    const SpeechRecognizer::TaskId next =
        recognizer.startTask(QLatin1String(nextWithReal ? "en-US" : "ja-JP"), reports.handlers());
    feed(recognizer, reports, next, speech, {640});
    recognizer.endAudio(next);
    QTRY_VERIFY_WITH_TIMEOUT(reports.ended(next), kFinalTimeoutMs);
    QCOMPARE(startedDecoders(folder).size(), 2);
    if (nextWithReal) {
        QCOMPARE(reports.of(next).last().kind, QStringLiteral("final"));
        QCOMPARE(reports.of(next).last().text, SpeechTestData::kGoForwardText);
    } else {
        QCOMPARE(reports.of(next).last().kind, QStringLiteral("error"));
        QVERIFY(reaped(startedDecoders(folder)[1]));
    }
}

void tst_OfflineSpeechRecognizer::slowMachineDoesNotFailAValidLoad()
{
    // The largest model at hand: US English, 135,000 words. A first decoder shows how much CPU
    // time its load and a recording take.
    QTemporaryDir dir;
    const QDir folder(dir.path());
    OfflineSpeechRecognizer::Options options = optionsFor(m_models.path());
    options.decoderProgram = standInDecoder(folder, QByteArray()); // no file "hang": the real one
    QVERIFY(!options.decoderProgram.isEmpty());
    const QByteArray speech = SpeechTestData::recording();
    std::chrono::nanoseconds needed{};
    {
        OfflineSpeechRecognizer recognizer(options);
        Reports reports;
        const SpeechRecognizer::TaskId task =
            recognizer.startTask(QStringLiteral("en-US"), reports.handlers());
        feed(recognizer, reports, task, speech, {640});
        recognizer.endAudio(task);
        QTRY_VERIFY_WITH_TIMEOUT(reports.ended(task), kFinalTimeoutMs);
        QCOMPARE(reports.of(task).last().kind, QStringLiteral("final"));
        const std::optional<std::chrono::nanoseconds> used =
            cpuTimeOf(startedDecoders(folder).value(0));
        QVERIFY(used);
        needed = *used;
    }

    // The next may take twice that and a second more, while it runs a fifth of the time: on the
    // clock its load takes longer than that.
    options.decoderDeadlines.load =
        std::chrono::ceil<std::chrono::milliseconds>(2 * needed) + std::chrono::seconds(1);
    options.decoderDeadlines.loadPerMegabyte = std::chrono::milliseconds(0);
    OfflineSpeechRecognizer recognizer(options);
    Reports reports;
    const SpeechRecognizer::TaskId task =
        recognizer.startTask(QStringLiteral("en-US"), reports.handlers());
    QTRY_COMPARE(startedDecoders(folder).size(), 2);
    Throttle slow(startedDecoders(folder)[1]);
    QVERIFY(slow.holds());
    feed(recognizer, reports, task, speech, {640});
    recognizer.endAudio(task);
    QTRY_VERIFY_WITH_TIMEOUT(reports.ended(task), 5 * kFinalTimeoutMs);
    QCOMPARE(reports.of(task).last().kind, QStringLiteral("final"));
    QCOMPARE(reports.of(task).last().text, SpeechTestData::kGoForwardText);
}

void tst_OfflineSpeechRecognizer::failedHypothesisIsAnError_data()
{
    QTest::addColumn<QByteArray>("mode"); // of the stand-in
    QTest::addColumn<QString>("failure");

    QTest::newRow("final text refused")
        << QByteArray("refuse-final")
        << "reading the final text with the model in %1 failed: decoding failed";
    QTest::newRow("ended when asked for the final text")
        << QByteArray("exit-final")
        << "reading the final text with the model in %1 failed: the decoder process ended with "
           "status 3";
    QTest::newRow("partial text refused")
        << QByteArray("refuse-partial") << "decoding with the model in %1 failed: decoding failed";
}

void tst_OfflineSpeechRecognizer::failedHypothesisIsAnError()
{
    QFETCH(QByteArray, mode);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString model = folder.filePath(QStringLiteral("models/ja"));
    QVERIFY(writeTinyModel(model));
    OfflineSpeechRecognizer::Options options =
        optionsFor(folder.filePath(QStringLiteral("models")));
    options.decoderProgram = standInDecoder(folder, QByteArray(), decoderStandIn(mode));
    QVERIFY(!options.decoderProgram.isEmpty());
    LogRecorder log;
    OfflineSpeechRecognizer recognizer(options);
    Reports reports;
    const SpeechRecognizer::TaskId task =
        recognizer.startTask(QStringLiteral("ja-JP"), reports.handlers());
    feed(recognizer, reports, task, SpeechTestData::recording(), {640});
    recognizer.endAudio(task);
    QTRY_VERIFY_WITH_TIMEOUT(reports.ended(task), kFinalTimeoutMs);
    const Reports::Report last = reports.of(task).last();
    QCOMPARE(last.kind, QStringLiteral("error"));
    QVERIFY2(last.text.contains(failure.arg(model)), qPrintable(last.text));
    QVERIFY(log.messages().contains(QStringLiteral("Speech recognition failed: ") + last.text));
}

void tst_OfflineSpeechRecognizer::decoderThatDiesWhileIdleIsReplaced()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    OfflineSpeechRecognizer::Options options = optionsFor(m_models.path());
    options.decoderProgram = standInDecoder(folder, "exit 9"); // no file "hang": the real one
    QVERIFY(!options.decoderProgram.isEmpty());
    LogRecorder log;
    OfflineSpeechRecognizer recognizer(options);
    Reports reports;
    const QByteArray speech = SpeechTestData::recording();
    const SpeechRecognizer::TaskId first =
        recognizer.startTask(QStringLiteral("en-US"), reports.handlers());
    feed(recognizer, reports, first, speech, {640});
    recognizer.endAudio(first);
    QTRY_VERIFY_WITH_TIMEOUT(reports.ended(first), kFinalTimeoutMs);
    QCOMPARE(reports.of(first).last().kind, QStringLiteral("final"));
    QCOMPARE(startedDecoders(folder).size(), 1);

    // Between two sessions, the system ends it (out of memory, or by hand).
    const pid_t pid = startedDecoders(folder)[0];
    QCOMPARE(::kill(pid, SIGKILL), 0);
    QTRY_VERIFY(reaped(pid)); // no zombie
    QTRY_VERIFY(log.messages().join(u'\n').contains(
        QStringLiteral("Speech decoder: the decoder process ended on signal 9")));

    const SpeechRecognizer::TaskId second =
        recognizer.startTask(QStringLiteral("en-US"), reports.handlers());
    feed(recognizer, reports, second, speech, {640});
    recognizer.endAudio(second);
    QTRY_VERIFY_WITH_TIMEOUT(reports.ended(second), kFinalTimeoutMs);
    QCOMPARE(reports.of(second).last().kind, QStringLiteral("final"));
    QCOMPARE(reports.of(second).last().text, SpeechTestData::kGoForwardText);
    QCOMPARE(startedDecoders(folder).size(), 2);
}

void tst_OfflineSpeechRecognizer::libraryMessagesOfALoadAreBounded()
{
    // A dictionary that lists a word 500 times: the library complains of each repeat.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("fr"));
    QVERIFY(SpeechTestData::linkTurtleModel(folder));
    const QString dictionary = QDir(folder).filePath(QStringLiteral("dictionary.dict"));
    QByteArray words = readAll(SpeechTestData::kTestData + QStringLiteral("/turtle.dic"));
    const int repeats = 500;
    for (int i = 0; i < repeats; ++i)
        words += "go G OW\n";
    QVERIFY(QFile::remove(dictionary));
    QVERIFY(writeFile(dictionary, words));

    LogRecorder log;
    OfflineSpeechRecognizer recognizer(optionsFor(dir.path()));
    Reports reports;
    const QByteArray speech = SpeechTestData::recording();
    for (int round = 0; round < 2; ++round) { // the second utterance gets a bound of its own
        const SpeechRecognizer::TaskId task =
            recognizer.startTask(QStringLiteral("fr-FR"), reports.handlers());
        feed(recognizer, reports, task, speech, {640});
        recognizer.endAudio(task);
        QTRY_VERIFY_WITH_TIMEOUT(reports.ended(task), kFinalTimeoutMs);
        QCOMPARE(reports.of(task).last().kind, QStringLiteral("final"));
    }
    const QStringList fromTheLibrary = log.matching({QStringLiteral("PocketSphinx:")});
    const QStringList repeated = fromTheLibrary.filter(QStringLiteral("'go'"));
    QVERIFY2(!repeated.isEmpty(), qPrintable(log.messages().join(u'\n')));
    QVERIFY(fromTheLibrary.size() <= SpeechDecoderProcesses::kLoggedLines);
    const QStringList leftOut = log.messages().filter(QStringLiteral("left out of the log"));
    QCOMPARE(leftOut.size(), 1);
    const qint64 count = leftOut[0].section(u' ', 2, 2).toLongLong();
    QVERIFY2(count >= repeats - repeated.size(), qPrintable(leftOut[0]));
}

void tst_OfflineSpeechRecognizer::quittingDoesNotWaitForADecoder_data()
{
    QTest::addColumn<QByteArray>("hang"); // what the stand-in does: a load that never ends
    QTest::addColumn<bool>("traced");
    QTest::addColumn<bool>("heldAtExit"); // by its tracer: killed, it does not end
    QTest::addColumn<bool>("endedFirst"); // the quit comes once it was ended for doing nothing

    const QByteArray silent = "exec " + decoderStandIn("silent");
    QTest::newRow("asleep") << QByteArray("exec sleep 600") << false << false << false;
    QTest::newRow("stopped") << QByteArray("kill -STOP $$") << false << false << false;
    // Killed, it does not go away.
    QTest::newRow("cannot be waited for") << silent << true << false << false;
    QTest::newRow("cannot be waited for once ended") << silent << true << false << true;
    // Killed, it does not even end: its socket stays open, and the load gets no answer.
    QTest::newRow("cannot be ended") << silent << true << true << false;
}

void tst_OfflineSpeechRecognizer::quittingDoesNotWaitForADecoder()
{
    QFETCH(QByteArray, hang);
    QFETCH(bool, traced);
    QFETCH(bool, heldAtExit);
    QFETCH(bool, endedFirst);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(writeFile(folder.filePath(QStringLiteral("hang")), ""));
    OfflineSpeechRecognizer::Options options = optionsFor(m_models.path());
    options.decoderProgram = standInDecoder(folder, hang);
    QVERIFY(!options.decoderProgram.isEmpty());
    if (endedFirst) {
        options.decoderDeadlines.stalled = std::chrono::seconds(1);
        options.decoderDeadlines.load = std::chrono::seconds(3);
        options.decoderDeadlines.loadPerMegabyte = std::chrono::milliseconds(0);
    } else {
        // No deadline ends the load before the quit has had every chance to wait for it.
        options.decoderDeadlines.stalled = std::chrono::hours(1);
    }
    auto recognizer = std::make_unique<OfflineSpeechRecognizer>(options);
    Reports reports;
    const SpeechRecognizer::TaskId task =
        recognizer->startTask(QStringLiteral("en-US"), reports.handlers());
    recognizer->appendAudio(task, SpeechTestData::recording().left(640));
    QTRY_COMPARE(startedDecoders(folder).size(), 1);
    const pid_t pid = startedDecoders(folder)[0];
    QCOMPARE(::kill(pid, 0), 0); // loading
    std::unique_ptr<Tracer> tracer;
    if (traced) {
        QTRY_VERIFY(QFile::exists(folder.filePath(QStringLiteral("traceable"))));
        tracer = std::make_unique<Tracer>(pid, heldAtExit ? Tracer::AtExit : Tracer::AfterExit);
        if (!tracer->traces())
            QSKIP("this system lets no process trace another (ptrace)");
    }
    if (endedFirst) // killed, and waited for in vain
        QTRY_VERIFY_WITH_TIMEOUT(isZombie(pid), kFinalTimeoutMs);

    // A quit that waited for it would wait for ever: after a minute the tracer goes, which lets
    // it end.
    Watchdog watchdog(std::chrono::minutes(1), [&tracer] {
        if (tracer)
            tracer->end();
    });
    recognizer.reset(); // returns: the load is given up
    QVERIFY2(!watchdog.stop(), "the quit waited for the decoder process");
    if (!endedFirst)
        QVERIFY(reports.all.isEmpty());
    if (traced) {
        QVERIFY(!reaped(pid)); // the quit went on without it
        tracer->end();
    }
    // Once it goes, it is waited for all the same: no zombie is left behind.
    QTRY_VERIFY_WITH_TIMEOUT(reaped(pid), kAtOnceTimeoutMs);
}

void tst_OfflineSpeechRecognizer::stopFailsARequestOfADecoderThatCannotEnd_data()
{
    QTest::addColumn<QByteArray>("mode"); // of the stand-in
    QTest::addColumn<bool>("loaded");     // the request is the load; else, starting an utterance

    QTest::newRow("loading") << QByteArray("silent") << false;
    QTest::newRow("decoding") << QByteArray("silent-once-loaded") << true;
}

void tst_OfflineSpeechRecognizer::stopFailsARequestOfADecoderThatCannotEnd()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, loaded);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString model = folder.filePath(QStringLiteral("ja"));
    QVERIFY(writeTinyModel(model));
    const SpeechModelFiles files{model + QStringLiteral("/acoustic-model"),
                                 model + QStringLiteral("/dictionary.dict"),
                                 model + QStringLiteral("/language-model.lm.bin")};
    const QString program = standInDecoder(folder, QByteArray(), decoderStandIn(mode));
    QVERIFY(!program.isEmpty());
    SpeechDecoderProcesses::Deadlines deadlines;
    deadlines.stalled = std::chrono::hours(1); // no deadline ends the request meanwhile
    SpeechDecoderProcesses processes({QStringLiteral(LUMORA_MODULE_DIR)}, program, deadlines);
    std::unique_ptr<SpeechDecoder> decoder;
    QString failure;
    if (loaded) {
        decoder = processes.loadModel(files, &failure);
        QVERIFY2(decoder, qPrintable(failure));
    }

    std::atomic<bool> done{false};
    bool succeeded = true;
    std::unique_ptr<Tracer> tracer;
    std::thread request([&] {
        if (decoder) {
            succeeded = decoder->startUtterance();
            failure = decoder->failure();
        } else {
            succeeded = processes.loadModel(files, &failure) != nullptr;
        }
        done = true;
    });
    // However the test ends, the request does too: its process can end once the tracer goes.
    const auto joined = qScopeGuard([&] {
        processes.stopAll();
        if (tracer)
            tracer->end();
        request.join();
    });
    QTRY_VERIFY(QFile::exists(folder.filePath(QStringLiteral("traceable"))));
    const pid_t pid = startedDecoders(folder).value(0);
    tracer = std::make_unique<Tracer>(pid, Tracer::AtExit);
    if (!tracer->traces())
        QSKIP("this system lets no process trace another (ptrace)");

    processes.stopAll();
    QTRY_VERIFY_WITH_TIMEOUT(done, kAtOnceTimeoutMs);
    QVERIFY(!succeeded);
    QVERIFY2(failure.contains(QLatin1String("the recogniser is stopping")), qPrintable(failure));
    QVERIFY(!reaped(pid)); // it failed while its process was still there
    tracer->end();
    QTRY_VERIFY_WITH_TIMEOUT(reaped(pid), kAtOnceTimeoutMs); // and that was waited for once it went
}

void tst_OfflineSpeechRecognizer::decoderWhoseAppHasGoneAnswersNothing_data()
{
    QTest::addColumn<bool>("appGone"); // the app it is told of is not its parent

    QTest::newRow("started by its app") << false;
    QTest::newRow("its app gone before it ran") << true;
}

void tst_OfflineSpeechRecognizer::decoderWhoseAppHasGoneAnswersNothing()
{
    // The real decoder, started as the app starts it, with a load already in its socket. An app
    // that went before the decoder ran leaves it another parent: here, it is told of an app that
    // is gone (a child of this test, waited for), whose process id no parent of its can have.
    namespace Protocol = SpeechDecoderProtocol;
    QFETCH(bool, appGone);
    pid_t app = getpid();
    if (appGone) {
        const pid_t gone = fork();
        if (gone == 0)
            _exit(0);
        QVERIFY(gone > 0);
        QCOMPARE(waitpid(gone, nullptr, 0), gone);
        app = gone;
    }
    QTemporaryDir dir;
    QFile messages(dir.filePath(QStringLiteral("messages"))); // its standard output and error
    QVERIFY(messages.open(QIODevice::ReadWrite));
    int sockets[2] = {-1, -1};
    QVERIFY(CloseOnExec::makeSocketPair(sockets));
    const auto closed = qScopeGuard([&sockets] {
        for (const int fd : sockets) {
            if (fd >= 0)
                close(fd);
        }
    });
    QByteArray program = LUMORA_MODULE_DIR "/lumora-speech-decoder";
    QByteArray module = LUMORA_MODULE_DIR "/lumora_recognizer.so";
    QByteArray appId = QByteArray::number(qint64(app));
    char *argv[] = {program.data(), module.data(), appId.data(), nullptr};
    int error = 0;
    const pid_t pid = ChildProcess::spawn(argv[0], argv,
                                          {{messages.handle(), STDOUT_FILENO},
                                           {messages.handle(), STDERR_FILENO},
                                           {sockets[1], Protocol::kSocketFd}},
                                          nullptr, &error);
    QVERIFY2(pid > 0, strerror(error));
    bool waited = false;
    int status = 0;
    const auto reap = [&] {
        waited = waited || waitpid(pid, &status, WNOHANG) == pid;
        return waited;
    };
    const auto ended = qScopeGuard([&] {
        if (!reap()) {
            ::kill(pid, SIGKILL); // not waited for yet: the id is still its own
            waitpid(pid, nullptr, 0);
        }
    });
    close(sockets[1]);
    sockets[1] = -1;
    const QByteArray paths = QFile::encodeName(SpeechTestData::kEnglishModel) + "/en-us" + '\0' +
                             QFile::encodeName(SpeechTestData::kTestData) + "/turtle.dic" + '\0' +
                             QFile::encodeName(SpeechTestData::kTestData) + "/turtle.lm.bin" + '\0';
    QVERIFY(Protocol::writeAll(sockets[0], Protocol::frame(Protocol::Load, paths)));

    // This end stays open: only the decoder's end can close.
    const std::optional<QByteArray> reply = readReplyOrEnd(sockets[0], kFinalTimeoutMs);
    QVERIFY2(reply, "the decoder neither answered nor ended");
    if (appGone) {
        QCOMPARE(*reply, QByteArray());
    } else {
        QCOMPARE(*reply, Protocol::frame(Protocol::Ok));
        close(sockets[0]); // as the app does once it is done with the model
        sockets[0] = -1;
    }
    QTRY_VERIFY_WITH_TIMEOUT(reap(), kAtOnceTimeoutMs);
    QVERIFY2(WIFEXITED(status),
             qPrintable(QStringLiteral("ended on signal %1").arg(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), 0);
    if (appGone) // it said nothing either
        QCOMPARE(readAll(messages.fileName()), QByteArray());
}

void tst_OfflineSpeechRecognizer::cancelWhileDecodingReportsNothingMore()
{
    OfflineSpeechRecognizer recognizer(optionsFor(m_models.path()));
    Reports reports;
    const QByteArray speech = SpeechTestData::recording();
    // Ten times the recording: the cancel comes while there is still much to decode.
    QByteArray longSpeech;
    for (int i = 0; i < 10; ++i)
        longSpeech += speech;
    const SpeechRecognizer::TaskId cancelled =
        recognizer.startTask(QStringLiteral("en-US"), reports.handlers());
    feed(recognizer, reports, cancelled, longSpeech, {640});
    QTRY_VERIFY_WITH_TIMEOUT(!reports.of(cancelled).isEmpty(), kFinalTimeoutMs);
    recognizer.cancelTask(cancelled);
    const qsizetype before = reports.of(cancelled).size();
    recognizer.appendAudio(cancelled, speech.left(640));
    recognizer.endAudio(cancelled);

    // One worker decodes in order: once the next task has its final text, the cancelled one has
    // had every chance to report.
    const SpeechRecognizer::TaskId next =
        recognizer.startTask(QStringLiteral("en-US"), reports.handlers());
    QVERIFY(next != cancelled);
    feed(recognizer, reports, next, speech, {640});
    recognizer.endAudio(next);
    QTRY_VERIFY_WITH_TIMEOUT(reports.ended(next), kFinalTimeoutMs);
    // (Its text depends a little on how much of the cancelled audio the decoder had heard: it
    // keeps adapting to the channel from one utterance to the next.)
    QCOMPARE(reports.of(next).last().kind, QStringLiteral("final"));
    QCOMPARE(reports.of(cancelled).size(), before);
    QVERIFY(reports.of(cancelled).last().kind == QLatin1String("partial"));
}

void tst_OfflineSpeechRecognizer::taskStartedWhileTheModelLoads()
{
    // A model not loaded yet: a folder of its own.
    QTemporaryDir dir;
    QVERIFY(SpeechTestData::linkModel(dir.filePath(QStringLiteral("ja-JP"))));
    LogRecorder log;
    OfflineSpeechRecognizer recognizer(optionsFor(dir.path()));
    Reports reports;
    const QByteArray speech = SpeechTestData::recording();
    const SpeechRecognizer::TaskId first =
        recognizer.startTask(QStringLiteral("ja-JP"), reports.handlers());
    feed(recognizer, reports, first, speech.left(speech.size() / 3), {640});
    recognizer.cancelTask(first); // released and pressed again before the model is there
    const SpeechRecognizer::TaskId second =
        recognizer.startTask(QStringLiteral("ja-JP"), reports.handlers());
    feed(recognizer, reports, second, speech, {640});
    recognizer.endAudio(second);
    QVERIFY(reports.all.isEmpty()); // the model is still loading: every buffer waits for it
    QTRY_VERIFY_WITH_TIMEOUT(reports.ended(second), kFinalTimeoutMs);
    QCOMPARE(reports.of(second).last().kind, QStringLiteral("final"));
    QCOMPARE(reports.of(second).last().text, SpeechTestData::kGoForwardText);
    QVERIFY(reports.of(first).isEmpty());

    // The model stays loaded for the next task of its locale.
    const SpeechRecognizer::TaskId third =
        recognizer.startTask(QStringLiteral("ja-JP"), reports.handlers());
    feed(recognizer, reports, third, speech, {640});
    recognizer.endAudio(third);
    QTRY_VERIFY_WITH_TIMEOUT(reports.ended(third), kFinalTimeoutMs);
    QCOMPARE(reports.of(third).last().text, SpeechTestData::kGoForwardText);
    QCOMPARE(log.messages().filter(QStringLiteral("Loaded the speech recognition model")).size(),
             1);
}

void tst_OfflineSpeechRecognizer::availabilityFollowsTheModelFolders()
{
    QTemporaryDir dir;
    const QString models = dir.filePath(QStringLiteral("speech-models")); // not there yet
    OfflineSpeechRecognizer recognizer(optionsFor(models));
    QList<bool> changes;
    recognizer.setAvailabilityHandler([&changes](bool available) { changes << available; });
    Reports reports;
    const SpeechRecognizer::TaskId task =
        recognizer.startTask(QStringLiteral("ko-KR"), reports.handlers());
    QTRY_VERIFY(reports.ended(task));

    QVERIFY(SpeechTestData::linkModel(QDir(models).filePath(QStringLiteral("ko"))));
    QTRY_COMPARE(changes, QList<bool>{true});
    QVERIFY(recognizer.isAvailable(QStringLiteral("ko-KR")));
    // Another locale's model changes nothing for it.
    QVERIFY(SpeechTestData::linkModel(QDir(models).filePath(QStringLiteral("fr"))));
    QVERIFY(QDir(QDir(models).filePath(QStringLiteral("ko"))).removeRecursively());
    QTRY_COMPARE(changes, (QList<bool>{true, false}));
    QVERIFY(!recognizer.isAvailable(QStringLiteral("ko-KR")));
}

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--decoder") == 0)
        return runDecoderStandIn(argv[2]);
    QCoreApplication app(argc, argv);
    tst_OfflineSpeechRecognizer test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_OfflineSpeechRecognizer.moc"
