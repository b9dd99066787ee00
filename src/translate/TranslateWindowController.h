#pragma once

#include "platform/windowmanager/WindowManager.h"
#include "translate/Translate.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class Configuration;
class TranslateViewController;
class TranslateWindow;

// The translation panel's one controller: owns the panel window and its content, shows the panel
// at the pointer, and offers the entries that start a translation. The main window's drag monitor
// calls `TranslateWindowController::shared()->selectionTranslate()` once the user has finished
// selecting text in another application.
//
// Main thread only. The shared instance lives until the process ends; tests build their own with
// a fresh Configuration and fake engines.
class TranslateWindowController : public QObject
{
    Q_OBJECT
public:
    static TranslateWindowController *shared();

    explicit TranslateWindowController(Configuration *configuration = nullptr,
                                       std::vector<std::unique_ptr<Translate>> engines = {});
    ~TranslateWindowController() override;
    TranslateWindowController(const TranslateWindowController &) = delete;
    TranslateWindowController &operator=(const TranslateWindowController &) = delete;

    // Whether a screen-area capture is in progress; while it is, selections are ignored. The
    // capture installs its answer here; until then the answer is no. A null probe restores that.
    static void setSnapshottingProbe(std::function<bool()> probe);
    static bool isSnapshotting();

    // The hint shown in an empty panel opened for typing. It names Ctrl where macOS has ⌘.
    static QString inputHintText();

    // Copies the selection of the frontmost application and translates it in the panel at the
    // pointer. Nothing happens when the copy brings no text, or while a capture is in progress.
    void selectionTranslate();
    // Places and shows the panel at the pointer; does nothing when no screen holds the pointer.
    void showAtMouseLocation();
    // Shows the panel at the pointer unless it is visible and pinned.
    void ensureShowAtMouseLocation();
    // Opens the panel empty, unfolded, for typed text.
    void inputTranslate();
    // Retries the last translation while the panel has the keyboard.
    void rerty();
    // Nothing: the capture does not hand images to the panel.
    void snipTranslate() {}
    // Hides the panel; the next selection shows the same panel again.
    void close();

    // Remembers the window that has the keyboard, unless it is one of ours (or there is none), as
    // the frontmost application to give the keyboard back to. Read before the panel takes it.
    void saveFrontmostApplication();
    WindowManager::WindowId lastFrontmostApplication() const { return m_lastFrontmostApplication; }
    // Gives the keyboard back to the remembered window while it still exists, and forgets it.
    void activeLastFrontmostApplication();

    TranslateWindow *window() const { return m_window.get(); }
    TranslateViewController *viewController() const;
    bool hadShow() const { return m_hadShow; }

private:
    void showPanel();

    Configuration *m_configuration;
    std::unique_ptr<TranslateWindow> m_window;
    QPointer<TranslateViewController> m_viewController;
    bool m_hadShow = false;
    WindowManager::WindowId m_lastFrontmostApplication = 0;
};
