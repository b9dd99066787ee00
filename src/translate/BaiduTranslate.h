#pragma once

#include "translate/Translate.h"

class XVHttpRequestManager;

// The Baidu engine: translations go through the request manager's Baidu operation, which signs
// the request and reads the reply. Detection, pronunciation and text recognition are not offered.
class BaiduTranslate : public Translate
{
public:
    // Null means the shared request manager.
    explicit BaiduTranslate(XVHttpRequestManager *manager = nullptr);

    QString identifier() const override { return QStringLiteral("baidu"); }
    QString name() const override { return QStringLiteral("百度翻译"); }
    QString link() const override { return QStringLiteral("https://fanyi.baidu.com"); }
    LanguageTable supportLanguagesDictionary() const override;

    // The service always detects the source itself: "auto" is sent whatever `from` is. The
    // automatic target is English for text that is mostly Chinese, Chinese otherwise.
    void translate(const QString &text, TranslateLanguage from, TranslateLanguage to,
                   TranslateCompletion completion) override;
    void detect(const QString &text, DetectCompletion completion) override;
    void audio(const QString &text, TranslateLanguage from, AudioCompletion completion) override;
    void ocr(const QImage &image, TranslateLanguage from, TranslateLanguage to,
             OCRCompletion completion) override;
    void ocrAndTranslate(const QImage &image, TranslateLanguage from, TranslateLanguage to,
                         OCRSuccess ocrSuccess, OCRAndTranslateCompletion completion) override;

private:
    XVHttpRequestManager *manager() const;

    XVHttpRequestManager *m_manager;
};
