#pragma once

#include "foundation/MMOrderedDictionary.h"
#include "translate/TranslateError.h"
#include "translate/TranslateLanguage.h"
#include "translate/TranslateResult.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// A translation engine. An engine lists its languages as an ordered table from TranslateLanguage
// to its own codes (the order is that of the language menus); the lookups below are derived from
// that table once, on first use, and kept for the engine's life.
//
// Every operation completes exactly once, on the main thread, with either a value or an error.
// An empty input is answered at once with a type-0 error.
class Translate
{
public:
    using LanguageTable = MMOrderedDictionary<TranslateLanguage, QString>;
    using TranslateCompletion =
        std::function<void(std::optional<TranslateResult>, std::optional<TranslateError>)>;
    using DetectCompletion =
        std::function<void(std::optional<TranslateLanguage>, std::optional<TranslateError>)>;
    // The address of a sound file, or an error.
    using AudioCompletion = std::function<void(QString, std::optional<TranslateError>)>;
    using OCRCompletion =
        std::function<void(std::optional<OCRResult>, std::optional<TranslateError>)>;
    // The recognised text, and whether a translation of it follows.
    using OCRSuccess = std::function<void(const OCRResult &, bool)>;
    using OCRAndTranslateCompletion = std::function<void(
        std::optional<OCRResult>, std::optional<TranslateResult>, std::optional<TranslateError>)>;

    Translate() = default;
    virtual ~Translate() = default;
    Translate(const Translate &) = delete;
    Translate &operator=(const Translate &) = delete;

    // Short ASCII key, compared with the engine identifier kept in the panel's settings.
    virtual QString identifier() const = 0;
    // Chinese display name.
    virtual QString name() const = 0;
    // The engine's web translation site.
    virtual QString link() const = 0;
    // A new table on each call; the engine keeps the first one.
    virtual LanguageTable supportLanguagesDictionary() const = 0;

    virtual void translate(const QString &text, TranslateLanguage from, TranslateLanguage to,
                           TranslateCompletion completion) = 0;
    virtual void detect(const QString &text, DetectCompletion completion) = 0;
    virtual void audio(const QString &text, TranslateLanguage from, AudioCompletion completion) = 0;
    virtual void ocr(const QImage &image, TranslateLanguage from, TranslateLanguage to,
                     OCRCompletion completion) = 0;
    virtual void ocrAndTranslate(const QImage &image, TranslateLanguage from, TranslateLanguage to,
                                 OCRSuccess ocrSuccess, OCRAndTranslateCompletion completion) = 0;

    const LanguageTable &langDict() const;
    // The table's languages in menu order.
    const QList<TranslateLanguage> &languages() const;
    const QHash<TranslateLanguage, QString> &langStringFromEnumDict() const;
    // Code to language; nothing when two languages share a code.
    const std::optional<QHash<QString, TranslateLanguage>> &langEnumFromStringDict() const;
    const QHash<TranslateLanguage, qsizetype> &langIndexDict() const;

    // The engine's code, or nothing when the engine lacks the language.
    std::optional<QString> languageStringFromEnum(TranslateLanguage language) const;
    // The language of a code; 0 when the code is unknown.
    TranslateLanguage languageEnumFromString(const QString &code) const;
    // The menu position of a language; 0 (the automatic row) when the engine lacks it.
    qsizetype indexForLanguage(TranslateLanguage language) const;

protected:
    // The type-3 error of a language the engine lacks, naming it (or its number when it has no
    // name).
    static TranslateError unsupportedLanguageError(TranslateLanguage language);

private:
    mutable std::optional<LanguageTable> m_langDict;
    mutable std::optional<QList<TranslateLanguage>> m_languages;
    mutable std::optional<QHash<TranslateLanguage, QString>> m_langStringFromEnumDict;
    mutable std::optional<std::optional<QHash<QString, TranslateLanguage>>>
        m_langEnumFromStringDict;
    mutable std::optional<QHash<TranslateLanguage, qsizetype>> m_langIndexDict;
};
