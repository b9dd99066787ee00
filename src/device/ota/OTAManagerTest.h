#pragma once

#include "device/ota/FRITrunk.h"
#include "foundation/XVError.h"
#include "platform/ble/BleCentral.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <optional>

class OTAManagerTestDelegate;

struct OTAManagerTestTiming
{
    // An update whose mouse does not answer a frame within this time fails (0: wait for ever).
    int responseTimeoutMs = 10000;
};

// Writes a firmware image into the mouse over Bluetooth LE with the chip vendor's protocol: ask
// for the base address of the image area, erase it in 4096-byte steps, write the image in 235-byte
// pieces, reboot with the image length and checksum. Each step is one frame on the firmware-update
// write characteristic; the mouse answers each frame on the response characteristic, and the
// owner hands every answer to _handleCharacteristicResponseData(), which sends the next frame.
// Main thread only.
class OTAManagerTest : public QObject
{
    Q_OBJECT
public:
    enum Status : quint64 {
        Starting = 0, // the next event asks for the base address
        WaitingForBaseAddress = 1,
        Erasing = 2,
        Writing = 3,
        Rebooting = 4,
        Failed = 5,
        Done = 6,
        Cancelled = 7,
    };

    static constexpr quint32 kEraseStep = 4096;
    static constexpr int kPieceSize = 235;

    // Failure codes.
    static constexpr int kResponseFailedCode = 10011; // the mouse answered with result code 1
    static constexpr int kNoCharacteristicsCode =
        10012;                                       // the link lacks the update characteristics
    static constexpr int kNoResponseCode = 10013;    // the mouse stopped answering
    static constexpr int kImageTooLargeCode = 10014; // the image does not fit above the base

    // One answer of the mouse: byte 0 is the result code (1 is failure), bytes 4 to 7 a
    // little-endian value (the base address in the answer to the base-address request). An
    // answer shorter than 8 bytes carries neither.
    struct Response
    {
        bool parsed = false;
        quint8 code = 0;
        quint32 value = 0;
        QByteArray valueBytes;
    };
    static Response parseResponse(const QByteArray &data);

    // The frames, little-endian.
    static QByteArray baseAddressRequestFrame();
    static QByteArray eraseFrame(quint32 address);
    static QByteArray writeFrame(quint32 address, const QByteArray &piece);
    static QByteArray rebootFrame(quint32 imageLength, quint32 checksum);
    // A base address is taken when its eight hex digits contain "0300" or "0000".
    static bool isAcceptedBaseAddress(quint32 address);

    using Timing = OTAManagerTestTiming;

    static OTAManagerTest *sharedManager();

    explicit OTAManagerTest(BleCentral *central = nullptr, Timing timing = Timing());
    ~OTAManagerTest() override;
    OTAManagerTest(const OTAManagerTest &) = delete;
    OTAManagerTest &operator=(const OTAManagerTest &) = delete;

    // Not owned; an observer that goes away first sets another (or none).
    void setDelegate(OTAManagerTestDelegate *delegate) { m_delegate = delegate; }
    OTAManagerTestDelegate *delegate() const { return m_delegate; }
    quint64 otaStatus() const { return m_otaStatus; }
    // Between an accepted start and the completion, failure or cancellation.
    bool isUpdating() const { return m_updating; }
    void setBinData(const QByteArray &image) { m_binData = image; }
    QByteArray binData() const { return m_binData; }
    const FRITrunk &otaTrunk() const { return m_otaTrunk; }
    std::optional<BlePeripheral> curPeripheral() const { return m_curPeripheral; }
    std::optional<BleCharacteristic> writeCharacteristic() const { return m_writeCharacteristic; }
    std::optional<BleCharacteristic> readCharacteristic() const { return m_readCharacteristic; }

    // Starts an update of the image set with setBinData(): tells the observer at once, then asks
    // the mouse for its base address from the event loop. Refused (false, logged) while an update
    // runs. Without the peripheral or either characteristic nothing starts: false, and the
    // observer is told of failure 10012.
    bool startUpdateOTA(const std::optional<BlePeripheral> &peripheral,
                        const std::optional<BleCharacteristic> &writeCharacteristic,
                        const std::optional<BleCharacteristic> &readCharacteristic);
    // One answer of the mouse (a null array: the start's own step).
    void _handleCharacteristicResponseData(const QByteArray &data);

    // Stops a running update without telling the mouse or the observer.
    void cancelOTAUpdate();
    void resetOTAStatus();
    // The vendor's image marker: 51 52 52 51 at offset 359 of an image longer than 363 bytes.
    static bool checkBinValidate(const QByteArray &image);
    // Writes the bytes in 20-byte pieces, one after another.
    void sendMsgWithSubPackage(const QByteArray &data, const BlePeripheral &peripheral,
                               const BleCharacteristic &characteristic);
    static bool isPeripheralConnected(const BlePeripheral &) { return true; }

private:
    void sendBaseAddressRequest();
    void sendEraseFrame();
    void sendWriteFrame();
    void sendFrame(const QByteArray &frame);
    void _writeDataToPeripheral(const BlePeripheral &peripheral,
                                const BleCharacteristic &characteristic, const QByteArray &value);
    void progress(float value);
    void reportError(int code, const QString &message);
    void end(Status status);
    quint64 areaEnd() const;
    BleCentral *central();

    BleCentral *m_central;
    Timing m_timing;
    OTAManagerTestDelegate *m_delegate = nullptr;
    quint64 m_otaStatus = Starting;
    bool m_updating = false;
    QByteArray m_binData;
    FRITrunk m_otaTrunk;
    // The next erase and write addresses without the 32-bit wrap of the trunk's fields.
    quint64 m_nextErase = 0;
    quint64 m_nextWrite = 0;
    std::optional<BlePeripheral> m_curPeripheral;
    std::optional<BleCharacteristic> m_writeCharacteristic;
    std::optional<BleCharacteristic> m_readCharacteristic;
    QTimer m_responseTimer;
    // Tells the start's own step apart from a stale one of an earlier update.
    quint64 m_generation = 0;
};
