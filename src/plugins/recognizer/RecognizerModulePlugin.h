#pragma once

#include "platform/speech/RecognizerModule.h"

#include <QObject>

// The recogniser module's root object, found by the application's PluginModules loader: models
// loaded by PocketSphinx.
class RecognizerModulePlugin final : public QObject, public RecognizerModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RecognizerModule_iid)
    Q_INTERFACES(RecognizerModule)
public:
    RecognizerModulePlugin();
    std::unique_ptr<SpeechDecoder> loadModel(const SpeechModelFiles &files,
                                             QString *error) override;
};
