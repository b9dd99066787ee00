#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QSettings;

// The user-defaults store: one JSON file read and written through QSettings with a registered
// format that keeps booleans, numbers, texts, data, lists and maps apart.
//
// Typed readers return nothing when the key is missing or holds a value of another type, so a
// damaged file gives the caller's defaults for those keys and nothing else.
//
// A save that fails (a read-only file or folder) is logged with the file and the reason, and
// handed to the save-failure handler; the changes stay in memory and go with the next save that
// works.
class UserDefaults
{
public:
    // The file and the system's reason; runs on the saving thread, after the log line.
    using SaveFailureHandler = std::function<void(const QString &filePath, const QString &reason)>;

    explicit UserDefaults(const QString &filePath);
    ~UserDefaults();
    UserDefaults(const UserDefaults &) = delete;
    UserDefaults &operator=(const UserDefaults &) = delete;

    // The application's store (~/.config/Lumora/Lumora.json).
    static UserDefaults *standardUserDefaults();
    // Replaces the standard store with one on `filePath` (tests); the old one stays open until the
    // process ends, as objects may still point at it.
    static UserDefaults *resetStandardUserDefaults(const QString &filePath);

    QString filePath() const { return m_path; }

    bool contains(const QString &key) const;
    QVariant objectForKey(const QString &key) const;
    void setObject(const QVariant &value, const QString &key);
    void removeObjectForKey(const QString &key);
    QStringList allKeys() const;
    // Keys directly inside the settings group `group` (a key "group/x" gives "x").
    QStringList keysInGroup(const QString &group) const;

    std::optional<bool> boolValue(const QString &key) const;
    std::optional<qint64> integerValue(const QString &key) const;
    std::optional<double> doubleValue(const QString &key) const;
    std::optional<QString> stringValue(const QString &key) const;
    std::optional<QByteArray> dataValue(const QString &key) const;

    bool boolForKey(const QString &key, bool fallback = false) const;
    qint64 integerForKey(const QString &key, qint64 fallback = 0) const;
    double doubleForKey(const QString &key, double fallback = 0.0) const;
    QString stringForKey(const QString &key, const QString &fallback = {}) const;

    void setBool(bool value, const QString &key) { setObject(value, key); }
    void setInteger(qint64 value, const QString &key) { setObject(value, key); }
    void setDouble(double value, const QString &key) { setObject(value, key); }
    void setString(const QString &value, const QString &key) { setObject(value, key); }

    // Writes pending changes to the file. Returns false when the file could not be written.
    bool synchronize();

    // One handler for every store of the program (null removes it); the shell's tells the user.
    static void setSaveFailureHandler(SaveFailureHandler handler);

private:
    QString m_path;
    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
};
