#pragma once

#include "platform/speech/RecognizerModule.h"

#include <QStringList>
#include <chrono>
#include <memory>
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
// once; the decoder then says it has ended. stopAll() may come from any thread and never waits: a
// request under way fails at once, whether or not its process has gone. Every process is waited
// for by one watcher thread, so a process that does not go away when it is killed (stuck in the
// kernel on a hung mount) holds up neither stopAll(), nor a decoder, nor the destructor: the
// watcher and the decoders share with this object what they use, and the watcher goes on after
// it is gone until it has waited for every process it started.
class SpeechDecoderProcesses final : public RecognizerModule
{
public:
    static constexpr char kProgram[] = "lumora-speech-decoder";
    static constexpr char kModule[] = "lumora_recognizer.so";

    // How much the process may take to answer. A busy machine stretches the wall-clock time of a
    // load, not the work in it, so the work is counted in the process's own CPU time: a load's
    // share grows with the size of the model's files. With all cores busy, the US English model
    // (135,000 words, a 27 MB language model) took 1 s of it (of 236 s allowed) in 4 s, and that
    // dictionary twice over with a small ARPA language model 9 s (of 123 s) in 38 s. A process
    // that uses no CPU time at all while an answer is due is not working on it (stopped, stuck in
    // the kernel on a hung mount, waiting for something that never comes): it is ended once it
    // has been so for `stalled`, however little it used.
    struct Deadlines
    {
        // CPU time of a load.
        std::chrono::milliseconds load{60000};
        std::chrono::milliseconds loadPerMegabyte{5000};
        // CPU time of any other request: starting, decoding a buffer, ending an utterance (its
        // last pass over all of it).
        std::chrono::milliseconds request{60000};
        // Wall-clock time without any CPU time used while an answer is due.
        std::chrono::milliseconds stalled{30000};
    };
    // What one load, or one utterance, may log of the process's messages; the rest is counted.
    static constexpr int kLoggedLines = 50;

    // The program and the module are taken from the first of `dirs` that holds both. A test
    // gives `program` to run instead (with the module's path, or an empty one, and this
    // process's id as its arguments).
    explicit SpeechDecoderProcesses(QStringList dirs, QString program = QString());
    SpeechDecoderProcesses(QStringList dirs, QString program, Deadlines deadlines);
    ~SpeechDecoderProcesses() override;

    // The CPU time the load of `files` may take.
    std::chrono::milliseconds loadDeadline(const SpeechModelFiles &files) const;

    std::unique_ptr<SpeechDecoder> loadModel(const SpeechModelFiles &files,
                                             QString *error) override;

    // Ends every decoder process at once and starts no more: a load or a decoding under way fails
    // at once, as stopped, even when its process does not go away.
    void stopAll();

private:
    friend class ProcessDecoder;
    struct Child
    {
        pid_t pid;
        int pidfd;
        bool killed = false;     // by this object
        bool ended = false;      // and waited for
        int status = 0;          // once ended
        bool released = false;   // its decoder is gone: forgotten once it has ended
        bool unreapable = false; // ended, but its tracer holds it: tried again later
    };
    struct Shared; // what the watcher and the decoders use, which they may outlive this with
    // Starts `argv` with `socket` as its protocol socket and `errors` as its standard output and
    // error; the child's number (never reused, unlike its process id), 0 when it could not start.
    quint64 spawn(const QList<QByteArray> &argv, int socket, int errors, QString *error);

    QStringList m_dirs;
    QString m_program;
    std::shared_ptr<Shared> m_shared;
    std::thread m_watcher; // left to run on its own when this goes
};
