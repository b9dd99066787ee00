#pragma once

#include <QString>

// The application's own data folder (logs, crash reports, firmware images, recordings, the SQLite
// file). It stands where the original design used the user's Documents folder; nothing here ever
// touches ~/Documents.
class DataFolder
{
public:
    // The folder path, created on demand (0700, as every folder the app makes). Empty when it
    // cannot be determined or created.
    static QString path();
    // Points the data folder elsewhere (tests); an empty path restores the standard location.
    static void setOverridePath(const QString &path);
};
