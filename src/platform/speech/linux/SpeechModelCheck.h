#pragma once

#include "platform/speech/RecognizerModule.h"

#include <QString>

// Checks of a model's files, made before the recogniser's library reads them: values it takes on
// trust and that make it crash, abort, exit or work for minutes. Every file it opens must be a
// regular file (after links are followed), never a pipe or a device. The front-end parameters of
// the acoustic model (its feat.params) must lie within bounds that real models keep well inside,
// and the sizes a language model declares must fit in its file (in any of the three formats the
// library tries on it: its binary trie, ARPA text and the older DMP).
//
// The library's own reading of the rest is not trusted either: it runs in a process of its own
// (SpeechDecoderProcesses).
namespace SpeechModelCheck {

// Empty when the files pass; else what is wrong, naming the file.
QString problem(const SpeechModelFiles &files);

QString fileKindProblem(const SpeechModelFiles &files);
QString frontEndProblem(const QString &featParams);
QString languageModelProblem(const QString &languageModel);

} // namespace SpeechModelCheck
