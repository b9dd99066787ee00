#pragma once

#include <QString>
#include <functional>

// Reads the text the user has just marked in another application and leaves it on the general
// pasteboard: asks the application that holds the marked text for it and waits at most one second
// for the answer. A desktop that keeps no marked text (Wayland) gives nothing. No key is ever typed
// into that application to copy: a copy key is not a copy everywhere (Ctrl+C interrupts a
// terminal's program). The pasteboard is touched only when a fresh marking was read, so a drag
// that marks nothing leaves another application's copied contents alone; reading the marked text
// needs no cleared pasteboard, and the earlier contents are not restored after a read.
//
// Only a marking made by the current drag counts: the drag's press notes how often text had been
// marked so far, and a drag that marks nothing (moving a window) reads nothing, rather than the
// text marked minutes ago somewhere else. A holder may take the marking over a moment after the
// drag's last move (a terminal does on release), so a marking that comes within the second counts.
// The read belongs to the drag as a whole: the press's count stays until a read of a marking made
// since then starts (or the next press), so a read set off while the hand holds still mid-drag
// leaves it to the read after the release; a later read takes the place of one still waiting, and
// the drag's marking is read once.
class Selection
{
public:
    using Completion = std::function<void(const QString &text)>;

    // The longest wait for the marked text, from the call of getText to its answer.
    static constexpr int kCopyWaitMs = 1000;

    // A left-button press in another application: a drag that may mark text begins.
    static void markingMayStart();
    // Returns at once; `completion` runs later on the main thread with the marked text, null when
    // the drag marked nothing new, the holder did not answer in time, the desktop keeps no marked
    // text (Wayland) or a later read took its place. A text is on the pasteboard when the
    // completion runs.
    static void getText(Completion completion);
};
