#include "platform/ble/linux/BlueZObjects.h"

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

QTEST_APPLESS_MAIN(tst_BlueZObjects)
#include "tst_BlueZObjects.moc"
