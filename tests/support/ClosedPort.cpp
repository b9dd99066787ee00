#include "support/ClosedPort.h"

#include <QHostAddress>
#include <QTcpServer>

quint16 closedTestPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

QString closedPortUrl(const QString &path)
{
    return QStringLiteral("http://127.0.0.1:%1").arg(closedTestPort()) + path;
}
