#pragma once

#include <QObject>
#include <QString>

// One usage event with facts about the machine, the app and the connected mouse. Creation fills
// the machine and product facts; the caller fills the event fields.
class XVStatisticalEventModel
{
    Q_GADGET
    Q_PROPERTY(QString eventTypeId MEMBER eventTypeId)
    Q_PROPERTY(QString eventTypeName MEMBER eventTypeName)
    Q_PROPERTY(QString pcType MEMBER pcType)
    Q_PROPERTY(QString clientMac MEMBER clientMac)
    Q_PROPERTY(QString clientIp MEMBER clientIp)
    Q_PROPERTY(QString clientVersion MEMBER clientVersion)
    Q_PROPERTY(QString identifyLang MEMBER identifyLang)
    Q_PROPERTY(QString translationLang MEMBER translationLang)
    Q_PROPERTY(QString eventInfo MEMBER eventInfo)
    Q_PROPERTY(QString eventInfo1 MEMBER eventInfo1)
    Q_PROPERTY(QString channelName MEMBER channelName)
    Q_PROPERTY(QString deviceType MEMBER deviceType)
    Q_PROPERTY(QString devicePid MEMBER devicePid)
    Q_PROPERTY(QString deviceVid MEMBER deviceVid)
    Q_PROPERTY(QString eventTarget MEMBER eventTarget)
public:
    // Fills the machine facts, the product facts and a fresh event identity.
    XVStatisticalEventModel();

    QString eventTypeId;
    QString eventTypeName;
    QString pcType;
    QString clientMac;
    QString clientIp;
    QString clientVersion;
    QString identifyLang;
    QString translationLang;
    QString eventInfo;
    QString eventInfo1;
    QString channelName;
    QString deviceType;
    QString devicePid;
    QString deviceVid;
    QString eventTarget;
};
