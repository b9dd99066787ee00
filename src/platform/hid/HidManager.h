#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// What we know of one HID interface, read when it is first seen. `path` names the interface for
// as long as it stays attached (a hidraw node on Linux).
struct HidDeviceInfo
{
    QString path;
    quint16 vendorId = 0;
    quint16 productId = 0;
    quint16 primaryUsagePage = 0;
    QString manufacturer;
    QString product;
};

// The HID manager the USB receiver link talks to: it watches for interfaces whose manufacturer
// string matches, reports them as matched and removed, opens them, hands their input reports over
// and writes output reports.
//
// Every callback runs on the main thread. Callbacks are single properties: a later set replaces
// the earlier one, an empty function clears it.
class HidManager
{
public:
    using DeviceCallback = std::function<void(const HidDeviceInfo &device)>;
    using InputReportCallback = std::function<void(const QString &path, const QByteArray &report)>;

    virtual ~HidManager() = default;

    // Only interfaces whose manufacturer string equals `manufacturer` are matched.
    virtual void setDeviceMatching(const QString &manufacturer) = 0;
    virtual void setMatchedCallback(DeviceCallback callback) = 0;
    virtual void setRemovedCallback(DeviceCallback callback) = 0;
    // Starts watching. Interfaces already present are reported as matched from the event loop.
    virtual void start() = 0;

    // Opens a matched interface; false when the platform refuses.
    virtual bool open(const QString &path) = 0;
    // Delivers the input reports of an opened interface, each at most `bufferSize` bytes.
    virtual void registerInputReportCallback(const QString &path, int bufferSize,
                                             InputReportCallback callback) = 0;
    // Closes an interface (no-op when it is not open); its input reports stop.
    virtual void close(const QString &path) = 0;
    // Writes one output report synchronously; true when the platform accepted all of it.
    virtual bool setOutputReport(const QString &path, quint8 reportId, const QByteArray &data) = 0;
};
