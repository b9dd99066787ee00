#pragma once

#include <QStringList>
#include <QUrl>
#include <QtPlugin>
#include <functional>

class QWidget;

// A web view that a page's scripts can send named messages to, as the AI page sends "PlaySound".
// The page calls window.webkit.messageHandlers.<name>.postMessage(body); a body that is not text
// arrives as its JSON text, with the address of the page that sent it. Main thread only.
class XVWebPage
{
public:
    using ScriptMessageHandler =
        std::function<void(const QString &name, const QString &body, const QUrl &pageUrl)>;

    virtual ~XVWebPage() = default;
    // The view itself, owned by the parent it was created with.
    virtual QWidget *widget() = 0;
    virtual void load(const QUrl &url) = 0;
    // A later handler replaces the earlier one.
    virtual void setScriptMessageHandler(ScriptMessageHandler handler) = 0;
};

// The module that makes web pages: Qt WebEngine, loaded on first use so that start-up never pays
// for it (see XVWebPageLoader).
class XVWebPagePlugin
{
public:
    virtual ~XVWebPagePlugin() = default;
    // A page offering the message handlers `scriptMessageNames`, as a child of `parent`.
    virtual XVWebPage *createPage(const QStringList &scriptMessageNames, QWidget *parent) = 0;
};

#define XVWebPagePlugin_iid "org.lumora.XVWebPagePlugin/1"
Q_DECLARE_INTERFACE(XVWebPagePlugin, XVWebPagePlugin_iid)
