#pragma once

#include <QtGlobal>

class QObject;
class SpeechParsingManager;

// What a finished voice session does with its text, by the key that began it. Both session
// controllers share it; they differ only in their key codes and in the link the mouse is asked
// through for the paste and Enter strokes.
namespace XVSessionResultAction {

enum class Kind {
    None,
    Typing,      // paste the recognised text
    Command,     // AI-page model: paste, then Enter; otherwise voice-command matching
    Translation, // model type 18: paste, then Enter; otherwise paste the translation
    MKey,        // by the M-key function: 3 command matching, 4 paste, otherwise nothing
};

// Acts on the session text held by `spManager`. The Enter that follows a paste comes 0.75 s
// later, unless `context` is gone by then.
void act(Kind kind, SpeechParsingManager *spManager, bool isBlueTooth, QObject *context);

} // namespace XVSessionResultAction
