#include "voice/asr/XVDictationScenes.h"

#include "foundation/net/XVServerSettings.h"

namespace XVDictationSettings {

QString iflyHttpAsrURL()
{
    return XVServerSettings::value(
        QStringLiteral("iflyHttpAsrURL"),
        QStringLiteral("https://iat-http.lumora.example/v1/service/v1/iat"));
}

QString iflyAppId()
{
    return XVServerSettings::value(QStringLiteral("iflyAppId"), QStringLiteral("5d3a0e71"));
}

QString iflyApiKey()
{
    return XVServerSettings::value(QStringLiteral("iflyApiKey"),
                                   QStringLiteral("b19f0e6c2d7a4385e9c1f0a27d64b8e3"));
}

QString baiduOAuthURL()
{
    return XVServerSettings::value(
        QStringLiteral("baiduOAuthURL"),
        QStringLiteral("https://baidu-oauth.lumora.example/oauth/2.0/token?"));
}

QString baiduSpeechURL()
{
    return XVServerSettings::value(
        QStringLiteral("baiduSpeechURL"),
        QStringLiteral("https://baidu-speech.lumora.example/server_api"));
}

QString baiduSpeechClientId()
{
    return XVServerSettings::value(QStringLiteral("baiduSpeechClientId"),
                                   QStringLiteral("Qr7TmwXpLd2KvNe8HsYc4FuB"));
}

QString baiduSpeechClientSecret()
{
    return XVServerSettings::value(QStringLiteral("baiduSpeechClientSecret"),
                                   QStringLiteral("Zk4PqW8nRt1VyMs6JdLx0CbH3gFa9EoU"));
}

} // namespace XVDictationSettings
