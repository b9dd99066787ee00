#pragma once

#include "translate/Translate.h"

// The common answers of the engines that ship without their service requests: an empty input
// gets a type-0 error naming it, anything else the type-4 notice. Every answer is given through
// the completion before the call returns. An engine overrides only what it does differently.
class RequestlessTranslate : public Translate
{
public:
    void translate(const QString &text, TranslateLanguage from, TranslateLanguage to,
                   TranslateCompletion completion) override;
    void detect(const QString &text, DetectCompletion completion) override;
    void audio(const QString &text, TranslateLanguage from, AudioCompletion completion) override;
    void ocr(const QImage &image, TranslateLanguage from, TranslateLanguage to,
             OCRCompletion completion) override;
    // Runs the engine's own ocr() and completes with its error; ocrSuccess is never called.
    void ocrAndTranslate(const QImage &image, TranslateLanguage from, TranslateLanguage to,
                         OCRSuccess ocrSuccess, OCRAndTranslateCompletion completion) override;

protected:
    // The type-0 errors of an empty input.
    static TranslateError emptyTextError();
    static TranslateError emptyDetectTextError();
    static TranslateError emptyAudioTextError();
    static TranslateError emptyImageError();
    static TranslateError unsupportedOperationError();
};
