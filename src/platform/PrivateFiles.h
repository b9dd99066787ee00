#pragma once

#include <QFileDevice>
#include <QString>

class QFile;

// What the app writes holds the user's private data (dictated text in the logs, the commands and
// bookmarked paths in the database, service keys in the settings file), so only the user may read
// it: folders the app creates are 0700 and its files 0600, whatever the umask.
class PrivateFiles
{
public:
    static constexpr QFileDevice::Permissions fileMode()
    {
        return QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    }
    static constexpr QFileDevice::Permissions folderMode()
    {
        return fileMode() | QFileDevice::ExeOwner;
    }

    // Creates `folder` with any missing parents; every folder made here is 0700 from the start.
    // True when the folder exists afterwards.
    static bool makeFolder(const QString &folder);
    // Opens `file` in `mode`, creating it 0600, and leaves an existing file 0600 too.
    static bool open(QFile &file, QIODevice::OpenMode mode);
    // Narrows a file opened by another way (a QSaveFile, whose new file would follow the umask).
    static bool narrow(QFileDevice &file);
    // Creates an empty 0600 file at `path` when nothing is there, else narrows what is there.
    // For files that a library creates on its own (SQLite, QSettings), which keep the mode found.
    static bool prepareFile(const QString &path);
    // Narrows `folder` and everything under it to 0700 folders and 0600 files, for what an
    // earlier version or another umask left readable. Symbolic links are not followed. The home
    // folder and the shared XDG folders are never walked.
    static void narrowTree(const QString &folder);
};
