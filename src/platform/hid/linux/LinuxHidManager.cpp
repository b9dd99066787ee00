#include "platform/hid/linux/LinuxHidManager.h"

#include "platform/ThreadStart.h"
#include "platform/hid/linux/HidEnumeration.h"
#include "platform/linux/LinuxPlatform.h"

#include <QDebug>
#include <QMetaObject>

#include <hidapi/hidapi.h>

namespace {
constexpr int kEnumerateIntervalMs = 1000;
constexpr int kReadTimeoutMs = 200;

QString fromWide(const wchar_t *s)
{
    return s ? QString::fromWCharArray(s) : QString();
}
} // namespace

std::unique_ptr<HidManager> createLinuxHidManager()
{
    return std::make_unique<LinuxHidManager>();
}

LinuxHidManager::LinuxHidManager()
{
    if (hid_init() != 0)
        qWarning().noquote() << "hidapi could not be initialised";
    m_timer.setInterval(kEnumerateIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &LinuxHidManager::enumerate);
}

LinuxHidManager::~LinuxHidManager()
{
    m_timer.stop();
    while (!m_open.empty())
        close(m_open.begin()->first);
}

void LinuxHidManager::setDeviceMatching(const QString &manufacturer)
{
    m_manufacturer = manufacturer;
}

void LinuxHidManager::start()
{
    if (m_timer.isActive())
        return;
    m_timer.start();
    QTimer::singleShot(0, this, &LinuxHidManager::enumerate);
}

void LinuxHidManager::enumerate()
{
    // One interface may be listed once per top-level usage (see hidDevicesPresent).
    QList<HidDeviceInfo> listed;
    hid_device_info *list = hid_enumerate(0, 0);
    for (hid_device_info *d = list; d; d = d->next) {
        HidDeviceInfo info;
        info.path = QString::fromLocal8Bit(d->path);
        info.vendorId = d->vendor_id;
        info.productId = d->product_id;
        info.primaryUsagePage = d->usage_page;
        info.manufacturer = fromWide(d->manufacturer_string);
        info.product = fromWide(d->product_string);
        listed.append(info);
    }
    hid_free_enumeration(list);

    const QHash<QString, HidDeviceInfo> present = hidDevicesPresent(listed, m_manufacturer);
    const HidEnumerationChanges changes = hidEnumerationChanges(m_known, present);
    for (const HidDeviceInfo &info : changes.removed) {
        m_known.remove(info.path);
        close(info.path);
        if (m_removed)
            m_removed(info);
    }
    for (const HidDeviceInfo &info : changes.attached) {
        m_known.insert(info.path, info);
        if (m_matched)
            m_matched(info);
    }
}

bool LinuxHidManager::open(const QString &path)
{
    if (m_open.count(path))
        return true;
    hid_device *handle = hid_open_path(path.toLocal8Bit().constData());
    if (!handle) {
        qWarning().noquote() << "hid_open_path failed for" << path << ":"
                             << fromWide(hid_error(nullptr));
        return false;
    }
    auto device = std::make_unique<OpenDevice>();
    device->handle = handle;
    m_open.emplace(path, std::move(device));
    return true;
}

void LinuxHidManager::registerInputReportCallback(const QString &path, int bufferSize,
                                                  InputReportCallback callback)
{
    auto it = m_open.find(path);
    if (it == m_open.end())
        return;
    OpenDevice &device = *it->second;
    device.callback = std::move(callback);
    if (device.reader.joinable())
        return;
    hid_device *handle = device.handle;
    std::atomic<bool> *stop = &device.stop;
    device.reader = std::thread([this, handle, stop, path, bufferSize] {
        ThreadStart::enter();
        std::vector<unsigned char> buf(static_cast<size_t>(std::max(bufferSize, 1)));
        while (!stop->load()) {
            const int n = hid_read_timeout(handle, buf.data(), buf.size(), kReadTimeoutMs);
            if (n < 0) {
                qWarning().noquote() << "HID read failed on" << path;
                QMetaObject::invokeMethod(
                    this, [this, path] { lost(path); }, Qt::QueuedConnection);
                break;
            }
            if (n == 0)
                continue;
            QByteArray report(reinterpret_cast<const char *>(buf.data()), n);
            QMetaObject::invokeMethod(
                this, [this, path, report] { deliver(path, report); }, Qt::QueuedConnection);
        }
    });
}

void LinuxHidManager::deliver(const QString &path, const QByteArray &report)
{
    auto it = m_open.find(path);
    if (it == m_open.end() || !it->second->callback)
        return;
    // Copy: the callback may close the device.
    InputReportCallback callback = it->second->callback;
    callback(path, report);
}

void LinuxHidManager::lost(const QString &path)
{
    // The node failed under us (unplugged, or replugged between two enumerations under the same
    // name): report it removed now so the next enumeration matches it afresh.
    if (!m_open.count(path) || !m_known.contains(path))
        return;
    const HidDeviceInfo info = m_known.take(path);
    close(path);
    if (m_removed)
        m_removed(info);
}

void LinuxHidManager::stopReader(OpenDevice &device)
{
    device.stop.store(true);
    if (device.reader.joinable())
        device.reader.join();
}

void LinuxHidManager::close(const QString &path)
{
    auto it = m_open.find(path);
    if (it == m_open.end())
        return;
    std::unique_ptr<OpenDevice> device = std::move(it->second);
    m_open.erase(it);
    stopReader(*device);
    hid_close(device->handle);
}

bool LinuxHidManager::setOutputReport(const QString &path, quint8 reportId, const QByteArray &data)
{
    auto it = m_open.find(path);
    if (it == m_open.end())
        return false;
    QByteArray buf;
    buf.reserve(data.size() + 1);
    buf.append(static_cast<char>(reportId));
    buf.append(data);
    const int n =
        hid_write(it->second->handle, reinterpret_cast<const unsigned char *>(buf.constData()),
                  static_cast<size_t>(buf.size()));
    return n == buf.size();
}
