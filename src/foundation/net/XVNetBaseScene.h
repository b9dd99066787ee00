#pragma once

#include "foundation/net/XVNetSceneInterface.h"

#include <optional>

// The defaults of every scene: a GET on the API server's base address with the device's base
// parameters, the "text/html;charset=utf-8" content type, a 10-second time-out and reply type 2
// read through "rc", "msg" and "data". A concrete scene overrides what differs.
class XVNetBaseScene : public XVNetSceneInterface
{
public:
    XVNetBaseScene() = default;
    ~XVNetBaseScene() override = default;

    void setMyParameters(const QVariantMap &parameters) override { myParam = parameters; }
    void setMyRequestHeader(const QVariantMap &header) override { myHeaderParam = header; }
    void setMyRequestBody(const QByteArray &body) override { myBodyData = body; }

    QString schema() const override;
    QString requestURL() const override;
    QString httpMethod() const override;
    QVariantMap requestHeader() const override;
    // Parameters set by the caller replace the base parameters whole.
    std::optional<QVariantMap> requestParameters() const override;
    std::optional<QByteArray> requestBody() const override;
    int timeOutInterval() const override;
    int resultBackType() const override;
    QString resultCodeParsingField() const override;
    QString resultMessageParsingField() const override;
    QString resultDataOneFloorParsingField() const override;
    QString resultDataTwoFloorParsingField() const override;

    // The six base parameters, built from the connected-device record of the moment: "vid",
    // "pid", "sn", "channelName", "macAddr", "clientversion" (all text, none missing).
    static QVariantMap baseParameters();
    // The API server's base address (a setting), without trailing slash.
    static QString apiBaseURL();

    std::optional<QVariantMap> myParam;
    std::optional<QVariantMap> myHeaderParam;
    std::optional<QByteArray> myBodyData;
};
