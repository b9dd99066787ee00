#include "support/PulseServer.h"

#include <QDebug>
#include <QLocalSocket>
#include <QProcess>

namespace {
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << program << "failed:" << p.readAllStandardError();
        return false;
    }
    return true;
}
} // namespace

PulseServer::PulseServer() = default;

PulseServer::~PulseServer()
{
    m_pipe.close();
    m_server.reset();
}

QString PulseServer::serverAddress() const
{
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

bool PulseServer::start()
{
    if (!m_dir.isValid())
        return false;
    const QString fifo = m_dir.filePath(QStringLiteral("mic.fifo"));
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    // Only the modules the test needs; no suspend-on-idle, so the pipe is read all the time. The
    // socket comes last: once it takes clients, the source is there.
    const QString script =
        QStringLiteral("load-module module-pipe-source source_name=lumora_test_mic file=%1 "
                       "format=s16le rate=%2 channels=1\n"
                       "set-default-source lumora_test_mic\n"
                       "load-module module-native-protocol-unix socket=%3 auth-anonymous=1\n")
            .arg(fifo)
            .arg(kSampleRate)
            .arg(socket);
    const QString scriptPath = m_dir.filePath(QStringLiteral("server.pa"));
    const QString clientConf = m_dir.filePath(QStringLiteral("client.conf"));
    if (!writeFile(scriptPath, script.toUtf8()) ||
        !writeFile(clientConf, QByteArrayLiteral("autospawn = no\n")))
        return false;

    // Its state, cookie and runtime files stay in the temporary folder; it has no bus to talk to.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("PULSE_SERVER"));
    m_server = std::make_unique<ServiceProcess>(
        QString::fromLatin1(kProgram),
        QStringList{QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
                    QStringLiteral("-n"), QStringLiteral("--file=") + scriptPath,
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--log-target=stderr")},
        env);
    if (!m_server->start())
        return false;
    ServiceProcess *server = m_server.get();
    const bool up = ServiceProcess::waitFor(
        [server, socket] {
            if (!server->isRunning())
                return true;
            QLocalSocket probe;
            probe.connectToServer(socket);
            return probe.waitForConnected(200);
        },
        30000);
    if (!up || !server->isRunning()) {
        qWarning().noquote() << "pulseaudio did not start:" << server->output();
        return false;
    }
    m_pipe.setFileName(fifo);
    // The source holds the pipe open for reading, so this does not block.
    if (!m_pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qWarning().noquote() << "the source's pipe could not be opened:" << m_pipe.errorString();
        return false;
    }
    m_serverEnv = std::make_unique<ScopedEnv>("PULSE_SERVER", serverAddress());
    m_clientConfigEnv = std::make_unique<ScopedEnv>("PULSE_CLIENTCONFIG", clientConf);
    return true;
}

bool PulseServer::write(const QByteArray &pcm)
{
    return m_pipe.isOpen() && m_pipe.write(pcm) == pcm.size();
}

QString PulseServer::missingSpeechTools()
{
    QStringList missing;
    for (const char *tool : {"espeak-ng", "sox"}) {
        if (!ServiceProcess::available(QString::fromLatin1(tool)))
            missing << QString::fromLatin1(tool);
    }
    return missing.join(QStringLiteral(", "));
}

QByteArray PulseServer::spokenPcm(const QString &words)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("words.wav"));
    const QString raw = dir.filePath(QStringLiteral("words.raw"));
    if (!dir.isValid() || !run(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), wav, words}) ||
        !run(QStringLiteral("sox"),
             {wav, QStringLiteral("-r"), QString::number(kSampleRate), QStringLiteral("-c"),
              QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-e"),
              QStringLiteral("signed-integer"), QStringLiteral("-L"), QStringLiteral("-t"),
              QStringLiteral("raw"), raw}))
        return {};
    QFile file(raw);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
