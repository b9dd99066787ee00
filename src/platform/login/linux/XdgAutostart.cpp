#include "platform/login/linux/XdgAutostart.h"

#include "platform/linux/LinuxPlatform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
const char kEntryName[] = "lumora.desktop";
} // namespace

XdgAutostart::XdgAutostart(const QString &executable, const QString &autostartDir)
    : m_executable(executable)
    , m_dir(autostartDir)
{}

QString XdgAutostart::entryPath() const
{
    QString dir = m_dir;
    if (dir.isEmpty()) {
        const QString config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (config.isEmpty())
            return {};
        dir = config + QStringLiteral("/autostart");
    }
    return QDir(dir).filePath(QLatin1String(kEntryName));
}

QString XdgAutostart::quoteExecArgument(const QString &argument)
{
    // Inside double quotes '"', '`', '$' and '\' take a backslash; then the string escape of the
    // key doubles every backslash again. '%' starts a field code and is written '%%'.
    QString quoted;
    for (QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

std::optional<QString> XdgAutostart::desktopEntry(const QString &executable)
{
    if (executable.isEmpty() || !QDir::isAbsolutePath(executable))
        return std::nullopt;
    for (QChar c : executable) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Lumora\n"
                          "Exec=%1\n"
                          "Icon=lumora\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(quoteExecArgument(executable));
}

bool XdgAutostart::setStartAtLogin(bool on)
{
    const QString path = entryPath();
    if (path.isEmpty())
        return false;
    if (!on) {
        if (!QFileInfo::exists(path))
            return true;
        return QFile::remove(path);
    }
    const QString executable =
        m_executable.isEmpty() ? QCoreApplication::applicationFilePath() : m_executable;
    const std::optional<QString> entry = desktopEntry(executable);
    if (!entry) {
        qWarning().noquote()
            << "Start at login: the program path cannot go into an autostart entry";
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(entry->toUtf8());
    return file.commit();
}

bool XdgAutostart::startAtLogin() const
{
    const QString path = entryPath();
    return !path.isEmpty() && QFileInfo::exists(path);
}

std::unique_ptr<LoginItems> createLinuxLoginItems()
{
    return std::make_unique<XdgAutostart>();
}
