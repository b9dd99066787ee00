#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The descriptors behind a run's log file. The log folder lives among the user's own files, where
// anything may stand at its paths: a link into another program's folder, a FIFO that no one reads.
// So the log is written only into a real folder (never through a link) and only as a regular file,
// opened without ever waiting; and what the run writes into it is bounded, so that a library or a
// loop that floods standard error cannot fill the disk.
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

// The last line of a log that reached `limit` bytes.
QByteArray fullLine(qint64 limit);

// Points standard output and standard error at the log file open at `fd` (taken over), which then
// holds at most `limit` bytes: once it is full, fullLine() is written and the rest of the run's
// output is dropped. Qt's messages are written into the file at once, by the message handler, so
// the last of them is there even when the process ends abruptly; what else reaches descriptors 1
// and 2 (printf, a library's own writes) goes through a pipe that a thread copies into the file,
// and the pipe is emptied into the file when the process exits. False, with nothing changed, when
// the pipe or its thread cannot be made. Once per process.
bool redirectStandardStreams(int fd, qint64 limit);

} // namespace LogFile
