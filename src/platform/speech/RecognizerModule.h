#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>
#include <memory>
#include <optional>

// The files of one installed recognition model.
struct SpeechModelFiles
{
    QString acousticModel; // folder (mdef, means, variances, ...)
    QString dictionary;    // pronunciation dictionary
    QString languageModel; // binary or ARPA language model
};

// One loaded model: decodes one utterance at a time of 16 kHz signed 16-bit little-endian mono
// PCM. Not thread-safe: one thread uses it (and deletes it).
class SpeechDecoder
{
public:
    virtual ~SpeechDecoder() = default;
    // Each returns false when the decoder failed; it is then of no more use.
    virtual bool startUtterance() = 0;
    virtual bool process(const QByteArray &pcm) = 0; // whole samples
    virtual bool endUtterance() = 0;
    // The best text of the utterance so far (after endUtterance(): its final text; empty when
    // nothing was recognised); nothing when the decoder failed.
    virtual std::optional<QString> hypothesis() = 0;
    // Why the last call failed, where the decoder can say.
    virtual QString failure() const { return QString(); }
    // Whether it is gone while idle (the process that held it ended): of no more use.
    virtual bool ended() { return false; }
};

// The offline recogniser's library (PocketSphinx) in a plugin module of its own
// (lumora_recognizer.so), loaded by the decoder process (lumora-speech-decoder) that the app
// starts the first time a model is needed, never at start-up. Header only: the module links none
// of the app's libraries. The library's own messages go to the log (warnings and errors) or
// nowhere, never straight to the terminal.
class RecognizerModule
{
public:
    virtual ~RecognizerModule() = default;
    // Loads a model; nullptr, with `error` set, when its files cannot be loaded (a broken file
    // included: the library's fatal errors end the load, not the process) or when no word of its
    // language model can be recognised with its dictionary and acoustic model. Takes seconds; call
    // it off the main thread, and from one thread at a time.
    virtual std::unique_ptr<SpeechDecoder> loadModel(const SpeechModelFiles &files,
                                                     QString *error) = 0;
};

#define RecognizerModule_iid "org.lumora.RecognizerModule/2"
Q_DECLARE_INTERFACE(RecognizerModule, RecognizerModule_iid)
