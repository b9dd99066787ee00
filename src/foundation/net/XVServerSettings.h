#pragma once

#include <QString>

// Server addresses and built-in keys. Each is a text setting in the group "server" of the user
// defaults whose default is the shipped value, so a deployment (or a test) can point the client
// elsewhere. None of these values is ever logged; log addresses through maskedForLog().
class XVServerSettings
{
public:
    // The maker's API server: plain HTTP, no path, no trailing slash. "server/apiBaseURL".
    static QString apiBaseURL();
    // The complete semantic-analysis address. "server/semanticAnalysisURL".
    static QString semanticAnalysisURL();
    // The semantic engine's 32-hex-digit id. "server/semanticEngineId".
    static QString semanticEngineId();
    // The complete Baidu text translation address. "server/baiduTranslateURL".
    static QString baiduTranslateURL();
    // "server/baiduAppId" and "server/baiduSecretKey".
    static QString baiduAppId();
    static QString baiduSecretKey();

    // The text setting "server/<name>", or `fallback` when it is missing, empty or not text.
    static QString value(const QString &name, const QString &fallback);

    // The address for a log line: the configured keys wherever they appear, the values of
    // secret-looking query items (sign, key, token, authorization, appid, checksum, ...) and any
    // user-info password are replaced by "***".
    static QString maskedForLog(const QString &address);
};
