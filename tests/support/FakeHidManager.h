#pragma once

#include "platform/hid/HidManager.h"

#include <QHash>
#include <QList>
#include <QSet>

// A simulated USB receiver (or several): the test attaches and removes interfaces, sends input
// reports with exact bytes and reads back every output report written. Everything runs
// synchronously on the calling thread.
class FakeHidManager final : public HidManager
{
public:
    struct Write
    {
        QString path;
        quint8 reportId;
        QByteArray data;
    };

    // A receiver interface as the receiver presents it (manufacturer "eKora", usage page 0xFF03).
    static HidDeviceInfo receiver(const QString &path, quint16 vendorId = 0xABC8,
                                  quint16 productId = 0xCA01, quint16 usagePage = 0xFF03);

    void setDeviceMatching(const QString &manufacturer) override { m_manufacturer = manufacturer; }
    void setMatchedCallback(DeviceCallback callback) override { m_matched = std::move(callback); }
    void setRemovedCallback(DeviceCallback callback) override { m_removed = std::move(callback); }
    void start() override;
    bool open(const QString &path) override;
    void registerInputReportCallback(const QString &path, int bufferSize,
                                     InputReportCallback callback) override;
    void close(const QString &path) override;
    bool setOutputReport(const QString &path, quint8 reportId, const QByteArray &data) override;

    // Plugs an interface in; reported as matched when watching started and the manufacturer fits.
    void attach(const HidDeviceInfo &device);
    // Unplugs it; reported as removed when it had been matched.
    void remove(const QString &path);
    // Delivers one input report of an opened interface (cut to the registered buffer size).
    // False when nobody listens on that interface.
    bool sendInputReport(const QString &path, const QByteArray &report);

    void setOpenFails(const QString &path, bool fails = true);
    void setWriteFails(bool fails) { m_writeFails = fails; }

    bool started() const { return m_started; }
    QString matching() const { return m_manufacturer; }
    bool isOpen(const QString &path) const { return m_open.contains(path); }
    const QList<Write> &writes() const { return m_writes; }
    // The data bytes written to `path`, in order.
    QList<QByteArray> writesTo(const QString &path) const;
    void clearWrites() { m_writes.clear(); }

private:
    bool matches(const HidDeviceInfo &device) const;

    QString m_manufacturer;
    DeviceCallback m_matched;
    DeviceCallback m_removed;
    bool m_started = false;
    bool m_writeFails = false;
    QList<HidDeviceInfo> m_present;
    QSet<QString> m_matchedPaths;
    QSet<QString> m_open;
    QSet<QString> m_openFails;
    QHash<QString, QPair<int, InputReportCallback>> m_listeners;
    QList<Write> m_writes;
};
