#pragma once

#include "support/HttpTestPeer.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QThread>
#include <functional>

// An HttpTestPeer on a thread of its own, for a program whose main thread is busy or blocked while
// the peer answers (a benchmark timing the main thread's work).
class HttpPeerThread
{
public:
    HttpPeerThread()
    {
        m_context.moveToThread(&m_thread);
        m_thread.start();
        call([this] { m_peer = new HttpTestPeer; });
    }
    ~HttpPeerThread()
    {
        call([this] { delete m_peer; });
        m_thread.quit();
        m_thread.wait();
    }
    HttpPeerThread(const HttpPeerThread &) = delete;
    HttpPeerThread &operator=(const HttpPeerThread &) = delete;

    QString baseUrl()
    {
        QString url;
        call([&] { url = m_peer->baseUrl(); });
        return url;
    }
    void setReply(const QString &path, const QByteArray &body)
    {
        call([&] { m_peer->setReply(path, {200, "application/json", body}); });
    }
    void enqueueReply(const QByteArray &body)
    {
        call([&] { m_peer->enqueueReply({200, "application/json", body}); });
    }

private:
    void call(const std::function<void()> &fn)
    {
        QMetaObject::invokeMethod(&m_context, fn, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    QObject m_context; // lives on the peer's thread
    HttpTestPeer *m_peer = nullptr;
};
