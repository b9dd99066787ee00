#include "foundation/net/XVNetBaseScene.h"

#include "foundation/NSStringEncryption.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVServerSettings.h"

#include <QCoreApplication>

QString XVNetBaseScene::apiBaseURL()
{
    return XVServerSettings::apiBaseURL();
}

QVariantMap XVNetBaseScene::baseParameters()
{
    XVMouseInfoItem *item = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem();
    return {
        {QStringLiteral("vid"), QString::number(item->vid())},
        {QStringLiteral("pid"), QString::number(item->pid())},
        {QStringLiteral("sn"), item->sn().isNull() ? QStringLiteral("") : item->sn()},
        {QStringLiteral("channelName"), QStringLiteral("ZERV")},
        {QStringLiteral("macAddr"), xv_getMacAddress().value_or(QStringLiteral(""))},
        {QStringLiteral("clientversion"), QCoreApplication::applicationVersion()},
    };
}

QString XVNetBaseScene::schema() const
{
    return QStringLiteral("HTTP");
}

QString XVNetBaseScene::requestURL() const
{
    return apiBaseURL();
}

QString XVNetBaseScene::httpMethod() const
{
    return QStringLiteral("GET");
}

QVariantMap XVNetBaseScene::requestHeader() const
{
    if (myHeaderParam)
        return *myHeaderParam;
    return {{QStringLiteral("Content-Type"), QStringLiteral("text/html;charset=utf-8")}};
}

std::optional<QVariantMap> XVNetBaseScene::requestParameters() const
{
    if (myParam)
        return myParam;
    return baseParameters();
}

std::optional<QByteArray> XVNetBaseScene::requestBody() const
{
    return myBodyData;
}

int XVNetBaseScene::timeOutInterval() const
{
    return 10;
}

int XVNetBaseScene::resultBackType() const
{
    return 2;
}

QString XVNetBaseScene::resultCodeParsingField() const
{
    return QStringLiteral("rc");
}

QString XVNetBaseScene::resultMessageParsingField() const
{
    return QStringLiteral("msg");
}

QString XVNetBaseScene::resultDataOneFloorParsingField() const
{
    return QStringLiteral("data");
}

QString XVNetBaseScene::resultDataTwoFloorParsingField() const
{
    return QStringLiteral("");
}
