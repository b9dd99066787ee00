#include "platform/workspace/Workspace.h"

#include "platform/ChildProcess.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/StartupEnvironment.h"

#include <QDebug>
#include <QObject>
#include <QProcess>
#include <QUrl>

namespace {

// Opens through GIO's launcher, which uses the desktop's own associations (mimeapps.list, the
// desktop entries) and exits once the application is started, so its exit status tells whether
// the target opened. It runs as a process of its own: the main thread never waits for it.
class DesktopWorkspace final : public Workspace
{
public:
    void openURL(const QByteArray &encodedAddress, OpenCallback done) override
    {
        const QUrl url = QUrl::fromEncoded(encodedAddress, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty()) {
            qWarning().noquote() << "Cannot open the address:"
                                 << (url.isValid() ? QStringLiteral("no scheme")
                                                   : url.errorString());
            report(done, false);
            return;
        }
        run(QStringLiteral("open"), QString::fromLatin1(url.toEncoded()), url, std::move(done));
    }

    void openFile(const QString &path, OpenCallback done) override
    {
        const QUrl url = QUrl::fromLocalFile(path);
        // An application's desktop entry is started, as the menus do, not opened as a text.
        if (path.endsWith(QLatin1String(".desktop")))
            run(QStringLiteral("launch"), path, url, std::move(done));
        else
            run(QStringLiteral("open"), QString::fromLatin1(url.toEncoded()), url, std::move(done));
    }

private:
    static void report(const OpenCallback &done, bool opened)
    {
        if (done)
            done(opened);
    }

    // `gio <command> -- <target>`; `url` names the target in the log and serves the fallback.
    void run(const QString &command, const QString &target, const QUrl &url, OpenCallback done)
    {
        start(QStringLiteral("gio"), {command, QStringLiteral("--"), target}, url, std::move(done));
    }

    void start(const QString &program, const QStringList &arguments, const QUrl &url,
               OpenCallback done)
    {
        auto *launcher = new QProcess(&m_launchers);
        // The launcher and what it starts write where the app does (the log, once it is set up).
        // A pipe of ours would close when the launcher ends, and the program it started would die
        // on its next write.
        launcher->setProcessChannelMode(QProcess::ForwardedChannels);
        launcher->setStandardInputFile(QProcess::nullDevice());
        // What the launcher starts for the user lives on after it and after the app: it owes
        // nothing to the app's signal handling and holds none of its descriptors.
        launcher->setChildProcessModifier(ChildProcess::prepareInChild);
        // What is opened runs with the environment the app was started with, not with what the
        // app set for itself.
        launcher->setProcessEnvironment(startupEnvironment());
        const QString shown = url.toDisplayString(QUrl::RemovePassword);
        QObject::connect(launcher, &QProcess::finished, launcher,
                         [launcher, shown, done](int exitCode, QProcess::ExitStatus status) {
                             const bool opened = status == QProcess::NormalExit && exitCode == 0;
                             // The launcher's reason is above in the log: it wrote it to stderr.
                             if (status != QProcess::NormalExit)
                                 qWarning().noquote() << "The desktop could not open" << shown
                                                      << "(the launcher crashed)";
                             else if (!opened)
                                 qWarning().noquote()
                                     << QStringLiteral("The desktop could not open %1 "
                                                       "(launcher status %2)")
                                            .arg(shown)
                                            .arg(exitCode);
                             launcher->deleteLater();
                             report(done, opened);
                         });
        QObject::connect(launcher, &QProcess::errorOccurred, launcher,
                         [this, launcher, program, url, shown, done](QProcess::ProcessError error) {
                             if (error != QProcess::FailedToStart)
                                 return;
                             launcher->deleteLater();
                             if (program == QLatin1String("gio")) {
                                 // No GIO launcher here: the desktop's xdg-open at least tells
                                 // whether it could open the target.
                                 qInfo().noquote()
                                     << "No gio launcher; handing" << shown << "to xdg-open";
                                 start(QStringLiteral("xdg-open"),
                                       {url.isLocalFile() ? url.toLocalFile()
                                                          : QString::fromLatin1(url.toEncoded())},
                                       url, done);
                                 return;
                             }
                             qWarning().noquote() << "The desktop could not open" << shown
                                                  << "(no launcher: neither gio nor xdg-open)";
                             report(done, false);
                         });
        launcher->start(program, arguments);
    }

    QObject m_launchers; // owns the running launchers
};

} // namespace

std::unique_ptr<Workspace> createLinuxWorkspace()
{
    return std::make_unique<DesktopWorkspace>();
}
