#pragma once

#include "platform/ble/BleCentral.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

// A simulated Bluetooth adapter with the mice the system has connected. Each mouse has a name,
// the service "FFF0" with the data characteristic (notify, write without response) and the two
// firmware-update characteristics; it records every write, answers the information request
// 0F 04 A0 00 00 with its information message, and sends the key and voice messages the test asks
// for. The test can also take a mouse away and switch the adapter off and on.
//
// The two characteristics that notify have the notification switch "2902" (01 00 while on, 00 00
// while off; writing it switches notifications), the data characteristic also the user
// description "2901" ("Voice data"). A mouse's signal strength is -58 dBm unless set.
//
// Like the platform's central, every outcome reaches the delegate from the event loop (queued),
// never from inside a request.
class FakeBleCentral final : public QObject, public BleCentral
{
public:
    struct Write
    {
        QString peripheral; // identifier
        BleCharacteristic characteristic;
        QByteArray value;
        bool withResponse = false;
    };
    struct DescriptorWrite
    {
        QString peripheral; // identifier
        BleDescriptor descriptor;
        QByteArray value;
    };

    static const BleCharacteristic &dataCharacteristic();
    static const BleCharacteristic &otaWriteCharacteristic();
    static const BleCharacteristic &otaReadCharacteristic();

    // The mouse's messages. Information and key messages share the receiver's 16-byte layout.
    static QByteArray
    informationMessage(quint8 power = 80, quint8 dpi = 2, quint8 led = 1, quint8 b7 = 0x11,
                       quint8 version = 7, quint8 b9 = 0x00,
                       const QByteArray &serial = QByteArray::fromHex("a1b2c3d4e5f6"));
    static QByteArray keyMessage(quint8 keyByte);
    // `frames` SBC frames of a tone (9C 31 ...), 32 bytes each.
    static QByteArray voiceMessage(int frames = 3);
    // The notification switch "2902" and the user description "2901" of a characteristic.
    static BleDescriptor notificationSwitch(const BleCharacteristic &characteristic);
    static BleDescriptor userDescription(const BleCharacteristic &characteristic);

    explicit FakeBleCentral(State initial = State::PoweredOn);

    // --- the test's side ---
    // A mouse the system has connected. Without the service it is never listed.
    void addMouse(const QString &id, const QString &name,
                  const QByteArray &informationReply = informationMessage(),
                  bool offersService = true);
    // The mouse goes away (switched off, out of range): the system no longer lists it and a link
    // to it reports the disconnection.
    void removeMouse(const QString &id);
    // Adapter off: state change, then every link reports its disconnection. On: state change.
    void setPoweredOn(bool on);
    void setState(State state);
    // A notification of the data characteristic (or of the firmware-update response
    // characteristic); false when no link to the mouse has them turned on.
    bool notify(const QString &id, const QByteArray &value);
    bool notifyOta(const QString &id, const QByteArray &value);
    // Characteristic discovery of the mouse fails with this error (empty: succeeds).
    void setCharacteristicsError(const QString &id, const QString &error);
    // Reports a peripheral found by a scan, heard advertising that at that strength.
    void discover(const BlePeripheral &peripheral, int rssi = -60,
                  const BleAdvertisement &advertisement = {});
    // The properties the mouse gives its firmware-update write characteristic (write without
    // response unless set).
    void setOtaWriteProperties(const QString &id, int properties);
    // What a read of the characteristic answers (empty unless set).
    void setReadValue(const QString &id, const QString &characteristicUuid,
                      const QByteArray &value);
    // Writes with response to the characteristic fail with this error (empty: succeed).
    void setWriteError(const QString &id, const QString &characteristicUuid, const QString &error);
    // What a read of the descriptor answers, in place of the mouse's own value.
    void setDescriptorValue(const QString &id, const BleDescriptor &descriptor,
                            const QByteArray &value);
    // The signal strength a read answers; none: the read fails.
    void setRssi(const QString &id, std::optional<int> rssi);
    // The mouse takes a new name; a linked mouse reports it.
    void rename(const QString &id, const QString &name);
    // The mouse changes its services; a linked mouse reports those that are no longer valid.
    void modifyServices(const QString &id, const QStringList &invalidated);
    // Told of every write the central makes to a linked mouse, after it was recorded.
    void setWriteObserver(std::function<void(const Write &)> observer)
    {
        m_writeObserver = std::move(observer);
    }

    bool isLinked(const QString &id) const;
    bool isNotifying(const QString &id, const BleCharacteristic &c) const;
    int connectRequests(const QString &id) const { return m_mice.value(id).connectRequests; }
    int servicesDiscoveries(const QString &id) const { return m_mice.value(id).discoveries; }
    int retrieveCount() const { return m_retrieves; }
    int readRequests(const QString &id, const BleCharacteristic &c) const
    {
        return m_mice.value(id).reads.count(c.uuid);
    }
    bool scanning() const { return m_scanning; }
    const QList<Write> &writes() const { return m_writes; }
    const QList<DescriptorWrite> &descriptorWrites() const { return m_descriptorWrites; }
    // The values written to the mouse's data characteristic, in order.
    QList<QByteArray> dataWrites(const QString &id) const;
    void clearWrites() { m_writes.clear(); }

    // --- BleCentral ---
    void setDelegate(Delegate *delegate) override;
    State state() const override { return m_state; }
    QList<BlePeripheral> retrieveConnectedPeripherals(const QString &serviceUuid) override;
    void connectPeripheral(const BlePeripheral &peripheral) override;
    void cancelPeripheralConnection(const BlePeripheral &peripheral) override;
    void scanForPeripherals() override { m_scanning = true; }
    void stopScan() override { m_scanning = false; }
    void discoverServices(const BlePeripheral &peripheral) override;
    void discoverCharacteristics(const BlePeripheral &peripheral,
                                 const QString &serviceUuid) override;
    void setNotifyValue(const BlePeripheral &peripheral, const BleCharacteristic &characteristic,
                        bool enabled) override;
    void readValue(const BlePeripheral &peripheral,
                   const BleCharacteristic &characteristic) override;
    void writeValue(const BlePeripheral &peripheral, const BleCharacteristic &characteristic,
                    const QByteArray &value, bool withResponse) override;
    void discoverDescriptors(const BlePeripheral &peripheral,
                             const BleCharacteristic &characteristic) override;
    void readDescriptor(const BlePeripheral &peripheral, const BleDescriptor &descriptor) override;
    void writeDescriptor(const BlePeripheral &peripheral, const BleDescriptor &descriptor,
                         const QByteArray &value) override;
    void discoverIncludedServices(const BlePeripheral &peripheral,
                                  const QString &serviceUuid) override;
    void readRSSI(const BlePeripheral &peripheral) override;

private:
    struct Mouse
    {
        BlePeripheral peripheral;
        QByteArray informationReply;
        bool offersService = true;
        bool present = true;
        bool connecting = false;
        bool linked = false;
        QList<QString> notifying; // characteristic UUIDs
        QString characteristicsError;
        int otaWriteProperties = BleCharacteristic::WriteWithoutResponse;
        QHash<QString, QByteArray> readValues; // by characteristic UUID
        QList<QString> reads;                  // characteristic UUIDs, in order
        QHash<QString, QString> writeErrors;   // by characteristic UUID
        QList<QPair<BleDescriptor, QByteArray>> descriptorValues;
        std::optional<int> rssi = -58;
        int connectRequests = 0;
        int discoveries = 0;
    };

    // Runs `work` with the delegate from the event loop.
    void later(std::function<void(Delegate *)> work);
    Mouse *linkedMouse(const BlePeripheral &peripheral);
    void unlink(Mouse &mouse);
    bool sendNotification(const QString &id, const BleCharacteristic &c, const QByteArray &value);
    // The mouse's characteristics as discovery reports them.
    QList<BleCharacteristic> characteristicsOf(const Mouse &mouse,
                                               const QString &serviceUuid) const;
    QList<BleDescriptor> descriptorsOf(const BleCharacteristic &characteristic) const;
    // The mouse's own value of one of its descriptors.
    QByteArray descriptorValue(const Mouse &mouse, const BleDescriptor &descriptor) const;

    Delegate *m_delegate = nullptr;
    State m_state;
    QHash<QString, Mouse> m_mice;
    QList<QString> m_order;
    QList<Write> m_writes;
    QList<DescriptorWrite> m_descriptorWrites;
    std::function<void(const Write &)> m_writeObserver;
    int m_retrieves = 0;
    bool m_scanning = false;
};
