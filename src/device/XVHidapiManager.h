#pragma once

#include "platform/hid/HidManager.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class NotificationCenter;
class SBCUtil;
class XVStoreUserInfoManager;
class XVUserInfoData;

// The link to the mouse's USB receiver (a vendor-defined HID interface, usage page 0xFF03).
// It keeps the connected-device record current from the receiver's 16-byte device report, turns
// byte 5 of that report into key-event codes, decodes SBC audio reports to 16 kHz PCM and sends
// the 8-byte command reports. Main thread only.
class XVHidapiManager
{
public:
    // (success, key-event code)
    using CallbackBlock = std::function<void(bool, qint64)>;
    // (16 kHz signed 16-bit little-endian mono PCM, last packet of the session)
    using PcmCallBack = std::function<void(const QByteArray &pcm, bool isLast)>;
    using MouseUsbConnectionCallback = std::function<void(bool connected)>;
    // An opened receiver was removed (a key it reported as held will never be released).
    using ReceiverRemovedCallback = std::function<void(const QString &path)>;
    // Receives the PCM of every audio report, empty included (the recording file, when one is
    // open).
    using PcmRecordSink = std::function<void(const QByteArray &pcm)>;
    using ResultCallback = std::function<void(bool ok)>;

    static constexpr quint16 kVendorUsagePage = 0xFF03;
    static constexpr int kInputBufferSize = 64;
    static constexpr int kDeviceReportSize = 16;

    static XVHidapiManager *sharedXVHidapiManager();
    // The shared instance if it was created, else nullptr (never creates it).
    static XVHidapiManager *existingSharedXVHidapiManager();

    // Sets up matching on the receiver's manufacturer string and starts watching.
    explicit XVHidapiManager(HidManager *hid = nullptr, XVUserInfoData *userInfo = nullptr,
                             NotificationCenter *notifications = nullptr, SBCUtil *sbc = nullptr,
                             XVStoreUserInfoManager *catalogue = nullptr);
    ~XVHidapiManager();
    XVHidapiManager(const XVHidapiManager &) = delete;
    XVHidapiManager &operator=(const XVHidapiManager &) = delete;

    CallbackBlock callbackBlock() const { return m_callbackBlock; }
    void setCallbackBlock(CallbackBlock cb) { m_callbackBlock = std::move(cb); }
    PcmCallBack pcmCallBack() const { return m_pcmCallBack; }
    void setPcmCallBack(PcmCallBack cb) { m_pcmCallBack = std::move(cb); }
    MouseUsbConnectionCallback mouseUsbConnectionCallback() const
    {
        return m_mouseUsbConnectionCallback;
    }
    void setMouseUsbConnectionCallback(MouseUsbConnectionCallback cb)
    {
        m_mouseUsbConnectionCallback = std::move(cb);
    }
    void setPcmRecordSink(PcmRecordSink sink) { m_pcmRecordSink = std::move(sink); }
    void setReceiverRemovedCallback(ReceiverRemovedCallback cb)
    {
        m_receiverRemovedCallback = std::move(cb);
    }

    // Passed as isLast with every PCM delivery; set on key release.
    bool theLastPcmPack() const { return m_theLastPcmPack; }
    void setTheLastPcmPack(bool last) { m_theLastPcmPack = last; }

    // The receiver reported the mouse as connected in its last device information.
    bool hidDeviceConnected() const { return m_hidDeviceConnected; }
    // The last key-event code delivered; 0 at start and after its receiver was removed.
    qint64 type() const { return m_type; }
    // Path of the receiver whose report carried the last key-event code delivered (inside
    // callbackBlock: the code being delivered); none after that receiver was removed.
    std::optional<QString> keySource() const { return m_keySource; }
    bool needRefreshInfo() const { return m_needRefreshInfo; }
    // Path of the receiver that command reports go to.
    std::optional<QString> deviceRef() const { return m_deviceRef; }
    // Receivers opened and still attached, oldest first.
    QList<QString> attachedDevices() const { return m_attached; }

    // Platform callbacks.
    void robotPenUSBConnectDevice(const HidDeviceInfo &device);
    void robotPenUSBRomveDevice(const HidDeviceInfo &device);
    void robotPenUSBDataHandleWithDeviceRef(const QString &path, const QByteArray &report);

    void getHidDataWithBuf(const QByteArray &report);
    void pressActionWithBuf(const QByteArray &report);
    void audioDataWithBuf(const QByteArray &report);
    void setPidAndVidWithDeviceRef(const HidDeviceInfo &device);

    // Sends the first 8 bytes of `command` (zero-padded) to the current receiver. Without one
    // nothing is sent and the callback is not called; otherwise it runs before this returns.
    void sendHidData(const QByteArray &command, ResultCallback callback = {});
    void initDeviceInfo();
    void hidRequestWriteDpiNum(qint64 dpiNum, ResultCallback callback);
    void hidRequestWriteLedOpen(bool on, ResultCallback callback);
    // Paste: the mouse types the modifier (1 Control, 8 Command) with V.
    void hidRequestWriteCmd(qint32 cmd);
    void sendEnterClick();
    void sendDelClick();

    // Receiver family from the vendor and product id; 0 when unknown.
    static int devieTypeForIds(quint16 vendorId, quint16 productId);
    // "%.02X": upper-case hex, at least two digits (0x0930 gives "930").
    static QString idText(quint16 id);
    // "zerv" + s0 "00" s2 s3 "08" s5 from the six serial bytes (16 characters).
    static QString serialNumberText(const QByteArray &serialBytes);

private:
    NotificationCenter *notifications() const;
    void recomputeConnectionMode();

    HidManager *m_hid;
    XVUserInfoData *m_userInfo;
    NotificationCenter *m_notifications;
    SBCUtil *m_sbc;
    XVStoreUserInfoManager *m_catalogue;

    std::optional<QString> m_deviceRef;
    QList<QString> m_attached;
    bool m_needRefreshInfo = false;
    qint64 m_type = 0;
    bool m_hidDeviceConnected = false;
    bool m_theLastPcmPack = false;
    CallbackBlock m_callbackBlock;
    PcmCallBack m_pcmCallBack;
    MouseUsbConnectionCallback m_mouseUsbConnectionCallback;
    PcmRecordSink m_pcmRecordSink;
    ReceiverRemovedCallback m_receiverRemovedCallback;
    // The receiver whose report carried the last key-event code.
    std::optional<QString> m_keySource;
    // The receiver whose device report is being handled (none outside one).
    std::optional<QString> m_reportSource;
    // Each receiver repeats its own last code; a code from one never hides the next of another.
    QHash<QString, qint64> m_lastCodes;
};
