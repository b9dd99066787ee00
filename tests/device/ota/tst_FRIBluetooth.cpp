#include "device/ota/FRIBluetooth.h"
#include "device/ota/FRICentralManager.h"
#include "device/ota/FRIRhythm.h"
#include "device/ota/FRISpeaker.h"
#include "platform/NotificationCenter.h"
#include "support/FakeBleCentral.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <QTimer>

namespace {

const QString kMouse = QStringLiteral("AA:BB:CC:DD:EE:01");

// The steps of a chain as the facade's chain operations.
enum Step { Scan, Having, Connect, Services, Characteristics, ReadValues, Descriptors, ReadDescr };

void build(FRIBluetooth &bt, const QList<int> &steps, const BlePeripheral &peripheral)
{
    for (int step : steps) {
        switch (Step(step)) {
        case Scan:
            bt.scanForPeripherals()();
            break;
        case Having:
            bt.having()(peripheral);
            break;
        case Connect:
            bt.connectToPeripherals()();
            break;
        case Services:
            bt.discoverServices()();
            break;
        case Characteristics:
            bt.discoverCharacteristics()();
            break;
        case ReadValues:
            bt.readValueForCharacteristic()();
            break;
        case Descriptors:
            bt.discoverDescriptorsForCharacteristic()();
            break;
        case ReadDescr:
            bt.readValueForDescriptors()();
            break;
        }
    }
}

const QString kRule1 =
    QStringLiteral("未执行discoverDescriptorsForCharacteristic()不能执行readValueForDescriptors()");
const QString kRule2 =
    QStringLiteral("未执行discoverCharacteristics()不能执行readValueForCharacteristic()或"
                   "discoverDescriptorsForCharacteristic()");
const QString kRule3 = QStringLiteral(
    "未执行discoverServices()不能执行discoverCharacteristics()、readValueForCharacteristic()、"
    "discoverDescriptorsForCharacteristic()、readValueForDescriptors()");
const QString kRule4 = QStringLiteral("未执行connectToPeripherals()不能执行discoverServices()");
const QString kRule5 = QStringLiteral(
    "若不执行scanForPeripherals()方法，则必须执行connectToPeripheral方法并且需要传入参数("
    "CBPeripheral *)peripheral");

// A central with one mouse the system knows, and a kit on it once the adapter's first state
// report has been handled.
struct Rig
{
    Rig(bool systemConnected = false)
    {
        central.addMouse(kMouse, QStringLiteral("oMira-T410"), FakeBleCentral::informationMessage(),
                         systemConnected);
        bt = std::make_unique<FRIBluetooth>(&central);
        QCoreApplication::processEvents(); // the central's first state report
    }
    TestEnvironment env;
    FakeBleCentral central;
    std::unique_ptr<FRIBluetooth> bt;
    BlePeripheral mouse{kMouse, QStringLiteral("oMira-T410")};
};

} // namespace

class tst_FRIBluetooth : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chainRules_data();
    void chainRules();
    void chainRunsToTheNamedChannel();
    void scanConnectsOnlyWhatTheFiltersAccept();
    void notificationsGoToTheirOwnBlock();
    void descriptorsOfTheChain_data();
    void descriptorsOfTheChain();
    void characteristicDetails();
    void writeConfirmations_data();
    void writeConfirmations();
    void descriptorWrites();
    void signalStrength_data();
    void signalStrength();
    void nameAndServiceChanges();
    void reconnectListAndStop();
    void poweredOnConnectsWhatTheSystemHasConnected();
    void startWaitsFiveTriesForTheAdapter();
    void speakerChannels();
    void rhythm();
};

void tst_FRIBluetooth::chainRules_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QString>("reason"); // empty: the chain is valid
    QTest::newRow("scan only") << QList<int>{Scan} << QString();
    QTest::newRow("whole chain on a peripheral")
        << QList<int>{Having,     Connect,     Services, Characteristics,
                      ReadValues, Descriptors, ReadDescr}
        << QString();
    QTest::newRow("nothing to run on") << QList<int>{Connect} << kRule5;
    QTest::newRow("services without connecting") << QList<int>{Having, Services} << kRule4;
    QTest::newRow("values without characteristics")
        << QList<int>{Having, Connect, Services, ReadValues} << kRule2;
    QTest::newRow("descriptor values without descriptors")
        << QList<int>{Having, Connect, Services, Characteristics, ReadDescr} << kRule1;
    // Several rules broken: the last one collected is the reason.
    QTest::newRow("descriptor values alone") << QList<int>{Scan, ReadDescr} << kRule3;
    QTest::newRow("everything missing but descriptor values") << QList<int>{ReadDescr} << kRule5;
}

void tst_FRIBluetooth::chainRules()
{
    QFETCH(QList<int>, steps);
    QFETCH(QString, reason);
    Rig rig;
    build(*rig.bt, steps, rig.mouse);
    rig.bt->channel()(QStringLiteral("rules"));
    try {
        rig.bt->begin()();
        QVERIFY2(reason.isEmpty(), "a broken chain began");
        QVERIFY(rig.bt->centralManagerLayer()->pocket.isEmpty());
    } catch (const FRIBluetoothUsageError &error) {
        QCOMPARE(error.reason(), reason);
        QCOMPARE(QString::fromLatin1(FRIBluetoothUsageError::name),
                 QStringLiteral("BadyBluetooth usage exception"));
    }
}

void tst_FRIBluetooth::chainRunsToTheNamedChannel()
{
    Rig rig;
    QStringList events, defaultEvents;
    FRIBluetooth &bt = *rig.bt;
    bt.setBlockOnConnected([&](const BlePeripheral &) { defaultEvents << "connected"; });
    bt.setBlockOnConnectedAtChannel(
        "ota", [&](const BlePeripheral &p) { events << "connected " + p.name; });
    bt.setBlockOnDiscoverServicesAtChannel(
        "ota", [&](const BlePeripheral &, const QStringList &services, const QString &) {
            events << "services " + services.join(',');
        });
    bt.setBlockOnDiscoverCharacteristicsAtChannel(
        "ota", [&](const BlePeripheral &, const QString &service,
                   const QList<BleCharacteristic> &list, const QString &) {
            events << QStringLiteral("characteristics %1 %2").arg(service).arg(list.size());
        });
    bt.setBlockOnReadValueForCharacteristicAtChannel(
        "ota", [&](const BlePeripheral &, const BleCharacteristic &c, const QByteArray &,
                   const QString &) { events << "read " + c.uuid; });
    // Only the mouse's own service, and of it only the data characteristic.
    bt.setFriOptionsAtChannel("ota", {}, {}, {}, {"FFF0"},
                              {FakeBleCentral::dataCharacteristic().uuid});

    bt.having()(rig.mouse).and_().channel()(QStringLiteral("ota")).then().enjoy()();
    QTRY_COMPARE(events.size(), 4);
    QCOMPARE(events,
             (QStringList{"connected oMira-T410", "services 180F,FFF0", "characteristics FFF0 1",
                          "read " + FakeBleCentral::dataCharacteristic().uuid}));
    QVERIFY(defaultEvents.isEmpty());
    QCOMPARE(bt.findConnectedPeripherals(), QList<BlePeripheral>{rig.mouse});
    QCOMPARE(bt.findConnectedPeripheral("oMira-T410"), std::optional<BlePeripheral>(rig.mouse));
    QCOMPARE(rig.central.servicesDiscoveries(kMouse), 1);
}

void tst_FRIBluetooth::scanConnectsOnlyWhatTheFiltersAccept()
{
    Rig rig;
    rig.central.addMouse("AA:BB:CC:DD:EE:02", QString());
    QStringList seen;
    QList<BlePeripheral> connected;
    rig.bt->setBlockOnDiscoverToPeripherals(
        [&](const BlePeripheral &p, const QVariantMap &advertisement, int rssi) {
            seen << QStringLiteral("%1 %2").arg(p.identifier).arg(rssi);
            seen << advertisement.keys();
        });
    // Only what advertises the mouse's service is connected.
    rig.bt->setFilterOnConnectToPeripherals(
        [](const QString &name, const QVariantMap &advertisement, int) {
            return !name.isEmpty() &&
                   advertisement.value("kCBAdvDataServiceUUIDs").toStringList().contains("FFF0");
        });
    rig.bt->setBlockOnConnected([&](const BlePeripheral &p) { connected << p; });
    QList<QString> notified;
    QVariantMap mouseRecord;
    NotificationCenter::defaultCenter()->addObserver(
        "FRINotificationAtDidDiscoverPeripheral", rig.bt.get(),
        [&](const QVariant &, const QVariantMap &info) {
            const QString id = info.value("peripheral").toMap().value("identifier").toString();
            notified << id + " " + info.value("RSSI").toString();
            if (id == kMouse)
                mouseRecord = info.value("advertisementData").toMap();
        });

    rig.bt->scanForPeripherals()().connectToPeripherals()().begin()();
    QVERIFY(rig.central.scanning());
    // A peripheral without a name is reported by notification only, and not connected; a
    // keyboard that advertises no mouse service is seen, not connected.
    const BlePeripheral keyboard{"AA:BB:CC:DD:EE:03", "Keyboard"};
    rig.central.discover({"AA:BB:CC:DD:EE:02", QString()}, -80);
    rig.central.discover(keyboard, -70, {"Keyboard", {}, {}, {"1812"}});
    rig.central.discover(rig.mouse, -47,
                         {"oMira-T410",
                          QByteArray("\xf0\x05\x01\x02", 4),
                          {{"FFF0", QByteArray("\x0d")}},
                          {"FFF0", "180F"}});
    QTRY_COMPARE(connected, QList<BlePeripheral>{rig.mouse});
    QCOMPARE(seen,
             (QStringList{"AA:BB:CC:DD:EE:03 -70", "kCBAdvDataLocalName", "kCBAdvDataServiceUUIDs",
                          kMouse + " -47", "kCBAdvDataLocalName", "kCBAdvDataManufacturerData",
                          "kCBAdvDataServiceData", "kCBAdvDataServiceUUIDs"}));
    QCOMPARE(notified,
             (QList<QString>{"AA:BB:CC:DD:EE:02 -80", "AA:BB:CC:DD:EE:03 -70", kMouse + " -47"}));
    const QVariantMap expected{{"kCBAdvDataLocalName", QString("oMira-T410")},
                               {"kCBAdvDataManufacturerData", QByteArray("\xf0\x05\x01\x02", 4)},
                               {"kCBAdvDataServiceData", QVariantMap{{"FFF0", QByteArray("\x0d")}}},
                               {"kCBAdvDataServiceUUIDs", QStringList{"FFF0", "180F"}}};
    QCOMPARE(mouseRecord, expected);
    QCOMPARE(rig.central.connectRequests("AA:BB:CC:DD:EE:02"), 0);
    QCOMPARE(rig.central.connectRequests(keyboard.identifier), 0);
    QVERIFY(!rig.bt->centralManagerLayer()->connectTimer()->isActive());
    // A run without discoverServices() stops at the connection.
    QCOMPARE(rig.central.servicesDiscoveries(kMouse), 0);
}

void tst_FRIBluetooth::notificationsGoToTheirOwnBlock()
{
    Rig rig;
    rig.bt->having()(rig.mouse).connectToPeripherals()().begin()();
    QTRY_VERIFY(rig.central.isLinked(kMouse));
    QList<QByteArray> notified, read;
    rig.bt->setBlockOnReadValueForCharacteristic([&](const BlePeripheral &,
                                                     const BleCharacteristic &, const QByteArray &v,
                                                     const QString &) { read << v; });
    const BleCharacteristic data = FakeBleCentral::dataCharacteristic();
    rig.bt->notify(rig.mouse, data,
                   [&](const BlePeripheral &, const BleCharacteristic &, const QByteArray &v,
                       const QString &) { notified << v; });
    QVERIFY(rig.central.isNotifying(kMouse, data));
    QVERIFY(rig.central.notify(kMouse, FakeBleCentral::keyMessage(0x21)));
    QTRY_COMPARE(notified, QList<QByteArray>{FakeBleCentral::keyMessage(0x21)});
    QVERIFY(read.isEmpty());

    rig.bt->cancelNotify(rig.mouse, data);
    QVERIFY(!rig.central.isNotifying(kMouse, data));
    QVERIFY(rig.bt->speaker()->notifyCallBackList().isEmpty());
}

// The chain on the mouse's data characteristic alone: its descriptors are the notification switch
// and the user description.
void tst_FRIBluetooth::descriptorsOfTheChain_data()
{
    QTest::addColumn<bool>("readDescriptors");
    QTest::addColumn<QStringList>("events");
    const QString data = FakeBleCentral::dataCharacteristic().uuid;
    QTest::newRow("discover") << false << QStringList{"descriptors " + data + " 2902,2901"};
    QTest::newRow("discover and read") << true
                                       << QStringList{"descriptors " + data + " 2902,2901",
                                                      "2902 = 0000", "2901 = 566f6963652064617461"};
}

void tst_FRIBluetooth::descriptorsOfTheChain()
{
    QFETCH(bool, readDescriptors);
    QFETCH(QStringList, events);
    Rig rig;
    FRIBluetooth &bt = *rig.bt;
    QStringList seen;
    bt.setBlockOnDiscoverDescriptorsForCharacteristicAtChannel(
        "ota", [&](const BlePeripheral &p, const BleCharacteristic &c,
                   const QList<BleDescriptor> &list, const QString &error) {
            QStringList uuids;
            for (const BleDescriptor &d : list)
                uuids << d.uuid;
            QCOMPARE(p, rig.mouse);
            QVERIFY(error.isEmpty());
            seen << QStringLiteral("descriptors %1 %2").arg(c.uuid, uuids.join(','));
        });
    bt.setBlockOnReadValueForDescriptorsAtChannel(
        "ota", [&](const BlePeripheral &, const BleDescriptor &d, const QByteArray &value,
                   const QString &error) {
            QCOMPARE(d.characteristicUuid, FakeBleCentral::dataCharacteristic().uuid);
            QVERIFY(error.isEmpty());
            seen << d.uuid + " = " + QString::fromLatin1(value.toHex());
        });
    bt.setFriOptionsAtChannel("ota", {}, {}, {}, {"FFF0"},
                              {FakeBleCentral::dataCharacteristic().uuid});
    bt.having()(rig.mouse).channel()("ota").connectToPeripherals()().discoverServices()();
    bt.discoverCharacteristics()().discoverDescriptorsForCharacteristic()();
    if (readDescriptors)
        bt.readValueForDescriptors()();
    bt.begin()();
    QTRY_COMPARE(seen, events);
}

void tst_FRIBluetooth::characteristicDetails()
{
    Rig rig;
    const BleCharacteristic data = FakeBleCentral::dataCharacteristic();
    rig.central.setReadValue(kMouse, data.uuid, QByteArray::fromHex("0a0100"));
    QStringList seen;
    rig.bt->setBlockOnReadValueForCharacteristic(
        [&](const BlePeripheral &, const BleCharacteristic &c, const QByteArray &v,
            const QString &) { seen << c.uuid + " = " + QString::fromLatin1(v.toHex()); });
    rig.bt->setBlockOnDiscoverDescriptorsForCharacteristic(
        [&](const BlePeripheral &, const BleCharacteristic &, const QList<BleDescriptor> &list,
            const QString &) { seen << QStringLiteral("%1 descriptors").arg(list.size()); });

    LogRecorder log;
    rig.bt->characteristicDetails()(rig.mouse, data); // not connected yet
    QCOMPARE(log.matching({"!!!"}), QStringList{QStringLiteral("!!!设备当前处于非连接状态")});

    rig.bt->having()(rig.mouse).connectToPeripherals()().begin()();
    QTRY_COMPARE(rig.bt->findConnectedPeripherals().size(), 1);
    rig.bt->characteristicDetails()(rig.mouse, data);
    QTRY_COMPARE(seen, (QStringList{data.uuid + " = 0a0100", "2 descriptors"}));
    QCOMPARE(rig.central.readRequests(kMouse, data), 1);
}

void tst_FRIBluetooth::writeConfirmations_data()
{
    QTest::addColumn<bool>("withResponse");
    QTest::addColumn<QString>("error");
    QTest::newRow("with response") << true << QString();
    QTest::newRow("with response, refused") << true << QStringLiteral("write not permitted");
    QTest::newRow("without response: no answer") << false << QString();
}

void tst_FRIBluetooth::writeConfirmations()
{
    QFETCH(bool, withResponse);
    QFETCH(QString, error);
    Rig rig;
    rig.bt->having()(rig.mouse).connectToPeripherals()().begin()();
    QTRY_COMPARE(rig.bt->findConnectedPeripherals().size(), 1);
    const BleCharacteristic ota = FakeBleCentral::otaWriteCharacteristic();
    rig.central.setWriteError(kMouse, ota.uuid, error);
    QStringList blocks, posted;
    rig.bt->setBlockOnDidWriteValueForCharacteristic(
        [&](const BlePeripheral &p, const BleCharacteristic &c, const QString &e) {
            blocks << p.name + " " + c.uuid + " " + e;
        });
    NotificationCenter::defaultCenter()->addObserver(
        "FRINotificationAtDidWriteValueForCharacteristic", rig.bt.get(),
        [&](const QVariant &, const QVariantMap &info) {
            posted << info.value("characteristic").toMap().value("uuid").toString() + " " +
                          info.value("error").toString();
        });
    bool rssiRead = false;
    rig.bt->setBlockOnDidReadRSSI(
        [&](const BlePeripheral &, int, const QString &) { rssiRead = true; });
    LogRecorder log;
    const QByteArray frame = QByteArray::fromHex("0100000000");
    rig.bt->centralManager()->writeValue(rig.mouse, ota, frame, withResponse);
    // The central answers in order: once the later read is answered, the write's answer is in.
    rig.bt->centralManager()->readRSSI(rig.mouse);
    QTRY_VERIFY(rssiRead);
    QCOMPARE(rig.central.writes().size(), 1);
    QCOMPARE(rig.central.writes().first().value, frame);
    QCOMPARE(rig.central.writes().first().withResponse, withResponse);
    const QStringList expected = withResponse ? QStringList{ota.uuid + " " + error} : QStringList();
    QCOMPARE(posted, expected);
    QCOMPARE(blocks.size(), expected.size());
    if (withResponse)
        QCOMPARE(blocks.first(), "oMira-T410 " + expected.first());
    QCOMPARE(log.matching({"error didWriteValueForCharacteristic"}).size(),
             error.isEmpty() ? 0 : 1);
}

void tst_FRIBluetooth::descriptorWrites()
{
    Rig rig;
    rig.bt->having()(rig.mouse).connectToPeripherals()().begin()();
    QTRY_COMPARE(rig.bt->findConnectedPeripherals().size(), 1);
    const BleCharacteristic data = FakeBleCentral::dataCharacteristic();
    QStringList seen;
    rig.bt->setBlockOnDidWriteValueForDescriptor(
        [&](const BlePeripheral &, const BleDescriptor &d, const QString &error) {
            seen << "wrote " + d.uuid + (error.isEmpty() ? QString() : " " + error);
        });
    rig.bt->setBlockOnReadValueForDescriptors(
        [&](const BlePeripheral &, const BleDescriptor &d, const QByteArray &v, const QString &) {
            seen << d.uuid + " = " + QString::fromLatin1(v.toHex());
        });
    BleCentral *central = rig.bt->centralManager();
    central->writeDescriptor(rig.mouse, FakeBleCentral::notificationSwitch(data),
                             QByteArray::fromHex("0100"));
    central->readDescriptor(rig.mouse, FakeBleCentral::notificationSwitch(data));
    central->writeDescriptor(rig.mouse, FakeBleCentral::userDescription(data), "Other");
    QTRY_COMPARE(seen,
                 (QStringList{"wrote 2902", "2902 = 0100", "wrote 2901 write not permitted"}));
    // The switch written turned the mouse's notifications on.
    QVERIFY(rig.central.isNotifying(kMouse, data));
    QCOMPARE(rig.central.descriptorWrites().size(), 2);
    QCOMPARE(rig.central.descriptorWrites().first().value, QByteArray::fromHex("0100"));
}

void tst_FRIBluetooth::signalStrength_data()
{
    QTest::addColumn<std::optional<int>>("rssi");
    QTest::addColumn<QString>("line");
    QTest::newRow("read") << std::optional<int>(-58)
                          << QStringLiteral(">>>peripheralDidUpdateRSSI -> RSSI:-58");
    QTest::newRow("unavailable")
        << std::optional<int>()
        << QStringLiteral(
               ">>>peripheralDidUpdateRSSI for oMira-T410 with error: signal strength unavailable");
}

void tst_FRIBluetooth::signalStrength()
{
    QFETCH(std::optional<int>, rssi);
    QFETCH(QString, line);
    Rig rig;
    rig.bt->having()(rig.mouse).connectToPeripherals()().begin()();
    QTRY_COMPARE(rig.bt->findConnectedPeripherals().size(), 1);
    rig.central.setRssi(kMouse, rssi);
    QList<QPair<int, QString>> blocks;
    QVariantMap posted;
    rig.bt->setBlockOnDidReadRSSI([&](const BlePeripheral &, int value, const QString &error) {
        blocks.append({value, error});
    });
    NotificationCenter::defaultCenter()->addObserver(
        "FRINotificationAtDidReadRSSI", rig.bt.get(),
        [&](const QVariant &, const QVariantMap &info) { posted = info; });
    LogRecorder log;
    rig.bt->centralManager()->readRSSI(rig.mouse);
    QTRY_COMPARE(blocks.size(), 1);
    const QString error = rssi ? QString() : QStringLiteral("signal strength unavailable");
    QCOMPARE(blocks.first(), qMakePair(rssi.value_or(0), error));
    QCOMPARE(posted.value("RSSI").toInt(), rssi.value_or(0));
    QCOMPARE(posted.value("error").toString(), error);
    QCOMPARE(log.matching({">>>peripheralDidUpdateRSSI"}), QStringList{line});
}

void tst_FRIBluetooth::nameAndServiceChanges()
{
    Rig rig;
    rig.bt->having()(rig.mouse).connectToPeripherals()().begin()();
    QTRY_COMPARE(rig.bt->findConnectedPeripherals().size(), 1);
    QStringList seen;
    rig.bt->setBlockOnDidUpdateName([&](const BlePeripheral &p) { seen << "name " + p.name; });
    rig.bt->setBlockOnDidModifyServices([&](const BlePeripheral &, const QStringList &invalid) {
        seen << "invalid " + invalid.join(',');
    });
    rig.bt->setBlockOnDidDiscoverIncludedServicesForService(
        [&](const BlePeripheral &, const QString &service, const QStringList &included,
            const QString &) { seen << "included in " + service + ": " + included.join(','); });

    rig.central.rename(kMouse, QStringLiteral("oMira-T410 Pro"));
    rig.central.modifyServices(kMouse, {QStringLiteral("FFF0")});
    rig.bt->centralManager()->discoverIncludedServices(rig.mouse, QStringLiteral("FFF0"));
    QTRY_COMPARE(seen, (QStringList{"name oMira-T410 Pro", "invalid FFF0", "included in FFF0: "}));
    // The kit finds the mouse under its new name only.
    QVERIFY(!rig.bt->findConnectedPeripheral("oMira-T410"));
    QCOMPARE(rig.bt->findConnectedPeripheral("oMira-T410 Pro")->identifier, kMouse);
}

void tst_FRIBluetooth::reconnectListAndStop()
{
    Rig rig;
    QStringList events;
    rig.bt->setBlockOnDisconnect([&](const BlePeripheral &, const QString &) { events << "gone"; });
    rig.bt->setBlockOnCancelAllPeripheralsConnectionBlock([&] { events << "none left"; });
    rig.bt->setBlockOnCancelScanBlock([&] { events << "scan cancelled"; });
    rig.bt->having()(rig.mouse).connectToPeripherals()().begin()();
    QTRY_VERIFY(rig.central.isLinked(kMouse));

    rig.bt->AutoReconnect(rig.mouse);
    rig.bt->cancelPeripheralConnection(rig.mouse);
    QTRY_COMPARE(events, (QStringList{"gone", "none left"}));
    QTRY_VERIFY(rig.central.isLinked(kMouse)); // connected again

    rig.bt->AutoReconnectCancel(rig.mouse);
    rig.bt->stop()(0);
    QTRY_COMPARE(events, (QStringList{"gone", "none left", "scan cancelled", "gone", "none left"}));
    QVERIFY(!rig.central.isLinked(kMouse));
    QVERIFY(rig.bt->findConnectedPeripherals().isEmpty());
}

void tst_FRIBluetooth::poweredOnConnectsWhatTheSystemHasConnected()
{
    Rig rig(true);
    QTRY_VERIFY(rig.central.isLinked(kMouse));
    QCOMPARE(rig.bt->discoveredPeripheral(), std::optional<BlePeripheral>(rig.mouse));
    QCOMPARE(rig.bt->retrievePeripheralWithUUIDString("180A"), std::nullopt);
}

void tst_FRIBluetooth::startWaitsFiveTriesForTheAdapter()
{
    Rig rig;
    rig.central.setState(BleCentral::State::PoweredOff);
    QCoreApplication::processEvents();
    rig.bt->setStartRetryIntervalMs(0);
    LogRecorder log;
    rig.bt->having()(rig.mouse).connectToPeripherals()().begin()();
    QTRY_COMPARE(rig.bt->startRetryCount(), 5);
    const QStringList lines = log.matching({">>> 第"});
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.first(), QStringLiteral(">>> 第1次等待CBCentralManager打开"));
    QVERIFY(lines.last().startsWith(QStringLiteral(">>> 第5次等待CBCentralManager 打开任然失败")));
    QCOMPARE(rig.central.connectRequests(kMouse), 0);

    // Once the adapter is on, the next run connects at once.
    rig.central.setState(BleCentral::State::PoweredOn);
    QCoreApplication::processEvents();
    rig.bt->having()(rig.mouse).connectToPeripherals()().begin()();
    QCOMPARE(rig.bt->startRetryCount(), 0);
    QTRY_VERIFY(rig.central.isLinked(kMouse));
}

void tst_FRIBluetooth::speakerChannels()
{
    FRISpeaker speaker;
    QCOMPARE(speaker.currentChannel(), QStringLiteral("friDefault"));
    QCOMPARE(speaker.callbackOnChnnel(std::nullopt), speaker.callback());
    QVERIFY(!speaker.callbackOnChnnel(QStringLiteral("ota")));
    speaker.switchChannel(QStringLiteral("ota")); // no such channel: stays
    QCOMPARE(speaker.currentChannel(), QStringLiteral("friDefault"));
    FRICallback *ota = speaker.callbackOnChnnel(QStringLiteral("ota"), true);
    QVERIFY(ota && ota != speaker.callback());
    QCOMPARE(speaker.callbackOnChnnel(QStringLiteral("ota"), true), ota);
    speaker.switchChannel(QStringLiteral("ota"));
    QCOMPARE(speaker.callbackOnCurrChannel(), ota);
    speaker.switchChannel(std::nullopt);
    QCOMPARE(speaker.callbackOnCurrChannel(), speaker.callback());
    // The filters start by refusing peripherals without a name.
    QVERIFY(!ota->filterOnDiscoverPeripherals(QString(), {}, -40));
    QVERIFY(ota->filterOnconnectToPeripherals(QStringLiteral("x"), {}, -40));
}

void tst_FRIBluetooth::rhythm()
{
    FRIRhythm rhythm;
    QCOMPARE(rhythm.beatsInterval(), 3);
    int breaks = 0, overs = 0;
    rhythm.setBlockOnBeatsBreak([&](QTimer *) { ++breaks; });
    rhythm.setBlockOnBeatsOver([&](QTimer *) { ++overs; });
    rhythm.beats();
    QCOMPARE(rhythm.beatsTimer()->interval(), 3000);
    rhythm.setBeatsInterval(0);
    rhythm.beats(); // postpones the break to one (now empty) interval from now
    QTRY_COMPARE(breaks, 1);
    QVERIFY(!rhythm.beatsTimer()->isActive());

    rhythm.beatsOver();
    QCOMPARE(overs, 1);
    QVERIFY(rhythm.isOver());
    rhythm.beats();
    QVERIFY(!rhythm.beatsTimer()->isActive());
    rhythm.beatsRestart();
    QVERIFY(!rhythm.isOver());
    QTRY_COMPARE(breaks, 2);
}

QTEST_GUILESS_MAIN(tst_FRIBluetooth)
#include "tst_FRIBluetooth.moc"
