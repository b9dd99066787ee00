#pragma once

#include "voice/XVWebPage.h"

#include <QList>
#include <QUrl>
#include <QWidget>

// A page view without a web engine: records the addresses it is asked to load and lets the test
// post the page's script messages.
class FakeWebPage final : public QWidget, public XVWebPage
{
public:
    explicit FakeWebPage(QWidget *parent)
        : QWidget(parent)
    {}

    QWidget *widget() override { return this; }
    void load(const QUrl &url) override { loaded.append(url); }
    void setScriptMessageHandler(ScriptMessageHandler handler) override
    {
        m_handler = std::move(handler);
    }

    // As the page's window.webkit.messageHandlers.<name>.postMessage(body), from the page at
    // `pageUrl` (empty: the address last loaded).
    void postMessage(const QString &name, const QString &body, const QUrl &pageUrl = {})
    {
        if (m_handler)
            m_handler(name, body, pageUrl.isEmpty() && !loaded.isEmpty() ? loaded.last() : pageUrl);
    }

    QList<QUrl> loaded;

private:
    ScriptMessageHandler m_handler;
};
