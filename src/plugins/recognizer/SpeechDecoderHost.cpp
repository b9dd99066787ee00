// lumora-speech-decoder MODULE APP_PID: the offline recogniser's decoder process. It loads the
// recogniser module and, on request, one model, and decodes utterances with it, answering the app
// (process APP_PID, its parent) over descriptor 3 (SpeechDecoderProtocol). A model file that makes
// the library crash, abort or exit ends this process, not the app; one that makes it swell runs
// into this process's memory limit. Messages go to standard error, a line each, marked "I "
// (information) or "W " (warning); the app logs them. It ends when the app closes its end of the
// socket, when the app's thread that started it ends, and at once, answering nothing, when the app
// was gone before it began.
#include "platform/speech/RecognizerModule.h"
#include "platform/speech/SpeechDecoderProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LUMORA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(memory_sanitizer)
#define LUMORA_SANITIZED 1
#endif
#endif

namespace Protocol = SpeechDecoderProtocol;

namespace {

void logLine(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    QByteArray line = message.toLocal8Bit();
    line.replace('\n', ' ');
    Protocol::writeAll(STDERR_FILENO,
                       (type == QtDebugMsg || type == QtInfoMsg ? "I " : "W ") + line + '\n');
}

// The address space this process may take once it loads `files`: what it has now, a gigabyte to
// work in and four times the model's files (the library holds them in memory, some of them
// unpacked; the largest real models need far less). Sizes declared in a model that no file of its
// size could need then fail as allocations, at once.
void limitMemory(const SpeechModelFiles &files)
{
#ifndef LUMORA_SANITIZED // the sanitizers reserve terabytes of address space
    qint64 modelBytes = QFileInfo(files.dictionary).size() + QFileInfo(files.languageModel).size();
    for (const QFileInfo &file : QDir(files.acousticModel).entryInfoList(QDir::Files))
        modelBytes += file.size();
    QFile status(QStringLiteral("/proc/self/statm"));
    qint64 mapped = 0;
    if (status.open(QIODevice::ReadOnly))
        mapped = status.readAll().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
    const rlim_t wanted = rlim_t(mapped) + (rlim_t(1) << 30) + rlim_t(modelBytes) * 4;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 &&
        (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > wanted)) {
        limit.rlim_cur = wanted;
        setrlimit(RLIMIT_AS, &limit);
    }
#else
    Q_UNUSED(files);
#endif
}

QByteArray answer(char kind, const QByteArray &payload, RecognizerModule *module,
                  std::unique_ptr<SpeechDecoder> &decoder)
{
    const auto result = [](bool ok) {
        return ok ? Protocol::frame(Protocol::Ok)
                  : Protocol::frame(Protocol::Failed, QByteArrayLiteral("decoding failed"));
    };
    if (kind == Protocol::Load) {
        const QList<QByteArray> paths = payload.split('\0');
        if (decoder || paths.size() != 4 || !paths[3].isEmpty())
            return Protocol::frame(Protocol::Failed, QByteArrayLiteral("a second model"));
        const SpeechModelFiles files{QFile::decodeName(paths[0]), QFile::decodeName(paths[1]),
                                     QFile::decodeName(paths[2])};
        limitMemory(files);
        QString error;
        decoder = module->loadModel(files, &error);
        return decoder ? Protocol::frame(Protocol::Ok)
                       : Protocol::frame(Protocol::Failed, error.toUtf8());
    }
    if (!decoder)
        return Protocol::frame(Protocol::Failed, QByteArrayLiteral("no model is loaded"));
    switch (kind) {
    case Protocol::Start:
        return result(decoder->startUtterance());
    case Protocol::Process:
        return result(decoder->process(payload));
    case Protocol::End:
        return result(decoder->endUtterance());
    case Protocol::Hypothesis:
        if (const std::optional<QString> text = decoder->hypothesis())
            return Protocol::frame(Protocol::Ok, text->toUtf8());
        return result(false);
    default:
        return Protocol::frame(Protocol::Failed, QByteArrayLiteral("an unknown request"));
    }
}

// The decimal process id `text`, or 0.
pid_t processId(const char *text)
{
    char *end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value <= 0 || pid_t(value) != value)
        return 0;
    return pid_t(value);
}

} // namespace

int main(int argc, char **argv)
{
    // Ends with the app's thread that started it, even in the middle of a load (the app, crashed
    // or quitting, reads no more).
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // An app that went before the line above made its new parent (init, or a subreaper) the one
    // whose end the signal waits for, which may never come; a Load may already be in the socket
    // and would be answered with no deadline. Such a decoder ends here, reading nothing.
    const pid_t appPid = argc == 3 ? processId(argv[2]) : 0;
    if (appPid > 0 && getppid() != appPid)
        return 0;
    std::signal(SIGPIPE, SIG_IGN);
    qInstallMessageHandler(logLine);
    QCoreApplication app(argc, argv);
    if (appPid <= 0) {
        qWarning("usage: lumora-speech-decoder MODULE APP_PID (started by Lumora)");
        return 2;
    }
    QPluginLoader loader(QFile::decodeName(argv[1]));
    auto *module = qobject_cast<RecognizerModule *>(loader.instance());
    if (!module) {
        qWarning().noquote() << "The speech recogniser module could not be loaded:"
                             << loader.errorString();
        return 3;
    }
    std::unique_ptr<SpeechDecoder> decoder;
    // Until the app closes its end, or ends (SIGPIPE is ignored).
    return Protocol::serve(Protocol::kSocketFd, [&](char kind, const QByteArray &payload) {
        return answer(kind, payload, module, decoder);
    });
}
