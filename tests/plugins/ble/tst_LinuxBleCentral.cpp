// The BlueZ central against python3-dbusmock's bluez5 template on a private system bus: which
// connected mouse it finds over BlueZ's D-Bus objects, how it follows the adapter, the name,
// service changes and signal strength of the devices, what a scan passes on of the advertisements
// BlueZ heard, and what it does when BlueZ goes away. The GATT connection itself needs a radio (Qt
// Bluetooth talks to the kernel for it), so connecting, service discovery, descriptors,
// notifications, reads and writes stay on FakeBleCentral.
#include "plugins/ble/LinuxBleCentral.h"
#include "support/DBusMock.h"
#include "support/PrivateDBus.h"
#include "support/ScopedEnv.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QScopeGuard>
#include <QTest>

// A method of an object that dbusmock's AddObject makes: name, in and out signature, code.
struct MockMethod
{
    QString name, in, out, code;
};
Q_DECLARE_METATYPE(MockMethod)
// For QCOMPARE.
char *toString(const BleAdvertisement &a)
{
    QStringList data;
    for (auto it = a.serviceData.begin(); it != a.serviceData.end(); ++it)
        data << it.key() + "=" + QString::fromLatin1(it.value().toHex());
    return QTest::toString(QStringLiteral("name %1 (%2), manufacturer %3, service data %4, "
                                          "services %5")
                               .arg(a.localName, a.localName.isNull() ? "null" : "set",
                                    QString::fromLatin1(a.manufacturerData.toHex()), data.join(','),
                                    a.serviceUuids.join(',')));
}

// BlueZ's ManufacturerData: company identifier -> bytes.
using ManufacturerData = QMap<quint16, QDBusVariant>;
Q_DECLARE_METATYPE(ManufacturerData)

QDBusArgument &operator<<(QDBusArgument &argument, const MockMethod &m)
{
    argument.beginStructure();
    argument << m.name << m.in << m.out << m.code;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MockMethod &m)
{
    argument.beginStructure();
    argument >> m.name >> m.in >> m.out >> m.code;
    argument.endStructure();
    return argument;
}

namespace {
const QString kBluez = QStringLiteral("org.bluez");
const QString kMockIface = QStringLiteral("org.bluez.Mock");
const QString kAdapter = QStringLiteral("/org/bluez/hci0");
const QString kFullFff0 = QStringLiteral("0000fff0-0000-1000-8000-00805f9b34fb");

struct MouseOnBus
{
    QString address;
    QString name;
    QStringList uuids;
    bool connected;
};

// The voice mouse, a mouse without the FFF0 service, and a voice mouse that is paired but not
// connected.
const QList<MouseOnBus> kMice = {
    {QStringLiteral("AA:BB:CC:00:00:01"),
     QStringLiteral("Voice Mouse"),
     {QStringLiteral("00001800-0000-1000-8000-00805f9b34fb"), kFullFff0},
     true},
    {QStringLiteral("AA:BB:CC:00:00:02"),
     QStringLiteral("Office Mouse"),
     {QStringLiteral("00001812-0000-1000-8000-00805f9b34fb")},
     true},
    {QStringLiteral("AA:BB:CC:00:00:03"), QStringLiteral("Voice Mouse 2"), {kFullFff0}, false},
};

QString devicePath(const QString &address)
{
    return kAdapter + QStringLiteral("/dev_") + QString(address).replace(QLatin1Char(':'), '_');
}

class StateRecorder final : public BleCentral::Delegate
{
public:
    QList<BleCentral::State> states;
    QStringList names;    // "address=name"
    QStringList modified; // "address: invalidated services"
    QStringList rssi;     // "address rssi error"
    // What scans found, by address.
    QHash<QString, BleAdvertisement> heard;
    QHash<QString, QString> heardName;
    QHash<QString, int> heardRssi;

    void didUpdateName(const BlePeripheral &p) override { names << p.identifier + "=" + p.name; }
    void didModifyServices(const BlePeripheral &p, const QStringList &invalidated) override
    {
        modified << p.identifier + ": " + invalidated.join(',');
    }
    void didReadRSSI(const BlePeripheral &p, int value, const QString &error) override
    {
        rssi << QStringLiteral("%1 %2 %3").arg(p.identifier).arg(value).arg(error);
    }

    void centralManagerDidUpdateState(BleCentral::State state) override { states.append(state); }
    void didConnectPeripheral(const BlePeripheral &) override {}
    void didFailToConnectPeripheral(const BlePeripheral &, const QString &) override {}
    void didDisconnectPeripheral(const BlePeripheral &, const QString &) override {}
    void didDiscoverPeripheral(const BlePeripheral &) override {}
    void didDiscoverPeripheralWithAdvertisement(const BlePeripheral &p,
                                                const BleAdvertisement &advertisement,
                                                int value) override
    {
        heard.insert(p.identifier, advertisement);
        heardName.insert(p.identifier, p.name);
        heardRssi.insert(p.identifier, value);
    }
    void didDiscoverServices(const BlePeripheral &, const QStringList &, const QString &) override
    {}
    void didDiscoverCharacteristics(const BlePeripheral &, const QString &,
                                    const QList<BleCharacteristic> &, const QString &) override
    {}
    void didUpdateNotificationState(const BlePeripheral &, const BleCharacteristic &, bool,
                                    const QString &) override
    {}
    void didUpdateValue(const BlePeripheral &, const BleCharacteristic &, const QByteArray &,
                        const QString &) override
    {}
};
// A central on the bus with its recorder, and the two connected mice of kMice.
struct CentralRig
{
    CentralRig() { central.setDelegate(&delegate); }
    LinuxBleCentral central;
    StateRecorder delegate;
    const QString voice = kMice.at(0).address;
    const QString office = kMice.at(1).address;
};
} // namespace

class tst_LinuxBleCentral : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void withoutBluezIsUnsupported();
    void findsTheConnectedMouseOfferingTheService_data();
    void findsTheConnectedMouseOfferingTheService();
    void followsTheAdapter();
    void reportsNameChangesOfWhatItHandedOut();
    void reportsChangedServicesWhileConnected();
    void readsTheSignalStrengthBlueZHas();
    void scanPassesOnWhatBlueZHeard();
    void bluezGoingAwayLeavesNothingToFind();

private:
    // bluez5 with one adapter and kMice, unless it runs already.
    bool startBluez();
    bool setPowered(bool on);
    // Changes properties of a mouse's device object (PropertiesChanged follows).
    bool updateDevice(const QString &address, const QVariantMap &properties);
    bool mockDeviceCall(const QString &method, const QString &address);
    // A device object of hci0 with these Device1 properties (and its Address and Adapter).
    bool addDeviceObject(const QString &address, QVariantMap properties);

    std::unique_ptr<PrivateDBus> m_bus;
    std::unique_ptr<ScopedEnv> m_systemBus;
    std::unique_ptr<DBusMock> m_bluez;
};

void tst_LinuxBleCentral::initTestCase()
{
    if (!ServiceProcess::available(QString::fromLatin1(PrivateDBus::kProgram)) ||
        !DBusMock::available())
        QSKIP("dbus-daemon or python3-dbusmock is missing (scripts/install-deps)");
    m_bus = std::make_unique<PrivateDBus>();
    QVERIFY(m_bus->start());
    // Before anything in this process opens the system bus.
    m_systemBus = std::make_unique<ScopedEnv>("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address());
}

bool tst_LinuxBleCentral::startBluez()
{
    if (m_bluez && m_bus->hasService(kBluez))
        return true;
    m_bluez = std::make_unique<DBusMock>(m_bus.get(), DBusMock::Bus::System,
                                         QStringLiteral("bluez5"), kBluez);
    if (!m_bluez->start())
        return false;
    const QString root = QStringLiteral("/");
    auto ok = [](const QDBusMessage &reply) { return reply.type() == QDBusMessage::ReplyMessage; };
    if (!ok(m_bluez->call(root, kMockIface, QStringLiteral("AddAdapter"),
                          {QStringLiteral("hci0"), QStringLiteral("lumora-test")})))
        return false;
    for (const MouseOnBus &mouse : kMice) {
        if (!ok(m_bluez->call(root, kMockIface, QStringLiteral("AddDevice"),
                              {QStringLiteral("hci0"), mouse.address, mouse.name})) ||
            !ok(m_bluez->mockCall(devicePath(mouse.address), QStringLiteral("UpdateProperties"),
                                  {QStringLiteral("org.bluez.Device1"),
                                   QVariantMap{{QStringLiteral("UUIDs"), mouse.uuids}}})))
            return false;
        if (mouse.connected && !ok(m_bluez->call(root, kMockIface, QStringLiteral("ConnectDevice"),
                                                 {QStringLiteral("hci0"), mouse.address})))
            return false;
    }
    return true;
}

bool tst_LinuxBleCentral::setPowered(bool on)
{
    return m_bluez
               ->mockCall(kAdapter, QStringLiteral("UpdateProperties"),
                          {QStringLiteral("org.bluez.Adapter1"),
                           QVariantMap{{QStringLiteral("Powered"), on}}})
               .type() == QDBusMessage::ReplyMessage;
}

bool tst_LinuxBleCentral::updateDevice(const QString &address, const QVariantMap &properties)
{
    return m_bluez
               ->mockCall(devicePath(address), QStringLiteral("UpdateProperties"),
                          {QStringLiteral("org.bluez.Device1"), properties})
               .type() == QDBusMessage::ReplyMessage;
}

bool tst_LinuxBleCentral::mockDeviceCall(const QString &method, const QString &address)
{
    return m_bluez->call(QStringLiteral("/"), kMockIface, method, {QStringLiteral("hci0"), address})
               .type() == QDBusMessage::ReplyMessage;
}

bool tst_LinuxBleCentral::addDeviceObject(const QString &address, QVariantMap properties)
{
    qDBusRegisterMetaType<MockMethod>();
    qDBusRegisterMetaType<QList<MockMethod>>();
    properties.insert("Address", address);
    properties.insert("Adapter", QVariant::fromValue(QDBusObjectPath(kAdapter)));
    return m_bluez
               ->mockCall(QStringLiteral("/"), QStringLiteral("AddObject"),
                          {devicePath(address), QStringLiteral("org.bluez.Device1"), properties,
                           QVariant::fromValue(QList<MockMethod>())})
               .type() == QDBusMessage::ReplyMessage;
}

void tst_LinuxBleCentral::withoutBluezIsUnsupported()
{
    QVERIFY(!m_bus->hasService(kBluez));
    LinuxBleCentral central;
    StateRecorder delegate;
    central.setDelegate(&delegate);
    QCOMPARE(central.state(), BleCentral::State::Unsupported);
    QTRY_COMPARE(delegate.states, QList<BleCentral::State>{BleCentral::State::Unsupported});
    QVERIFY(central.retrieveConnectedPeripherals(QStringLiteral("FFF0")).isEmpty());
}

void tst_LinuxBleCentral::findsTheConnectedMouseOfferingTheService_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QStringList>("found"); // addresses

    const QString voice = kMice.at(0).address;
    QTest::newRow("short") << QStringLiteral("FFF0") << QStringList{voice};
    QTest::newRow("short, lower case") << QStringLiteral("fff0") << QStringList{voice};
    QTest::newRow("full") << kFullFff0 << QStringList{voice};
    QTest::newRow("braced full") << QStringLiteral("{0000FFF0-0000-1000-8000-00805F9B34FB}")
                                 << QStringList{voice};
    QTest::newRow("the other mouse's service")
        << QStringLiteral("1812") << QStringList{kMice.at(1).address};
    QTest::newRow("offered by nobody") << QStringLiteral("180F") << QStringList{};
}

void tst_LinuxBleCentral::findsTheConnectedMouseOfferingTheService()
{
    QFETCH(QString, service);
    QFETCH(QStringList, found);
    QVERIFY(startBluez());
    LinuxBleCentral central;
    QStringList addresses;
    const QList<BlePeripheral> peripherals = central.retrieveConnectedPeripherals(service);
    for (const BlePeripheral &p : peripherals)
        addresses << p.identifier;
    QCOMPARE(addresses, found);
    if (!peripherals.isEmpty() && found.first() == kMice.at(0).address)
        QCOMPARE(peripherals.first().name, kMice.at(0).name);
}

void tst_LinuxBleCentral::followsTheAdapter()
{
    QVERIFY(startBluez());
    QVERIFY(setPowered(true));
    LinuxBleCentral central;
    StateRecorder delegate;
    central.setDelegate(&delegate);
    QTRY_COMPARE(delegate.states, QList<BleCentral::State>{BleCentral::State::PoweredOn});

    QVERIFY(setPowered(false));
    QTRY_COMPARE(delegate.states.size(), 2);
    QCOMPARE(delegate.states.last(), BleCentral::State::PoweredOff);
    QCOMPARE(central.state(), BleCentral::State::PoweredOff);

    QVERIFY(setPowered(true));
    QTRY_COMPARE(delegate.states.size(), 3);
    QCOMPARE(delegate.states.last(), BleCentral::State::PoweredOn);

    // The adapter unplugged and plugged in again, BlueZ running all along.
    const QString root = QStringLiteral("/");
    QCOMPARE(
        m_bluez->call(root, kMockIface, QStringLiteral("RemoveAdapter"), {QStringLiteral("hci0")})
            .type(),
        QDBusMessage::ReplyMessage);
    QTRY_COMPARE(delegate.states.size(), 4);
    QCOMPARE(delegate.states.last(), BleCentral::State::Unsupported);
    QCOMPARE(m_bluez
                 ->call(root, kMockIface, QStringLiteral("AddAdapter"),
                        {QStringLiteral("hci0"), QStringLiteral("lumora-test")})
                 .type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE(delegate.states.size(), 5);
    QCOMPARE(delegate.states.last(), BleCentral::State::PoweredOn);
}

void tst_LinuxBleCentral::reportsNameChangesOfWhatItHandedOut()
{
    QVERIFY(startBluez());
    CentralRig rig;
    auto &[central, delegate, voice, office] = rig;
    QCOMPARE(central.retrieveConnectedPeripherals(QStringLiteral("FFF0")).size(), 1);

    // The other mouse was never handed out: its new name is nobody's business. The voice mouse's
    // change comes after it, so once that is in, the other one would have been too.
    QVERIFY(updateDevice(office, {{"Name", "Office Mouse 2"}, {"Alias", "Office Mouse 2"}}));
    QVERIFY(updateDevice(voice, {{"Name", "Voice Mouse Pro"}, {"Alias", "Voice Mouse Pro"}}));
    QTRY_COMPARE(delegate.names, QStringList{voice + "=Voice Mouse Pro"});
    // An alias the user gives it, and the RSSI changing, which is no new name.
    QVERIFY(updateDevice(voice, {{"RSSI", QVariant::fromValue(qint16(-60))}}));
    QVERIFY(updateDevice(voice, {{"Alias", "Desk mouse"}}));
    QTRY_COMPARE(delegate.names, (QStringList{voice + "=Voice Mouse Pro", voice + "=Desk mouse"}));

    QVERIFY(updateDevice(office, {{"Name", kMice.at(1).name}, {"Alias", kMice.at(1).name}}));
    QVERIFY(updateDevice(voice, {{"Name", kMice.at(0).name}, {"Alias", kMice.at(0).name}}));
    QTRY_COMPARE(delegate.names.size(), 3);
}

void tst_LinuxBleCentral::reportsChangedServicesWhileConnected()
{
    QVERIFY(startBluez());
    CentralRig rig;
    auto &[central, delegate, voice, office] = rig;
    QCOMPARE(central.retrieveConnectedPeripherals(QStringLiteral("FFF0")).size(), 1);
    QCOMPARE(central.retrieveConnectedPeripherals(QStringLiteral("1812")).size(), 1);
    const QVariantMap unresolved{{"ServicesResolved", false}};

    // Connected, services given up: discover them again. No GATT link of ours: none to invalidate.
    QVERIFY(updateDevice(voice, unresolved));
    QTRY_COMPARE(delegate.modified, QStringList{voice + ": "});

    // Going away is no change of services, whether BlueZ says so in one signal or in two.
    QVERIFY(updateDevice(voice, {{"Connected", false}, {"ServicesResolved", false}}));
    QVERIFY(mockDeviceCall(QStringLiteral("ConnectDevice"), voice));
    QVERIFY(mockDeviceCall(QStringLiteral("DisconnectDevice"), voice));
    QVERIFY(updateDevice(voice, unresolved));
    // The other mouse's change is asked about after the voice mouse's, and answered after it.
    QVERIFY(updateDevice(office, unresolved));
    QTRY_COMPARE(delegate.modified, (QStringList{voice + ": ", office + ": "}));

    QVERIFY(mockDeviceCall(QStringLiteral("ConnectDevice"), voice));
}

void tst_LinuxBleCentral::readsTheSignalStrengthBlueZHas()
{
    QVERIFY(startBluez());
    CentralRig rig;
    LinuxBleCentral &central = rig.central;
    StateRecorder &delegate = rig.delegate;
    const BlePeripheral voice =
        central.retrieveConnectedPeripherals(QStringLiteral("FFF0")).first();
    const BlePeripheral notConnected{kMice.at(2).address, kMice.at(2).name};

    // What the last discovery saw. A mouse that is not connected has nothing to read: the answer
    // for the next one shows that it was passed over.
    QVERIFY(updateDevice(voice.identifier, {{"RSSI", QVariant::fromValue(qint16(-52))}}));
    central.readRSSI(notConnected);
    central.readRSSI(voice);
    QTRY_COMPARE(delegate.rssi, QStringList{voice.identifier + " -52 "});

    // A connected mouse that no discovery has seen: BlueZ has no RSSI for it.
    qDBusRegisterMetaType<MockMethod>();
    qDBusRegisterMetaType<QList<MockMethod>>();
    const BlePeripheral unseen{QStringLiteral("AA:BB:CC:00:00:04"), QStringLiteral("Quiet Mouse")};
    const QString path = devicePath(unseen.identifier);
    const QVariantMap props{{"Address", unseen.identifier},
                            {"Name", unseen.name},
                            {"Connected", true},
                            {"Adapter", QVariant::fromValue(QDBusObjectPath(kAdapter))}};
    QCOMPARE(m_bluez
                 ->mockCall(QStringLiteral("/"), QStringLiteral("AddObject"),
                            {path, QStringLiteral("org.bluez.Device1"), props,
                             QVariant::fromValue(QList<MockMethod>())})
                 .type(),
             QDBusMessage::ReplyMessage);
    central.readRSSI(unseen);
    QTRY_COMPARE(delegate.rssi.size(), 2);
    QCOMPARE(delegate.rssi.last(), unseen.identifier +
                                       " 0 signal strength unavailable: BlueZ has it only while a "
                                       "discovery sees the device");
    QCOMPARE(m_bluez->mockCall(QStringLiteral("/"), QStringLiteral("RemoveObject"), {path}).type(),
             QDBusMessage::ReplyMessage);
}

void tst_LinuxBleCentral::bluezGoingAwayLeavesNothingToFind()
{
    QVERIFY(startBluez());
    QVERIFY(setPowered(true));
    LinuxBleCentral central;
    StateRecorder delegate;
    central.setDelegate(&delegate);
    QTRY_COMPARE(delegate.states, QList<BleCentral::State>{BleCentral::State::PoweredOn});
    QCOMPARE(central.retrieveConnectedPeripherals(QStringLiteral("FFF0")).size(), 1);

    QVERIFY(m_bluez->stop());
    QVERIFY(central.retrieveConnectedPeripherals(QStringLiteral("FFF0")).isEmpty());
    QTRY_COMPARE(central.state(), BleCentral::State::Unsupported);
    QCOMPARE(delegate.states.last(), BleCentral::State::Unsupported);

    // BlueZ back (restarted, or started after us): the central finds the adapter and mouse again.
    QVERIFY(startBluez());
    QTRY_COMPARE(central.state(), BleCentral::State::PoweredOn);
    QCOMPARE(delegate.states.last(), BleCentral::State::PoweredOn);
    QCOMPARE(central.retrieveConnectedPeripherals(QStringLiteral("FFF0")).size(), 1);
}

// A scan hands on what BlueZ heard of each device: the local name, the data of the lowest company
// identifier (before them, little-endian), service data and service UUIDs. A device that
// advertised none of them has an empty record, and no name: not its address, which BlueZ stands
// in for a name.
void tst_LinuxBleCentral::scanPassesOnWhatBlueZHeard()
{
    QVERIFY(startBluez());
    QVERIFY(setPowered(true));
    qDBusRegisterMetaType<ManufacturerData>();
    const QString mouse = QStringLiteral("AA:BB:CC:00:00:05");
    const QString silent = QStringLiteral("AA:BB:CC:00:00:06");
    const ManufacturerData companies{{0x05f0, QDBusVariant(QByteArray("\x01\x02", 2))},
                                     {0x0a00, QDBusVariant(QByteArray("\xff", 1))}};
    QVERIFY(addDeviceObject(
        mouse, {{"Name", "Voice Mouse 3"},
                {"Alias", "Voice Mouse 3"},
                {"RSSI", QVariant::fromValue(qint16(-47))},
                {"UUIDs", QStringList{kFullFff0, "0000180f-0000-1000-8000-00805f9b34fb"}},
                {"ManufacturerData", QVariant::fromValue(companies)},
                {"ServiceData", QVariantMap{{kFullFff0, QByteArray("\x0d")}}}}));
    QVERIFY(addDeviceObject(silent, {{"Alias", QString(silent).replace(':', '-')},
                                     {"RSSI", QVariant::fromValue(qint16(-90))}}));
    auto removeDevices = qScopeGuard([&] {
        for (const QString &address : {mouse, silent})
            m_bluez->mockCall(QStringLiteral("/"), QStringLiteral("RemoveObject"),
                              {devicePath(address)});
    });

    CentralRig rig;
    rig.central.scanForPeripherals();
    QTRY_VERIFY(rig.delegate.heard.contains(mouse) && rig.delegate.heard.contains(silent));
    rig.central.stopScan();
    const BleAdvertisement expected{"Voice Mouse 3",
                                    QByteArray("\xf0\x05\x01\x02", 4),
                                    {{"FFF0", QByteArray("\x0d")}},
                                    {"FFF0", "180F"}};
    QCOMPARE(rig.delegate.heard.value(mouse), expected);
    QCOMPARE(rig.delegate.heardRssi.value(mouse), -47);
    QCOMPARE(rig.delegate.heardName.value(mouse), QString("Voice Mouse 3"));
    QCOMPARE(rig.delegate.heard.value(silent), BleAdvertisement());
    QVERIFY(rig.delegate.heard.value(silent).localName.isNull());
    QCOMPARE(rig.delegate.heardName.value(silent), QString());
}

QTEST_GUILESS_MAIN(tst_LinuxBleCentral)
#include "tst_LinuxBleCentral.moc"
