#pragma once

#include <QString>
#include <QtGlobal>

class KeySynthesizer;
class XVAccessibilityAuthorizeManager;

// Posts synthetic key events into the desktop session, once the accessibility permission allows
// it. Keys are macOS virtual key codes and modifier flags (see KeySynthesizer). A key-down posts
// a complete press, its release included, so a key is never left held; the key-up that callers
// send afterwards has nothing left to do. Main thread only.
class XVKeyboardEventManager
{
public:
    static XVKeyboardEventManager *sharedXVKeyboardEventManager();

    // Null collaborators mean the installed KeySynthesizer and the shared permission manager, at
    // the moment of each call.
    explicit XVKeyboardEventManager(KeySynthesizer *keys = nullptr,
                                    XVAccessibilityAuthorizeManager *authorization = nullptr);
    XVKeyboardEventManager(const XVKeyboardEventManager &) = delete;
    XVKeyboardEventManager &operator=(const XVKeyboardEventManager &) = delete;

    void postKeyboardEvent(quint16 virtualKey, bool keyDown);
    void postKeyboardEvent(quint16 virtualKey, quint64 combination, bool keyDown);

    // Clears the clipboard and writes the text without its control characters
    // (xv_textForPasting); when written, the mouse types the paste shortcut
    // (USB command with the Command modifier).
    static void copyAndPasteResult(const QString &text);

private:
    void post(quint16 virtualKey, quint64 flags, bool keyDown, const char *logText);
    KeySynthesizer *keys() const;
    XVAccessibilityAuthorizeManager *authorization() const;

    KeySynthesizer *m_keys;
    XVAccessibilityAuthorizeManager *m_authorization;
};
