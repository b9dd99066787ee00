#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QFileDialog;
class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;
class QUrl;
class QWidget;
class XVWebPage;

// The AI web page of the models that have one: a large window with the page, addressed with a
// signed query naming the connected mouse. The page may ask, with the script message "PlaySound",
// for a file to be downloaded and saved where the user chooses. Only pages of the AI page's own
// origin are answered, one file at a time: a message that comes while a file is downloading or
// its save dialog shows is dropped, as is a file larger than kMaximumDownloadSize.
//
// The web engine is a module of its own, loaded the first time the page is shown; answering
// isGPTModelDevice() never loads it. The page's host, key and salt are the settings
// "server/aiPageHost", "server/aiPageKey" and "server/aiPageSalt"; none of them, nor the signed
// address, is ever logged. Main thread only.
class XVWebViewWindowController
{
public:
    // Makes the page view as a child of the window; nullptr when no page can be made.
    using PageFactory = std::function<XVWebPage *(QWidget *window)>;
    // Whether a mouse is connected on either link.
    using LinkState = std::function<bool()>;

    // Largest file PlaySound downloads: a sound is far smaller.
    static constexpr qint64 kMaximumDownloadSize = 50 * 1024 * 1024;

    static XVWebViewWindowController *sharedXVWebViewWindowController();

    // An empty factory means the web engine module; an empty link state means the two real links.
    explicit XVWebViewWindowController(PageFactory pageFactory = {}, LinkState linkState = {});
    ~XVWebViewWindowController();
    XVWebViewWindowController(const XVWebViewWindowController &) = delete;
    XVWebViewWindowController &operator=(const XVWebViewWindowController &) = delete;

    // The last seen mouse (device record `type`) is one of the models with the AI page.
    bool isGPTModelDevice() const;

    bool isAiPress() const { return m_isAiPress; }
    void setIsAiPress(bool aiPress) { m_isAiPress = aiPress; }

    // Builds the window and starts the page the first time, then brings the window to the front.
    void showWebView();
    // The page address: the base address alone without a connected mouse, else signed.
    QString getUrl() const;
    // Downloads an http or https address to a temporary file and offers to save it.
    void downloadFile(const QString &address);

    // Null until the first showWebView().
    QWidget *window() const;
    XVWebPage *webView() const { return m_webView; }

    // The address for a serial number: `key` and the payload's Base64 `data`, signed by `cc`, the
    // MD5 of `data` followed by the salt.
    static QString signedAddress(const QString &baseAddress, const QString &serialNumber,
                                 const QString &salt);
    static QString baseAddress();
    // The file type offered by the save dialog: the last "."-separated piece of the suggested
    // file name, without path separators.
    static QString fileTypeForSuggestedName(const QString &suggestedName);

private:
    bool buildWindow();
    void reloadPage();
    void onScriptMessage(const QString &name, const QString &body, const QUrl &pageUrl);
    void onDownloadFinished(QNetworkReply *reply, bool refused,
                            std::shared_ptr<QTemporaryFile> file);
    bool linkConnected() const;

    PageFactory m_pageFactory;
    LinkState m_linkState;
    bool m_isAiPress = false;
    QPointer<QWidget> m_window;
    XVWebPage *m_webView = nullptr; // a child of m_window
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_download; // the file on its way
    QPointer<QFileDialog> m_saveDialog; // its save dialog, while it shows
};
