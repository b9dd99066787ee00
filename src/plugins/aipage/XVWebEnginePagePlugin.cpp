#include "XVWebEnginePagePlugin.h"

#include "XVWebEnginePage.h"

#include <QDebug>
#include <QOpenGLContext>

#include <unistd.h>

// Exported by Qt Gui (declared in its private headers): the context that the web engine's own GL
// contexts share with.
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

const char kDisableSandbox[] = "QTWEBENGINE_DISABLE_SANDBOX";

// Chromium will not start its sandbox for root and ends the whole process instead, so the app
// would die the first time the page is shown (as root in containers and test rigs). The engine
// reads the switch when its first view is made, which is after this.
void runWithoutSandboxAsRoot()
{
    static bool decided = false;
    if (decided)
        return;
    decided = true;
    if (::geteuid() != 0)
        return;
    if (!qEnvironmentVariableIsSet(kDisableSandbox))
        qputenv(kDisableSandbox, "1");
    qWarning().noquote() << "AI page: the process runs as root, where the web engine's sandbox "
                            "cannot start; the page runs without the sandbox";
}

} // namespace

XVWebPage *XVWebEnginePagePlugin::createPage(const QStringList &scriptMessageNames, QWidget *parent)
{
    runWithoutSandboxAsRoot();
    // The web engine needs a global share context. Asking Qt for one at start-up
    // (AA_ShareOpenGLContexts) would double the application's start time and memory for a page
    // most sessions never show, so it is made here, before the first view exists.
    if (!qt_gl_global_share_context()) {
        auto *context = new QOpenGLContext;
        if (context->create())
            qt_gl_set_global_share_context(context);
        else
            delete context;
    }
    return new XVWebEnginePage(scriptMessageNames, parent);
}
