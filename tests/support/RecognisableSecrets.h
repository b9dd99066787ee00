#pragma once

#include <QString>
#include <QStringList>

class UserDefaults;

// Sets every key, secret and app id of the recognition, translation and semantic services to a
// value that stands out in a log, and finds log lines that give one of them (or a signed address)
// away. The AIUI peer must be told the app id and key (setExpectedAppId/ApiKey).
class RecognisableSecrets
{
public:
    static inline const QString kAiuiAppId = QStringLiteral("aiuiAppIdS3CR3T");
    static inline const QString kAiuiApiKey = QStringLiteral("aiuiApiKeyS3CR3T");
    static inline const QString kBaiduAppId = QStringLiteral("baiduAppIdS3CR3T");
    static inline const QString kBaiduSecret = QStringLiteral("baiduSecretS3CR3T");
    static inline const QString kSemanticEngineId = QStringLiteral("semanticEngineIdS3CR3T");

    explicit RecognisableSecrets(UserDefaults *defaults);

    // The lines of `log` that hold a secret, or an address signed with one.
    static QStringList leaks(const QStringList &log);
};
