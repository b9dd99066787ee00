#pragma once

#include "platform/speech/RecognizerModule.h"
#include "platform/speech/SpeechRecognizer.h"
#include "platform/speech/linux/SpeechDecoderProcesses.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

class QFileSystemWatcher;

// The system speech recogniser on Linux: offline recognition by PocketSphinx (in the plugin module
// lumora_recognizer.so, run by a decoder process started when a model is first needed:
// SpeechDecoderProcesses) with the model installed for the task's locale (SpeechModelFolders). A
// locale without a model is unavailable. Models are files a user copies in: one that fails the
// checks of SpeechModelCheck, that gives the library no word it can recognise, or that makes its
// decoder process end, stall or work past its deadline, fails its tasks with a logged error
// naming the file or folder; the next task starts a new decoder process. So does a task whose
// model's decoder process ended while it was idle, or failed to give its text.
//
// Loading a model and decoding are driven by one worker thread of the recogniser's own, in the
// order the calls came; the main thread never waits for either. The destructor waits for no decoder
// process: it stops them all, which fails a load or decoding under way at once, whether or not its
// process goes (the processes' watcher waits for them on its own). It then joins the worker, so it
// does wait for a step the worker takes itself, which can hang in the kernel on a hung mount:
// looking at a model's files (the checks, the sizes that set a load's deadline, whether a loaded
// model's files are still there) or finding and starting the decoder program. A model, once loaded,
// is kept for the next task of its locale; audio appended while it loads waits in the queue and is
// decoded once it is ready. One task is decoded at a time: a task started while another still runs
// ends the older one with an error. Partial text is reported as it changes, at most once per
// partial interval; the final text follows endAudio() (empty when nothing was recognised), right
// after one more partial report when the end of the utterance changed the text.
//
// Availability is that of the locale of the last task started: when a model folder appears or
// goes and that changes, the availability handler is told. Main thread only, apart from the
// worker.
class OfflineSpeechRecognizer final : public QObject, public SpeechRecognizer
{
public:
    struct Options
    {
        // Where the module and the decoder process are looked for
        // (PluginModules::defaultSearchDirs() when empty).
        QStringList moduleDirs;
        // Run as the decoder process instead of the one found there (tests).
        QString decoderProgram;
        // How much the decoder process may take to answer.
        SpeechDecoderProcesses::Deadlines decoderDeadlines;
        // The folder of the per-locale model folders; empty: "speech-models" in the data folder.
        QString modelsFolder;
        QString systemEnglishModel = QStringLiteral("/usr/share/pocketsphinx/model/en-us");
        int partialIntervalMs = 100;
    };

    OfflineSpeechRecognizer();
    explicit OfflineSpeechRecognizer(Options options);
    ~OfflineSpeechRecognizer() override;

    bool isAvailable(const QString &locale) const override;
    void setAvailabilityHandler(std::function<void(bool available)> handler) override;
    TaskId startTask(const QString &locale, TaskHandlers handlers) override;
    void appendAudio(TaskId task, const QByteArray &pcm) override;
    void endAudio(TaskId task) override;
    void cancelTask(TaskId task) override;

    // The folder of the per-locale model folders now.
    QString modelsFolder() const;

private:
    struct Command
    {
        enum class Kind { Start, Audio, End, Cancel, ForgetMissingModels };
        Kind kind;
        TaskId task = 0;
        QString locale;
        SpeechModelFiles files;
        QByteArray pcm;
    };
    struct Running
    {
        TaskHandlers handlers;
        bool audioEnded = false;
    };

    // --- main thread ---
    void push(Command command);
    void fail(TaskId task, const QString &message);
    void deliverResult(TaskId task, const QString &text, bool isFinal);
    void deliverError(TaskId task, const QString &message);
    void watchModelFolders();
    void modelFoldersChanged();

    // --- worker thread ---
    void work();
    void handle(Command &command);
    void startOnWorker(const Command &command);
    void decodeOnWorker(TaskId task, const QByteArray &pcm);
    void endOnWorker(TaskId task);
    void reportPartialOnWorker();
    void decoderFailedOnWorker(TaskId task, const QString &modelKey, const QString &what);
    void failOnWorker(TaskId task, const QString &text);
    SpeechDecoder *decoderOnWorker(const Command &command, QString *error);

    Options m_options;
    QHash<TaskId, Running> m_tasks;
    TaskId m_lastTask = 0;
    std::function<void(bool)> m_availabilityHandler;
    QString m_observedLocale;
    bool m_observedAvailable = false;
    QFileSystemWatcher *m_watcher = nullptr;

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Command> m_queue;  // under m_mutex
    std::set<TaskId> m_cancelled; // under m_mutex: their queued commands are skipped
    bool m_stopping = false;      // under m_mutex

    std::unique_ptr<SpeechDecoderProcesses> m_processes;

    // Worker only.
    std::map<QString, std::unique_ptr<SpeechDecoder>> m_decoders; // by acoustic model folder
    struct Decoding
    {
        TaskId task = 0;
        SpeechDecoder *decoder = nullptr;
        QString modelKey;
        QByteArray oddByte; // the first half of a sample split between two appends
        QString lastPartial;
        std::chrono::steady_clock::time_point lastPartialAt{};
        bool partialPending = false;
    } m_decoding;
};
