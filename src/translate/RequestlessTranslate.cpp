#include "translate/RequestlessTranslate.h"

TranslateError RequestlessTranslate::emptyTextError()
{
    return TranslateError::errorWithType(TranslateErrorTypeParam, QStringLiteral("翻译的文本为空"));
}

TranslateError RequestlessTranslate::emptyDetectTextError()
{
    return TranslateError::errorWithType(TranslateErrorTypeParam,
                                         QStringLiteral("识别语言的文本为空"));
}

TranslateError RequestlessTranslate::emptyAudioTextError()
{
    return TranslateError::errorWithType(TranslateErrorTypeParam,
                                         QStringLiteral("获取音频的文本为空"));
}

TranslateError RequestlessTranslate::emptyImageError()
{
    return TranslateError::errorWithType(TranslateErrorTypeParam, QStringLiteral("图片为空"));
}

TranslateError RequestlessTranslate::unsupportedOperationError()
{
    return TranslateError::errorWithType(TranslateErrorTypeUnsupportedOperation);
}

void RequestlessTranslate::translate(const QString &text, TranslateLanguage, TranslateLanguage,
                                     TranslateCompletion completion)
{
    completion(std::nullopt, text.isEmpty() ? emptyTextError() : unsupportedOperationError());
}

void RequestlessTranslate::detect(const QString &text, DetectCompletion completion)
{
    completion(std::nullopt, text.isEmpty() ? emptyDetectTextError() : unsupportedOperationError());
}

void RequestlessTranslate::audio(const QString &text, TranslateLanguage, AudioCompletion completion)
{
    completion(QString(), text.isEmpty() ? emptyAudioTextError() : unsupportedOperationError());
}

void RequestlessTranslate::ocr(const QImage &image, TranslateLanguage, TranslateLanguage,
                               OCRCompletion completion)
{
    completion(std::nullopt, image.isNull() ? emptyImageError() : unsupportedOperationError());
}

void RequestlessTranslate::ocrAndTranslate(const QImage &image, TranslateLanguage from,
                                           TranslateLanguage to, OCRSuccess,
                                           OCRAndTranslateCompletion completion)
{
    if (image.isNull()) {
        completion(std::nullopt, std::nullopt, emptyImageError());
        return;
    }
    ocr(image, from, to, [completion](std::optional<OCRResult>, std::optional<TranslateError> e) {
        completion(std::nullopt, std::nullopt, e);
    });
}
