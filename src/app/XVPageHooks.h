#pragma once

#include <QString>
#include <functional>

// The calls of the main window's pages into parts that are built elsewhere: the translation
// panel of the selected text (with the press that may begin a marking) and the toast window. Each
// goes through one replaceable function (tests record the calls); the toast's default only logs
// until the toast window is built. Main thread only.
namespace XVPageHooks {
using SelectionTranslate = std::function<void()>;
using MarkingMayStart = std::function<void()>;
using ShowToast = std::function<void(const QString &text)>;

// Reads the text just marked in another application and translates it in the floating panel.
void selectionTranslate();
// A left-button press in another application, where a drag that marks text may begin.
void markingMayStart();
// Shows a short text in the toast window.
void showToast(const QString &text);

// A null function restores the default. Returns the function that was installed before.
SelectionTranslate setSelectionTranslate(SelectionTranslate hook);
MarkingMayStart setMarkingMayStart(MarkingMayStart hook);
ShowToast setShowToast(ShowToast hook);
} // namespace XVPageHooks
