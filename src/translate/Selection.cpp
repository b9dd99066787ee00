#include "translate/Selection.h"

#include "platform/Platform.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/keys/KeySynthesizer.h"

#include <QCoreApplication>
#include <QTimer>

quint64 Selection::copyModifierFlags()
{
#ifdef Q_OS_MACOS
    return KeySynthesizer::kCommandFlag;
#else
    return KeySynthesizer::kControlFlag;
#endif
}

void Selection::getText(Completion completion)
{
    // Cleared first, so a copy that does nothing reads as nothing rather than as old contents.
    Platform::get<Clipboard>()->clearContents();
    // A whole press, key-up included: a key left down would stay held in the other application.
    Platform::get<KeySynthesizer>()->postKeyPress(kCKeyCode, copyModifierFlags());
    QTimer::singleShot(
        kCopyWaitMs, QCoreApplication::instance(),
        [completion = std::move(completion)] { completion(Platform::get<Clipboard>()->string()); });
}
