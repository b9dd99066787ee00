#include "XVWebEnginePagePlugin.h"

#include "XVWebEnginePage.h"

#include <QOpenGLContext>

// Exported by Qt Gui (declared in its private headers): the context that the web engine's own GL
// contexts share with.
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

XVWebPage *XVWebEnginePagePlugin::createPage(const QStringList &scriptMessageNames, QWidget *parent)
{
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
