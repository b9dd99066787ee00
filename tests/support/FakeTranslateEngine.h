#pragma once

#include "translate/Translate.h"

#include <QList>

// A translation engine whose requests wait until the test completes them, in any order. Its
// language table is the Baidu one, so the panel's pickers look as they do in the application.
class FakeTranslateEngine final : public Translate
{
public:
    struct Request
    {
        QString text;
        TranslateLanguage from;
        TranslateLanguage to;
        TranslateCompletion completion;
    };

    QString identifier() const override { return QStringLiteral("fake"); }
    QString name() const override { return QStringLiteral("测试翻译"); }
    QString link() const override { return m_link; }
    LanguageTable supportLanguagesDictionary() const override;

    void translate(const QString &text, TranslateLanguage from, TranslateLanguage to,
                   TranslateCompletion completion) override
    {
        m_requests.append({text, from, to, std::move(completion)});
    }
    void detect(const QString &, DetectCompletion completion) override
    {
        completion(std::nullopt, TranslateError::errorWithType(4));
    }
    void audio(const QString &, TranslateLanguage, AudioCompletion completion) override
    {
        completion(QString(), TranslateError::errorWithType(4));
    }
    void ocr(const QImage &, TranslateLanguage, TranslateLanguage,
             OCRCompletion completion) override
    {
        completion(std::nullopt, TranslateError::errorWithType(4));
    }
    void ocrAndTranslate(const QImage &, TranslateLanguage, TranslateLanguage, OCRSuccess,
                         OCRAndTranslateCompletion completion) override
    {
        completion(std::nullopt, std::nullopt, TranslateError::errorWithType(4));
    }

    const QList<Request> &requests() const { return m_requests; }
    int requestCount() const { return int(m_requests.size()); }
    // Completes request `index` with a plain result of `lines` (its text is the request's).
    void succeed(int index, const QStringList &lines, const QString &link = {})
    {
        TranslateResult result;
        result.text = m_requests.at(index).text;
        result.from = m_requests.at(index).from;
        result.to = m_requests.at(index).to;
        result.normalResults = lines;
        result.link = link;
        m_requests.at(index).completion(result, std::nullopt);
    }
    void fail(int index, const QString &message)
    {
        m_requests.at(index).completion(std::nullopt, TranslateError::errorWithType(1, message));
    }
    void setLink(const QString &link) { m_link = link; }

private:
    QList<Request> m_requests;
    QString m_link = QStringLiteral("https://translate.example.invalid");
};
