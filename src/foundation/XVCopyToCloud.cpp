#include "foundation/XVCopyToCloud.h"

#include "foundation/XVSettingsPanes.h"
#include "platform/Platform.h"
#include "platform/clipboard/Clipboard.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

XVCopyToCloud *XVCopyToCloud::sharedManager()
{
    static auto *instance = new XVCopyToCloud();
    return instance;
}

XVCopyToCloud::XVCopyToCloud(Clipboard *clipboard)
    : m_clipboard(clipboard)
{
    addObserver();
}

Clipboard *XVCopyToCloud::clipboard() const
{
    return m_clipboard ? m_clipboard : Platform::get<Clipboard>();
}

QString XVCopyToCloud::probePath()
{
    QString home = QDir::homePath();
    // Inside a sandbox container the home folder is the container's; the probe wants the
    // account's own. Without a readable account record the home folder stands.
    if (qEnvironmentVariableIsSet("APP_SANDBOX_CONTAINER_ID")) {
        if (const passwd *account = getpwuid(getuid()); account && account->pw_dir)
            home = QString::fromLocal8Bit(account->pw_dir);
    }
    return QDir(home).filePath(QStringLiteral("Library/Safari/CloudTabs.db"));
}

int XVCopyToCloud::authorizationStatus() const
{
    const QString path = probePath();
    qInfo().noquote() << "path =" << path;
    const QFileInfo info(path);
    if (!info.exists())
        return 0;
    // Readability is asked of the file system; the file itself is never opened.
    return info.isReadable() ? 2 : 1;
}

void XVCopyToCloud::requestAuthorization()
{
    XVSettingsPanes::open(XVSettingsPanes::FullDiskAccess);
}

void XVCopyToCloud::getPasteboard()
{
    Clipboard *board = clipboard();
    switch (board->firstKind()) {
    case Clipboard::Kind::FileUrl:
        qInfo().noquote() << QStringLiteral("粘贴板内容：文件 %1 个").arg(board->fileUrls().size());
        break;
    case Clipboard::Kind::Text:
        qInfo().noquote() << QStringLiteral("粘贴板内容：文本 %1 字").arg(board->string().size());
        break;
    case Clipboard::Kind::Other:
        qInfo().noquote() << QStringLiteral("粘贴板内容：其他类型");
        break;
    case Clipboard::Kind::Empty:
        qInfo().noquote() << QStringLiteral("粘贴板内容：空");
        break;
    }
}

void XVCopyToCloud::addObserver()
{
    if (m_observing)
        return;
    m_observing = true;
    Clipboard *board = clipboard();
    m_lastCount = board->changeCount();
    QObject::connect(board, &Clipboard::changed, &m_context, [this](qint64 count) {
        qInfo().noquote() << QStringLiteral("%1 %2").arg(count).arg(m_lastCount);
        m_lastCount = count;
    });
}
