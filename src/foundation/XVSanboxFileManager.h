#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// Paths, write handles and clean-up for the files kept in the application's data folder
// (DataFolder::path(): recordings, firmware images). Nothing here touches the user's ~/Documents.
class XVSanboxFileManager
{
public:
    static XVSanboxFileManager *sharedManager();

    XVSanboxFileManager() = default;
    XVSanboxFileManager(const XVSanboxFileManager &) = delete;
    XVSanboxFileManager &operator=(const XVSanboxFileManager &) = delete;

    // The data folder path with `fileName` appended. `fileName` must be one path component: an
    // empty name, ".", ".." or a name containing "/" is refused (logged, null result). Null too
    // when there is no data folder.
    QString getAFilePathBasedOnAFileName(const QString &fileName) const;
    // Opens `path` write-only in append mode (created 0600: the user's alone). Without `isAppend`
    // an existing file is removed first, so the handle starts on an empty file. Null on failure
    // or for an empty path.
    std::unique_ptr<QFile> createFileHandleWithPath(const QString &path, bool isAppend) const;
    // Names of the entries directly inside the data folder (hidden ones included); nothing when
    // the folder cannot be listed.
    std::optional<QStringList> getAllFileNamesInDocument() const;
    QString getSanboxDocumentPath() const;
    // Total size of the files under the data folder in MiB, as "%.2f M".
    QString getCacheSizeInDocument() const;
    // Removes every entry of the data folder; false (logged) when any removal failed.
    bool clearCacheInDocument() const;
    // Removes the file (or folder) at `path`; false when nothing is there or removal failed.
    bool deleteFileWithFilePath(const QString &path) const;
};
