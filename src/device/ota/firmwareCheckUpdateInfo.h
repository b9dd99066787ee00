#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class XVUserInfoData;
struct ImageDownload;

// What a firmware manifest says: the version number, the image address and its MD5.
struct FirmwareManifest
{
    QString version;
    QString url;
    QString md5;
};

// Finds out whether the maker offers newer firmware for the connected mouse: fetches the model's
// XML manifest from the maker's file storage, compares its version with the one the mouse
// reported, downloads the image into the "firmware" folder of the data folder unless it is
// already there, checks its MD5 and removes older images of that folder. A manifest larger than
// kMaxManifestBytes or an image larger than kMaxImageBytes is refused with a logged error. The
// image is written to a temporary file and hashed as it arrives, and takes its name only when
// its MD5 matches. The network work and the writing run on the event loop, the check of an image
// already there and the clean-up on the thread pool; the main thread never waits for them.
class firmwareCheckUpdateInfo : public QObject
{
    Q_OBJECT
public:
    // (an update is ready, the image's local path); called on the main thread.
    using CheckCallBack = std::function<void(bool updateAvailable, const QString &binFilePath)>;

    // Idle time after which a manifest or image fetch is given up.
    static constexpr int kTransferTimeoutMs = 30000;
    // Largest manifest taken: it holds three short texts.
    static constexpr qint64 kMaxManifestBytes = 8 * 1024;
    // Largest image taken: the whole flash of the mouse models' Bluetooth LE chips (1 MiB); the
    // image area the update writes is only a part of it.
    static constexpr qint64 kMaxImageBytes = 1024 * 1024;

    static firmwareCheckUpdateInfo *sharedManager();

    explicit firmwareCheckUpdateInfo(XVUserInfoData *userInfo = nullptr, QObject *parent = nullptr);
    ~firmwareCheckUpdateInfo() override;
    firmwareCheckUpdateInfo(const firmwareCheckUpdateInfo &) = delete;
    firmwareCheckUpdateInfo &operator=(const firmwareCheckUpdateInfo &) = delete;

    // Runs one check. The callback replaces an earlier one and is called at most once, only with
    // YES and the image path when a newer image is ready; every other outcome is logged. An
    // earlier check still running no longer calls back. Only one image is downloaded (and
    // checked) at a time: a check asked meanwhile waits for it to end, then runs (a later check
    // replaces a waiting one).
    void checkVersion(CheckCallBack callback);
    // YES when the mouse's firmware version is lower than `serverVersion` (both read as integers
    // by their leading digits).
    bool compareVersionWithServerVersin(const QString &serverVersion) const;
    // Writes the bytes atomically to the named file of the firmware folder; `fileName` must be one
    // path component.
    bool writeToFile(const QByteArray &data, const QString &fileName) const;

    // Values of the last manifest read, and the image path of the last check.
    QString version() const { return m_version; }
    QString url() const { return m_url; }
    QString md5() const { return m_md5; }
    QString binFilePath() const { return m_binFilePath; }

    // The file storage's base address: the text setting "server/firmwareStorageURL".
    static QString storageBaseURL();
    // The manifest's path under the storage for a `dualModeDeviceType`; nothing for a model
    // without manifest.
    static std::optional<QString> manifestPath(uint dualModeDeviceType);
    // The manifest's "version", "url" and "md5" texts (trimmed, wherever the elements stand).
    // Nothing for malformed XML or a missing or empty element; `error` then says why.
    static std::optional<FirmwareManifest> parseManifest(const QByteArray &xml,
                                                         QString *error = nullptr);
    // The last path component of the image address, percent-decoded.
    static QString imageFileName(const QString &url);
    // One plain path component ending in ".bin".
    static bool isSafeImageFileName(const QString &name);
    // The leading decimal integer of a text (after blanks and a sign); 0 without digits.
    static qint64 leadingInteger(const QString &text);
    // "<data folder>/firmware", created on demand; empty without a data folder.
    static QString firmwareFolder();

Q_SIGNALS:
    // A check came to its end, whatever the outcome (after its callback, if any).
    void checkFinished();

private:
    void startCheck(quint64 check);
    void manifestArrived(QNetworkReply *reply, const QByteArray &body, quint64 check);
    // Gives the downloaded image its name when it arrived whole and its MD5 matches.
    static bool imageArrived(QNetworkReply *reply, bool refused, ImageDownload &download,
                             const QString &md5);
    void endCheck(quint64 check);
    // Checks an image already there (`downloaded` empty) or takes the download's outcome, and
    // removes older images, on the thread pool.
    void finishInBackground(quint64 check, const QString &folder, const QString &name,
                            const QString &md5, std::optional<bool> downloaded);
    QNetworkAccessManager *network();
    XVUserInfoData *userInfo() const;

    XVUserInfoData *m_userInfo;
    QNetworkAccessManager *m_network = nullptr;
    CheckCallBack m_checkCallBack;
    quint64 m_check = 0;
    // An image is being downloaded or checked; the check that waits for it to end (0: none).
    bool m_imageBusy = false;
    quint64 m_waitingCheck = 0;
    QString m_version;
    QString m_url;
    QString m_md5;
    QString m_binFilePath;
};
