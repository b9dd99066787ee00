#include "platform/UserDefaults.h"

#include "platform/PrivateFiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const char kDataTag[] = "$data";

QVariant fromJson(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15)
            return static_cast<qint64>(d);
        return d;
    }
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue &e : v.toArray())
            list.append(fromJson(e));
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject o = v.toObject();
        if (o.size() == 1 && o.contains(kDataTag) && o.value(kDataTag).isString())
            return QByteArray::fromBase64(o.value(kDataTag).toString().toLatin1());
        QVariantMap map;
        for (auto it = o.begin(); it != o.end(); ++it)
            map.insert(it.key(), fromJson(it.value()));
        return map;
    }
    default:
        return {};
    }
}

QJsonValue toJson(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return v.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QByteArray:
        return QJsonObject{{kDataTag, QString::fromLatin1(v.toByteArray().toBase64())}};
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QJsonArray a;
        for (const QVariant &e : v.toList())
            a.append(toJson(e));
        return a;
    }
    case QMetaType::QVariantMap: {
        QJsonObject o;
        const QVariantMap map = v.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            o.insert(it.key(), toJson(it.value()));
        return o;
    }
    default:
        if (v.canConvert<QString>())
            return v.toString();
        return QJsonValue::Null;
    }
}

bool readJson(QIODevice &device, QSettings::SettingsMap &map)
{
    const QByteArray bytes = device.readAll();
    if (bytes.trimmed().isEmpty())
        return true; // an empty file is an empty store
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it)
        map.insert(it.key(), fromJson(it.value()));
    return true;
}

bool writeJson(QIODevice &device, const QSettings::SettingsMap &map)
{
    QJsonObject o;
    for (auto it = map.begin(); it != map.end(); ++it)
        o.insert(it.key(), toJson(it.value()));
    return device.write(QJsonDocument(o).toJson(QJsonDocument::Indented)) >= 0;
}

QSettings::Format jsonFormat()
{
    static const QSettings::Format format = QSettings::registerFormat("json", readJson, writeJson);
    return format;
}

QMutex g_standardMutex;
UserDefaults *g_standard = nullptr;

QMutex g_handlerMutex;
UserDefaults::SaveFailureHandler g_saveFailureHandler;

std::unique_ptr<QSettings> openSettings(const QString &filePath)
{
    PrivateFiles::makeFolder(QFileInfo(filePath).absolutePath());
    // The file holds service keys and secrets. QSettings writes through a file that keeps the
    // mode of the one it replaces, so a 0600 file (an empty one reads as an empty store) stays so.
    PrivateFiles::prepareFile(filePath);
    auto settings = std::make_unique<QSettings>(filePath, jsonFormat());
    settings->setFallbacksEnabled(false);
    return settings;
}

// Why `filePath` cannot be written, in the system's words, found the way QSettings checks before
// it writes: the file itself when it exists, else a new file beside it.
QString unwritableReason(const QString &filePath)
{
    const QFileInfo info(filePath);
    if (info.exists() || info.isSymLink()) {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadWrite))
            return file.errorString();
    } else {
        PrivateFiles::makeFolder(info.absolutePath());
        QTemporaryFile probe(filePath);
        if (!probe.open())
            return probe.errorString();
    }
    return QStringLiteral("the file could not be written in full");
}

// Stores replaced by resetStandardUserDefaults(), owned here: shared objects may still point at
// one, so each stays open (and reachable, not leaked) until the process ends.
std::vector<std::unique_ptr<UserDefaults>> &retiredStores()
{
    static auto *stores = new std::vector<std::unique_ptr<UserDefaults>>();
    return *stores;
}

} // namespace

UserDefaults::UserDefaults(const QString &filePath)
    : m_path(filePath)
{
    m_settings = openSettings(filePath);
    if (m_settings->status() == QSettings::FormatError) {
        // Keep the unreadable file beside the new one rather than silently overwriting it.
        const QString backup = filePath + QStringLiteral(".corrupt");
        QFile::remove(backup);
        QFile::copy(filePath, backup);
        qWarning().noquote() << "Settings file is not readable; starting from defaults. A copy was"
                             << "kept at" << backup;
    }
}

UserDefaults::~UserDefaults() = default;

UserDefaults *UserDefaults::standardUserDefaults()
{
    QMutexLocker lock(&g_standardMutex);
    if (!g_standard) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        if (folder.isEmpty())
            folder = QDir::homePath() + QStringLiteral("/.config/Lumora");
        g_standard = new UserDefaults(folder + QStringLiteral("/Lumora.json"));
    }
    return g_standard;
}

UserDefaults *UserDefaults::resetStandardUserDefaults(const QString &filePath)
{
    QMutexLocker lock(&g_standardMutex);
    if (g_standard)
        retiredStores().emplace_back(g_standard);
    g_standard = new UserDefaults(filePath);
    return g_standard;
}

bool UserDefaults::contains(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->contains(key);
}

QVariant UserDefaults::objectForKey(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->value(key);
}

void UserDefaults::setObject(const QVariant &value, const QString &key)
{
    QMutexLocker lock(&m_mutex);
    if (!value.isValid())
        m_settings->remove(key);
    else
        m_settings->setValue(key, value);
}

void UserDefaults::removeObjectForKey(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    m_settings->remove(key);
}

QStringList UserDefaults::allKeys() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->allKeys();
}

QStringList UserDefaults::keysInGroup(const QString &group) const
{
    QMutexLocker lock(&m_mutex);
    m_settings->beginGroup(group);
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    return keys;
}

std::optional<bool> UserDefaults::boolValue(const QString &key) const
{
    const QVariant v = objectForKey(key);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::LongLong:
    case QMetaType::Int:
        return v.toLongLong() != 0;
    case QMetaType::Double:
        return v.toDouble() != 0.0;
    default:
        return std::nullopt;
    }
}

std::optional<qint64> UserDefaults::integerValue(const QString &key) const
{
    const QVariant v = objectForKey(key);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toLongLong();
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > 9.0e18)
            return std::nullopt;
        return static_cast<qint64>(d);
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> UserDefaults::doubleValue(const QString &key) const
{
    const QVariant v = objectForKey(key);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1.0 : 0.0;
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return v.toDouble();
    default:
        return std::nullopt;
    }
}

std::optional<QString> UserDefaults::stringValue(const QString &key) const
{
    const QVariant v = objectForKey(key);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<QByteArray> UserDefaults::dataValue(const QString &key) const
{
    const QVariant v = objectForKey(key);
    if (v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

bool UserDefaults::boolForKey(const QString &key, bool fallback) const
{
    return boolValue(key).value_or(fallback);
}

qint64 UserDefaults::integerForKey(const QString &key, qint64 fallback) const
{
    return integerValue(key).value_or(fallback);
}

double UserDefaults::doubleForKey(const QString &key, double fallback) const
{
    return doubleValue(key).value_or(fallback);
}

QString UserDefaults::stringForKey(const QString &key, const QString &fallback) const
{
    return stringValue(key).value_or(fallback);
}

bool UserDefaults::synchronize()
{
    QString reason;
    {
        QMutexLocker lock(&m_mutex);
        // A QSettings keeps its first access error for good, and would call every later save a
        // failure. A new one on the same file shares the unsaved changes (the objects of one
        // process on one file share them) and starts clean, so each save reports for itself.
        if (m_settings->status() == QSettings::AccessError)
            m_settings = openSettings(m_path);
        m_settings->sync();
        if (m_settings->status() != QSettings::AccessError)
            return true;
        reason = unwritableReason(m_path);
    }
    qWarning().noquote() << "Settings could not be saved to" << m_path << "-" << reason
                         << "(the changes stay in memory until a save works)";
    SaveFailureHandler handler;
    {
        QMutexLocker lock(&g_handlerMutex);
        handler = g_saveFailureHandler;
    }
    if (handler)
        handler(m_path, reason);
    return false;
}

void UserDefaults::setSaveFailureHandler(SaveFailureHandler handler)
{
    QMutexLocker lock(&g_handlerMutex);
    g_saveFailureHandler = std::move(handler);
}
