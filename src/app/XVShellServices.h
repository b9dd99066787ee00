#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class XVStatisticalEventModel;

// What the application shell and its main window ask of the other subsystems at launch, at each
// appearance of the window and from the status item. The shared instance calls their single
// instances; tests hand a recording fake to AppDelegate and XVNewHomeViewController instead.
class XVShellServices
{
public:
    virtual ~XVShellServices() = default;

    static XVShellServices *shared();

    // Language settings, in memory only.
    virtual void setAsrLanguageType(int type) = 0;
    virtual void setIsInternational(bool international) = 0;

    // Request manager.
    virtual void networkReachabilityManager() = 0;
    virtual void sendStatistics(const XVStatisticalEventModel &model) = 0;
    // The client IP-location request; `callback` gets success and the parsed reply (or error).
    virtual void requestSystemIp(std::function<void(bool ok, const QVariant &value)> callback) = 0;

    // Voice-command model and voice sessions.
    virtual void createSQLTable(const QString &tableName) = 0;
    virtual void cleanLocalMyAppsCmdList() = 0;
    virtual void createAudioMonitorService() = 0;
    virtual void showWebView() = 0;

    // Bluetooth LE link: created on first use.
    virtual void createBLEModel() = 0;

    // Application update check.
    virtual void checkVersion() = 0;
    virtual bool getNewVersion() const = 0;
    virtual bool ReviewBool() const = 0;
};
