#pragma once

#include <QString>
#include <QVariant>
#include <optional>

enum TranslateErrorType : uint {
    TranslateErrorTypeParam = 0,               // the input is empty
    TranslateErrorTypeRequest = 1,             // the request failed
    TranslateErrorTypeApi = 2,                 // the service answered with an error
    TranslateErrorTypeUnsupportLanguage = 3,   // the engine lacks the language
    TranslateErrorTypeUnsupportedOperation = 4 // the engine does not offer the operation
};

// The error of a failed translation engine operation. The panel shows localizedDescription.
class TranslateError
{
public:
    static constexpr const char *Domain = "com.drennick.Quill";
    static constexpr const char *RequestKey = "TranslateErrorRequestKey";

    // Description: "<type text>: <message>", or the one that is non-empty, or "未知错误".
    static TranslateError errorWithType(uint type, const QString &message = {},
                                        const std::optional<QVariant> &request = std::nullopt);
    // The text of a type; empty for a type above 4.
    static QString typeText(uint type);

    QString domain() const { return QString::fromLatin1(Domain); }
    uint code() const { return m_code; }
    uint type() const { return m_code; }
    QString localizedDescription() const { return m_description; }
    // The request object the error was made for, when one was given.
    std::optional<QVariant> request() const { return m_request; }

private:
    uint m_code = 0;
    QString m_description;
    std::optional<QVariant> m_request;
};
