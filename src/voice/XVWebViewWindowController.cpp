#include "voice/XVWebViewWindowController.h"

#include "device/XVBleLinkState.h"
#include "device/XVHidapiManager.h"
#include "foundation/NSStringEncryption.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVBoundedBody.h"
#include "foundation/net/XVServerSettings.h"
#include "foundation/ui/XVAlertViewManager.h"
#include "voice/XVWebPage.h"
#include "voice/XVWebPageLoader.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shipped values; the host is deployment configuration (a reserved ".example" name until set).
const char kDefaultHost[] = "ai.lumora.example";
const char kDefaultKey[] = "Lm";
const char kDefaultSalt[] = "MORVEQTALKSUNBRIXEPHWD";
const char kPlaySound[] = "PlaySound";
// Idle time after which a download is given up.
const int kDownloadTimeoutMs = 30000;

// The page window: closing it only hides it, and tells the controller so it can start the page
// again for the next show.
class PageWindow final : public QWidget
{
public:
    explicit PageWindow(std::function<void()> onClose)
        : m_onClose(std::move(onClose))
    {
        setObjectName(QStringLiteral("XVWebViewWindow"));
        setWindowTitle(QGuiApplication::applicationDisplayName());
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->accept();
        m_onClose();
    }

private:
    std::function<void()> m_onClose;
};

// The file name a reply suggests: Content-Disposition's, else the last piece of the address.
QString suggestedFileName(QNetworkReply *reply)
{
    const QString disposition =
        QString::fromUtf8(reply->rawHeader(QByteArrayLiteral("Content-Disposition")));
    static const QRegularExpression extended(
        QStringLiteral(R"re(filename\*\s*=\s*[^']*'[^']*'([^;\s]+))re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plain(
        QStringLiteral(R"re(filename\s*=\s*("([^"]*)"|[^;\s]+))re"),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto m = extended.match(disposition); m.hasMatch())
        return QUrl::fromPercentEncoding(m.captured(1).toUtf8());
    if (const auto m = plain.match(disposition); m.hasMatch())
        return m.captured(2).isNull() ? m.captured(1) : m.captured(2);
    const QString last = reply->url().fileName();
    return last.isEmpty() ? QStringLiteral("Unknown") : last;
}

QString withoutSeparators(QString text)
{
    return text.remove(QLatin1Char('/')).remove(QLatin1Char('\\'));
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const int defaultPort = a.scheme() == QLatin1String("https") ? 443 : 80;
    return a.isValid() && b.isValid() && a.scheme() == b.scheme() && !a.host().isEmpty() &&
           a.host() == b.host() && a.port(defaultPort) == b.port(defaultPort);
}

// Copies the whole of `from` into the file at `path`, replacing it only once all is written.
bool copyInto(QFile &from, const QString &path, QString *error)
{
    QSaveFile to(path);
    if (!from.seek(0)) {
        *error = from.errorString();
        return false;
    }
    if (!to.open(QIODevice::WriteOnly)) {
        *error = to.errorString();
        return false;
    }
    while (!from.atEnd()) {
        const QByteArray piece = from.read(64 * 1024);
        if (piece.isEmpty() || to.write(piece) != piece.size()) {
            *error = from.error() != QFileDevice::NoError ? from.errorString() : to.errorString();
            to.cancelWriting();
            return false;
        }
    }
    if (!to.commit()) {
        *error = to.errorString();
        return false;
    }
    return true;
}

} // namespace

XVWebViewWindowController *XVWebViewWindowController::sharedXVWebViewWindowController()
{
    static auto *instance = new XVWebViewWindowController();
    return instance;
}

XVWebViewWindowController::XVWebViewWindowController(PageFactory pageFactory, LinkState linkState)
    : m_pageFactory(std::move(pageFactory))
    , m_linkState(std::move(linkState))
{
    if (!m_pageFactory) {
        m_pageFactory = [](QWidget *window) -> XVWebPage * {
            XVWebPagePlugin *plugin = XVWebPageLoader::plugin();
            return plugin ? plugin->createPage({QLatin1String(kPlaySound)}, window) : nullptr;
        };
    }
}

XVWebViewWindowController::~XVWebViewWindowController()
{
    delete m_window.data();
    delete m_network;
}

QWidget *XVWebViewWindowController::window() const
{
    return m_window;
}

bool XVWebViewWindowController::isGPTModelDevice() const
{
    static const int kModels[] = {1, 8, 17, 18, 19, 20, 21, 22, 23, 29, 30, 32};
    const int type = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->type();
    for (int model : kModels) {
        if (model == type)
            return true;
    }
    return false;
}

bool XVWebViewWindowController::linkConnected() const
{
    if (m_linkState)
        return m_linkState();
    return XVBleLinkState::current()->connected() ||
           XVHidapiManager::sharedXVHidapiManager()->hidDeviceConnected();
}

QString XVWebViewWindowController::baseAddress()
{
    const QString host =
        XVServerSettings::value(QStringLiteral("aiPageHost"), QLatin1String(kDefaultHost));
    const QString key =
        XVServerSettings::value(QStringLiteral("aiPageKey"), QLatin1String(kDefaultKey));
    return QStringLiteral("http://%1/ai-mouse/?key=%2").arg(host, key);
}

QString XVWebViewWindowController::signedAddress(const QString &baseAddress,
                                                 const QString &serialNumber, const QString &salt)
{
    // A serial number not read yet is an empty device id.
    const QString payload = QStringLiteral("channel_id=01&device_id=%1&model=%2&action=%3")
                                .arg(serialNumber, QString::number(32), QStringLiteral("click"));
    const QString data = base64EncodeString(payload);
    const QString cc = get32BitMD5String(data + salt);
    // `data` goes in as it is ("+", "/" and "=" included): the page's server checks it that way.
    return QStringLiteral("%1&data=%2&cc=%3").arg(baseAddress, data, cc);
}

QString XVWebViewWindowController::getUrl() const
{
    if (!linkConnected())
        return baseAddress();
    const QString salt =
        XVServerSettings::value(QStringLiteral("aiPageSalt"), QLatin1String(kDefaultSalt));
    return signedAddress(baseAddress(),
                         XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->sn(), salt);
}

bool XVWebViewWindowController::buildWindow()
{
    if (m_window)
        return true;
    auto *window = new PageWindow([this] { reloadPage(); });
    XVWebPage *page = m_pageFactory(window);
    if (!page) {
        delete window;
        return false;
    }
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page->widget()); // the page follows every resize of the window
    page->setScriptMessageHandler(
        [this](const QString &name, const QString &body, const QUrl &pageUrl) {
            onScriptMessage(name, body, pageUrl);
        });

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        window->setMaximumSize(s.size());
        window->setGeometry(s.x() + qRound(0.05 * s.width()), s.y() + qRound(0.05 * s.height()),
                            qRound(0.9 * s.width()), qRound(0.9 * s.height()));
    }
    m_window = window;
    m_webView = page;
    page->load(QUrl(getUrl()));
    return true;
}

void XVWebViewWindowController::reloadPage()
{
    // The next show starts the page from its beginning, signed for the mouse connected then.
    if (m_webView)
        m_webView->load(QUrl(getUrl()));
}

void XVWebViewWindowController::showWebView()
{
    qInfo().noquote() << "AI page requested (isAiPress:" << m_isAiPress << ")";
    if (!buildWindow())
        return;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void XVWebViewWindowController::onScriptMessage(const QString &name, const QString &body,
                                                const QUrl &pageUrl)
{
    if (name != QLatin1String(kPlaySound))
        return;
    // A link may lead the window anywhere; only the AI page's own site may ask for files.
    if (!sameOrigin(pageUrl, QUrl(baseAddress()))) {
        qWarning().noquote() << "AI page: PlaySound from a page of another origin was not answered";
        return;
    }
    downloadFile(body);
}

QString XVWebViewWindowController::fileTypeForSuggestedName(const QString &suggestedName)
{
    return withoutSeparators(suggestedName.split(QLatin1Char('.')).last());
}

void XVWebViewWindowController::downloadFile(const QString &address)
{
    if (m_download || m_saveDialog) {
        qWarning().noquote() << "AI page: PlaySound while another file is downloading or waiting "
                                "to be saved; not answered";
        return;
    }
    // Tolerant parsing keeps %-escapes that are already there and escapes the rest.
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning().noquote() << "AI page: PlaySound asked for an address that is not http or "
                                "https; nothing downloaded";
        return;
    }
    // The file goes to disk as it arrives, never whole into memory; it is removed once saved or
    // given up.
    auto file = std::make_shared<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/lumora-download-XXXXXX"));
    if (!file->open()) {
        qWarning().noquote() << "AI page: no temporary file for the download:"
                             << file->errorString();
        return;
    }
    if (!m_network)
        m_network = new QNetworkAccessManager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kDownloadTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    m_download = reply;
    auto body = XVBoundedBody::read(
        reply, kMaximumDownloadSize, QStringLiteral("AI page: the download is too large"),
        [file](const QByteArray &piece) { return file->write(piece) == piece.size(); },
        QStringLiteral("AI page: the download could not be written"));
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, body, file] {
        body->take();
        onDownloadFinished(reply, body->refused(), file);
    });
}

void XVWebViewWindowController::onDownloadFinished(QNetworkReply *reply, bool refused,
                                                   std::shared_ptr<QTemporaryFile> file)
{
    reply->deleteLater();
    m_download = nullptr;
    if (refused)
        return; // logged
    if (reply->error() != QNetworkReply::NoError) {
        // The error text names the address, which may carry the page's tokens.
        qWarning().noquote() << "AI page: download failed, error" << int(reply->error()) << "status"
                             << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return;
    }
    const QString suggested = suggestedFileName(reply);
    const QString type = fileTypeForSuggestedName(suggested);

    QWidget *parent = XVAlertViewManager::mainWindow();
    if (!parent)
        parent = m_window;
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(QStringLiteral("XVWebViewSaveDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!type.isEmpty()) {
        dialog->setNameFilter(QStringLiteral("*.%1").arg(type));
        dialog->setDefaultSuffix(type);
    }
    dialog->selectFile(withoutSeparators(QFileInfo(suggested).fileName()));
    // The downloaded file lives as long as the dialog.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [file](const QString &path) {
        QString error;
        if (!copyInto(*file, path, &error))
            qWarning().noquote() << "AI page: the downloaded file could not be saved:" << error;
    });
    QObject::connect(dialog, &QDialog::finished, dialog, [this] { m_saveDialog = nullptr; });
    m_saveDialog = dialog;
    dialog->open();
}
