#include "RecognizerModulePlugin.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/err.h>
#include <sphinxbase/ngram_model.h>

namespace {

// PocketSphinx ends the process on a fatal error (a model file it cannot parse, among others),
// right after it has told its log callback. Inside a guarded call the callback jumps back to the
// guard instead, which reports a failure. Only plain C data lives in the frames it jumps over.
thread_local std::jmp_buf *t_fatalJump = nullptr;
// The library's last error or fatal message on this thread, for the caller's error text.
thread_local char t_lastError[512];

void logLine(err_lvl_t level, const char *text)
{
    const QString line = QString::fromLocal8Bit(text).trimmed();
    if (line.isEmpty())
        return;
    if (level >= ERR_ERROR)
        qWarning().noquote() << "PocketSphinx:" << line;
    else
        qInfo().noquote() << "PocketSphinx:" << line;
}

void logCallback(void *, err_lvl_t level, const char *format, ...)
{
    // Its progress and configuration lines go nowhere; warnings and errors go to the log.
    if (level < ERR_WARN)
        return;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    logLine(level, text);
    if (level >= ERR_ERROR) {
        std::strncpy(t_lastError, text, sizeof t_lastError - 1);
        t_lastError[sizeof t_lastError - 1] = '\0';
    }
    if (level == ERR_FATAL && t_fatalJump)
        std::longjmp(*t_fatalJump, 1);
}

// Runs `call(arg)`; false when the library hit a fatal error inside it.
bool guarded(void (*call)(void *), void *arg)
{
    std::jmp_buf jump;
    std::jmp_buf *const outer = t_fatalJump;
    t_fatalJump = &jump;
    if (setjmp(jump) != 0) {
        t_fatalJump = outer;
        return false;
    }
    call(arg);
    t_fatalJump = outer;
    return true;
}

QString lastError()
{
    return QString::fromLocal8Bit(t_lastError).trimmed();
}

// The library tags each error with its source file ("dict.c", line 340: ...). Its dictionary
// reader refuses a dictionary that lists a word the decoder keeps for itself (the sentence markers
// <s> and </s>, the silence <sil>), without naming the file.
bool fromDictionaryReader(const QString &message)
{
    static const QRegularExpression tag(QStringLiteral(R"([/"]dict\.c",)"));
    return tag.match(message).hasMatch();
}

struct LoadCall
{
    const char *hmm;
    const char *lm;
    const char *dict;
    ps_decoder_t *decoder;
    bool hasWords;
};

// Whether a pronunciation holds a sound of speech: silence (SIL) and the noise phones (+NSN+,
// +SPN+, ...) are those of the filler words (<s>, </s>, <sil>, [NOISE]) that every model has.
// Plain C: it runs inside a guarded call.
bool speaks(const char *phones)
{
    for (const char *phone = phones; *phone;) {
        const char *end = std::strchr(phone, ' ');
        if (!end)
            end = phone + std::strlen(phone);
        const size_t size = size_t(end - phone);
        const bool silence = size == 3 && std::strncmp(phone, "SIL", 3) == 0;
        const bool noise = size >= 2 && phone[0] == '+' && end[-1] == '+';
        if (size > 0 && !silence && !noise)
            return true;
        phone = *end ? end + 1 : end;
    }
    return false;
}

// Whether the decoder can recognise any word: one of the words of its language model's own file
// has a pronunciation in the dictionary, in phones of the acoustic model. The library loads a
// model without one (it drops each dictionary line it cannot use, with a complaint), and then
// hears nothing. The words the search sees are no proof: it puts its language model in a set whose
// vocabulary is the dictionary's, so a single well-formed dictionary line would pass; the models
// in the set keep the words of the file they were read from.
bool hasWords(ps_decoder_t *decoder)
{
    ngram_model_t *set = ps_get_lm(decoder, ps_get_search(decoder));
    if (!set)
        return true; // not a language-model search: not ours to judge
    bool found = false;
    ngram_model_set_iter_t *it = ngram_model_set_iter(set);
    while (it && !found) {
        const char *name = nullptr;
        ngram_model_t *lm = ngram_model_set_iter_model(it, &name);
        const uint32 words = ngram_model_get_counts(lm)[0];
        for (uint32 id = 0; id < words && !found; ++id) {
            const char *word = ngram_word(lm, int32(id));
            char *phones = word ? ps_lookup_word(decoder, word) : nullptr; // null: not there
            found = phones && speaks(phones);
            ckd_free(phones);
        }
        if (!found)
            it = ngram_model_set_iter_next(it); // null after the last, which it frees
    }
    ngram_model_set_iter_free(it);
    return found;
}

struct DecodeCall
{
    ps_decoder_t *decoder;
    const int16 *samples;
    size_t count;
    int result;
};

class PocketSphinxDecoder final : public SpeechDecoder
{
public:
    explicit PocketSphinxDecoder(ps_decoder_t *decoder)
        : m_decoder(decoder)
    {}
    ~PocketSphinxDecoder() override
    {
        // A decoder that a fatal error left half-way is not touched again (its memory is lost).
        if (!m_broken)
            ps_free(m_decoder);
    }

    bool startUtterance() override
    {
        return run(+[](void *p) {
            auto *call = static_cast<DecodeCall *>(p);
            call->result = ps_start_utt(call->decoder);
        });
    }

    bool process(const QByteArray &pcm) override
    {
        return run(
            +[](void *p) {
                auto *call = static_cast<DecodeCall *>(p);
                call->result =
                    ps_process_raw(call->decoder, call->samples, call->count, FALSE, FALSE);
            },
            reinterpret_cast<const int16 *>(pcm.constData()), size_t(pcm.size() / 2));
    }

    bool endUtterance() override
    {
        return run(+[](void *p) {
            auto *call = static_cast<DecodeCall *>(p);
            call->result = ps_end_utt(call->decoder);
        });
    }

    std::optional<QString> hypothesis() override
    {
        if (m_broken)
            return std::nullopt;
        int32 score = 0;
        const char *text = ps_get_hyp(m_decoder, &score);
        return text ? QString::fromUtf8(text) : QString();
    }

private:
    bool run(void (*call)(void *), const int16 *samples = nullptr, size_t count = 0)
    {
        if (m_broken)
            return false;
        DecodeCall args{m_decoder, samples, count, -1};
        if (!guarded(call, &args))
            m_broken = true;
        return !m_broken && args.result >= 0;
    }

    ps_decoder_t *m_decoder;
    bool m_broken = false;
};

} // namespace

RecognizerModulePlugin::RecognizerModulePlugin()
{
    // Nothing of the library's goes to standard output or error: its configuration dump (written
    // to the log stream) is switched off and its messages pass through the callback.
    err_set_logfp(nullptr);
    err_set_callback(&logCallback, nullptr);
}

std::unique_ptr<SpeechDecoder> RecognizerModulePlugin::loadModel(const SpeechModelFiles &files,
                                                                 QString *error)
{
    const QByteArray hmm = QFile::encodeName(files.acousticModel);
    const QByteArray lm = QFile::encodeName(files.languageModel);
    const QByteArray dict = QFile::encodeName(files.dictionary);
    LoadCall call{hmm.constData(), lm.constData(), dict.constData(), nullptr, false};
    t_lastError[0] = '\0';
    const bool finished = guarded(
        +[](void *p) {
            auto *load = static_cast<LoadCall *>(p);
            cmd_ln_t *config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", load->hmm, "-lm",
                                           load->lm, "-dict", load->dict, nullptr);
            if (!config)
                return;
            load->decoder = ps_init(config); // keeps its own reference
            cmd_ln_free_r(config);
            load->hasWords = load->decoder && hasWords(load->decoder);
        },
        &call);
    if (finished && call.decoder && call.hasWords)
        return std::make_unique<PocketSphinxDecoder>(call.decoder);
    const QString reason = lastError();
    if (finished && call.decoder) {
        ps_free(call.decoder);
        if (error)
            *error =
                QStringLiteral("%1: none of the language model's words has a "
                               "pronunciation there in phones of the acoustic model, so "
                               "nothing could be recognised%2")
                    .arg(files.dictionary,
                         reason.isEmpty()
                             ? QString()
                             : QStringLiteral(" (the library's last complaint: %1)").arg(reason));
        return nullptr;
    }
    if (error) {
        if (reason.isEmpty())
            *error = QStringLiteral("the model could not be loaded");
        else if (fromDictionaryReader(reason) && !reason.contains(files.dictionary))
            *error = QStringLiteral("%1: %2").arg(files.dictionary, reason);
        else
            *error = reason;
    }
    return nullptr;
}
