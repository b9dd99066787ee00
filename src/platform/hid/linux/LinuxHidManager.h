#pragma once

#include "platform/hid/HidManager.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <map>
#include <memory>
#include <thread>

struct hid_device_;

// HidManager on hidapi (hidraw backend). Interfaces are enumerated once a second to notice attach
// and removal; each opened interface has a reader thread that hands its reports to the main
// thread. Writes are unnumbered output reports (report id 0 in front).
class LinuxHidManager final : public QObject, public HidManager
{
    Q_OBJECT
public:
    LinuxHidManager();
    ~LinuxHidManager() override;

    void setDeviceMatching(const QString &manufacturer) override;
    void setMatchedCallback(DeviceCallback callback) override { m_matched = std::move(callback); }
    void setRemovedCallback(DeviceCallback callback) override { m_removed = std::move(callback); }
    void start() override;
    bool open(const QString &path) override;
    void registerInputReportCallback(const QString &path, int bufferSize,
                                     InputReportCallback callback) override;
    void close(const QString &path) override;
    bool setOutputReport(const QString &path, quint8 reportId, const QByteArray &data) override;

private:
    struct OpenDevice
    {
        hid_device_ *handle = nullptr;
        std::thread reader;
        std::atomic<bool> stop{false};
        InputReportCallback callback;
    };

    void enumerate();
    void deliver(const QString &path, const QByteArray &report);
    void lost(const QString &path);
    void stopReader(OpenDevice &device);

    QString m_manufacturer;
    DeviceCallback m_matched;
    DeviceCallback m_removed;
    QTimer m_timer;
    QHash<QString, HidDeviceInfo> m_known;
    std::map<QString, std::unique_ptr<OpenDevice>> m_open;
};
