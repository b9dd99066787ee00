#pragma once

#include "voice/XVWebPage.h"

#include <QObject>
#include <QWebEngineView>

// Receives the page's messages over the web channel.
class XVWebPageBridge final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void postMessage(const QString &name, const QString &body);

    XVWebPage::ScriptMessageHandler handler;
    QStringList names;
    QWebEngineView *view = nullptr;
};

// A web view whose pages find window.webkit.messageHandlers.<name>.postMessage(body) for each
// offered name: a script injected at document creation provides them and forwards each message
// through a QWebChannel, with the address of the page then shown. Messages posted before the
// channel is up are kept and sent once it is. The view goes only to http and https addresses: an
// address of another scheme is neither opened nor handed to the desktop.
class XVWebEnginePage final : public QWebEngineView, public XVWebPage
{
    Q_OBJECT
public:
    XVWebEnginePage(const QStringList &scriptMessageNames, QWidget *parent);

    QWidget *widget() override { return this; }
    void load(const QUrl &url) override { QWebEngineView::load(url); }
    void setScriptMessageHandler(ScriptMessageHandler handler) override;

private:
    XVWebPageBridge *m_bridge;
};
