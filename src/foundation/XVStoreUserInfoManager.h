#pragma once

#include "foundation/XVDeviceInfoModel.h"
#include "foundation/XVStoreUserInfoModel.h"

#include <QJsonObject>
#include <QString>
#include <memory>

class UserDefaults;

// Holds the device catalogue entry and can copy the built-in catalogue entry (the resource
// ":/device_info_default.json") into user defaults on the first run.
class XVStoreUserInfoManager
{
public:
    static XVStoreUserInfoManager *sharedXVStoreUserInfoManager();

    // The user-default flag that ends the copying of the built-in catalogue entry.
    static constexpr char kIsOpenedKey[] = "isOpened";

    // `resourcePath` is where the built-in catalogue entry is read from.
    explicit XVStoreUserInfoManager(UserDefaults *defaults = nullptr,
                                    const QString &resourcePath = defaultResourcePath());
    XVStoreUserInfoManager(const XVStoreUserInfoManager &) = delete;
    XVStoreUserInfoManager &operator=(const XVStoreUserInfoManager &) = delete;

    static QString defaultResourcePath();

    // The held entry, created empty on first read.
    XVDeviceInfoModel *deviceInfoModel();
    XVStoreUserInfoModel *userInfoModel() { return &m_userInfoModel; }

    // While "isOpened" is false, copies the built-in catalogue entry into user defaults and reads
    // it back. A missing or malformed resource is logged and changes nothing.
    void getDefaultDeviceInfo();
    // Copies model, manuals and display names of a catalogue object into user defaults, then
    // reads them back. An object without these fields is logged, changes nothing and gives false.
    bool storeDeviceInfo(const QJsonObject &info);
    // Reads the catalogue keys into deviceInfoModel().
    void getDeviceInfo();
    // The server has no catalogue lookup yet; this does nothing.
    void getNetWorkDeviceInfoWithModel(quint16 model);

private:
    UserDefaults *store() const;

    UserDefaults *m_defaults;
    QString m_resourcePath;
    std::unique_ptr<XVDeviceInfoModel> m_deviceInfoModel;
    XVStoreUserInfoModel m_userInfoModel;
};
