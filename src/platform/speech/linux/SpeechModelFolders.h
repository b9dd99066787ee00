#pragma once

#include "platform/speech/RecognizerModule.h"

#include <QString>
#include <QStringList>
#include <optional>

// Where the offline recogniser finds the model of a locale ("ja-JP", "es", "en-US"): the folder
// <models>/<locale>/, then <models>/<language>/ (the part before "-"), and for English the
// system's own model (Debian's pocketsphinx-en-us). The first folder that holds a whole model
// serves the locale.
//
// A model folder of ours holds the acoustic model folder "acoustic-model/" (with "mdef"), the
// pronunciation dictionary "dictionary.dict" and the language model "language-model.lm.bin"
// (binary) or "language-model.lm" (ARPA text). The system's folder keeps its package's names:
// "<name>/", "<name>.lm.bin" and "cmudict-<name>.dict", <name> being the folder's own name.
namespace SpeechModelFolders {

inline constexpr char kAcousticModel[] = "acoustic-model";
inline constexpr char kDictionary[] = "dictionary.dict";
inline constexpr char kBinaryLanguageModel[] = "language-model.lm.bin";
inline constexpr char kTextLanguageModel[] = "language-model.lm";
inline constexpr char kSystemEnglishModel[] = "/usr/share/pocketsphinx/model/en-us";

// The folders looked at for `locale`, in order; none for a locale that is not a plain name
// (letters, digits, "-" and "_"), so a locale can never point outside the models folder.
QStringList candidates(const QString &locale, const QString &modelsFolder,
                       const QString &systemEnglishModel);
// The files of the whole model in `folder`; nothing when a part is missing.
std::optional<SpeechModelFiles> filesIn(const QString &folder);
// The model that serves `locale`.
std::optional<SpeechModelFiles> find(const QString &locale, const QString &modelsFolder,
                                     const QString &systemEnglishModel);

} // namespace SpeechModelFolders
