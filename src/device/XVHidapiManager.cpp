#include "device/XVHidapiManager.h"

#include "device/HidOrderService.h"
#include "device/SBCUtil.h"
#include "device/XVDeviceBytes.h"
#include "device/XVMyUtils.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVStoreUserInfoManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"

#include <QDebug>

namespace {
using XVDeviceBytes::byteAt;
const char kReceiverManufacturer[] = "eKora";

XVHidapiManager *g_shared = nullptr;

struct IdRow
{
    const char *vid;
    const char *pid;
    int devieType;
};

// Checked in order; the first match wins.
const IdRow kIdTable[] = {
    {"5698", "8723", 1}, {"B75C", "A217", 2}, {"ABC8", "CA05", 3}, {"ABC8", "CA06", 4},
    {"ABC8", "CA08", 4}, {"6007", "930", 4},  {"25A7", "1064", 5}, {"ABC8", "CA01", 6},
    {"ABC8", "CA07", 6}, {"ABC6", "CB01", 7},
};
} // namespace

XVHidapiManager *XVHidapiManager::sharedXVHidapiManager()
{
    static auto *instance = [] {
        auto *m = new XVHidapiManager();
        g_shared = m;
        return m;
    }();
    return instance;
}

XVHidapiManager *XVHidapiManager::existingSharedXVHidapiManager()
{
    return g_shared;
}

XVHidapiManager::XVHidapiManager(HidManager *hid, XVUserInfoData *userInfo,
                                 NotificationCenter *notifications, SBCUtil *sbc,
                                 XVStoreUserInfoManager *catalogue)
    : m_hid(hid ? hid : Platform::get<HidManager>())
    , m_userInfo(userInfo ? userInfo : XVUserInfoData::sharedXVUserInfoData())
    , m_notifications(notifications)
    , m_sbc(sbc ? sbc : SBCUtil::shareInstance())
    , m_catalogue(catalogue ? catalogue : XVStoreUserInfoManager::sharedXVStoreUserInfoManager())
{
    m_hid->setDeviceMatching(QString::fromLatin1(kReceiverManufacturer));
    m_hid->setMatchedCallback([this](const HidDeviceInfo &d) { robotPenUSBConnectDevice(d); });
    m_hid->setRemovedCallback([this](const HidDeviceInfo &d) { robotPenUSBRomveDevice(d); });
    m_hid->start();
}

XVHidapiManager::~XVHidapiManager()
{
    m_hid->setMatchedCallback({});
    m_hid->setRemovedCallback({});
    for (const QString &path : std::as_const(m_attached))
        m_hid->close(path);
}

NotificationCenter *XVHidapiManager::notifications() const
{
    return m_notifications ? m_notifications : NotificationCenter::defaultCenter();
}

void XVHidapiManager::recomputeConnectionMode()
{
    XVMyUtils::getsTheConnectionModeOfTheCurrentDevice(m_hidDeviceConnected, m_userInfo);
}

void XVHidapiManager::robotPenUSBConnectDevice(const HidDeviceInfo &device)
{
    if (device.primaryUsagePage != kVendorUsagePage)
        return;
    if (!m_hid->open(device.path)) {
        // Announcing a receiver we cannot talk to would make the app offer a dead link.
        qWarning().noquote() << "USB receiver could not be opened:" << device.path;
        return;
    }
    qInfo().noquote() << "USB receiver attached:" << device.path;
    m_deviceRef = device.path;
    m_attached.removeAll(device.path);
    m_attached.append(device.path);
    m_hid->registerInputReportCallback(device.path, kInputBufferSize,
                                       [this](const QString &path, const QByteArray &report) {
                                           robotPenUSBDataHandleWithDeviceRef(path, report);
                                       });
    setPidAndVidWithDeviceRef(device);
    m_needRefreshInfo = true;
    initDeviceInfo();
    if (m_mouseUsbConnectionCallback)
        m_mouseUsbConnectionCallback(true);
}

void XVHidapiManager::robotPenUSBRomveDevice(const HidDeviceInfo &device)
{
    // Other interfaces of the receiver match too; only the ones we opened count.
    if (!m_attached.contains(device.path))
        return;
    qInfo().noquote() << "USB receiver removed:" << device.path;
    m_attached.removeAll(device.path);
    m_hid->close(device.path);
    // Its last key is over: the same key on a receiver plugged in again is a new press, and
    // whoever waits for its release hears that it will not come.
    m_lastCodes.remove(device.path);
    if (m_keySource == device.path) {
        m_keySource.reset();
        m_type = 0;
    }
    if (m_receiverRemovedCallback)
        m_receiverRemovedCallback(device.path);

    const bool wasTarget = m_deviceRef == device.path;
    if (!m_attached.isEmpty() && !wasTarget)
        return; // the receiver we talk to is still there

    m_deviceRef = m_attached.isEmpty() ? std::nullopt : std::optional<QString>(m_attached.last());
    m_needRefreshInfo = true;
    m_hidDeviceConnected = false;
    recomputeConnectionMode();
    notifications()->postNotification(
        QString::fromLatin1(XVNotifications::HadUSBDpiInfoNotification));
    if (m_deviceRef) {
        // Another receiver stays attached: take its information afresh.
        initDeviceInfo();
        return;
    }
    if (m_mouseUsbConnectionCallback)
        m_mouseUsbConnectionCallback(false);
}

void XVHidapiManager::robotPenUSBDataHandleWithDeviceRef(const QString &path,
                                                         const QByteArray &report)
{
    if (report.isEmpty())
        return;
    const quint8 first = byteAt(report, 0);
    if (report.size() == kDeviceReportSize && first == 0x0A) {
        getHidDataWithBuf(report);
        m_reportSource = path;
        pressActionWithBuf(report);
        m_reportSource.reset();
    } else if (first == 0x9C) {
        audioDataWithBuf(report);
    }
}

void XVHidapiManager::getHidDataWithBuf(const QByteArray &report)
{
    if (report.size() < kDeviceReportSize) {
        qWarning().noquote() << "USB device report too short, dropped:" << report.toHex(' ');
        return;
    }
    const quint8 connection = byteAt(report, 1);
    if (connection == 0 || !m_needRefreshInfo)
        return;

    m_needRefreshInfo = false;
    m_hidDeviceConnected = connection == 1;

    XVMouseInfoItem *record = m_userInfo->mouseInfoItem();
    recomputeConnectionMode();
    record->setPower(byteAt(report, 3));
    record->setDpi(byteAt(report, 4));
    record->setLed(XVDeviceBytes::hexDigitsAsDecimal(byteAt(report, 6)));

    const quint8 b7 = byteAt(report, 7);
    XVDeviceBytes::logSensorAndModel(b7);
    const int modelType = static_cast<quint8>((b7 >> 4) + (byteAt(report, 9) & 0xF0));
    record->setType(modelType);
    m_userInfo->setMouseDpiArrayWithType(modelType);

    record->setSn(serialNumberText(report.mid(10, 6)));

    notifications()->postNotification(
        QString::fromLatin1(XVNotifications::HadDeviceSnInfoNotification));
    notifications()->postNotification(
        QString::fromLatin1(XVNotifications::HadUSBDpiInfoNotification));
}

void XVHidapiManager::pressActionWithBuf(const QByteArray &report)
{
    if (report.size() < 6) {
        qWarning().noquote() << "USB key report too short, dropped:" << report.toHex(' ');
        return;
    }
    const qint64 code = byteAt(report, 5);
    qint64 &last = m_lastCodes[m_reportSource.value_or(QString())];
    if (code == 0 || code == last)
        return;
    last = code;
    m_type = code;
    m_keySource = m_reportSource;
    if (m_callbackBlock)
        m_callbackBlock(true, code);
}

void XVHidapiManager::audioDataWithBuf(const QByteArray &report)
{
    const QByteArray pcm = m_sbc->sbc2PCM(report).value_or(QByteArray());
    if (m_pcmRecordSink)
        m_pcmRecordSink(pcm);
    if (m_pcmCallBack && !pcm.isEmpty())
        m_pcmCallBack(pcm, m_theLastPcmPack);
}

void XVHidapiManager::setPidAndVidWithDeviceRef(const HidDeviceInfo &device)
{
    recomputeConnectionMode();
    XVDeviceInfoModel *entry = m_catalogue->deviceInfoModel();
    entry->vid = idText(device.vendorId);
    entry->pid = idText(device.productId);
    XVMouseInfoItem *record = m_userInfo->mouseInfoItem();
    record->setVid(device.vendorId);
    record->setPid(device.productId);
    record->setDevieType(devieTypeForIds(device.vendorId, device.productId));
    qInfo().noquote() << "USB receiver ids:" << entry->vid << entry->pid;
    notifications()->postNotification(
        QString::fromLatin1(XVNotifications::HadUSBVidInfoNotification));
}

void XVHidapiManager::sendHidData(const QByteArray &command, ResultCallback callback)
{
    if (!m_deviceRef)
        return;
    QByteArray report = command.left(HidOrderService::kReportSize);
    report.append(HidOrderService::kReportSize - report.size(), '\0');
    const bool ok = m_hid->setOutputReport(*m_deviceRef, 0, report);
    if (!ok)
        qWarning().noquote() << "USB command report failed:" << report.toHex(' ');
    if (callback)
        callback(ok);
}

void XVHidapiManager::initDeviceInfo()
{
    sendHidData(HidOrderService::initDeviceInfo());
}

void XVHidapiManager::hidRequestWriteDpiNum(qint64 dpiNum, ResultCallback callback)
{
    sendHidData(HidOrderService::getDpiNumOrder(dpiNum, m_userInfo->mouseInfoItem()),
                std::move(callback));
}

void XVHidapiManager::hidRequestWriteLedOpen(bool on, ResultCallback callback)
{
    sendHidData(HidOrderService::hidRequestWriteLedOpen(on, m_userInfo->mouseInfoItem()),
                std::move(callback));
}

void XVHidapiManager::hidRequestWriteCmd(qint32 cmd)
{
    sendHidData(HidOrderService::getCmdAndVOrder(cmd, m_userInfo->mouseInfoItem()));
}

void XVHidapiManager::sendEnterClick()
{
    sendHidData(HidOrderService::getEnterOrder());
}

void XVHidapiManager::sendDelClick()
{
    sendHidData(HidOrderService::getDelOrder());
}

int XVHidapiManager::devieTypeForIds(quint16 vendorId, quint16 productId)
{
    const QString vid = idText(vendorId);
    const QString pid = idText(productId);
    for (const IdRow &row : kIdTable) {
        if (vid == QLatin1String(row.vid) && pid == QLatin1String(row.pid))
            return row.devieType;
    }
    return 0;
}

QString XVHidapiManager::idText(quint16 id)
{
    return QStringLiteral("%1").arg(id, 2, 16, QLatin1Char('0')).toUpper();
}

QString XVHidapiManager::serialNumberText(const QByteArray &serialBytes)
{
    QByteArray s = serialBytes.left(6);
    s.append(6 - s.size(), '\0');
    auto hex = [&](int i) { return XVDeviceBytes::hexByte(byteAt(s, i)); };
    return QStringLiteral("zerv") + hex(0) + QStringLiteral("00") + hex(2) + hex(3) +
           QStringLiteral("08") + hex(5);
}
