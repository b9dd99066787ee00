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
        [&](const BlePeripheral &p, const QVariantMap &, int) { seen << p.identifier; });
    rig.bt->setBlockOnConnected([&](const BlePeripheral &p) { connected << p; });
    QList<QString> notified;
    NotificationCenter::defaultCenter()->addObserver(
        "FRINotificationAtDidDiscoverPeripheral", rig.bt.get(),
        [&](const QVariant &, const QVariantMap &info) {
            notified << info.value("peripheral").toMap().value("identifier").toString();
        });

    rig.bt->scanForPeripherals()().connectToPeripherals()().begin()();
    QVERIFY(rig.central.scanning());
    // A peripheral without a name is reported by notification only, and not connected.
    rig.central.discover({"AA:BB:CC:DD:EE:02", QString()});
    rig.central.discover(rig.mouse);
    QTRY_COMPARE(connected, QList<BlePeripheral>{rig.mouse});
    QCOMPARE(seen, QStringList{kMouse});
    QCOMPARE(notified, (QList<QString>{"AA:BB:CC:DD:EE:02", kMouse}));
    QCOMPARE(rig.central.connectRequests("AA:BB:CC:DD:EE:02"), 0);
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
