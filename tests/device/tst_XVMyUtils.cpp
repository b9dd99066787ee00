#include "device/SBCUtil.h"
#include "device/XVBleLinkState.h"
#include "device/XVHidapiManager.h"
#include "device/XVMyUtils.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "support/FakeHidManager.h"
#include "support/ScopedHook.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {
class SwitchableBleLink final : public XVBleLinkState
{
public:
    bool up = false;
    bool connected() const override { return up; }
};

QByteArray infoReport(quint8 connection)
{
    QByteArray r(16, '\0');
    r[0] = 0x0A;
    r[1] = static_cast<char>(connection);
    return r;
}
} // namespace

class tst_XVMyUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void modeFromBothLinks_data();
    void modeFromBothLinks();
    void bluetoothReadsAsDownUntilInstalled();
    void usbLinkRecomputesWithBluetoothUp();
};

void tst_XVMyUtils::modeFromBothLinks_data()
{
    QTest::addColumn<bool>("ble");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<int>("mode");
    QTest::newRow("neither") << false << false << 0;
    QTest::newRow("USB only") << false << true << 1;
    QTest::newRow("Bluetooth only") << true << false << 2;
    QTest::newRow("both") << true << true << 3;
}

void tst_XVMyUtils::modeFromBothLinks()
{
    QFETCH(bool, ble);
    QFETCH(bool, usb);
    QFETCH(int, mode);
    TestEnvironment env;
    XVUserInfoData info(env.defaults());
    info.mouseInfoItem()->setDeviceConnectionMode(7);
    SwitchableBleLink link;
    link.up = ble;
    ScopedHook current(&XVBleLinkState::setCurrent, &link);
    QCOMPARE(XVMyUtils::getsTheConnectionModeOfTheCurrentDevice(usb, &info), qint64(mode));
    QCOMPARE(info.mouseInfoItem()->deviceConnectionMode(), mode);
}

void tst_XVMyUtils::bluetoothReadsAsDownUntilInstalled()
{
    TestEnvironment env;
    QVERIFY(!XVBleLinkState::current()->connected());
    // No USB link was created in this process: the shared record gets "not connected".
    QCOMPARE(XVHidapiManager::existingSharedXVHidapiManager(), nullptr);
    QCOMPARE(XVMyUtils::getsTheConnectionModeOfTheCurrentDevice(), qint64(0));
    QCOMPARE(XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->deviceConnectionMode(), 0);
}

void tst_XVMyUtils::usbLinkRecomputesWithBluetoothUp()
{
    TestEnvironment env;
    SwitchableBleLink link;
    link.up = true;
    ScopedHook current(&XVBleLinkState::setCurrent, &link);
    FakeHidManager hid;
    NotificationCenter nc;
    XVUserInfoData info(env.defaults());
    SBCUtil sbc;
    XVHidapiManager usb(&hid, &info, &nc, &sbc);
    auto mode = [&] { return info.mouseInfoItem()->deviceConnectionMode(); };

    hid.attach(FakeHidManager::receiver("/dev/hidraw2"));
    QCOMPARE(mode(), 2); // the receiver has not said whether the mouse is on it yet
    hid.sendInputReport("/dev/hidraw2", infoReport(1));
    QCOMPARE(mode(), 3); // both links up, not forced to USB only
    hid.remove("/dev/hidraw2");
    QCOMPARE(mode(), 2);
}

QTEST_GUILESS_MAIN(tst_XVMyUtils)
#include "tst_XVMyUtils.moc"
