#include "support/FakeEngine.h"

void FakeEngine::beginAsrWithRecognitionLanguage(const QString &languageCode, Callback callback)
{
    if (onBegin)
        onBegin();
    beginLanguages.append(languageCode);
    m_callback = std::move(callback);
    for (const Report &r : reportsAtBegin)
        report(r);
}

void FakeEngine::endAsr()
{
    if (onEnd)
        onEnd();
    ++endCount;
    for (const Report &r : reportsAtEnd)
        report(r);
}

void FakeEngine::report(bool ok, const QString &text, bool isLast, qint64 status)
{
    if (m_callback)
        m_callback(ok, text, isLast, status);
}
