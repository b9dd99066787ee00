#include "support/PrivateDesktop.h"

#include "support/PrivateXServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QThread>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

const char kChildVariable[] = "LUMORA_PRIVATE_DESKTOP_CHILD";

// Whether the display's first root names a window manager's check window.
bool windowManagerIsUp(xcb_connection_t *c)
{
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr),
        &std::free);
    if (!atom)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> value(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    return value && xcb_get_property_value_length(value.get()) == 4;
}

} // namespace

PrivateWindowManager::PrivateWindowManager(const QString &display)
{
    const QString rc = m_dir.filePath(QStringLiteral("rc.xml"));
    QFile file(rc);
    if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <desktops><number>2</number><firstdesk>1</firstdesk><popupTime>0</popupTime></desktops>
  <mouse><context name="Titlebar">
    <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
  </context></mouse>
</openbox_config>
)") < 0) {
        m_error = QStringLiteral("no configuration file for openbox");
        return;
    }
    file.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    // Its caches and session files go to the temporary folder, not the user's home.
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.path());
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("openbox"),
                    {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), rc});
    if (!m_process.waitForStarted(10000)) {
        m_error = "openbox did not start: " + m_process.errorString();
        return;
    }
    xcb_connection_t *c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const QDeadlineTimer deadline(20000);
    bool up = false;
    while (!xcb_connection_has_error(c) && !deadline.hasExpired() &&
           m_process.state() == QProcess::Running && !(up = windowManagerIsUp(c)))
        m_process.waitForFinished(20); // returns after 20 ms while openbox keeps running
    xcb_disconnect(c);
    if (!up)
        m_error = QStringLiteral("openbox did not take the display over");
}

PrivateWindowManager::~PrivateWindowManager()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

int runOnPrivateDesktops(int argc, char **argv, const QList<PrivateDesktopRun> &runs,
                         const std::function<int(int, char **)> &test)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return test(argc, argv);

    QCoreApplication app(argc, argv);
    int status = 0;
    for (const PrivateDesktopRun &run : runs) {
        PrivateXServer server(run.screens);
        if (!server.isRunning()) {
            qCritical().noquote() << server.error();
            return 1;
        }
        std::unique_ptr<PrivateWindowManager> windowManager;
        if (run.windowManager) {
            windowManager = std::make_unique<PrivateWindowManager>(server.display());
            if (!windowManager->isRunning()) {
                qCritical().noquote() << windowManager->error();
                return 1;
            }
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("DISPLAY"), server.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), run.scaleFactor);
        env.insert(QStringLiteral("LUMORA_DESKTOP_SCREENS"), QString::number(run.screens.size()));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        qInfo().noquote() << "screens" << run.screens.join(' ') << "scale" << run.scaleFactor
                          << (run.windowManager ? "under openbox" : "without a window manager");
        child.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0)
            status = 1;
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(5000);
        }
    }
    return status;
}
