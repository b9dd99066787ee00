#include "platform/DataFolder.h"

#include "platform/PrivateFiles.h"

#include <QDir>
#include <QMutex>
#include <QStandardPaths>

namespace {
QMutex g_mutex;
QString g_override;
} // namespace

QString DataFolder::path()
{
    QString folder;
    {
        QMutexLocker lock(&g_mutex);
        folder = g_override;
    }
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return {};
    if (!PrivateFiles::makeFolder(folder))
        return {};
    return QDir::cleanPath(folder);
}

void DataFolder::setOverridePath(const QString &path)
{
    QMutexLocker lock(&g_mutex);
    g_override = path;
}
