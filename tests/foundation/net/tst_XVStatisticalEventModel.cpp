#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVStatisticalEventModel.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>
#include <QTest>

class tst_XVStatisticalEventModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void creationFillsMachineProductAndIdentity();
};

void tst_XVStatisticalEventModel::creationFillsMachineProductAndIdentity()
{
    TestEnvironment env;
    XVMouseInfoItem *item = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem();
    item->setVid(0xfffe);
    item->setPid(0x0201);

    const XVStatisticalEventModel a;
    const XVStatisticalEventModel b;
    QCOMPARE(a.pcType, QString("macOS"));
    QCOMPARE(a.channelName, QStringLiteral("苹果电脑"));
    QCOMPARE(a.deviceType, QString("MOUSE"));
    QCOMPARE(a.deviceVid, QString("65534"));
    QCOMPARE(a.devicePid, QString("513"));
    QVERIFY(!a.clientVersion.isEmpty());
    QVERIFY(a.clientMac.isEmpty() ||
            QRegularExpression("^([0-9A-F]{2}:){5}[0-9A-F]{2}$").match(a.clientMac).hasMatch());
    QVERIFY(a.clientIp.isEmpty() ||
            QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$").match(a.clientIp).hasMatch());
    const QRegularExpression uuid("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    QVERIFY(uuid.match(a.eventTarget).hasMatch());
    QVERIFY(a.eventTarget != b.eventTarget);
    // Event fields are the caller's.
    QVERIFY(a.eventTypeId.isEmpty() && a.eventTypeName.isEmpty() && a.eventInfo.isEmpty());
}

QTEST_GUILESS_MAIN(tst_XVStatisticalEventModel)
#include "tst_XVStatisticalEventModel.moc"
