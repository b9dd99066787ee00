#include "support/PrivateAppHome.h"

#include "support/HttpTestPeer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

PrivateAppHome::PrivateAppHome(const HttpTestPeer &peer)
{
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    m_valid = m_dir.isValid() && QDir().mkpath(configFolder()) && QDir().mkpath(dataFolder()) &&
              QDir().mkpath(runtime) &&
              QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
    QJsonObject settings;
    for (const char *key : {"server/apiBaseURL", "server/appUpdateStorageURL",
                            "server/firmwareStorageURL", "server/aiPageHost"})
        settings.insert(QLatin1String(key), peer.baseUrl());
    settings.insert(QStringLiteral("server/semanticAnalysisURL"), peer.url("/semantic"));
    settings.insert(QStringLiteral("server/baiduTranslateURL"), peer.url("/translate"));
    QFile file(configFolder() + QStringLiteral("/Lumora.json"));
    m_valid = m_valid && file.open(QIODevice::WriteOnly) &&
              file.write(QJsonDocument(settings).toJson()) > 0;
}

QString PrivateAppHome::configFolder() const
{
    return m_dir.filePath(QStringLiteral("config/Lumora"));
}

QString PrivateAppHome::dataFolder() const
{
    return m_dir.filePath(QStringLiteral("data/Lumora"));
}

QString PrivateAppHome::logFolder() const
{
    return dataFolder() + QStringLiteral("/Log");
}

QProcessEnvironment PrivateAppHome::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QLatin1String(variable));
    env.insert(QStringLiteral("LUMORA_STARTUP_TRACE"), m_dir.filePath(QStringLiteral("trace")));
    return env;
}

bool PrivateAppHome::reached(const QByteArray &step) const
{
    QFile trace(m_dir.filePath(QStringLiteral("trace")));
    return trace.open(QIODevice::ReadOnly) && trace.readAll().contains(" " + step + "\n");
}
