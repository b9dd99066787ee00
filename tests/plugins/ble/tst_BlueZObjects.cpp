#include "plugins/ble/BlueZObjects.h"

#include <QTest>

namespace {
const QString kDevice = QStringLiteral("org.bluez.Device1");
const QString kFff0 = QStringLiteral("0000fff0-0000-1000-8000-00805f9b34fb");

BlueZInterfaces device(const QString &address, const QString &name, bool connected,
                       const QStringList &uuids, const QString &alias = QString())
{
    QVariantMap props{{"Address", address}, {"Connected", connected}, {"UUIDs", uuids}};
    if (!name.isNull())
        props.insert("Name", name);
    if (!alias.isNull())
        props.insert("Alias", alias);
    return {{kDevice, props}, {"org.freedesktop.DBus.Properties", {}}};
}

QStringList describe(const QList<BlePeripheral> &list)
{
    QStringList out;
    for (const BlePeripheral &p : list)
        out << p.identifier + "=" + p.name;
    return out;
}
} // namespace

class tst_BlueZObjects : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void connectedMiceOfferingFff0_data();
    void connectedMiceOfferingFff0();
    void devicePaths_data();
    void devicePaths();
    void deviceChanges_data();
    void deviceChanges();
};

void tst_BlueZObjects::connectedMiceOfferingFff0_data()
{
    QTest::addColumn<BlueZObjects>("objects");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QStringList>("expected");

    const QString a = "AA:BB:CC:DD:EE:01", b = "AA:BB:CC:DD:EE:02";
    QTest::newRow("nothing") << BlueZObjects{} << "FFF0" << QStringList{};
    QTest::newRow("adapter and connected mouse")
        << BlueZObjects{{"/org/bluez/hci0", {{"org.bluez.Adapter1", {{"Powered", true}}}}},
                        {"/org/bluez/hci0/dev_01", device(a, "Lumora M1", true, {kFff0})}}
        << "FFF0" << QStringList{a + "=Lumora M1"};
    QTest::newRow("not connected")
        << BlueZObjects{{"/d1", device(a, "M1", false, {kFff0})}} << "FFF0" << QStringList{};
    QTest::newRow("other services only")
        << BlueZObjects{{"/d1",
                         device(a, "Keyboard", true, {"00001812-0000-1000-8000-00805f9b34fb"})}}
        << "FFF0" << QStringList{};
    QTest::newRow("uuid spelled in upper case, asked in full")
        << BlueZObjects{{"/d1", device(a, "M1", true, {kFff0.toUpper()})}} << kFff0
        << QStringList{a + "=M1"};
    QTest::newRow("no name: the alias")
        << BlueZObjects{{"/d1", device(a, QString(), true, {kFff0}, "My mouse")}} << "FFF0"
        << QStringList{a + "=My mouse"};
    QTest::newRow("two mice in path order")
        << BlueZObjects{{"/d2", device(b, "M2", true, {kFff0})},
                        {"/d1", device(a, "M1", true, {"1812", kFff0})}}
        << "FFF0" << QStringList{a + "=M1", b + "=M2"};
    QTest::newRow("no Connected property")
        << BlueZObjects{{"/d1", {{kDevice, {{"Address", a}}}}}} << "FFF0" << QStringList{};
}

void tst_BlueZObjects::connectedMiceOfferingFff0()
{
    QFETCH(BlueZObjects, objects);
    QFETCH(QString, service);
    QFETCH(QStringList, expected);
    QCOMPARE(describe(connectedPeripheralsOffering(objects, service)), expected);
}

void tst_BlueZObjects::devicePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("address");
    QTest::newRow("device") << "/org/bluez/hci0/dev_AA_BB_CC_00_00_01"
                            << "AA:BB:CC:00:00:01";
    QTest::newRow("second adapter, lower case") << "/org/bluez/hci1/dev_aa_bb_cc_00_00_0f"
                                                << "AA:BB:CC:00:00:0F";
    QTest::newRow("the device's service")
        << "/org/bluez/hci0/dev_AA_BB_CC_00_00_01/service0010" << QString();
    QTest::newRow("adapter") << "/org/bluez/hci0" << QString();
    QTest::newRow("short address") << "/org/bluez/hci0/dev_AA_BB_CC_00_01" << QString();
    QTest::newRow("another service's object")
        << "/org/other/hci0/dev_AA_BB_CC_00_00_01" << QString();
}

void tst_BlueZObjects::devicePaths()
{
    QFETCH(QString, path);
    QFETCH(QString, address);
    QCOMPARE(addressOfDevicePath(path), address);

    if (address.isEmpty())
        return;
    // The address finds the device among BlueZ's objects, in any case.
    const BlueZObjects objects{{"/org/bluez/hci0", {{"org.bluez.Adapter1", {{"Powered", true}}}}},
                               {path, device(address.toLower(), "M1", true, {kFff0})}};
    QCOMPARE(deviceWithAddress(objects, address).value_or(QVariantMap()).value("Name").toString(),
             QStringLiteral("M1"));
    QVERIFY(!deviceWithAddress(objects, "AA:BB:CC:00:00:99"));
}

void tst_BlueZObjects::deviceChanges_data()
{
    QTest::addColumn<QVariantMap>("changed");
    QTest::addColumn<QVariant>("name"); // invalid: no new name
    QTest::addColumn<bool>("servicesUnresolved");
    QTest::addColumn<bool>("disconnected");
    QTest::newRow("renamed") << QVariantMap{{"Name", "M2"}, {"Alias", "M2"}} << QVariant("M2")
                             << false << false;
    QTest::newRow("alias set by the user")
        << QVariantMap{{"Alias", "Desk mouse"}} << QVariant("Desk mouse") << false << false;
    QTest::newRow("signal strength only")
        << QVariantMap{{"RSSI", -50}} << QVariant() << false << false;
    QTest::newRow("services unresolved")
        << QVariantMap{{"ServicesResolved", false}} << QVariant() << true << false;
    QTest::newRow("services resolved")
        << QVariantMap{{"ServicesResolved", true}} << QVariant() << false << false;
    QTest::newRow("going away") << QVariantMap{{"ServicesResolved", false}, {"Connected", false}}
                                << QVariant() << true << true;
}

void tst_BlueZObjects::deviceChanges()
{
    QFETCH(QVariantMap, changed);
    QFETCH(QVariant, name);
    QFETCH(bool, servicesUnresolved);
    QFETCH(bool, disconnected);
    const BlueZDeviceChange change = deviceChangeOf(changed);
    QCOMPARE(change.name.has_value(), name.isValid());
    if (change.name)
        QCOMPARE(*change.name, name.toString());
    QCOMPARE(change.servicesUnresolved, servicesUnresolved);
    QCOMPARE(change.disconnected, disconnected);
}

QTEST_APPLESS_MAIN(tst_BlueZObjects)
#include "tst_BlueZObjects.moc"
