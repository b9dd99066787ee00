#pragma once

#include "translate/RequestlessTranslate.h"

#include <memory>

class YoudaoTranslate;

// The Google engine, international or for China (isCN); one table serves both. It sends no
// request; its text recognition is handed to a Youdao engine made on first use.
class GoogleTranslate : public RequestlessTranslate
{
public:
    GoogleTranslate();
    ~GoogleTranslate() override;

    bool isCN() const { return m_isCN; }
    void setIsCN(bool on) { m_isCN = on; }
    YoudaoTranslate *youdao();

    QString identifier() const override;
    QString name() const override;
    QString link() const override;
    LanguageTable supportLanguagesDictionary() const override;

    void ocr(const QImage &image, TranslateLanguage from, TranslateLanguage to,
             OCRCompletion completion) override;

private:
    bool m_isCN = false;
    std::unique_ptr<YoudaoTranslate> m_youdao;
};
