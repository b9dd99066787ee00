#include "platform/PrivateFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {

QString absoluteClean(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

// Folders shared with everything else the user has: a wrong setting must never narrow these.
bool isSharedFolder(const QString &folder)
{
    const QStringList shared{
        QDir::rootPath(),
        QDir::homePath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
    };
    for (const QString &path : shared)
        if (!path.isEmpty() && absoluteClean(path) == folder)
            return true;
    return false;
}

QFileDevice::Permissions modeBits()
{
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
           QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
}

// Sets the mode only where it differs: a change of mode is a change of the file to backup tools.
bool narrowPath(const QString &path, QFileDevice::Permissions current,
                QFileDevice::Permissions wanted)
{
    return (current & modeBits()) == wanted || QFile::setPermissions(path, wanted);
}

} // namespace

bool PrivateFiles::makeFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString target = absoluteClean(folder);
    QStringList missing;
    for (QString at = target; !QFileInfo::exists(at);) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).absolutePath();
        if (parent == at)
            break;
        at = parent;
    }
    for (const QString &level : missing) {
        // Made 0700 at once (the umask can only take bits away), then set exactly: a umask that
        // takes the owner's bits would leave a folder the app cannot use.
        if (QDir().mkdir(level, folderMode()) || QFileInfo(level).isDir())
            QFile::setPermissions(level, folderMode());
    }
    return QFileInfo(target).isDir();
}

bool PrivateFiles::open(QFile &file, QIODevice::OpenMode mode)
{
    if (!file.open(mode, fileMode()))
        return false;
    narrow(file);
    return true;
}

bool PrivateFiles::narrow(QFileDevice &file)
{
    return (file.permissions() & modeBits()) == fileMode() || file.setPermissions(fileMode());
}

bool PrivateFiles::prepareFile(const QString &path)
{
    // Append never truncates what is there.
    QFile file(path);
    return open(file, QIODevice::WriteOnly | QIODevice::Append);
}

void PrivateFiles::narrowTree(const QString &folder)
{
    if (folder.isEmpty())
        return;
    const QString top = absoluteClean(folder);
    const QFileInfo info(top);
    if (!info.isDir() || info.isSymLink() || isSharedFolder(top))
        return;
    narrowPath(top, info.permissions(), folderMode());
    QDirIterator it(top,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot |
                        QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        narrowPath(entry.filePath(), entry.permissions(),
                   entry.isDir() ? folderMode() : fileMode());
    }
}
