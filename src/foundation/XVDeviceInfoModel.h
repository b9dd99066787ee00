#pragma once

#include <QObject>
#include <QString>

// One entry of the device catalogue: model number, ids, display names and user-manual links in
// Chinese and English, images and protocol.
class XVDeviceInfoModel
{
    Q_GADGET
    Q_PROPERTY(qint32 model MEMBER model)
    Q_PROPERTY(QString pid MEMBER pid)
    Q_PROPERTY(QString vid MEMBER vid)
    Q_PROPERTY(QString displayName_cn MEMBER displayName_cn)
    Q_PROPERTY(QString displayName_en MEMBER displayName_en)
    Q_PROPERTY(QString userManual_cn MEMBER userManual_cn)
    Q_PROPERTY(QString userManual_en MEMBER userManual_en)
    Q_PROPERTY(QString serviceImage MEMBER serviceImage)
    Q_PROPERTY(QString brandImage MEMBER brandImage)
    Q_PROPERTY(QString tabImage MEMBER tabImage)
    Q_PROPERTY(QString productImage MEMBER productImage)
    Q_PROPERTY(QString protocol MEMBER protocol)
public:
    qint32 model = 0;
    // Upper-case hex of the receiver's ids, at least two digits ("%.02X").
    QString pid;
    QString vid;
    QString displayName_cn;
    QString displayName_en;
    QString userManual_cn;
    QString userManual_en;
    QString serviceImage;
    QString brandImage;
    QString tabImage;
    QString productImage;
    QString protocol;
};
