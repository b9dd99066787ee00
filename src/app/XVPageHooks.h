#pragma once

#include <QString>
#include <functional>

// The two calls of the main window's pages into parts that are built elsewhere: the translation
// panel of the selected text and the toast window. Each goes through one replaceable function
// (tests record the calls); the toast's default only logs until the toast window is built.
// Main thread only.
namespace XVPageHooks {
using SelectionTranslate = std::function<void()>;
using ShowToast = std::function<void(const QString &text)>;

// Copies the selection of the frontmost application and translates it in the floating panel.
void selectionTranslate();
// Shows a short text in the toast window.
void showToast(const QString &text);

// A null function restores the default. Returns the function that was installed before.
SelectionTranslate setSelectionTranslate(SelectionTranslate hook);
ShowToast setShowToast(ShowToast hook);
} // namespace XVPageHooks
