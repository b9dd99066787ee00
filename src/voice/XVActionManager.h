#pragma once

#include <QString>
#include <functional>

// What a finished voice session asks for: paste the text through the mouse, Enter and Delete,
// voice-command matching, the search key, and the translation of a session's text. No state.
//
// Only what the USB voice session uses is here so far; the voice-command matching, the keyboard
// keys and the search key only log until the command lists and key synthesis exist.
class XVActionManager
{
public:
    XVActionManager() = delete;

    // Clears the clipboard and writes the text; only when that worked, asks the mouse to type the
    // paste shortcut (USB: command 1 when the paste setting is 1, else 8).
    static void copyAndPasteResult(const QString &text, bool isBlueTooth);
    static void sendEnterWithModeIsBlueTooth(bool isBlueTooth);
    static void sendEnterWithKeyBoard();
    static void sendDelWithKeyBoard();
    static void requestMatchingCmd(const QString &text);
    static void searchButtonShortClickAction();

    // Baidu translation of `text` from the recognition language to the target language. An empty
    // text does nothing (neither callback runs). Failure runs `failure` when given.
    static void requestTranslateText(const QString &text,
                                     std::function<void(const QString &)> success,
                                     std::function<void()> failure = {});
    // The Baidu code for a recognition language code ("minnanhua" and the other dialects "zh",
    // "yueyu" "yue").
    static QString baiduFromCode(const QString &recognitionCode);
};
