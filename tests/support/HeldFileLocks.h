#pragma once

#include <QList>
#include <QStringList>

// Exclusive locks (flock) on files or folders, held by the test's own process the way any other
// program of the user's may hold one (`flock FILE sleep 60`), until release() or the end of the
// scope. A file that is missing is made, empty, first.
class HeldFileLocks
{
public:
    explicit HeldFileLocks(const QStringList &paths);
    ~HeldFileLocks() { release(); }
    HeldFileLocks(const HeldFileLocks &) = delete;
    HeldFileLocks &operator=(const HeldFileLocks &) = delete;

    // Whether every file was opened and locked.
    bool allHeld() const { return m_allHeld; }
    void release();

private:
    QList<int> m_fds;
    bool m_allHeld = true;
};
