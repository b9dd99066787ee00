#include "app/XVDesktopApplications.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>

namespace XVDesktopApplications {

namespace {

bool isTrue(const QString &value)
{
    return value.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The value as the desktop-entry format escapes it (\s, \n, \t, \r, \\).
QString unescape(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar n = value.at(++i);
        switch (n.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        default:
            out += n;
            break;
        }
    }
    return out;
}

} // namespace

QStringList defaultFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

std::optional<QString> displayName(const QString &desktopFile, const QString &locale)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "Cannot read the desktop entry" << desktopFile;
        return std::nullopt;
    }
    // Only the main group counts; actions and other groups come after it.
    QHash<QString, QString> entry;
    bool inMain = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inMain = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inMain || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (!entry.contains(key))
            entry.insert(key, unescape(line.mid(eq + 1).trimmed()));
    }
    if (entry.value(QStringLiteral("Type")) != QLatin1String("Application") ||
        isTrue(entry.value(QStringLiteral("Hidden"))) ||
        isTrue(entry.value(QStringLiteral("NoDisplay"))))
        return std::nullopt;
    // An application without a command cannot be started, unless D-Bus starts it.
    if (entry.value(QStringLiteral("Exec")).trimmed().isEmpty() &&
        !isTrue(entry.value(QStringLiteral("DBusActivatable"))))
        return std::nullopt;
    const QString language = locale.section(QLatin1Char('_'), 0, 0);
    for (const QString &key : {QStringLiteral("Name[%1]").arg(locale),
                               QStringLiteral("Name[%1]").arg(language), QStringLiteral("Name")}) {
        const QString name = entry.value(key);
        if (!name.isEmpty())
            return name;
    }
    return std::nullopt;
}

QList<XVDesktopApplication> query(const QStringList &folders)
{
    const QString locale = QLocale().name();
    QList<XVDesktopApplication> found;
    QSet<QString> seenIds;
    for (const QString &folder : folders) {
        const QDir root(folder);
        QStringList files;
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString &path : std::as_const(files)) {
            // The desktop-file id: the path under the folder with "/" as "-".
            const QString id =
                root.relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
            if (seenIds.contains(id))
                continue;
            seenIds.insert(id);
            if (const std::optional<QString> name = displayName(path, locale))
                found.append({*name, QFileInfo(path).absoluteFilePath()});
        }
    }
    return found;
}

} // namespace XVDesktopApplications
