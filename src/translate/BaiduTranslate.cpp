#include "translate/BaiduTranslate.h"

#include "foundation/net/XVHttpRequestManager.h"

#include <QDebug>
#include <QStringView>

namespace {
// The service refuses an empty target, so the automatic target is chosen here: Chinese text goes
// to English, everything else to Chinese. "Mostly" is more than half of the letters.
QString automaticTargetCode(const QString &text)
{
    int letters = 0, han = 0;
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (!QChar::isLetter(c))
            continue;
        ++letters;
        if (QChar::script(c) == QChar::Script_Han)
            ++han;
    }
    return han * 2 > letters ? QStringLiteral("en") : QStringLiteral("zh");
}
} // namespace

BaiduTranslate::BaiduTranslate(XVHttpRequestManager *manager)
    : m_manager(manager)
{}

XVHttpRequestManager *BaiduTranslate::manager() const
{
    return m_manager ? m_manager : XVHttpRequestManager::sharedXVHttpRequestManager();
}

Translate::LanguageTable BaiduTranslate::supportLanguagesDictionary() const
{
    // The order is that of the language menus: English stands third, before Cantonese,
    // Traditional and Classical Chinese. Every code differs, so the reverse lookup works.
    return *LanguageTable::initWithKeysAndObjects({
        {0, QStringLiteral("")},     {1, QStringLiteral("zh")},   {5, QStringLiteral("en")},
        {3, QStringLiteral("yue")},  {2, QStringLiteral("cht")},  {4, QStringLiteral("wyw")},
        {6, QStringLiteral("jp")},   {7, QStringLiteral("kor")},  {8, QStringLiteral("fra")},
        {9, QStringLiteral("spa")},  {10, QStringLiteral("th")},  {11, QStringLiteral("ara")},
        {12, QStringLiteral("ru")},  {13, QStringLiteral("pt")},  {14, QStringLiteral("de")},
        {15, QStringLiteral("it")},  {16, QStringLiteral("el")},  {17, QStringLiteral("nl")},
        {18, QStringLiteral("pl")},  {19, QStringLiteral("bul")}, {20, QStringLiteral("est")},
        {21, QStringLiteral("dan")}, {22, QStringLiteral("fin")}, {23, QStringLiteral("cs")},
        {24, QStringLiteral("rom")}, {25, QStringLiteral("slo")}, {26, QStringLiteral("swe")},
        {27, QStringLiteral("hu")},  {28, QStringLiteral("vie")},
    });
}

void BaiduTranslate::translate(const QString &text, TranslateLanguage from, TranslateLanguage to,
                               TranslateCompletion completion)
{
    if (text.isEmpty()) {
        completion(std::nullopt, TranslateError::errorWithType(TranslateErrorTypeParam,
                                                               QStringLiteral("翻译的文本为空")));
        return;
    }
    std::optional<QString> toCode = languageStringFromEnum(to);
    if (!toCode) {
        // The menus only offer the table's languages; anything else is refused before sending.
        completion(std::nullopt, unsupportedLanguageError(to));
        return;
    }
    if (to == TranslateLanguageAuto)
        toCode = automaticTargetCode(text);
    manager()->httpBaiduTranslateRequestWithQ(
        text, QStringLiteral("auto"), *toCode,
        [text, from, to, completion](const QString &translated) {
            qInfo().noquote() << QStringLiteral("划词翻译结果：%1").arg(translated);
            TranslateResult result;
            result.text = text;
            result.from = from;
            result.to = to;
            result.normalResults = QStringList{translated};
            completion(result, std::nullopt);
        },
        [completion](const XVError &error) {
            qInfo().noquote() << QStringLiteral("文本翻译失败！");
            completion(std::nullopt,
                       TranslateError::errorWithType(TranslateErrorTypeRequest, error.reason()));
        });
}

void BaiduTranslate::detect(const QString &text, DetectCompletion completion)
{
    if (text.isEmpty()) {
        completion(std::nullopt,
                   TranslateError::errorWithType(TranslateErrorTypeParam,
                                                 QStringLiteral("识别语言的文本为空")));
        return;
    }
    completion(std::nullopt, TranslateError::errorWithType(TranslateErrorTypeUnsupportedOperation));
}

void BaiduTranslate::audio(const QString &text, TranslateLanguage, AudioCompletion completion)
{
    if (text.isEmpty()) {
        completion(QString(), TranslateError::errorWithType(TranslateErrorTypeParam,
                                                            QStringLiteral("获取音频的文本为空")));
        return;
    }
    completion(QString(), TranslateError::errorWithType(TranslateErrorTypeUnsupportedOperation));
}

void BaiduTranslate::ocr(const QImage &image, TranslateLanguage, TranslateLanguage,
                         OCRCompletion completion)
{
    if (image.isNull()) {
        completion(std::nullopt, TranslateError::errorWithType(TranslateErrorTypeParam,
                                                               QStringLiteral("图片为空")));
        return;
    }
    completion(std::nullopt, TranslateError::errorWithType(TranslateErrorTypeUnsupportedOperation));
}

void BaiduTranslate::ocrAndTranslate(const QImage &image, TranslateLanguage from,
                                     TranslateLanguage to, OCRSuccess,
                                     OCRAndTranslateCompletion completion)
{
    if (image.isNull()) {
        completion(
            std::nullopt, std::nullopt,
            TranslateError::errorWithType(TranslateErrorTypeParam, QStringLiteral("图片为空")));
        return;
    }
    ocr(image, from, to, [completion](std::optional<OCRResult>, std::optional<TranslateError> e) {
        completion(std::nullopt, std::nullopt, e);
    });
}
