#include "support/PrivateXServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

PrivateXServer::PrivateXServer(const QStringList &screens)
{
    // Xvfb writes the display number it took to this pipe once it accepts connections.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList args{"-displayfd", "1", "-nolisten", "tcp", "-noreset"};
    for (int i = 0; i < screens.size(); ++i)
        args << "-screen" << QString::number(i) << screens.at(i);
    m_process.start("Xvfb", args);
    if (!m_process.waitForStarted(10000)) {
        m_error = "Xvfb did not start: " + m_process.errorString();
        return;
    }
    QByteArray out;
    const QDeadlineTimer deadline(20000);
    while (!out.contains('\n') && !deadline.hasExpired() &&
           m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(200);
        out += m_process.readAllStandardOutput();
    }
    const QString number = QString::fromLatin1(out).trimmed();
    if (number.isEmpty()) {
        m_error = "Xvfb gave no display number: " +
                  QString::fromLocal8Bit(m_process.readAllStandardError());
        return;
    }
    m_display = ":" + number;
}

PrivateXServer::~PrivateXServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}
