#pragma once

#include "platform/speech/RecognizerModule.h"

#include <QStringList>
#include <chrono>
#include <map>
#include <mutex>
#include <sys/types.h>
#include <thread>

// The offline recogniser's library run in processes of its own: each model is loaded, and its
// utterances decoded, by a decoder process (lumora-speech-decoder, which loads the recogniser
// module; SpeechDecoderProtocol). A model file that makes the library crash, abort or exit ends
// that process only, which fails the load or the utterance; one that makes it swell runs into the
// process's memory limit; one that makes it hang runs into the request's deadline, which ends the
// process. The process's messages go to the log, a bounded number per load and per utterance,
// their control characters escaped.
//
// loadModel() and the decoders it returns block their thread until the process answers (the
// recogniser's worker uses them). A process that ends while its decoder is idle is waited for at
// once; the decoder then says it has ended. stopAll() may come from any thread.
class SpeechDecoderProcesses final : public RecognizerModule
{
public:
    static constexpr char kProgram[] = "lumora-speech-decoder";
    static constexpr char kModule[] = "lumora_recognizer.so";

    // How long the process may take to answer. A load's deadline grows with the size of the
    // model's files: a model of many words takes long to load (the 135,000 words of the US
    // English dictionary, 3.3 MB, with a small language model: 17 s, and 41 s on a busy machine).
    struct Deadlines
    {
        std::chrono::milliseconds load{60000};
        std::chrono::milliseconds loadPerMegabyte{5000};
        // Starting, decoding a buffer, ending an utterance (its last pass over all of it).
        std::chrono::milliseconds request{60000};
    };
    // What one load, or one utterance, may log of the process's messages; the rest is counted.
    static constexpr int kLoggedLines = 50;

    // The program and the module are taken from the first of `dirs` that holds both. A test
    // gives `program` to run instead (with the module's path, or an empty one, as its argument).
    explicit SpeechDecoderProcesses(QStringList dirs, QString program = QString());
    SpeechDecoderProcesses(QStringList dirs, QString program, Deadlines deadlines);
    ~SpeechDecoderProcesses() override;

    // The deadline of the load of `files`.
    std::chrono::milliseconds loadDeadline(const SpeechModelFiles &files) const;

    // `text` from the process or the library, fit for the log and a terminal: control
    // characters written as \xNN.
    static QString printable(const QString &text);

    std::unique_ptr<SpeechDecoder> loadModel(const SpeechModelFiles &files,
                                             QString *error) override;

    // Ends every decoder process at once, so that a load or a decoding under way fails at once,
    // and starts no more.
    void stopAll();

private:
    friend class ProcessDecoder;
    struct Child
    {
        pid_t pid;
        int pidfd;
        bool ended;
        int status; // once ended
    };
    // Starts `argv` with `socket` as its protocol socket and `errors` as its standard output and
    // error; the child's number (never reused, unlike its process id), 0 after stopAll().
    quint64 spawn(const QList<QByteArray> &argv, int socket, int errors, QString *error);
    // Ends child `id`, waits for it and forgets it; its wait status.
    int reap(quint64 id);
    // Whether child `id` ended (and was waited for).
    bool hasEnded(quint64 id);
    // Waits for each child as it ends (its pidfd becomes readable).
    void watch();
    void wakeWatcher();

    QStringList m_dirs;
    QString m_program;
    Deadlines m_deadlines;
    std::mutex m_mutex;
    std::map<quint64, Child> m_children; // under m_mutex: started and not yet reaped
    quint64 m_lastChild = 0;             // under m_mutex
    bool m_stopped = false;              // under m_mutex
    int m_wake = -1;                     // eventfd: a child was added, or stopping
    std::thread m_watcher;
};
