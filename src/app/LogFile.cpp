#include "app/LogFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;

void closeAll(std::initializer_list<int> fds)
{
    const int saved = errno;
    for (int fd : fds)
        if (fd >= 0)
            ::close(fd);
    errno = saved;
}

} // namespace

int LogFile::openFolder(const QString &folder)
{
    return ::open(QFile::encodeName(folder).constData(),
                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

int LogFile::openForAppend(int folderFd, const QString &name, bool *created)
{
    const QByteArray native = QFile::encodeName(name);
    // Not blocking: a FIFO without a reader is refused (ENXIO) instead of waited on.
    const int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    bool made = true;
    int fd = ::openat(folderFd, native.constData(), flags | O_CREAT | O_EXCL, kFileMode);
    if (fd < 0 && errno == EEXIST) {
        made = false;
        fd = ::openat(folderFd, native.constData(), flags);
    }
    if (fd < 0)
        return -1;
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        closeAll({fd});
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, O_APPEND);
    // The log keeps what was dictated: the user's alone, whatever the umask or an earlier run left.
    if ((st.st_mode & 07777) != kFileMode)
        ::fchmod(fd, kFileMode);
    if (created)
        *created = made;
    return fd;
}

int LogFile::openForAppend(const QString &path, bool *created)
{
    const QFileInfo info(path);
    const int folder = openFolder(info.absolutePath());
    if (folder < 0)
        return -1;
    const int fd = openForAppend(folder, info.fileName(), created);
    closeAll({folder});
    return fd;
}
