#include "foundation/net/XVServerSettings.h"

#include "platform/UserDefaults.h"

#include <QSet>
#include <QUrl>
#include <QUrlQuery>

namespace {
// Shipped values. The maker's hosts are deployment configuration; the reserved ".example" names
// make an unconfigured client fail fast instead of talking to a stranger.
const char kApiBase[] = "http://api.lumora.example";
const char kSemantic[] = "http://semantic.lumora.example/dbzy/saapi.json";
const char kSemanticEngine[] = "c4e9a07d3b1f58e2a6d0c93f71b2e845";
const char kBaiduTranslate[] = "https://fanyi-api.baidu.com/api/trans/vip/translate";
const char kBaiduAppId[] = "66959150641110208";
const char kBaiduSecret[] = "Hx2LwQ9vTn5RkP0sYd3M";

QString trimmedBase(QString url)
{
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}
} // namespace

QString XVServerSettings::value(const QString &name, const QString &fallback)
{
    const auto stored =
        UserDefaults::standardUserDefaults()->stringValue(QStringLiteral("server/") + name);
    return stored && !stored->isEmpty() ? *stored : fallback;
}

QString XVServerSettings::apiBaseURL()
{
    return trimmedBase(value(QStringLiteral("apiBaseURL"), QLatin1String(kApiBase)));
}

QString XVServerSettings::semanticAnalysisURL()
{
    return value(QStringLiteral("semanticAnalysisURL"), QLatin1String(kSemantic));
}

QString XVServerSettings::semanticEngineId()
{
    return value(QStringLiteral("semanticEngineId"), QLatin1String(kSemanticEngine));
}

QString XVServerSettings::baiduTranslateURL()
{
    return value(QStringLiteral("baiduTranslateURL"), QLatin1String(kBaiduTranslate));
}

QString XVServerSettings::baiduAppId()
{
    return value(QStringLiteral("baiduAppId"), QLatin1String(kBaiduAppId));
}

QString XVServerSettings::baiduSecretKey()
{
    return value(QStringLiteral("baiduSecretKey"), QLatin1String(kBaiduSecret));
}

QString XVServerSettings::maskedForLog(const QString &address)
{
    static const QSet<QString> secretNames = {
        QStringLiteral("sign"),      QStringLiteral("signature"), QStringLiteral("authorization"),
        QStringLiteral("appid"),     QStringLiteral("app_id"),    QStringLiteral("key"),
        QStringLiteral("apikey"),    QStringLiteral("api_key"),   QStringLiteral("secret"),
        QStringLiteral("secretkey"), QStringLiteral("token"),     QStringLiteral("access_token"),
        QStringLiteral("checksum"),  QStringLiteral("engineid"),  QStringLiteral("password"),
        QStringLiteral("cc"),
    };
    const QSet<QString> secretValues = {baiduAppId(), baiduSecretKey(), semanticEngineId()};
    const QString mask = QStringLiteral("***");

    // A configured secret is masked wherever it stands (path, fragment, user name, host), as it
    // is and percent-encoded; named query items are masked below.
    QString masked = address;
    for (const QString &secret : secretValues) {
        if (secret.isEmpty())
            continue;
        masked.replace(secret, mask);
        masked.replace(QString::fromLatin1(QUrl::toPercentEncoding(secret)), mask,
                       Qt::CaseInsensitive);
    }

    QUrl url(masked);
    if (!url.isValid())
        return mask;
    if (!url.password().isEmpty())
        url.setPassword(mask);
    if (url.hasQuery()) {
        QUrlQuery query(url);
        QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyEncoded);
        for (auto &item : items) {
            const QString decoded = QUrl::fromPercentEncoding(item.second.toUtf8());
            if (secretNames.contains(item.first.toLower()) || secretValues.contains(decoded))
                item.second = mask;
        }
        query.setQueryItems(items);
        url.setQuery(query);
    }
    return url.toString(QUrl::FullyEncoded);
}
