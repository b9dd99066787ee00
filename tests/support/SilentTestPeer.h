#pragma once

// A TCP peer on 127.0.0.1 at a free port that accepts connections, reads whatever comes and never
// answers: for time-out paths. Connections stay open until the peer is destroyed.
//
//     SilentTestPeer silent;
//     scene points at silent.url("/api/x") ... the request must end by its own time-out.

#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

class SilentTestPeer : public QTcpServer
{
    Q_OBJECT
public:
    explicit SilentTestPeer(QObject *parent = nullptr);

    quint16 port() const { return serverPort(); }
    QString baseUrl() const;
    QString url(const QString &path) const { return baseUrl() + path; }
    // Connections accepted so far.
    int connectionCount() const { return m_connections; }
    // Bytes received so far on all connections.
    QByteArray received() const { return m_received; }

private:
    int m_connections = 0;
    QByteArray m_received;
};
