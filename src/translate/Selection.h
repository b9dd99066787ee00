#pragma once

#include <QString>
#include <functional>

// Reads the text selected in the frontmost application through the general pasteboard: clears
// the pasteboard, types the copy shortcut into that application and reads the pasteboard back one
// second later. The pasteboard's earlier contents are not restored.
class Selection
{
public:
    using Completion = std::function<void(const QString &text)>;

    // How long the frontmost application gets to put its selection on the pasteboard.
    static constexpr int kCopyWaitMs = 1000;
    // The virtual key code of the C key.
    static constexpr quint16 kCKeyCode = 8;

    // Returns at once; `completion` runs later on the main thread with the pasteboard's plain
    // text, null when it holds none.
    static void getText(Completion completion);
    // The modifier of the copy shortcut: Command on macOS, Control elsewhere.
    static quint64 copyModifierFlags();
};
