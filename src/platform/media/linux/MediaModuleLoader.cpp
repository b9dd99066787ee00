#include "platform/linux/LinuxPlatform.h"
#include "platform/media/MediaModule.h"

#include "platform/PluginModules.h"

#include <QDebug>

namespace {

struct LoaderState
{
    QStringList dirs = PluginModules::defaultSearchDirs();
    MediaModule *module = nullptr;
    bool tried = false;
};

LoaderState &state()
{
    static LoaderState s;
    return s;
}

} // namespace

MediaModule *linuxMediaModule()
{
    LoaderState &s = state();
    if (!s.tried) {
        s.tried = true;
        QObject *root =
            PluginModules::load("lumora_media", s.dirs, QStringLiteral("The media module"));
        s.module = qobject_cast<MediaModule *>(root);
        if (root && !s.module)
            qWarning().noquote() << "The media module lumora_media is not a media module";
        if (!s.module)
            qWarning().noquote() << "Without it there is no audio input, playback or speech";
    }
    return s.module;
}

void setLinuxMediaModuleDirs(const QStringList &dirs)
{
    LoaderState &s = state();
    s.dirs = dirs;
    if (!s.module)
        s.tried = false;
}
