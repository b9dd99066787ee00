#include "support/RecognisableSecrets.h"

#include "platform/UserDefaults.h"
#include "voice/asr/XVAIUIWebApiAsrService.h"

RecognisableSecrets::RecognisableSecrets(UserDefaults *defaults)
{
    defaults->setString(kAiuiAppId, XVAIUIWebApiAsrService::kAppIdKey);
    defaults->setString(kAiuiApiKey, XVAIUIWebApiAsrService::kApiKeyKey);
    defaults->setString(kBaiduAppId, QStringLiteral("server/baiduAppId"));
    defaults->setString(kBaiduSecret, QStringLiteral("server/baiduSecretKey"));
    defaults->setString(kSemanticEngineId, QStringLiteral("server/semanticEngineId"));
}

QStringList RecognisableSecrets::leaks(const QStringList &log)
{
    // The secrets share a marker, so a part of one (or one cut by the log) is found as well.
    static const QStringList giveAways = {
        QStringLiteral("S3CR3T"),     QStringLiteral("checksum="),      QStringLiteral("curtime="),
        QStringLiteral("signature="), QStringLiteral("authorization="), QStringLiteral("sign="),
    };
    QStringList found;
    for (const QString &line : log) {
        for (const QString &g : giveAways) {
            if (line.contains(g, Qt::CaseInsensitive)) {
                found << line;
                break;
            }
        }
    }
    return found;
}
