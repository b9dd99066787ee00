#pragma once

#include "translate/RequestlessTranslate.h"

class XVHttpRequestManager;
class XVLanguageManager;

// The Microsoft engine. Translation runs an XVMicrosoftTransNetScene whose source and target are
// the engine's codes of `from` and `to` (automatic: the service detects the source; the target
// falls back to the voice-translation target) and whose body is the text; the first translation
// of the reply is the result. Detection, pronunciation and text recognition are not offered.
class MicrosoftTranslate : public RequestlessTranslate
{
public:
    // Nulls mean the shared request manager and language settings.
    explicit MicrosoftTranslate(XVHttpRequestManager *manager = nullptr,
                                XVLanguageManager *languages = nullptr);

    QString identifier() const override { return QStringLiteral("microsoft"); }
    QString name() const override { return QStringLiteral("微软翻译"); }
    QString link() const override { return QStringLiteral("https://translate.google.cn"); }
    LanguageTable supportLanguagesDictionary() const override;

    void translate(const QString &text, TranslateLanguage from, TranslateLanguage to,
                   TranslateCompletion completion) override;

private:
    XVHttpRequestManager *m_manager;
    XVLanguageManager *m_languages;
};
