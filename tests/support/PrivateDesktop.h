#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// A real window manager (openbox, with a configuration of its own: two workspaces, and a drag of
// a title bar moves its window) on a test's own X display; stopped when the object goes. Running
// once the window manager has taken the display over (it names its check window on the root).
class PrivateWindowManager
{
public:
    explicit PrivateWindowManager(const QString &display);
    ~PrivateWindowManager();
    PrivateWindowManager(const PrivateWindowManager &) = delete;
    PrivateWindowManager &operator=(const PrivateWindowManager &) = delete;

    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_error;
};

// One desktop a test runs on: X screens ("1440x900x24" each), Qt's scale factor, and whether a
// window manager runs on it.
struct PrivateDesktopRun
{
    QStringList screens;
    QString scaleFactor = QStringLiteral("1");
    bool windowManager = true;
};

// Runs a test on desktops of its own. In the test's own process: for each run, starts an Xvfb
// (and openbox), runs this executable again on it with the same arguments, and answers 0 when
// every run passed. In that child (the environment says so, with LUMORA_DESKTOP_SCREENS holding
// the number of X screens): answers what `test` answers.
int runOnPrivateDesktops(int argc, char **argv, const QList<PrivateDesktopRun> &runs,
                         const std::function<int(int, char **)> &test);
