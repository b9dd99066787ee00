#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QNetworkAccessManager;
class Workspace;
class XVCheckUpdateWindow;

// The application update check: fetches the maker's release manifest ("update_release.xml") and,
// when it names a newer version than the running one, offers it in XVCheckUpdateWindow unless the
// user chose not to be reminded of that version. The fetch runs on the main thread's event loop
// (a manifest larger than kMaxManifestBytes is refused with a logged error, a quit ends it), the
// parse on the thread pool; its values reach the main thread in one piece, where the comparison,
// the window and the buttons run.
class CheckUpdateInfo : public QObject
{
    Q_OBJECT
public:
    // What one manifest says; an element the manifest lacks is absent.
    struct Manifest
    {
        std::optional<QString> version;
        std::optional<QString> url;
        QString Content; // all "Content" texts, joined, "#" turned into line feeds
        std::optional<QString> Title;
        std::optional<QString> underReview;
    };

    static constexpr int kFetchTimeoutMs = 30000;
    // Largest manifest taken: it holds a version, an address and a few lines of notes.
    static constexpr qint64 kMaxManifestBytes = 64 * 1024;

    static CheckUpdateInfo *sharedManager();

    // A null workspace means the installed one.
    explicit CheckUpdateInfo(Workspace *workspace = nullptr, QObject *parent = nullptr);
    ~CheckUpdateInfo() override;
    CheckUpdateInfo(const CheckUpdateInfo &) = delete;
    CheckUpdateInfo &operator=(const CheckUpdateInfo &) = delete;

    // Starts a check and returns at once.
    void checkVersion();
    // YES when the running version is older than `serverVersion`.
    bool compareVersionWithServerVersin(const QString &serverVersion) const;
    // Dot-separated whole numbers compared from the left, the shorter padded with zeros; an entry
    // that does not start with digits reads as 0.
    static bool isOlderVersion(const QString &current, const QString &server);
    void showCheckUpdateWindow();
    void noUpdateAction();
    void gotoUpdateAction();

    // The manifest's elements wherever they stand; nothing for malformed XML (`error` says why).
    static std::optional<Manifest> parseManifest(const QByteArray &xml, QString *error = nullptr);
    // The manifest address: the text setting "server/appUpdateStorageURL" (the maker's
    // cloud-storage endpoint) and the manifest's path.
    static QString manifestURL();

    // The running version; the application's own unless a test sets another.
    QString currentVersion() const;
    void setCurrentVersion(const QString &version) { m_currentVersion = version; }

    bool getNewVersion() const { return m_getNewVersion; }
    bool ReviewBool() const { return m_ReviewBool; }
    QString version() const { return m_version; }
    QString url() const { return m_url; }
    QString Content() const { return m_Content; }
    QString Title() const { return m_Title; }
    QString underReview() const { return m_underReview; }
    QString theNewVersion() const { return m_theNewVersion; }
    // The update window, built on first use.
    XVCheckUpdateWindow *checkUpdateWindow();

Q_SIGNALS:
    // A check came to its end, whatever the outcome.
    void checkFinished();

private:
    void parseInBackground(const QByteArray &data);
    void apply(const Manifest &manifest);
    // The window's texts and reading direction in the interface language of this moment.
    void setWindowTexts();
    Workspace *workspace() const;

    Workspace *m_workspace;
    QNetworkAccessManager *m_network = nullptr;
    QString m_currentVersion;
    bool m_getNewVersion = false;
    bool m_ReviewBool = false;
    QString m_version;
    QString m_url;
    QString m_AppStoreURL;
    QString m_Content;
    QString m_Title;
    QString m_underReview;
    QString m_theNewVersion;
    QPointer<XVCheckUpdateWindow> m_checkUpdateWindow;
    // The version the window offers: a later check that offers nothing leaves it.
    QString m_shownVersion;
};
