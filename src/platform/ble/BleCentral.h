#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

// A Bluetooth LE peripheral as the central knows it. `identifier` stays the same for as long as the
// system knows the device (its address on Linux).
struct BlePeripheral
{
    QString identifier;
    QString name;

    bool operator==(const BlePeripheral &other) const { return identifier == other.identifier; }
};

// What a scan heard a peripheral advertise, as far as the platform reports it; what it does not
// report stays empty. UUID texts as for characteristics (below).
struct BleAdvertisement
{
    // The advertised local name; null when none was heard.
    QString localName;
    // Manufacturer-specific data as advertised: the company identifier (little-endian), then the
    // company's bytes; empty when none was heard.
    QByteArray manufacturerData;
    // Service data by service UUID.
    QMap<QString, QByteArray> serviceData;
    QStringList serviceUuids;

    // The advertisement record, keyed as the platform's discovery keys it, with a key only for
    // what was heard: "kCBAdvDataLocalName" (text), "kCBAdvDataManufacturerData" (bytes),
    // "kCBAdvDataServiceData" (UUID text to bytes), "kCBAdvDataServiceUUIDs" (UUID texts).
    QVariantMap record() const
    {
        QVariantMap record;
        if (!localName.isNull())
            record.insert(QStringLiteral("kCBAdvDataLocalName"), localName);
        if (!manufacturerData.isEmpty())
            record.insert(QStringLiteral("kCBAdvDataManufacturerData"), manufacturerData);
        if (!serviceData.isEmpty()) {
            QVariantMap data;
            for (auto it = serviceData.begin(); it != serviceData.end(); ++it)
                data.insert(it.key(), it.value());
            record.insert(QStringLiteral("kCBAdvDataServiceData"), data);
        }
        if (!serviceUuids.isEmpty())
            record.insert(QStringLiteral("kCBAdvDataServiceUUIDs"), serviceUuids);
        return record;
    }

    bool operator==(const BleAdvertisement &) const = default;
};

// One characteristic of a peripheral's service. UUID texts are upper case; the 16-bit UUIDs of the
// Bluetooth base range are given in their short form ("FFF0"), the others in full.
struct BleCharacteristic
{
    enum Property {
        Read = 0x02,
        WriteWithoutResponse = 0x04,
        Write = 0x08,
        Notify = 0x10,
        Indicate = 0x20,
    };

    QString serviceUuid;
    QString uuid;
    int properties = 0;

    bool operator==(const BleCharacteristic &other) const
    {
        return serviceUuid == other.serviceUuid && uuid == other.uuid;
    }
};

// One descriptor of a characteristic ("2902" for the notification switch, "2901" for the user
// description), UUID texts as for characteristics.
struct BleDescriptor
{
    QString serviceUuid;
    QString characteristicUuid;
    QString uuid;

    bool operator==(const BleDescriptor &other) const
    {
        return serviceUuid == other.serviceUuid && characteristicUuid == other.characteristicUuid &&
               uuid == other.uuid;
    }
};

// The Bluetooth LE central the mouse link talks to: the adapter's state, the peripherals the system
// already has connected, connection, service, characteristic and descriptor discovery,
// notifications, reads and writes, signal strength, and the peripheral's name and service changes.
// Header only: the Bluetooth LE module (BleModule.h) implements it.
//
// Requests return at once; their outcome reaches the delegate later, from the event loop of the
// main thread, never from inside the request. A request about a peripheral that is not connected
// does nothing; any other request that cannot be carried out (an unknown characteristic, a
// platform that cannot do it) is answered with an error. Errors are short texts; an empty text
// means success.
class BleCentral
{
public:
    enum class State { Unknown = 0, Resetting, Unsupported, Unauthorized, PoweredOff, PoweredOn };

    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void centralManagerDidUpdateState(State state) = 0;
        virtual void didConnectPeripheral(const BlePeripheral &peripheral) = 0;
        virtual void didFailToConnectPeripheral(const BlePeripheral &peripheral,
                                                const QString &error) = 0;
        virtual void didDisconnectPeripheral(const BlePeripheral &peripheral,
                                             const QString &error) = 0;
        virtual void didDiscoverPeripheral(const BlePeripheral &peripheral) = 0;
        // The same, with what the scan heard: the advertisement and its signal strength in dBm
        // (0: not known).
        virtual void didDiscoverPeripheralWithAdvertisement(const BlePeripheral &peripheral,
                                                            const BleAdvertisement &, int /*rssi*/)
        {
            didDiscoverPeripheral(peripheral);
        }
        virtual void didDiscoverServices(const BlePeripheral &peripheral,
                                         const QStringList &serviceUuids, const QString &error) = 0;
        virtual void didDiscoverCharacteristics(const BlePeripheral &peripheral,
                                                const QString &serviceUuid,
                                                const QList<BleCharacteristic> &characteristics,
                                                const QString &error) = 0;
        virtual void didUpdateNotificationState(const BlePeripheral &peripheral,
                                                const BleCharacteristic &characteristic,
                                                bool notifying, const QString &error) = 0;
        // A notification (and, unless didReadValue is overridden, the answer to a read).
        virtual void didUpdateValue(const BlePeripheral &peripheral,
                                    const BleCharacteristic &characteristic,
                                    const QByteArray &value, const QString &error) = 0;
        // The answer to readValue(): the value the characteristic holds, which may be an old one.
        virtual void didReadValue(const BlePeripheral &peripheral,
                                  const BleCharacteristic &characteristic, const QByteArray &value,
                                  const QString &error)
        {
            didUpdateValue(peripheral, characteristic, value, error);
        }
        // The answer to writeValue() with response (a write without response has none).
        virtual void didWriteValue(const BlePeripheral &, const BleCharacteristic &,
                                   const QString & /*error*/)
        {}
        virtual void didDiscoverDescriptors(const BlePeripheral &, const BleCharacteristic &,
                                            const QList<BleDescriptor> &, const QString & /*error*/)
        {}
        virtual void didReadDescriptorValue(const BlePeripheral &, const BleDescriptor &,
                                            const QByteArray &, const QString & /*error*/)
        {}
        virtual void didWriteDescriptorValue(const BlePeripheral &, const BleDescriptor &,
                                             const QString & /*error*/)
        {}
        virtual void didDiscoverIncludedServices(const BlePeripheral &,
                                                 const QString & /*serviceUuid*/,
                                                 const QStringList & /*includedServiceUuids*/,
                                                 const QString & /*error*/)
        {}
        // Signal strength in dBm; 0 with the error when it could not be read.
        virtual void didReadRSSI(const BlePeripheral &, int /*rssi*/, const QString & /*error*/) {}
        // A peripheral handed out by this central (retrieved, discovered or connected) has a new
        // name; `peripheral` carries it.
        virtual void didUpdateName(const BlePeripheral &) {}
        // The services of a connected peripheral changed; the ones discovered before are no longer
        // valid and have to be discovered again.
        virtual void didModifyServices(const BlePeripheral &,
                                       const QStringList & /*invalidatedServiceUuids*/)
        {}
    };

    virtual ~BleCentral() = default;

    // Not owned. Setting a delegate reports the current state to it from the event loop.
    virtual void setDelegate(Delegate *delegate) = 0;
    virtual State state() const = 0;

    // Peripherals that the system has connected and that offer the service (asked synchronously).
    virtual QList<BlePeripheral> retrieveConnectedPeripherals(const QString &serviceUuid) = 0;
    // Asking again while a connection is being made or stands does nothing more.
    virtual void connectPeripheral(const BlePeripheral &peripheral) = 0;
    virtual void cancelPeripheralConnection(const BlePeripheral &peripheral) = 0;

    virtual void scanForPeripherals() = 0;
    virtual void stopScan() = 0;

    virtual void discoverServices(const BlePeripheral &peripheral) = 0;
    virtual void discoverCharacteristics(const BlePeripheral &peripheral,
                                         const QString &serviceUuid) = 0;
    virtual void setNotifyValue(const BlePeripheral &peripheral,
                                const BleCharacteristic &characteristic, bool enabled) = 0;
    virtual void readValue(const BlePeripheral &peripheral,
                           const BleCharacteristic &characteristic) = 0;
    virtual void writeValue(const BlePeripheral &peripheral,
                            const BleCharacteristic &characteristic, const QByteArray &value,
                            bool withResponse) = 0;

    // Of a characteristic whose service's characteristics were discovered.
    virtual void discoverDescriptors(const BlePeripheral &peripheral,
                                     const BleCharacteristic &characteristic) = 0;
    virtual void readDescriptor(const BlePeripheral &peripheral,
                                const BleDescriptor &descriptor) = 0;
    virtual void writeDescriptor(const BlePeripheral &peripheral, const BleDescriptor &descriptor,
                                 const QByteArray &value) = 0;
    virtual void discoverIncludedServices(const BlePeripheral &peripheral,
                                          const QString &serviceUuid) = 0;
    // The signal strength of a connected peripheral, or an error where the platform cannot read it.
    virtual void readRSSI(const BlePeripheral &peripheral) = 0;

    // "FFF0" for 0000fff0-0000-1000-8000-00805f9b34fb, else the upper-case full text.
    static QString uuidText(const QString &uuid)
    {
        // The 16-bit UUIDs of the Bluetooth base range read as their four digits, as the mouse's
        // service "FFF0" is named everywhere else.
        static const QRegularExpression base(
            QStringLiteral("^0000([0-9A-F]{4})-0000-1000-8000-00805F9B34FB$"));
        QString text = uuid.trimmed().toUpper();
        if (text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}')))
            text = text.mid(1, text.size() - 2);
        const QRegularExpressionMatch m = base.match(text);
        return m.hasMatch() ? m.captured(1) : text;
    }
};
