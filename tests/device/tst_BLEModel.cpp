#include "device/BLEModel.h"
#include "device/BLETool.h"
#include "device/SBCUtil.h"
#include "device/XVHidHelper.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "support/FakeBleCentral.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {
const QString kMouse = QStringLiteral("C0:FF:EE:00:00:01");
const QString kOther = QStringLiteral("C0:FF:EE:00:00:02");
const QByteArray kInfoRequest = QByteArray::fromHex("0f04a00000");

// A link on a fake adapter, with short timers, its own settings store and notification centre.
struct Rig
{
    TestEnvironment env;
    FakeBleCentral central;
    NotificationCenter nc;
    XVUserInfoData info{env.defaults()};
    SBCUtil sbc;
    BLETool tool{&info, &nc, &sbc};
    XVHidHelper helper;
    std::unique_ptr<BLEModel> link;
    QList<qint32> states;
    QStringList workStates;
    QList<qint32> codes;
    int starts = 0;
    int dpiNotes = 0;

    explicit Rig(BleCentral::State initial = BleCentral::State::PoweredOn)
        : central(initial)
    {
        nc.addObserver(QString::fromLatin1(XVNotifications::HadUSBDpiInfoNotification), nullptr,
                       [this](const QVariant &, const QVariantMap &) { ++dpiNotes; });
        tool.bleEventCallBack(
            [this](qint32 code, const QString &, const QByteArray &) { codes.append(code); });
    }
    void start()
    {
        link = std::make_unique<BLEModel>(&central, &tool, &helper, &info, &nc,
                                          BLEModel::Timing{10, 10, 10});
        link->setDeviceStateBlock([this](qint32 c) { states.append(c); });
        link->setBleStateBlock([this](const QString &s) { workStates.append(s); });
        link->setVoiceControllerStarter([this] { ++starts; });
    }
    XVMouseInfoItem *record() { return info.mouseInfoItem(); }
    bool connectedTo(const QString &id) const
    {
        return link->connected() && link->discoveredPeripheral() &&
               link->discoveredPeripheral()->identifier == id;
    }
};
} // namespace

class tst_BLEModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void connectsToTheMouseTheSystemHasConnected();
    void pollsUntilAMouseIsThere();
    void twoMiceUseTheLastListed();
    void disconnectionOfOurMouse();
    void disconnectionOfAnotherDeviceIsIgnored();
    void adapterOffCountsAsDisconnection();
    void failedDiscoveryKeepsPolling();
    void writesAndFirmwareUpdateNotifications();
    void scanPath();
};

void tst_BLEModel::connectsToTheMouseTheSystemHasConnected()
{
    Rig rig;
    rig.central.addMouse(kMouse, QStringLiteral("Lumora M1"),
                         FakeBleCentral::informationMessage(77, 3, 1, 0x11, 9, 0x00,
                                                            QByteArray::fromHex("010203040506")));
    rig.record()->setSn(QStringLiteral("zerv-from-usb"));
    rig.start();
    QVERIFY(rig.link->BLEName().isNull());

    QTRY_VERIFY(rig.connectedTo(kMouse));
    QCOMPARE(rig.link->BLEName(), QStringLiteral("Lumora M1"));
    QCOMPARE(rig.link->bleWorkState(), QStringLiteral("蓝牙已打开"));
    QCOMPARE(rig.workStates, QStringList{QStringLiteral("蓝牙已打开")});
    QCOMPARE(rig.link->BLEServiceID(), QStringLiteral("FFF0"));
    QVERIFY(rig.link->OTAWriteCharacteristic() == FakeBleCentral::otaWriteCharacteristic());
    QVERIFY(rig.link->OTAReadCharacteristic() == FakeBleCentral::otaReadCharacteristic());
    QVERIFY(rig.link->readCharacteristic() == FakeBleCentral::dataCharacteristic());
    QVERIFY(rig.central.isNotifying(kMouse, FakeBleCentral::dataCharacteristic()));
    QVERIFY(!rig.central.isNotifying(kMouse, FakeBleCentral::otaReadCharacteristic()));
    QVERIFY(!rig.link->waitForConnectTimer());
    QCOMPARE(rig.states.last(), qint32(BLEModel::Connected));
    QCOMPARE(rig.record()->deviceConnectionMode(), 2);

    // A second later: the information request, whose reply replaces what the USB link stored,
    // and the voice session controller.
    QTRY_COMPARE(rig.starts, 1);
    QCOMPARE(rig.central.dataWrites(kMouse), QList<QByteArray>{kInfoRequest});
    QVERIFY(!rig.central.writes().first().withResponse);
    QTRY_COMPARE(rig.record()->sn(), QStringLiteral("zerv010003040806"));
    QCOMPARE(int(rig.record()->power()), 77);
    QCOMPARE(rig.record()->softwareVersion(), QStringLiteral("9"));

    // Key messages of the mouse reach the parser.
    QVERIFY(rig.central.notify(kMouse, FakeBleCentral::keyMessage(0x21)));
    QTRY_COMPARE(rig.codes.last(), 21);
}

void tst_BLEModel::pollsUntilAMouseIsThere()
{
    Rig rig;
    // A device without the mouse's service is never taken.
    rig.central.addMouse(kOther, QStringLiteral("Headset"), QByteArray(), false);
    rig.start();
    QTRY_VERIFY(rig.states.count(BLEModel::NoMouseFound) >= 2);
    QVERIFY(rig.link->waitForConnectTimer());
    QCOMPARE(rig.central.connectRequests(kOther), 0);

    rig.central.addMouse(kMouse, QStringLiteral("Lumora M1"));
    QTRY_VERIFY(rig.connectedTo(kMouse));
    QVERIFY(!rig.states.contains(BLEModel::BluetoothOff));
}

void tst_BLEModel::twoMiceUseTheLastListed()
{
    Rig rig;
    rig.central.addMouse(kOther, QStringLiteral("first"));
    rig.central.addMouse(kMouse, QStringLiteral("second"));
    rig.start();
    QTRY_VERIFY(rig.connectedTo(kMouse));
    QCOMPARE(rig.link->BLEName(), QStringLiteral("second"));
    QVERIFY(rig.central.connectRequests(kOther) >= 1);
    QCOMPARE(rig.central.servicesDiscoveries(kOther), 0);
    QTRY_COMPARE(rig.starts, 1);
    QCOMPARE(rig.central.dataWrites(kOther), QList<QByteArray>{});
}

void tst_BLEModel::disconnectionOfOurMouse()
{
    Rig rig;
    rig.central.addMouse(kMouse, QStringLiteral("Lumora M1"));
    rig.start();
    QTRY_VERIFY(rig.link->connected());
    QTRY_VERIFY(!rig.record()->sn().isEmpty());
    const int notesBefore = rig.dpiNotes;

    rig.central.removeMouse(kMouse);
    QTRY_VERIFY(!rig.link->connected());
    QCOMPARE(rig.link->BLEName(), QStringLiteral("Not connected"));
    QVERIFY(!rig.link->discoveredPeripheral());
    QCOMPARE(rig.record()->sn(), QString());
    QCOMPARE(rig.record()->deviceConnectionMode(), 0);
    QCOMPARE(rig.states.last(), qint32(BLEModel::Disconnected));
    QCOMPARE(rig.dpiNotes, notesBefore + 1);
    QVERIFY(rig.link->waitForConnectTimer());
    rig.link->sendData(kInfoRequest); // nowhere to go
    QCOMPARE(rig.central.dataWrites(kMouse).size(), 1);

    // Back again: connected and asked for its information afresh.
    rig.central.addMouse(kMouse, QStringLiteral("Lumora M1"));
    QTRY_VERIFY(rig.link->connected());
    QTRY_COMPARE(rig.central.dataWrites(kMouse).size(), 2);
    QTRY_VERIFY(!rig.record()->sn().isEmpty());
    QTRY_COMPARE(rig.starts, 2);
}

void tst_BLEModel::disconnectionOfAnotherDeviceIsIgnored()
{
    Rig rig;
    rig.central.addMouse(kOther, QStringLiteral("first"));
    rig.central.addMouse(kMouse, QStringLiteral("second"));
    rig.start();
    QTRY_VERIFY(rig.connectedTo(kMouse));
    QTRY_VERIFY(rig.central.isLinked(kOther)); // asked for as well, then left alone

    rig.central.removeMouse(kOther);
    QTRY_VERIFY(!rig.central.isLinked(kOther));
    QVERIFY(rig.central.notify(kMouse, FakeBleCentral::keyMessage(0x41)));
    QTRY_VERIFY(rig.codes.contains(41)); // the disconnection was handled before this value
    QVERIFY(rig.connectedTo(kMouse));
    QVERIFY(!rig.states.contains(BLEModel::Disconnected));
}

void tst_BLEModel::adapterOffCountsAsDisconnection()
{
    Rig rig;
    rig.central.addMouse(kMouse, QStringLiteral("Lumora M1"));
    rig.start();
    QTRY_VERIFY(rig.link->connected());

    rig.central.setPoweredOn(false);
    QTRY_VERIFY(!rig.link->connected());
    QCOMPARE(rig.link->bleWorkState(), QStringLiteral("蓝牙已关闭"));
    QCOMPARE(rig.workStates.last(), QStringLiteral("蓝牙已关闭"));
    QVERIFY(rig.states.contains(BLEModel::BluetoothOff));
    QCOMPARE(rig.states.last(), qint32(BLEModel::Disconnected));
    QCOMPARE(rig.link->BLEName(), QStringLiteral("Not connected"));
    QCOMPARE(rig.record()->deviceConnectionMode(), 0);
    QVERIFY(!rig.link->waitForConnectTimer());
    // The platform's own disconnection report that follows changes nothing more.
    QTRY_VERIFY(!rig.central.isLinked(kMouse));
    QCOMPARE(rig.states.count(BLEModel::Disconnected), 1);

    rig.central.setPoweredOn(true);
    QTRY_VERIFY(rig.connectedTo(kMouse));
    QCOMPARE(rig.link->bleWorkState(), QStringLiteral("蓝牙已打开"));
}

void tst_BLEModel::failedDiscoveryKeepsPolling()
{
    Rig rig;
    rig.central.addMouse(kMouse, QStringLiteral("Lumora M1"));
    rig.central.setCharacteristicsError(kMouse, QStringLiteral("GATT error"));
    rig.start();
    QTRY_VERIFY(rig.central.connectRequests(kMouse) >= 3);
    QVERIFY(!rig.link->connected());
    QVERIFY(rig.link->waitForConnectTimer());
    QVERIFY(!rig.link->writeCharacteristic());
}

void tst_BLEModel::writesAndFirmwareUpdateNotifications()
{
    Rig rig;
    rig.start();
    rig.link->sendData(QByteArray::fromHex("0a05a1002803")); // no mouse: dropped
    rig.link->TestMethodWithState(true);
    QVERIFY(rig.link->isOTAWorking());
    rig.link->TestMethodWithState(false);

    rig.central.addMouse(kMouse, QStringLiteral("Lumora M1"));
    QTRY_VERIFY(rig.link->connected());
    QTRY_COMPARE(rig.starts, 1);
    rig.central.clearWrites();

    rig.link->sendData(XVHidHelper::sharedManager()->sendControlV());
    QCOMPARE(rig.central.dataWrites(kMouse),
             QList<QByteArray>{QByteArray::fromHex("0f05a1011901")});
    QVERIFY(!rig.central.writes().first().withResponse);

    rig.link->TestMethodWithState(true);
    QTRY_VERIFY(rig.central.isNotifying(kMouse, FakeBleCentral::otaReadCharacteristic()));
    // Responses of the firmware-update characteristic go through the parser as well.
    QVERIFY(rig.central.notifyOta(kMouse, FakeBleCentral::keyMessage(0x53)));
    QTRY_VERIFY(rig.codes.contains(53));

    rig.link->TestMethodWithState(false);
    QVERIFY(!rig.link->isOTAWorking());
    QTRY_VERIFY(!rig.central.isNotifying(kMouse, FakeBleCentral::otaReadCharacteristic()));
}

void tst_BLEModel::scanPath()
{
    Rig rig(BleCentral::State::PoweredOff);
    rig.start();
    QTRY_COMPARE(rig.workStates, QStringList{QStringLiteral("蓝牙已关闭")});
    QList<QList<BlePeripheral>> lists;
    rig.link->setSearchBlock([&](const QList<BlePeripheral> &list, qint32 kind, BLEModel *link) {
        QCOMPARE(kind, qint32(BLEModel::Listed));
        QCOMPARE(link, rig.link.get());
        lists.append(list);
    });

    rig.link->startScan();
    QVERIFY(rig.central.scanning());
    const BlePeripheral named{kMouse, QStringLiteral("Lumora M1")};
    rig.central.discover(BlePeripheral{kOther, QString()});
    rig.central.discover(named);
    rig.central.discover(named);
    QTRY_COMPARE(lists.size(), 1);
    QCOMPARE(lists[0], QList<BlePeripheral>{named});

    rig.link->connectBluetoothDevice(named);
    QVERIFY(!rig.central.scanning());
    QCOMPARE(rig.states.last(), qint32(BLEModel::Connecting));
}

QTEST_GUILESS_MAIN(tst_BLEModel)
#include "tst_BLEModel.moc"
