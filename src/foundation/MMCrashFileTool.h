#pragma once

#include <QString>

// Folder and file output of the crash reports: "<data folder>/Crash/<report name> <local time
// yyyy-MM-dd HH:mm:ss>.log" ("Crash <time>.log" without a report name), UTF-8, written to a
// temporary file and renamed, so a report of the same second replaces the earlier one whole.
//
// The writers run inside signal and terminate handlers, so everything after prepare() uses only
// async-signal-safe calls (open, write, rename, close, time) on a folder path fixed by prepare()
// and on the local time's offsets from UTC: the one in force and those of the transitions of the
// next two years, taken by prepare() and again every hour on the main thread while an application
// runs. A folder that cannot be made or a file that cannot be written loses the report silently.
class MMCrashFileTool
{
public:
    // Makes the folder when missing; its path, or empty when it cannot be made.
    static QString crashDirectory();
    // Fixes the folder and takes the local-time offsets for the writers below. False without a
    // folder.
    static bool prepare();

    // Writes a whole report at once; nothing for an empty report.
    static void saveCrashLog(const QString &log, const QString &fileName);

    // Piecewise writing for the handlers (async-signal-safe). beginReport() returns a descriptor
    // of the report's temporary file, or -1; endReport() closes it and gives it its name.
    static int beginReport(const char *reportName);
    static void append(int fd, const char *text);
    static void appendNumber(int fd, long long value);
    static void endReport(int fd);
};
