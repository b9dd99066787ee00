#pragma once

#include "foundation/net/XVNetBaseScene.h"

#include <QString>

// The request scenes of the one-shot HTTP dictation engines (XViFlyAsrService,
// XVBaiduAsrService). Addresses and keys are settings in the group "server" whose defaults are the
// services' values; none of them is logged.
namespace XVDictationSettings {
// "server/iflyHttpAsrURL": the complete iFlytek HTTP dictation address.
QString iflyHttpAsrURL();
// "server/iflyAppId" and "server/iflyApiKey", shared with the streaming engine.
QString iflyAppId();
QString iflyApiKey();
// "server/baiduOAuthURL": the Baidu OAuth token address, ending in "?".
QString baiduOAuthURL();
// "server/baiduSpeechURL": the Baidu short-speech address.
QString baiduSpeechURL();
// "server/baiduSpeechClientId" and "server/baiduSpeechClientSecret".
QString baiduSpeechClientId();
QString baiduSpeechClientSecret();
} // namespace XVDictationSettings

// POST of a recording to iFlytek HTTP dictation; the caller sets header, parameters and body.
class XViFlyAsrNetScene : public XVNetBaseScene
{
public:
    QString requestURL() const override { return XVDictationSettings::iflyHttpAsrURL(); }
    QString httpMethod() const override { return QStringLiteral("POST"); }
    QString resultCodeParsingField() const override { return QStringLiteral("code"); }
    QString resultMessageParsingField() const override { return QStringLiteral("desc"); }
    QString resultDataOneFloorParsingField() const override { return QStringLiteral("data"); }
};

// GET of a Baidu OAuth access token; every reply counts as success, the result is
// "access_token".
class XVBaiduAccessNetScene : public XVNetBaseScene
{
public:
    QString requestURL() const override { return XVDictationSettings::baiduOAuthURL(); }
    QVariantMap requestHeader() const override
    {
        return {{QStringLiteral("Content-Type"), QStringLiteral("application/json")},
                {QStringLiteral("Cache-Control"), QStringLiteral("no-store")}};
    }
    QString resultCodeParsingField() const override { return QString(); }
    QString resultMessageParsingField() const override { return QString(); }
    QString resultDataOneFloorParsingField() const override
    {
        return QStringLiteral("access_token");
    }
};

// POST of a recording to Baidu short speech, at the address given with setMyRequestURL (else the
// service's own address); the result is "result".
class XVBaiduAsrNetScene : public XVNetBaseScene
{
public:
    void setMyRequestURL(const QString &url) { m_url = url; }
    QString requestURL() const override
    {
        return m_url.isEmpty() ? XVDictationSettings::baiduSpeechURL() : m_url;
    }
    QString httpMethod() const override { return QStringLiteral("POST"); }
    QVariantMap requestHeader() const override
    {
        return {{QStringLiteral("Content-Type"), QStringLiteral("audio/pcm;rate=16000")}};
    }
    std::optional<QVariantMap> requestParameters() const override { return std::nullopt; }
    QString resultCodeParsingField() const override { return QStringLiteral("err_no"); }
    QString resultMessageParsingField() const override { return QStringLiteral("err_msg"); }
    QString resultDataOneFloorParsingField() const override { return QStringLiteral("result"); }

private:
    QString m_url;
};
