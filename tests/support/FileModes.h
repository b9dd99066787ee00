#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>

// The permission bits of `path` (not following a symbolic link), or -1 when nothing is there.
inline int fileMode(const QString &path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// Writes `contents` to `path` and gives it `permissions` (a script is made executable this way).
inline bool writeModedFile(const QString &path, const QByteArray &contents,
                           QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(contents) == contents.size() &&
           f.setPermissions(permissions);
}

// Sets this process's umask for as long as the object exists (the usual 022 by default), then
// puts the old one back.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask = 022)
        : m_old(::umask(mask))
    {}
    ~ScopedUmask() { ::umask(m_old); }
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;

private:
    mode_t m_old;
};
