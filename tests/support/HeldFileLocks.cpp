#include "support/HeldFileLocks.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

HeldFileLocks::HeldFileLocks(const QStringList &paths)
{
    for (const QString &path : paths) {
        // Close-on-exec: a program the test starts must not hold the lock too.
        const QByteArray native = QFile::encodeName(path);
        const int fd =
            QFileInfo(path).isDir()
                ? ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                : ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
            m_allHeld = false;
        if (fd >= 0)
            m_fds.append(fd);
    }
}

void HeldFileLocks::release()
{
    for (const int fd : std::as_const(m_fds))
        ::close(fd);
    m_fds.clear();
}
