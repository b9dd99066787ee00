#pragma once

#include "platform/speech/RecognizerModule.h"

#include <QStringList>
#include <mutex>
#include <set>
#include <sys/types.h>

// The offline recogniser's library run in processes of its own: each model is loaded, and its
// utterances decoded, by a decoder process (lumora-speech-decoder, which loads the recogniser
// module; SpeechDecoderProtocol). A model file that makes the library crash, abort or exit ends
// that process only, which fails the load or the utterance; one that makes it swell runs into the
// process's memory limit. The process's messages go to the log.
//
// loadModel() and the decoders it returns block their thread until the process answers (the
// recogniser's worker uses them). stopAll() may come from any thread.
class SpeechDecoderProcesses final : public RecognizerModule
{
public:
    static constexpr char kProgram[] = "lumora-speech-decoder";
    static constexpr char kModule[] = "lumora_recognizer.so";

    // The program and the module are taken from the first of `dirs` that holds both. A test
    // gives `program` to run instead (with the module's path, or an empty one, as its argument).
    explicit SpeechDecoderProcesses(QStringList dirs, QString program = QString());
    ~SpeechDecoderProcesses() override;

    std::unique_ptr<SpeechDecoder> loadModel(const SpeechModelFiles &files,
                                             QString *error) override;

    // Ends every decoder process at once, so that a load or a decoding under way fails at once,
    // and starts no more.
    void stopAll();

private:
    friend class ProcessDecoder;
    // Starts `argv` with `socket` as its protocol socket and `errors` as its standard output and
    // error; 0 after stopAll().
    pid_t spawn(const QList<QByteArray> &argv, int socket, int errors, QString *error);
    // Ends `pid`, waits for it and forgets it; its wait status.
    int reap(pid_t pid);

    QStringList m_dirs;
    QString m_program;
    std::mutex m_mutex;
    std::set<pid_t> m_running; // under m_mutex: started and not yet waited for
    bool m_stopped = false;    // under m_mutex
};
