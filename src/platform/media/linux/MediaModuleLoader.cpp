#include "platform/linux/LinuxPlatform.h"
#include "platform/media/MediaModule.h"

#include "platform/PluginModules.h"

namespace {

PluginModules::Slot<MediaModule> &slot()
{
    static PluginModules::Slot<MediaModule> s("lumora_media", QStringLiteral("The media module"),
                                              QStringLiteral("audio input, playback or speech"));
    return s;
}

} // namespace

MediaModule *linuxMediaModule()
{
    return slot().module();
}

void setLinuxMediaModuleDirs(const QStringList &dirs)
{
    slot().setDirs(dirs);
}
