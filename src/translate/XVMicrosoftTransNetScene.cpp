#include "translate/XVMicrosoftTransNetScene.h"

#include "foundation/XVLanguageManager.h"
#include "foundation/net/XVServerSettings.h"

#include <QUrl>

namespace {
const char kServiceURL[] =
    "https://api.cognitive.microsofttranslator.com/translate?api-version=3.0";
const char kSubscriptionKey[] = "e83a5d1f09c24b76a1d8e5f3c07b9264";
const char kClientTraceId[] = "1d9b6e4a07f35c82b4e0a9d1f6c73e58";
} // namespace

XVMicrosoftTransNetScene::XVMicrosoftTransNetScene(XVLanguageManager *languages)
    : m_languages(languages)
{}

XVLanguageManager *XVMicrosoftTransNetScene::languages() const
{
    return m_languages ? m_languages : XVLanguageManager::sharedXVLanguageManager();
}

QString XVMicrosoftTransNetScene::serviceURL()
{
    return XVServerSettings::value(QStringLiteral("microsoftTranslateURL"),
                                   QLatin1String(kServiceURL));
}

QString XVMicrosoftTransNetScene::sourceLanguageCode() const
{
    const QString code = languages()->readAudioLanguageCode();
    if (code == QLatin1String("zh_cn"))
        return QStringLiteral("zh-CN");
    if (code == QLatin1String("cantonese") || code == QLatin1String("zh-HK"))
        return QStringLiteral("yue");
    return QString();
}

QString XVMicrosoftTransNetScene::requestURL() const
{
    const QString target =
        m_assignLanguageCode.isEmpty() ? languages()->readToLanguageCode() : m_assignLanguageCode;
    return QStringLiteral("%1&from=%2&to=%3").arg(serviceURL(), sourceLanguageCode(), target);
}

QVariantMap XVMicrosoftTransNetScene::requestHeader() const
{
    const QUrl service(serviceURL());
    QString host = service.host();
    if (service.port() != -1)
        host += QLatin1Char(':') + QString::number(service.port());
    return {
        {QStringLiteral("Content-Type"), QStringLiteral("application/json")},
        {QStringLiteral("Ocp-Apim-Subscription-Key"),
         XVServerSettings::value(QStringLiteral("microsoftSubscriptionKey"),
                                 QLatin1String(kSubscriptionKey))},
        {QStringLiteral("X-ClientTraceId"),
         XVServerSettings::value(QStringLiteral("microsoftClientTraceId"),
                                 QLatin1String(kClientTraceId))},
        {QStringLiteral("Host"), host},
    };
}
