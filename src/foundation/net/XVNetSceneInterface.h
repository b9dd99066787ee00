#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <optional>

// What a server request is: where it goes, how, with what, and how its reply is read. The request
// manager asks a scene afresh on every use, so an answer may follow the state of the moment.
//
// Header fields and parameters are text to text; values of other types are sent as their text.
class XVNetSceneInterface
{
public:
    virtual ~XVNetSceneInterface() = default;

    // The scene keeps copies of what it is given.
    virtual void setMyParameters(const QVariantMap &parameters) = 0;
    virtual void setMyRequestHeader(const QVariantMap &header) = 0;
    virtual void setMyRequestBody(const QByteArray &body) = 0;

    virtual QString schema() const = 0;
    // The complete address, before percent-encoding.
    virtual QString requestURL() const = 0;
    // "GET" or "POST".
    virtual QString httpMethod() const = 0;
    virtual QVariantMap requestHeader() const = 0;
    // Nothing: no query (GET) or JSON body (POST) is built.
    virtual std::optional<QVariantMap> requestParameters() const = 0;
    // Nothing: the request goes without body.
    virtual std::optional<QByteArray> requestBody() const = 0;
    // Whole seconds.
    virtual int timeOutInterval() const = 0;
    // How the reply is read (XVHttpRequestManager): 0 whole reply, 1 whole reply after the code
    // test, 2 the data field after the code test, 3 first translation text, 4 semantic value.
    virtual int resultBackType() const = 0;
    // Empty: no code test.
    virtual QString resultCodeParsingField() const = 0;
    virtual QString resultMessageParsingField() const = 0;
    virtual QString resultDataOneFloorParsingField() const = 0;
    // Empty: the data is taken whole.
    virtual QString resultDataTwoFloorParsingField() const = 0;
};
