#include "device/ota/firmwareCheckUpdateInfo.h"

#include "foundation/NSStringEncryption.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVBoundedBody.h"
#include "foundation/net/XVServerSettings.h"
#include "platform/DataFolder.h"
#include "platform/PrivateFiles.h"
#include "platform/ThreadStart.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentRun>
#include <limits>
#include <memory>
#include <utility>

namespace {

// The maker's file storage is deployment configuration; the reserved name fails fast.
const char kStorageDefault[] = "https://files.lumora.example";
const char kBinSuffix[] = ".bin";

bool writeAtomically(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    PrivateFiles::narrow(file);
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void logMd5Mismatch(const QString &md5, const QString &local)
{
    qWarning().noquote() << QStringLiteral("md5校验错误：线上%1,本地%2").arg(md5, local);
}

// Runs on the thread pool: checks an image that was already there (`downloaded` empty) or takes
// the outcome of the download, removes a bad image and the older images. True when the image is
// ready.
bool finishImage(const QString &folder, const QString &name, const QString &md5,
                 std::optional<bool> downloaded)
{
    const QString path = QDir(folder).filePath(name);
    bool ready = downloaded.value_or(false);
    if (!downloaded) {
        const QString local = getFileMD5StrFromPath(path);
        ready = local.compare(md5, Qt::CaseInsensitive) == 0;
        if (ready) {
            qInfo().noquote() << "md5校验通过";
        } else {
            logMd5Mismatch(md5, local);
            // Gone, so that the next check fetches it again.
            if (QFile::exists(path) && !QFile::remove(path))
                qWarning().noquote() << "无法删除校验失败的固件:" << path;
        }
    }
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (!entry.fileName().endsWith(QLatin1String(kBinSuffix)) || entry.fileName() == name)
            continue;
        QFile old(entry.absoluteFilePath());
        if (old.remove())
            qInfo().noquote() << "删除旧版bin安装包成功！";
        else
            qWarning().noquote()
                << QStringLiteral("删除旧版bin安装包出错：%1").arg(old.errorString());
    }
    return ready;
}

QNetworkRequest requestFor(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(firmwareCheckUpdateInfo::kTransferTimeoutMs);
    return request;
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

} // namespace

// The image on its way: written to a temporary file and hashed piece by piece; the file takes
// the image's name only once the MD5 matches.
struct ImageDownload
{
    explicit ImageDownload(const QString &path)
        : file(path)
    {}
    QSaveFile file;
    QCryptographicHash hash{QCryptographicHash::Md5};
};

firmwareCheckUpdateInfo *firmwareCheckUpdateInfo::sharedManager()
{
    static auto *instance = new firmwareCheckUpdateInfo();
    return instance;
}

firmwareCheckUpdateInfo::firmwareCheckUpdateInfo(XVUserInfoData *userInfo, QObject *parent)
    : QObject(parent)
    , m_userInfo(userInfo)
{}

firmwareCheckUpdateInfo::~firmwareCheckUpdateInfo() = default;

XVUserInfoData *firmwareCheckUpdateInfo::userInfo() const
{
    return m_userInfo ? m_userInfo : XVUserInfoData::sharedXVUserInfoData();
}

QNetworkAccessManager *firmwareCheckUpdateInfo::network()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return m_network;
}

QString firmwareCheckUpdateInfo::storageBaseURL()
{
    QString base = XVServerSettings::value(QStringLiteral("firmwareStorageURL"),
                                           QLatin1String(kStorageDefault));
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

std::optional<QString> firmwareCheckUpdateInfo::manifestPath(uint dualModeDeviceType)
{
    switch (dualModeDeviceType) {
    case 1:
        return QStringLiteral("/OTA/ota_T410.xml");
    case 2:
        return QStringLiteral("/OTA/ota_S3.xml");
    case 3:
        return QStringLiteral("/OTA/ota_S12.xml");
    case 4:
        return QStringLiteral("/OTA/ota_S5.xml");
    case 5:
        return QStringLiteral("/OTA/ota_TX260.xml");
    default:
        return std::nullopt;
    }
}

std::optional<FirmwareManifest> firmwareCheckUpdateInfo::parseManifest(const QByteArray &xml,
                                                                       QString *error)
{
    auto fail = [error](const QString &why) -> std::optional<FirmwareManifest> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    std::optional<QString> version, url, md5;
    auto slotFor = [&](QStringView element) -> std::optional<QString> * {
        if (element == QLatin1String("version"))
            return &version;
        if (element == QLatin1String("url"))
            return &url;
        if (element == QLatin1String("md5"))
            return &md5;
        return nullptr;
    };

    QXmlStreamReader reader(xml);
    std::optional<QString> *current = nullptr;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            current = slotFor(reader.name());
            // The last element of a name wins; its text may come in several pieces.
            if (current)
                *current = QString();
            break;
        case QXmlStreamReader::Characters:
            if (current)
                **current += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            current = nullptr;
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        return fail(QStringLiteral("line %1, column %2: %3")
                        .arg(reader.lineNumber())
                        .arg(reader.columnNumber())
                        .arg(reader.errorString()));
    }
    FirmwareManifest manifest;
    const std::pair<const char *, std::optional<QString> *> fields[] = {
        {"version", &version}, {"url", &url}, {"md5", &md5}};
    for (const auto &[name, value] : fields) {
        const QString text = value->value_or(QString()).trimmed();
        if (text.isEmpty())
            return fail(QStringLiteral("no <%1> in the manifest").arg(QLatin1String(name)));
        *value = text;
    }
    manifest.version = *version;
    manifest.url = *url;
    manifest.md5 = *md5;
    return manifest;
}

QString firmwareCheckUpdateInfo::imageFileName(const QString &url)
{
    // Split before decoding, so an encoded "/" stays inside the name (and is refused there).
    const QString encodedPath = QUrl(url).path(QUrl::FullyEncoded);
    const QString last = encodedPath.section(QLatin1Char('/'), -1);
    return QUrl::fromPercentEncoding(last.toUtf8());
}

bool firmwareCheckUpdateInfo::isSafeImageFileName(const QString &name)
{
    static const QRegularExpression forbidden(QStringLiteral("[/\\\\\\x00-\\x1f\\x7f]"));
    return name.size() > int(sizeof(kBinSuffix) - 1) && name.endsWith(QLatin1String(kBinSuffix)) &&
           !name.startsWith(QLatin1Char('.')) && !name.contains(forbidden);
}

qint64 firmwareCheckUpdateInfo::leadingInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
         ++i) {
        const int digit = text.at(i).unicode() - '0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min()
                            : std::numeric_limits<qint64>::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

QString firmwareCheckUpdateInfo::firmwareFolder()
{
    const QString data = DataFolder::path();
    if (data.isEmpty())
        return {};
    const QString folder = QDir(data).filePath(QStringLiteral("firmware"));
    return PrivateFiles::makeFolder(folder) ? folder : QString();
}

bool firmwareCheckUpdateInfo::compareVersionWithServerVersin(const QString &serverVersion) const
{
    return leadingInteger(userInfo()->mouseInfoItem()->softwareVersion()) <
           leadingInteger(serverVersion);
}

bool firmwareCheckUpdateInfo::writeToFile(const QByteArray &data, const QString &fileName) const
{
    const QString folder = firmwareFolder();
    const bool ok = !folder.isEmpty() && !fileName.isEmpty() && fileName != QLatin1String(".") &&
                    fileName != QLatin1String("..") && !fileName.contains(QLatin1Char('/')) &&
                    writeAtomically(QDir(folder).filePath(fileName), data);
    qInfo().noquote() << (ok ? "文件写入成功" : "文件写入失败");
    return ok;
}

void firmwareCheckUpdateInfo::checkVersion(CheckCallBack callback)
{
    m_checkCallBack = std::move(callback);
    const quint64 check = ++m_check;
    if (m_imageBusy) {
        // One image at a time: this check runs once the image's download and check are over,
        // and then finds it in place. A check that waited already is replaced by this one.
        qInfo().noquote() << "固件检查：固件正在下载或校验，本次检查在其结束后进行";
        if (m_waitingCheck)
            endCheck(m_waitingCheck);
        m_waitingCheck = check;
        return;
    }
    startCheck(check);
}

void firmwareCheckUpdateInfo::startCheck(quint64 check)
{
    const uint model = userInfo()->mouseInfoItem()->dualModeDeviceType();
    const std::optional<QString> path = manifestPath(model);
    if (!path) {
        qInfo().noquote() << QStringLiteral("固件检查：型号 %1 没有固件清单").arg(model);
        endCheck(check);
        return;
    }
    QNetworkReply *reply = network()->get(requestFor(QUrl(storageBaseURL() + *path)));
    auto manifest = std::make_shared<QByteArray>();
    auto body = XVBoundedBody::read(reply, kMaxManifestBytes, QStringLiteral("固件清单过大"),
                                    [manifest](const QByteArray &piece) {
                                        *manifest += piece;
                                        return true;
                                    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, check, body, manifest] {
        reply->deleteLater();
        body->take();
        if (body->refused()) {
            endCheck(check);
            return;
        }
        manifestArrived(reply, *manifest, check);
    });
}

void firmwareCheckUpdateInfo::manifestArrived(QNetworkReply *reply, const QByteArray &body,
                                              quint64 check)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299 ||
        body.isEmpty()) {
        qWarning().noquote() << QStringLiteral("固件清单获取失败: %1 (HTTP %2)")
                                    .arg(reply->errorString())
                                    .arg(status);
        endCheck(check);
        return;
    }
    if (check != m_check) {
        endCheck(check);
        return;
    }
    QString error;
    const std::optional<FirmwareManifest> manifest = parseManifest(body, &error);
    if (!manifest) {
        qWarning().noquote() << QStringLiteral("固件清单无效: %1").arg(error);
        endCheck(check);
        return;
    }
    m_version = manifest->version;
    m_url = manifest->url;
    m_md5 = manifest->md5;
    if (!compareVersionWithServerVersin(m_version)) {
        qInfo().noquote() << "无需更新";
        endCheck(check);
        return;
    }

    const QString name = imageFileName(m_url);
    if (!isSafeImageFileName(name)) {
        qWarning().noquote() << QStringLiteral("固件文件名被拒绝: \"%1\"").arg(name);
        endCheck(check);
        return;
    }
    const QUrl imageUrl(m_url);
    if (!isWebAddress(imageUrl)) {
        qWarning().noquote() << "固件地址被拒绝: not an http(s) address";
        endCheck(check);
        return;
    }
    static const QRegularExpression md5Form(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    if (!md5Form.match(m_md5).hasMatch()) {
        qWarning().noquote() << QStringLiteral("固件清单的md5无效: %1").arg(m_md5);
        endCheck(check);
        return;
    }
    const QString folder = firmwareFolder();
    if (folder.isEmpty()) {
        qWarning().noquote() << "固件目录不可用";
        endCheck(check);
        return;
    }
    m_binFilePath = QDir(folder).filePath(name);
    qInfo().noquote() << m_binFilePath;
    // Until finishInBackground() is done with it.
    m_imageBusy = true;
    const QString md5 = m_md5;
    if (QFileInfo::exists(m_binFilePath)) {
        qInfo().noquote() << "document 中已存在此bin文件，无需下载";
        finishInBackground(check, folder, name, md5, std::nullopt);
        return;
    }
    qInfo().noquote() << "document 中不存在此bin文件，执行bin下载";
    auto download = std::make_shared<ImageDownload>(m_binFilePath);
    if (!download->file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "固件写入失败:" << download->file.errorString();
        finishInBackground(check, folder, name, md5, false);
        return;
    }
    PrivateFiles::narrow(download->file);
    QNetworkReply *image = network()->get(requestFor(imageUrl));
    auto imageBody = XVBoundedBody::read(
        image, kMaxImageBytes, QStringLiteral("固件过大"),
        [download](const QByteArray &piece) {
            download->hash.addData(piece);
            return download->file.write(piece) == piece.size();
        },
        QStringLiteral("固件写入失败"));
    connect(image, &QNetworkReply::finished, this,
            [this, image, check, folder, name, md5, imageBody, download] {
                image->deleteLater();
                imageBody->take();
                finishInBackground(check, folder, name, md5,
                                   imageArrived(image, imageBody->refused(), *download, md5));
            });
}

bool firmwareCheckUpdateInfo::imageArrived(QNetworkReply *reply, bool refused,
                                           ImageDownload &download, const QString &md5)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (refused || reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        if (!refused) {
            qWarning().noquote() << QStringLiteral("固件下载失败: %1 (HTTP %2)")
                                        .arg(reply->errorString())
                                        .arg(status);
        }
        download.file.cancelWriting();
        return false;
    }
    const QString local = QString::fromLatin1(download.hash.result().toHex());
    if (local.compare(md5, Qt::CaseInsensitive) != 0) {
        logMd5Mismatch(md5, local);
        download.file.cancelWriting();
        return false;
    }
    if (!download.file.commit()) {
        qWarning().noquote() << "固件写入失败:" << download.file.errorString();
        return false;
    }
    qInfo().noquote() << "md5校验通过";
    return true;
}

void firmwareCheckUpdateInfo::endCheck(quint64)
{
    Q_EMIT checkFinished();
}

void firmwareCheckUpdateInfo::finishInBackground(quint64 check, const QString &folder,
                                                 const QString &name, const QString &md5,
                                                 std::optional<bool> downloaded)
{
    auto *watcher = new QFutureWatcher<bool>(this);
    const QString path = QDir(folder).filePath(name);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, check, path] {
        watcher->deleteLater();
        m_imageBusy = false;
        const bool ready = watcher->result();
        if (ready && check == m_check && m_checkCallBack) {
            qInfo().noquote() << QStringLiteral("固件已就绪: %1").arg(path);
            // A copy: the callback may start the next check, which replaces it.
            const CheckCallBack callback = m_checkCallBack;
            callback(true, path);
        }
        endCheck(check);
        if (const quint64 waiting = std::exchange(m_waitingCheck, 0))
            startCheck(waiting);
    });
    watcher->setFuture(QtConcurrent::run([folder, name, md5, downloaded] {
        ThreadStart::enter();
        return finishImage(folder, name, md5, downloaded);
    }));
}
