#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The run's log file and the process that writes it. The log folder lives among the user's own
// files, where anything may stand at its paths: a link into another program's folder, a FIFO that
// no one reads. So the log is written only into a real folder (never through a link) and only as
// a regular file, opened without ever waiting; and what a run writes into it is bounded, so that a
// library or a loop that floods standard error cannot fill the disk.
//
// Standard output and error go into a pipe from the first lines of main on. A small program of the
// app's own, the log writer (lumora-log, app/logwriter/), reads it and writes the log file:
// bounded, with PrintableBytes' escaping. Being another process, it takes in what the app writes up
// to a crash (an abort's message, an uncaught exception's) and what the programs that inherited the
// app's standard error write after the app has gone; it ends once every writer is gone. Until the
// app hands it the log file, it keeps what it reads; when there is no log file it passes everything
// on to the app's original standard error, which it holds open until it ends. With a log file it
// lets go of that one: whoever reads the app's output (`lumora 2>&1 | cat`) sees its end with the
// app's, while the programs the app opened may still write into the log.
namespace LogFile {

// Only the newest logs stay: kKeptFiles at most, the current one among them, and none last written
// more than kKeptDays ago.
constexpr int kKeptFiles = 10;
constexpr int kKeptDays = 14;
// What one run may write into its log. A normal run writes a few lines per voice session, far
// below it; a library or a loop that floods the log stops here instead of filling the disk. With
// kKeptFiles logs the folder stays under 80 MiB, and a log stays small enough to go with a
// feedback upload, which sends it whole.
constexpr qint64 kFileLimit = 8 * 1024 * 1024;

// Opens `folder` itself, not through a link, for the *at() calls. -1 (errno set) otherwise.
int openFolder(const QString &folder);

// Opens `name` in the folder open at `folderFd` for appending, creating it 0600 when it is
// missing: only a regular file, never through a link, and without waiting on a FIFO or a device
// that stands there. `created` tells whether this call made the file. Returns the descriptor
// (close-on-exec), or -1 with errno set (EINVAL: something other than a regular file is there).
int openForAppend(int folderFd, const QString &name, bool *created = nullptr);
// The same for a path, whose folder is opened as openFolder does.
int openForAppend(const QString &path, bool *created = nullptr);

// Removes old logs from `folder` (see kKeptFiles, kKeptDays), keeping `current` whatever its age.
// Only the app's own logs count and go: regular files named by a launch time, in `folder` itself,
// which is never entered through a link.
void prune(const QString &folder, const QString &current, const QDateTime &now);

// The last line of a log that reached `limit` bytes.
QByteArray fullLine(qint64 limit);

// The writer program's file name, and where it is for the executable started as `argv0`: beside
// it, else in ../lib/lumora (the installed layout).
constexpr char kWriterProgram[] = "lumora-log";
QByteArray writerProgramBeside(const char *argv0);

// Starts the writer `program` and points standard output and error at its pipe; what is written
// before the log file is known is kept, up to `limit` bytes. First thing in main: a descriptor
// 0-2 that is closed is opened on /dev/null first. The main thread waits only until the program
// runs (spawned, not forked). Nothing is done (false) when standard output is a terminal (the
// streams stay as they are) or the pipe or the process cannot be made. Once per process. From then
// on SIGPIPE is ignored: should the writer end early, a write into its pipe fails and the app goes
// on.
bool startWriter(const QByteArray &program, qint64 limit = kFileLimit);
// The writer's process id while it is known to run, else -1.
qint64 writerProcess();
// Hands the log file open at `fd` and its folder open at `folderFd` (both taken over; the folder
// may be -1) to the writer, which then writes into the file what it kept and everything that
// follows, up to `limit` bytes in the file (counting what others write into it: two launches in one
// second share the file, and the writers take turns under the folder's lock, or the file's without
// a folder): once it is full, the last line is cut at the bound, fullLine() is written and the rest
// of the run's output is dropped. Whether a file is full, its size alone tells (see
// LogWriterProtocol::isFull), on every path. When the writer program could not be started,
// standard output and error are pointed at the file itself instead, with a line that says so on
// standard error, first the original one, then the file. False, with the original streams back,
// when this cannot be done (the writer has gone; it could not be started and the file is full
// already; none was started) or `fd` is not open; but for the latter (the caller knows why), one
// line on standard error says so and that the run logs to standard error.
bool redirectStandardStreams(int fd, int folderFd, qint64 limit);
// There is no log file: the original standard output comes back, and the writer passes standard
// error on to the original one, escaped, after what it kept. Does nothing without a writer.
void keepStandardStreams();

} // namespace LogFile
