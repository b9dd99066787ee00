#include "foundation/XVStoreUserInfoManager.h"

#include "platform/UserDefaults.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
const char kModel[] = "model";
const char kUserManualCn[] = "userManual_cn";
const char kUserManualEn[] = "userManual_en";
const char kDisplayNameCn[] = "displayName_cn";
const char kDisplayNameEn[] = "displayName_en";

// The text under `outer`.`inner`, or nothing when either level is missing or not of that kind.
std::optional<QString> textAt(const QJsonObject &info, const char *outer, const char *inner)
{
    const QJsonValue v = info.value(QLatin1String(outer)).toObject().value(QLatin1String(inner));
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

qint32 integerValue(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed().toInt();
    return v.canConvert<qint64>() ? static_cast<qint32>(v.toLongLong()) : 0;
}
} // namespace

XVStoreUserInfoManager *XVStoreUserInfoManager::sharedXVStoreUserInfoManager()
{
    static auto *instance = new XVStoreUserInfoManager();
    return instance;
}

XVStoreUserInfoManager::XVStoreUserInfoManager(UserDefaults *defaults, const QString &resourcePath)
    : m_defaults(defaults)
    , m_resourcePath(resourcePath)
{}

QString XVStoreUserInfoManager::defaultResourcePath()
{
    return QStringLiteral(":/device_info_default.json");
}

UserDefaults *XVStoreUserInfoManager::store() const
{
    return m_defaults ? m_defaults : UserDefaults::standardUserDefaults();
}

XVDeviceInfoModel *XVStoreUserInfoManager::deviceInfoModel()
{
    if (!m_deviceInfoModel)
        m_deviceInfoModel = std::make_unique<XVDeviceInfoModel>();
    return m_deviceInfoModel.get();
}

void XVStoreUserInfoManager::getDefaultDeviceInfo()
{
    if (store()->boolForKey(QString::fromLatin1(kIsOpenedKey), false))
        return;
    QFile file(m_resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Device catalogue resource" << m_resourcePath
                             << "cannot be read:" << file.errorString();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning().noquote() << "Device catalogue resource" << m_resourcePath
                             << "is not a JSON object:" << error.errorString();
        return;
    }
    storeDeviceInfo(doc.object());
}

bool XVStoreUserInfoManager::storeDeviceInfo(const QJsonObject &info)
{
    const QJsonArray identification = info.value(QLatin1String("identification")).toArray();
    const QJsonValue model = identification.isEmpty()
                                 ? QJsonValue()
                                 : identification.first().toObject().value(QLatin1String(kModel));
    const auto manualCn = textAt(info, "userManual", "cn");
    const auto manualEn = textAt(info, "userManual", "en");
    const auto nameCn = textAt(info, "displayName", "cn");
    const auto nameEn = textAt(info, "displayName", "en");
    if (!(model.isDouble() || model.isString()) || !manualCn || !manualEn || !nameCn || !nameEn) {
        qWarning().noquote() << "Device catalogue entry lacks identification[0].model, userManual"
                             << "or displayName; nothing stored";
        return false;
    }
    UserDefaults *d = store();
    d->setObject(model.toVariant(), QString::fromLatin1(kModel));
    d->setString(*manualCn, QString::fromLatin1(kUserManualCn));
    d->setString(*manualEn, QString::fromLatin1(kUserManualEn));
    d->setString(*nameCn, QString::fromLatin1(kDisplayNameCn));
    d->setString(*nameEn, QString::fromLatin1(kDisplayNameEn));
    d->synchronize();
    getDeviceInfo();
    return true;
}

void XVStoreUserInfoManager::getDeviceInfo()
{
    UserDefaults *d = store();
    XVDeviceInfoModel *m = deviceInfoModel();
    m->model = integerValue(d->objectForKey(QString::fromLatin1(kModel)));
    m->userManual_cn = d->stringForKey(QString::fromLatin1(kUserManualCn));
    m->userManual_en = d->stringForKey(QString::fromLatin1(kUserManualEn));
    m->displayName_cn = d->stringForKey(QString::fromLatin1(kDisplayNameCn));
    m->displayName_en = d->stringForKey(QString::fromLatin1(kDisplayNameEn));
}

void XVStoreUserInfoManager::getNetWorkDeviceInfoWithModel(quint16 model)
{
    Q_UNUSED(model);
}
