#pragma once

#include "translate/TranslateLanguage.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// Dictionary models of a single-word result, read by the word result view.
struct TranslatePhonetic
{
    QString name;     // the accent's label
    QString value;    // the phonetic transcription
    QString speakURL; // its pronunciation address
};

struct TranslatePart
{
    QString part; // part of speech
    QStringList means;
};

struct TranslateExchange
{
    QString name; // the word form's label
    QStringList words;
};

struct TranslateSimpleWord
{
    QString word;
    QString part;
    QStringList means;
};

struct TranslateWordResult
{
    QList<TranslatePhonetic> phonetics;
    QList<TranslatePart> parts;
    QList<TranslateExchange> exchanges;
    QList<TranslateSimpleWord> simpleWords;
};

// One translation. Every field is optional: a null text is "none".
struct TranslateResult
{
    QString text; // the text that was translated
    QString link; // a web address showing this result
    TranslateLanguage from = TranslateLanguageAuto;
    TranslateLanguage to = TranslateLanguageAuto;
    std::optional<TranslateWordResult> wordResult;
    QStringList normalResults;
    QString fromSpeakURL;
    QString toSpeakURL;
    QVariant raw; // the engine's reply as received
};

// Text recognition models; no engine here produces them.
struct OCRText
{
    QString text;
    QString translatedText;
};

struct OCRResult
{
    TranslateLanguage from = TranslateLanguageAuto;
    TranslateLanguage to = TranslateLanguageAuto;
    QList<OCRText> texts;
    QString mergedText;
    QVariant raw;
};
