#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class PermissionBackend;
class XVKeyboardEventManager;
class XVMagnifierInstructionsWindow;

// Switches the desktop's own zoom from the mouse (key codes 41 and 48) by posting its shortcut.
// The shortcut is a toggle, so both operations post the same keys and no zoom state is kept here.
// On Linux the shortcut is the setting "voice/zoomShortcut" (default "Alt+Super+8", GNOME's zoom
// toggle). Before switching on, an instructions window explains how to enable zoom, unless the
// user ticked its "不再弹出" box (`MagnifyingSwitch`). Creating it sets the shared magnifier
// (ASMagnifierManger) to magnification 1.5, style 0 and width 80. Main thread only.
class XVPartialZoomViewShow
{
public:
    struct Shortcut
    {
        quint16 keyCode; // macOS virtual key code, as KeySynthesizer takes it
        quint64 modifierFlags;
        bool operator==(const Shortcut &) const = default;
    };

    static XVPartialZoomViewShow *sharedXVPartialZoomViewShow();

    // Null collaborators mean the shared keyboard poster and the installed PermissionBackend.
    explicit XVPartialZoomViewShow(XVKeyboardEventManager *keyboard = nullptr,
                                   PermissionBackend *permissions = nullptr);
    ~XVPartialZoomViewShow();
    XVPartialZoomViewShow(const XVPartialZoomViewShow &) = delete;
    XVPartialZoomViewShow &operator=(const XVPartialZoomViewShow &) = delete;

    // Shows the instructions window if wanted, then toggles the zoom.
    void showView();
    // Toggles the zoom.
    void dismissView();
    void showMagnifierInstructionsWindow();
    // Created on first access.
    XVMagnifierInstructionsWindow *modeWindow();
    bool hasModeWindow() const { return !m_modeWindow.isNull(); }

    // Whether the process may post keys, asked without the system's prompt.
    bool canSystemAccessibility();
    // The same, explaining in an alert on the main window when it may not.
    bool systemAccessibilityStatus();

    // The shortcut in the setting, or the default when the setting holds none that can be posted.
    static Shortcut zoomShortcut();
    // "Alt+Super+8", "Ctrl+Alt+Z", "Super+F8", ...: modifiers Ctrl, Alt, Shift, Super (also
    // Control, Option, Meta, Command), then one letter, digit or F1 to F12, case ignored.
    static std::optional<Shortcut> parseShortcut(const QString &text);

private:
    void postZoomShortcut();
    PermissionBackend *permissions() const;

    XVKeyboardEventManager *m_keyboard;
    PermissionBackend *m_permissions;
    QPointer<XVMagnifierInstructionsWindow> m_modeWindow;
    QObject m_context; // ties the notification observers to this object
};
