#pragma once

#include <QString>

// The descriptors behind a run's log file. The log folder lives among the user's own files, where
// anything may stand at its paths: a link into another program's folder, a FIFO that no one reads.
// So the log is written only into a real folder (never through a link) and only as a regular file,
// opened without ever waiting.
namespace LogFile {

// Opens `folder` itself, not through a link, for the *at() calls. -1 (errno set) otherwise.
int openFolder(const QString &folder);

// Opens `name` in the folder open at `folderFd` for appending, creating it 0600 when it is
// missing: only a regular file, never through a link, and without waiting on a FIFO or a device
// that stands there. `created` tells whether this call made the file. Returns the descriptor
// (close-on-exec), or -1 with errno set (EINVAL: something other than a regular file is there).
int openForAppend(int folderFd, const QString &name, bool *created = nullptr);
// The same for a path, whose folder is opened as openFolder does.
int openForAppend(const QString &path, bool *created = nullptr);

} // namespace LogFile
