#include "platform/ble/BleModule.h"
#include "platform/linux/LinuxPlatform.h"

#include "platform/PluginModules.h"

#include <QTimer>

namespace {

PluginModules::Slot<BleModule> &slot()
{
    static PluginModules::Slot<BleModule> s("lumora_ble", QStringLiteral("The Bluetooth LE module"),
                                            QStringLiteral("Bluetooth LE"));
    return s;
}

// Without the module there is no Bluetooth LE: a central that says so and knows no peripheral.
// Every request is about a peripheral that cannot be connected, so none of them does anything.
class UnsupportedBleCentral final : public BleCentral
{
public:
    void setDelegate(Delegate *delegate) override
    {
        m_delegate = delegate;
        QTimer::singleShot(0, &m_context, [this] {
            if (m_delegate)
                m_delegate->centralManagerDidUpdateState(State::Unsupported);
        });
    }
    State state() const override { return State::Unsupported; }
    QList<BlePeripheral> retrieveConnectedPeripherals(const QString &) override { return {}; }
    void connectPeripheral(const BlePeripheral &) override {}
    void cancelPeripheralConnection(const BlePeripheral &) override {}
    void scanForPeripherals() override {}
    void stopScan() override {}
    void discoverServices(const BlePeripheral &) override {}
    void discoverCharacteristics(const BlePeripheral &, const QString &) override {}
    void setNotifyValue(const BlePeripheral &, const BleCharacteristic &, bool) override {}
    void readValue(const BlePeripheral &, const BleCharacteristic &) override {}
    void writeValue(const BlePeripheral &, const BleCharacteristic &, const QByteArray &,
                    bool) override
    {}
    void discoverDescriptors(const BlePeripheral &, const BleCharacteristic &) override {}
    void readDescriptor(const BlePeripheral &, const BleDescriptor &) override {}
    void writeDescriptor(const BlePeripheral &, const BleDescriptor &, const QByteArray &) override
    {}
    void discoverIncludedServices(const BlePeripheral &, const QString &) override {}
    void readRSSI(const BlePeripheral &) override {}

private:
    QObject m_context; // the state report is dropped with the central
    Delegate *m_delegate = nullptr;
};

} // namespace

std::unique_ptr<BleCentral> createLinuxBleCentral()
{
    if (BleModule *module = slot().module())
        return module->createCentral();
    return std::make_unique<UnsupportedBleCentral>();
}

void setLinuxBleModuleDirs(const QStringList &dirs)
{
    slot().setDirs(dirs);
}
