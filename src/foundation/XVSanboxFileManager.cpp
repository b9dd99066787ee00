#include "foundation/XVSanboxFileManager.h"

#include "platform/DataFolder.h"
#include "platform/PrivateFiles.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {
// Removes a file, a symbolic link (never what it points to) or a whole folder.
bool removeItem(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

bool existsOrDangling(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
} // namespace

XVSanboxFileManager *XVSanboxFileManager::sharedManager()
{
    static auto *instance = new XVSanboxFileManager();
    return instance;
}

QString XVSanboxFileManager::getAFilePathBasedOnAFileName(const QString &fileName) const
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..") ||
        fileName.contains(QLatin1Char('/')) || fileName.contains(QChar(0))) {
        qWarning().noquote() << "Refused file name" << fileName << "(must be one path component)";
        return {};
    }
    const QString folder = getSanboxDocumentPath();
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + fileName;
}

std::unique_ptr<QFile> XVSanboxFileManager::createFileHandleWithPath(const QString &path,
                                                                     bool isAppend) const
{
    if (path.isEmpty())
        return nullptr;
    if (!isAppend && existsOrDangling(path))
        QFile::remove(path);
    auto file = std::make_unique<QFile>(path);
    // Recordings are the user's voice: theirs alone to read.
    if (!PrivateFiles::open(*file, QIODevice::WriteOnly | QIODevice::Append))
        return nullptr;
    return file;
}

std::optional<QStringList> XVSanboxFileManager::getAllFileNamesInDocument() const
{
    const QString folder = getSanboxDocumentPath();
    if (folder.isEmpty())
        return std::nullopt;
    QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return std::nullopt;
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDir::Name);
}

QString XVSanboxFileManager::getSanboxDocumentPath() const
{
    return DataFolder::path();
}

QString XVSanboxFileManager::getCacheSizeInDocument() const
{
    qint64 total = 0;
    const QString folder = getSanboxDocumentPath();
    if (!folder.isEmpty()) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            total += it.fileInfo().size();
        }
    }
    return QString::asprintf("%.2f M", double(total) / 1024.0 / 1024.0);
}

bool XVSanboxFileManager::clearCacheInDocument() const
{
    const QString folder = getSanboxDocumentPath();
    const auto names = getAllFileNamesInDocument();
    if (!names)
        return true;
    QString lastError;
    for (const QString &name : *names) {
        const QString path = folder + QLatin1Char('/') + name;
        if (!removeItem(path))
            lastError = path;
    }
    if (lastError.isEmpty())
        return true;
    qWarning().noquote() << QStringLiteral("缓存清除错误：%1").arg(lastError);
    return false;
}

bool XVSanboxFileManager::deleteFileWithFilePath(const QString &path) const
{
    if (path.isEmpty() || !existsOrDangling(path)) {
        qInfo().noquote() << QStringLiteral("文件不存在:%1").arg(path);
        return false;
    }
    const bool removed = removeItem(path);
    qInfo().noquote() << (removed ? QStringLiteral("删除文件成功")
                                  : QStringLiteral("删除文件失败"));
    return removed;
}
