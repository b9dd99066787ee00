#pragma once

#include "translate/RequestlessTranslate.h"

// The Youdao engine: identity and language table only; it sends no request.
class YoudaoTranslate : public RequestlessTranslate
{
public:
    QString identifier() const override { return QStringLiteral("youdao"); }
    QString name() const override { return QStringLiteral("有道翻译"); }
    QString link() const override { return QStringLiteral("http://fanyi.youdao.com"); }
    LanguageTable supportLanguagesDictionary() const override;

    // Pronunciation is refused as an unsupported language.
    void audio(const QString &text, TranslateLanguage from, AudioCompletion completion) override;
};
