#include "app/CheckUpdateInfo.h"

#include "app/XVAppImages.h"
#include "app/XVCheckUpdateWindow.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVBoundedBody.h"
#include "foundation/net/XVServerSettings.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/ThreadStart.h"
#include "platform/workspace/Workspace.h"
#include "ui_XVCheckUpdateWindow.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QIcon>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

const char kStorageDefault[] = "https://files.lumora.example";
const char kManifestPath[] = "/macOS/Lumora/update_release.xml";

QString L(const QString &source)
{
    return HLMLocalizedString::hlmAppLocalizedString(source);
}

qint64 leadingInteger(const QString &text)
{
    qsizetype end = 0;
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    return end == 0 ? 0 : text.left(qMin<qsizetype>(end, 18)).toLongLong();
}

} // namespace

CheckUpdateInfo *CheckUpdateInfo::sharedManager()
{
    static auto *instance = new CheckUpdateInfo;
    return instance;
}

CheckUpdateInfo::CheckUpdateInfo(Workspace *workspace, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
{
    // A quit ends a fetch still waiting for the server.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (m_network) {
                for (QNetworkReply *reply : m_network->findChildren<QNetworkReply *>())
                    reply->abort();
            }
        });
    }
}

CheckUpdateInfo::~CheckUpdateInfo()
{
    delete m_checkUpdateWindow;
}

Workspace *CheckUpdateInfo::workspace() const
{
    return m_workspace ? m_workspace : Platform::get<Workspace>();
}

QString CheckUpdateInfo::manifestURL()
{
    return XVServerSettings::value(QStringLiteral("appUpdateStorageURL"),
                                   QString::fromLatin1(kStorageDefault)) +
           QString::fromLatin1(kManifestPath);
}

QString CheckUpdateInfo::currentVersion() const
{
    return m_currentVersion.isNull() ? QCoreApplication::applicationVersion() : m_currentVersion;
}

std::optional<CheckUpdateInfo::Manifest> CheckUpdateInfo::parseManifest(const QByteArray &xml,
                                                                        QString *error)
{
    static const QStringList kKnown{QStringLiteral("version"), QStringLiteral("url"),
                                    QStringLiteral("Content"), QStringLiteral("Title"),
                                    QStringLiteral("underReview")};
    Manifest manifest;
    QXmlStreamReader reader(xml);
    QString current;
    QString text; // an element's text arrives in pieces (entities, CDATA): gathered here
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            current = reader.name().toString();
            text.clear();
            break;
        case QXmlStreamReader::Characters:
            if (kKnown.contains(current))
                text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            if (current == reader.name()) {
                if (current == QLatin1String("version"))
                    manifest.version = text;
                else if (current == QLatin1String("url"))
                    manifest.url = text;
                else if (current == QLatin1String("Content"))
                    manifest.Content += text;
                else if (current == QLatin1String("Title"))
                    manifest.Title = text;
                else if (current == QLatin1String("underReview"))
                    manifest.underReview = text;
            }
            current.clear();
            text.clear();
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        if (error)
            *error =
                QStringLiteral("%1 (line %2)").arg(reader.errorString()).arg(reader.lineNumber());
        return std::nullopt;
    }
    manifest.Content.replace(QLatin1Char('#'), QLatin1Char('\n'));
    return manifest;
}

void CheckUpdateInfo::checkVersion()
{
    m_Content = QString();
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(manifestURL())};
    request.setTransferTimeout(kFetchTimeoutMs);
    // Fetched on the main thread's event loop: nothing waits for it, and a quit ends it.
    QNetworkReply *reply = m_network->get(request);
    auto data = std::make_shared<QByteArray>();
    auto body = XVBoundedBody::read(reply, kMaxManifestBytes,
                                    QStringLiteral("Update check: the manifest is too large"),
                                    [data](const QByteArray &piece) {
                                        *data += piece;
                                        return true;
                                    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, body, data] {
        reply->deleteLater();
        body->take();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool failed =
            reply->error() != QNetworkReply::NoError || status < 200 || status > 299;
        if (failed && !body->refused()) // a refused one is logged already
            qInfo().noquote() << "Update check: no manifest:" << reply->errorString();
        if (failed || body->refused() || data->isEmpty())
            Q_EMIT checkFinished();
        else
            parseInBackground(*data);
    });
}

void CheckUpdateInfo::parseInBackground(const QByteArray &data)
{
    QPointer<CheckUpdateInfo> self(this);
    ThreadStart::runInPool([self, data] {
        QString error;
        const std::optional<Manifest> manifest = parseManifest(data, &error);
        if (!manifest)
            qWarning().noquote() << "Update check: the manifest cannot be read:" << error;
        // The whole result goes to the main thread in one piece.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, manifest] {
                if (!self)
                    return;
                if (manifest)
                    self->apply(*manifest);
                Q_EMIT self->checkFinished();
            },
            Qt::QueuedConnection);
    });
}

void CheckUpdateInfo::apply(const Manifest &manifest)
{
    if (manifest.version)
        m_version = *manifest.version;
    if (manifest.url) {
        m_url = *manifest.url;
        m_AppStoreURL = *manifest.url;
    }
    m_Content = manifest.Content;
    if (manifest.Title)
        m_Title = *manifest.Title;
    if (manifest.underReview) {
        m_underReview = *manifest.underReview;
        m_ReviewBool = leadingInteger(m_underReview.trimmed()) != 0;
    }
    const QString current = currentVersion();
    qInfo().noquote() << QStringLiteral("当前：%1").arg(current);
    qInfo().noquote() << QStringLiteral("获取：%1").arg(m_version);
    if (!compareVersionWithServerVersin(m_version))
        return;
    qInfo().noquote()
        << QStringLiteral("有新App版本,当前版本:v%1 新版本:v%2").arg(current, m_version);
    m_getNewVersion = true;
    m_theNewVersion = m_version;
    if (XVUserInfoData::sharedXVUserInfoData()->NoRemindVersion() != m_version)
        showCheckUpdateWindow();
}

bool CheckUpdateInfo::isOlderVersion(const QString &current, const QString &server)
{
    QStringList a = current.split(QLatin1Char('.'));
    QStringList b = server.split(QLatin1Char('.'));
    while (a.size() < b.size())
        a << QStringLiteral("0");
    while (b.size() < a.size())
        b << QStringLiteral("0");
    for (qsizetype i = 0; i < a.size(); ++i) {
        const qint64 x = leadingInteger(a.at(i));
        const qint64 y = leadingInteger(b.at(i));
        if (x < y)
            return true;
        if (x > y)
            return false;
    }
    return false;
}

bool CheckUpdateInfo::compareVersionWithServerVersin(const QString &serverVersion) const
{
    return isOlderVersion(currentVersion(), serverVersion);
}

XVCheckUpdateWindow *CheckUpdateInfo::checkUpdateWindow()
{
    if (m_checkUpdateWindow)
        return m_checkUpdateWindow;
    auto *window = new XVCheckUpdateWindow;
    window->setObjectName(QStringLiteral("XVCheckUpdateWindow"));
    Ui::XVCheckUpdateWindow *ui = window->ui();
    ui->headView->setPixmap(appImage(QStringLiteral("logo")).pixmap(QSize(120, 72)));
    ui->headView->setStyleSheet(QStringLiteral("border-radius: 5px;"));
    auto *notes = new QTextEdit;
    notes->setReadOnly(true);
    QFont font = notes->font();
    font.setPixelSize(16);
    notes->setFont(font);
    notes->setAcceptRichText(false);
    ui->imfomationScrollView->setWidget(notes);
    window->setImfomationTextView(notes);
    connect(ui->NoUpdateBtn, &QAbstractButton::clicked, this, &CheckUpdateInfo::noUpdateAction);
    connect(ui->goToUpdateBtn, &QAbstractButton::clicked, this, &CheckUpdateInfo::gotoUpdateAction);
    // An open window follows a change of the interface language, as the main window does.
    NotificationCenter::defaultCenter()->addObserver(
        QString::fromLatin1(XVNotifications::HadUILanguageChangeNotifation), window,
        [this](const QVariant &, const QVariantMap &) { setWindowTexts(); });
    m_checkUpdateWindow = window;
    return window;
}

void CheckUpdateInfo::showCheckUpdateWindow()
{
    XVCheckUpdateWindow *window = checkUpdateWindow();
    if (!window)
        return;
    // The texts of the latest check, not those of the check that built the window.
    m_shownVersion = m_version;
    setWindowTexts();
    window->imfomationTextView()->setPlainText(m_Content);
    if (!window->isVisible()) {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void CheckUpdateInfo::setWindowTexts()
{
    XVCheckUpdateWindow *window = m_checkUpdateWindow;
    if (!window)
        return;
    Ui::XVCheckUpdateWindow *ui = window->ui();
    window->setWindowTitle(L(QStringLiteral("发现新版本")));
    ui->NoUpdateBtn->setText(L(QStringLiteral("忽略此版本")));
    ui->goToUpdateBtn->setText(L(QStringLiteral("前往更新")));
    ui->subtitleLb->setText(
        L(QStringLiteral("新版本号%1，您当前版本号为%2。")).arg(m_shownVersion, currentVersion()));
}

void CheckUpdateInfo::noUpdateAction()
{
    XVUserInfoData::sharedXVUserInfoData()->setNoRemindVersion(m_version);
    if (m_checkUpdateWindow)
        m_checkUpdateWindow->close();
}

void CheckUpdateInfo::gotoUpdateAction()
{
    const QUrl url(m_url.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        // Only a secure web address leaves the application; anything else stays unopened.
        qWarning().noquote() << "Update check: the update address is not an https address";
        return;
    }
    workspace()->openURL(url.toEncoded(), {});
}
