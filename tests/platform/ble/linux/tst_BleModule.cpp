#include "platform/ble/BleCentral.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/LoadedLibraries.h"
#include "support/LogRecorder.h"
#include "support/ScopedEnv.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Records the states a central reports; any other report fails the test.
class StateDelegate final : public BleCentral::Delegate
{
public:
    void centralManagerDidUpdateState(BleCentral::State state) override { states << state; }
    void didConnectPeripheral(const BlePeripheral &) override { QFAIL("unexpected connection"); }
    void didFailToConnectPeripheral(const BlePeripheral &, const QString &) override
    {
        QFAIL("unexpected connection failure");
    }
    void didDisconnectPeripheral(const BlePeripheral &, const QString &) override
    {
        QFAIL("unexpected disconnection");
    }
    void didDiscoverPeripheral(const BlePeripheral &) override { QFAIL("unexpected discovery"); }
    void didDiscoverServices(const BlePeripheral &, const QStringList &, const QString &) override
    {
        QFAIL("unexpected services");
    }
    void didDiscoverCharacteristics(const BlePeripheral &, const QString &,
                                    const QList<BleCharacteristic> &, const QString &) override
    {
        QFAIL("unexpected characteristics");
    }
    void didUpdateNotificationState(const BlePeripheral &, const BleCharacteristic &, bool,
                                    const QString &) override
    {
        QFAIL("unexpected notification state");
    }
    void didUpdateValue(const BlePeripheral &, const BleCharacteristic &, const QByteArray &,
                        const QString &) override
    {
        QFAIL("unexpected value");
    }

    QList<BleCentral::State> states;
};

} // namespace

// The central comes from the Bluetooth LE module, so that Qt Bluetooth is not loaded before main()
// on every start.
class tst_BleModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void withoutTheModuleTheCentralIsUnsupported();
    void moduleLoadsOnFirstUseOnly();

private:
    // No BlueZ: the system bus is a socket nobody listens on.
    std::unique_ptr<ScopedEnv> m_systemBus;
};

void tst_BleModule::initTestCase()
{
    m_systemBus = std::make_unique<ScopedEnv>("DBUS_SYSTEM_BUS_ADDRESS",
                                              QStringLiteral("unix:path=/nonexistent/lumora-bus"));
}

// Runs first: a module once loaded stays loaded.
void tst_BleModule::withoutTheModuleTheCentralIsUnsupported()
{
    LogRecorder log;
    QTemporaryDir empty;
    setLinuxBleModuleDirs({empty.path()});
    const std::unique_ptr<BleCentral> central = createLinuxBleCentral();
    QVERIFY(central);
    QVERIFY(log.messages().join(u'\n').contains(QStringLiteral("lumora_ble could not be loaded")));

    StateDelegate delegate;
    central->setDelegate(&delegate);
    QCOMPARE(central->state(), BleCentral::State::Unsupported);
    QVERIFY(delegate.states.isEmpty()); // from the event loop, never from inside the request
    QTRY_COMPARE(delegate.states, QList<BleCentral::State>{BleCentral::State::Unsupported});

    // Nothing to find, and requests about a peripheral come to nothing.
    QVERIFY(central->retrieveConnectedPeripherals(QStringLiteral("FFF0")).isEmpty());
    const BlePeripheral mouse{QStringLiteral("AA:BB:CC:DD:EE:FF"), QStringLiteral("mouse")};
    central->connectPeripheral(mouse);
    central->scanForPeripherals();
    central->writeValue(mouse, {QStringLiteral("FFF0"), QStringLiteral("FFF2"), 0}, "\x01", true);
    central->readRSSI(mouse);
    QCoreApplication::processEvents();
    QCOMPARE(delegate.states.size(), 1);
    QVERIFY(!libraryLoaded("libQt6Bluetooth"));
}

void tst_BleModule::moduleLoadsOnFirstUseOnly()
{
    // Nothing the Linux backends link brings Qt Bluetooth in before the module.
    QVERIFY(!libraryLoaded("libQt6Bluetooth"));

    setLinuxBleModuleDirs({QStringLiteral(LUMORA_MODULE_DIR)});
    const std::unique_ptr<BleCentral> central = createLinuxBleCentral();
    QVERIFY(libraryLoaded("libQt6Bluetooth"));
    // The BlueZ central, which finds no BlueZ here.
    auto *object = dynamic_cast<QObject *>(central.get());
    QVERIFY(object);
    QCOMPARE(object->metaObject()->className(), "LinuxBleCentral");
    StateDelegate delegate;
    central->setDelegate(&delegate);
    QTRY_COMPARE(delegate.states, QList<BleCentral::State>{BleCentral::State::Unsupported});
    QVERIFY(createLinuxBleCentral());
}

QTEST_GUILESS_MAIN(tst_BleModule)
#include "tst_BleModule.moc"
