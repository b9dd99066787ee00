#include "support/FakeHidManager.h"

HidDeviceInfo FakeHidManager::receiver(const QString &path, quint16 vendorId, quint16 productId,
                                       quint16 usagePage)
{
    HidDeviceInfo d;
    d.path = path;
    d.vendorId = vendorId;
    d.productId = productId;
    d.primaryUsagePage = usagePage;
    d.manufacturer = QStringLiteral("eKora");
    d.product = QStringLiteral("2.4G Receiver");
    return d;
}

bool FakeHidManager::matches(const HidDeviceInfo &device) const
{
    return m_manufacturer.isEmpty() || device.manufacturer == m_manufacturer;
}

void FakeHidManager::start()
{
    m_started = true;
    const QList<HidDeviceInfo> present = m_present;
    for (const HidDeviceInfo &d : present) {
        if (matches(d) && !m_matchedPaths.contains(d.path)) {
            m_matchedPaths.insert(d.path);
            if (m_matched)
                m_matched(d);
        }
    }
}

void FakeHidManager::attach(const HidDeviceInfo &device)
{
    m_present.append(device);
    if (m_started && matches(device)) {
        m_matchedPaths.insert(device.path);
        if (m_matched)
            m_matched(device);
    }
}

void FakeHidManager::remove(const QString &path)
{
    for (int i = 0; i < m_present.size(); ++i) {
        if (m_present.at(i).path != path)
            continue;
        const HidDeviceInfo d = m_present.takeAt(i);
        close(path);
        if (m_matchedPaths.remove(path) && m_removed)
            m_removed(d);
        return;
    }
}

bool FakeHidManager::open(const QString &path)
{
    if (m_openFails.contains(path))
        return false;
    m_open.insert(path);
    return true;
}

void FakeHidManager::registerInputReportCallback(const QString &path, int bufferSize,
                                                 InputReportCallback callback)
{
    if (m_open.contains(path))
        m_listeners.insert(path, {bufferSize, std::move(callback)});
}

void FakeHidManager::close(const QString &path)
{
    m_open.remove(path);
    m_listeners.remove(path);
}

bool FakeHidManager::setOutputReport(const QString &path, quint8 reportId, const QByteArray &data)
{
    m_writes.append({path, reportId, data});
    return !m_writeFails && m_open.contains(path);
}

bool FakeHidManager::sendInputReport(const QString &path, const QByteArray &report)
{
    auto it = m_listeners.constFind(path);
    if (it == m_listeners.constEnd() || !it->second)
        return false;
    // Copy: the callback may close the interface.
    const auto listener = it.value();
    listener.second(path, report.left(listener.first));
    return true;
}

void FakeHidManager::setOpenFails(const QString &path, bool fails)
{
    if (fails)
        m_openFails.insert(path);
    else
        m_openFails.remove(path);
}

QList<QByteArray> FakeHidManager::writesTo(const QString &path) const
{
    QList<QByteArray> out;
    for (const Write &w : m_writes) {
        if (w.path == path)
            out.append(w.data);
    }
    return out;
}
