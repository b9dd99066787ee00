// recognizer: the offline recogniser (PocketSphinx with Debian's US English model) on Debian's test
// recordings (pocketsphinx-testdata).
//
//   build/bench/recognizer [ACOUSTIC-MODEL DICTIONARY LANGUAGE-MODEL]   (another model)
//
// - model load time and the memory a loaded model adds (resident set before and after the load,
//   the module's libraries already loaded);
// - the load in a decoder process, as the app runs it: its wall-clock time and the process's CPU
//   time, against the CPU time the load may take;
// - real-time factor of decoding, model loaded, one thread: decode time / audio length, per
//   recording and over all;
// - through the backend, audio appended in 100 ms buffers at the pace of a capture: the time from
//   endAudio() to the final report (median and worst), and the longest stall of the main thread's
//   event loop during the sessions (a 1 ms timer's longest gap), the first session's model load
//   included.
// Targets: real-time factor at most 0.25, final report at most 250 ms after the end of the audio
// (median), no stall over 16 ms.
#include "platform/PluginModules.h"
#include "platform/speech/PcmFile.h"
#include "platform/speech/RecognizerModule.h"
#include "platform/speech/linux/OfflineSpeechRecognizer.h"
#include "support/SpeechTestData.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <sys/resource.h>

namespace {

// On a shared machine the wall clock also holds time slices spent in other processes; the
// thread's CPU clock leaves them out, so both are given.
qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

const int kBufferBytes = 3200; // 100 ms

// The CPU time of the child processes waited for so far.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

struct Recording
{
    QString name;
    QByteArray pcm;
    double seconds() const { return pcm.size() / 32000.0; }
};

QList<Recording> recordings()
{
    QList<Recording> all;
    const QDir data(SpeechTestData::kTestData);
    for (const QString &name : {QStringLiteral("goforward.raw"), QStringLiteral("numbers.raw"),
                                QStringLiteral("something.raw")})
        all << Recording{name, PcmFile::read(data.filePath(name)).value_or(QByteArray())};
    const QDir librivox(data.filePath(QStringLiteral("librivox")));
    for (const QString &name : librivox.entryList({QStringLiteral("*.wav")}, QDir::Files))
        all << Recording{name, PcmFile::read(librivox.filePath(name)).value_or(QByteArray())};
    all.removeIf([](const Recording &r) { return r.pcm.isEmpty(); });
    return all;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QList<Recording> all = recordings();
    if (all.isEmpty() || !SpeechTestData::installed()) {
        out << "pocketsphinx-en-us or pocketsphinx-testdata is missing (scripts/install-deps)"
            << Qt::endl;
        return 1;
    }
    const QStringList moduleDirs{QStringLiteral(LUMORA_MODULE_DIR)};
    const QString english = SpeechTestData::kEnglishModel;
    const QStringList args = QCoreApplication::arguments();
    const SpeechModelFiles files =
        args.size() == 4 ? SpeechModelFiles{args[1], args[2], args[3]}
                         : SpeechModelFiles{english + QStringLiteral("/en-us"),
                                            english + QStringLiteral("/cmudict-en-us.dict"),
                                            english + QStringLiteral("/en-us.lm.bin")};

    // The module directly: load time, memory, real-time factor.
    auto *module = qobject_cast<RecognizerModule *>(
        PluginModules::load("lumora_recognizer", moduleDirs, QStringLiteral("The module")));
    if (!module)
        return 1;
    const double before = residentMb();
    QElapsedTimer clock;
    clock.start();
    QString error;
    std::unique_ptr<SpeechDecoder> decoder = module->loadModel(files, &error);
    const double loadMs = clock.nsecsElapsed() / 1e6;
    const double modelMb = residentMb() - before;
    if (!decoder) {
        out << "the model did not load: " << error << Qt::endl;
        return 1;
    }
    out << "model load: " << QString::number(loadMs, 'f', 0) << " ms, "
        << QString::number(modelMb, 'f', 1) << " MB resident" << Qt::endl;

    double audioSeconds = 0, decodeSeconds = 0, decodeCpuSeconds = 0;
    QList<double> endCpuMs;
    for (const Recording &r : all) {
        clock.restart();
        const qint64 cpu = threadCpuNs();
        decoder->startUtterance();
        for (qsizetype at = 0; at < r.pcm.size(); at += kBufferBytes)
            decoder->process(r.pcm.mid(at, kBufferBytes));
        const qint64 endCpu = threadCpuNs();
        decoder->endUtterance();
        const QString text = decoder->hypothesis().value_or(QString());
        const double seconds = clock.nsecsElapsed() / 1e9;
        const double cpuSeconds = (threadCpuNs() - cpu) / 1e9;
        endCpuMs << (threadCpuNs() - endCpu) / 1e6;
        audioSeconds += r.seconds();
        decodeSeconds += seconds;
        decodeCpuSeconds += cpuSeconds;
        out << r.name << ": " << QString::number(r.seconds(), 'f', 1) << " s of audio, RTF "
            << QString::number(seconds / r.seconds(), 'f', 3) << " (CPU "
            << QString::number(cpuSeconds / r.seconds(), 'f', 3) << "), end of utterance "
            << QString::number(endCpuMs.last(), 'f', 0) << " ms CPU, \"" << text << "\""
            << Qt::endl;
    }
    decoder.reset();

    // The load in a decoder process; its CPU time is counted once it has been waited for.
    SpeechDecoderProcesses processes(moduleDirs);
    const double childCpuBefore = childrenCpuMs();
    error.clear();
    clock.restart();
    std::unique_ptr<SpeechDecoder> inProcess = processes.loadModel(files, &error);
    const double processLoadMs = clock.nsecsElapsed() / 1e6;
    inProcess.reset();
    const double processCpuMs = childrenCpuMs() - childCpuBefore;
    const double cpuDeadlineMs = double(processes.loadDeadline(files).count());
    if (!error.isEmpty())
        out << "the decoder process did not load the model: " << error << Qt::endl;

    // The backend, fed at a capture's pace; the model loads during the first session.
    OfflineSpeechRecognizer::Options options;
    options.moduleDirs = moduleDirs;
    options.modelsFolder = QDir::temp().filePath(QStringLiteral("lumora-bench-no-models"));
    options.systemEnglishModel = english;
    OfflineSpeechRecognizer recognizer(options);
    qint64 lastTick = -1, lastTickCpu = 0, longestStallNs = 0, longestStallCpuNs = 0;
    QElapsedTimer loop;
    loop.start();
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = loop.nsecsElapsed(), cpu = threadCpuNs();
        if (lastTick >= 0) {
            longestStallNs = std::max(longestStallNs, now - lastTick);
            longestStallCpuNs = std::max(longestStallCpuNs, cpu - lastTickCpu);
        }
        lastTick = now;
        lastTickCpu = cpu;
    });
    ticker.start();

    QList<double> toFinal;
    for (const Recording &r : all) {
        qint64 endedAt = 0;
        bool done = false;
        SpeechRecognizer::TaskHandlers handlers;
        handlers.result = [&](SpeechRecognizer::TaskId, const QString &, bool isFinal) {
            if (isFinal) {
                toFinal << (loop.nsecsElapsed() - endedAt) / 1e6;
                done = true;
            }
        };
        handlers.error = [&](SpeechRecognizer::TaskId, const QString &message) {
            out << r.name << ": " << message << Qt::endl;
            done = true;
        };
        const SpeechRecognizer::TaskId task =
            recognizer.startTask(QStringLiteral("en-US"), handlers);
        qsizetype at = 0;
        QTimer feeder;
        feeder.setInterval(100);
        QObject::connect(&feeder, &QTimer::timeout, [&] {
            recognizer.appendAudio(task, r.pcm.mid(at, kBufferBytes));
            at += kBufferBytes;
            if (at >= r.pcm.size()) {
                feeder.stop();
                endedAt = loop.nsecsElapsed();
                recognizer.endAudio(task);
            }
        });
        feeder.start();
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    ticker.stop();

    const double rtf = decodeSeconds / audioSeconds;
    const double rtfCpu = decodeCpuSeconds / audioSeconds;
    const double medianFinal = median(toFinal);
    const double worstFinal =
        toFinal.isEmpty() ? 0 : *std::max_element(toFinal.begin(), toFinal.end());
    const double stallMs = longestStallNs / 1e6;
    out << "real-time factor: " << QString::number(rtf, 'f', 3) << " wall clock, "
        << QString::number(rtfCpu, 'f', 3) << " CPU (target 0.25, ratios "
        << QString::number(rtf / 0.25, 'f', 2) << ", " << QString::number(rtfCpu / 0.25, 'f', 2)
        << ")" << Qt::endl;
    out << "endAudio to final: median " << QString::number(medianFinal, 'f', 0) << " ms, worst "
        << QString::number(worstFinal, 'f', 0) << " ms; end of utterance median "
        << QString::number(median(endCpuMs), 'f', 0) << " ms CPU (target 250, ratio "
        << QString::number(medianFinal / 250, 'f', 2) << ")" << Qt::endl;
    out << "longest main-thread stall: " << QString::number(stallMs, 'f', 1) << " ms wall clock, "
        << QString::number(longestStallCpuNs / 1e6, 'f', 1)
        << " ms of the main thread's CPU (target 16, ratios "
        << QString::number(stallMs / 16, 'f', 2) << ", "
        << QString::number(longestStallCpuNs / 1e6 / 16, 'f', 2) << ")" << Qt::endl;
    out << "model load: " << QString::number(loadMs, 'f', 0)
        << " ms; memory of a loaded model: " << QString::number(modelMb, 'f', 1) << " MB"
        << Qt::endl;
    out << "model load in a decoder process: " << QString::number(processLoadMs, 'f', 0)
        << " ms wall clock, " << QString::number(processCpuMs, 'f', 0)
        << " ms of its CPU time (it may take " << QString::number(cpuDeadlineMs, 'f', 0)
        << ", ratio " << QString::number(processCpuMs / cpuDeadlineMs, 'f', 3) << ")" << Qt::endl;
    return 0;
}
