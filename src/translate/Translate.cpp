#include "translate/Translate.h"

#include "foundation/NSArrayMM.h"
#include "foundation/NSDictionaryMM.h"

const Translate::LanguageTable &Translate::langDict() const
{
    if (!m_langDict)
        m_langDict.emplace(supportLanguagesDictionary());
    return *m_langDict;
}

const QList<TranslateLanguage> &Translate::languages() const
{
    if (!m_languages)
        m_languages = langDict().sortedKeys();
    return *m_languages;
}

const QHash<TranslateLanguage, QString> &Translate::langStringFromEnumDict() const
{
    if (!m_langStringFromEnumDict)
        m_langStringFromEnumDict = langDict().keysAndObjects();
    return *m_langStringFromEnumDict;
}

const std::optional<QHash<QString, TranslateLanguage>> &Translate::langEnumFromStringDict() const
{
    if (!m_langEnumFromStringDict)
        m_langEnumFromStringDict.emplace(
            mm_reverseKeysAndObjectsDictionary(langStringFromEnumDict()));
    return *m_langEnumFromStringDict;
}

const QHash<TranslateLanguage, qsizetype> &Translate::langIndexDict() const
{
    if (!m_langIndexDict)
        m_langIndexDict = mm_objectToIndexDictionary(languages());
    return *m_langIndexDict;
}

std::optional<QString> Translate::languageStringFromEnum(TranslateLanguage language) const
{
    const auto &dict = langStringFromEnumDict();
    const auto it = dict.constFind(language);
    if (it == dict.cend())
        return std::nullopt;
    return *it;
}

TranslateLanguage Translate::languageEnumFromString(const QString &code) const
{
    const auto &dict = langEnumFromStringDict();
    return dict ? dict->value(code, TranslateLanguageAuto) : TranslateLanguageAuto;
}

qsizetype Translate::indexForLanguage(TranslateLanguage language) const
{
    return langIndexDict().value(language, 0);
}

TranslateError Translate::unsupportedLanguageError(TranslateLanguage language)
{
    return TranslateError::errorWithType(
        TranslateErrorTypeUnsupportLanguage,
        TranslateLanguageDisplayName(language).value_or(QString::number(language)));
}
