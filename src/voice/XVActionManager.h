#pragma once

#include "voice/XVVoiceCommandItem.h"

#include <QList>
#include <QString>
#include <functional>

// What a finished voice session asks for: paste the text through the mouse, Enter and Delete,
// voice-command matching with the semantic lookup and web search behind it, the DPI step, the
// search key, and the translation of a session's text. No state of its own beyond the two hooks
// into the application (Bluetooth LE key strokes, bringing back the main window). Main thread.
class XVActionManager
{
public:
    // A key stroke the mouse types when asked over Bluetooth LE.
    enum class BleKeyStroke { Paste, Enter, Delete };
    using BleKeyStrokeSender = std::function<void(BleKeyStroke)>;

    // Which list a spoken text matched in.
    enum class MatchList { None, Custom, MyApps, Common };
    struct CommandMatch
    {
        MatchList list = MatchList::None;
        XVVoiceCommandItem item;
    };

    XVActionManager() = delete;

    // The Bluetooth LE link sends the packet of each stroke to the mouse; until it installs its
    // sender, Bluetooth strokes are logged and dropped. An empty function removes it.
    static void setBleKeyStrokeSender(BleKeyStrokeSender sender);
    // What brings back the main window (the application shell installs it); until then the AI
    // web page is shown.
    static void setOpenAppHandler(std::function<void()> handler);

    // Clears the clipboard and writes the text without its control characters
    // (xv_textForPasting); only when that worked, asks the mouse to type the
    // paste shortcut (Bluetooth: the paste packet; USB: command 1 when the paste setting is 1,
    // else 8, which the receiver link sends as this platform's paste modifier).
    static void copyAndPasteResult(const QString &text, bool isBlueTooth);
    static void sendEnterWithModeIsBlueTooth(bool isBlueTooth);
    static void sendDelWithModeIsBlueTooth(bool isBlueTooth);
    // Return (36) and Delete (51) through synthesised keys.
    static void sendEnterWithKeyBoard();
    static void sendDelWithKeyBoard();
    // Posts "HadMKeyDpiChangeNotification"; the main window steps to the next DPI.
    static void changeDpi();

    // Matches the text against the custom, my-apps and common lists and opens the command's
    // target; without a match the text goes to the semantic lookup.
    static void requestMatchingCmd(const QString &text);
    // Asks the semantic service for an address to open; when it fails, runs a web search.
    static void requestMatchingSemanticAnalysis(const QString &text);
    // The search key: the connected model's product page, or the main window when it has none.
    static void searchButtonShortClickAction();

    // The first command the text names: custom and my-apps commands by `customCmd`, then common
    // commands by `cmdWord`, in list order. Punctuation is trimmed from both ends of the text and
    // letters compare regardless of case; a command without words never matches.
    static CommandMatch matchingCmd(const QString &text, const QList<XVVoiceCommandItem> &custom,
                                    const QList<XVVoiceCommandItem> &myApps,
                                    const QList<XVVoiceCommandItem> &common);
    // The web-search address for the text: the engine's prefix (0 Baidu, 1 Google, 2 Yahoo
    // Japan, anything else Baidu) followed by the text unchanged.
    static QString searchAddressForText(const QString &text, uint searchEngineTag);

    // Baidu translation of `text` from the recognition language to the target language. An empty
    // text does nothing (neither callback runs). Failure runs `failure` when given.
    static void requestTranslateText(const QString &text,
                                     std::function<void(const QString &)> success,
                                     std::function<void()> failure = {});
    // The Baidu code for a recognition language code ("minnanhua" and the other dialects "zh",
    // "yueyu" "yue").
    static QString baiduFromCode(const QString &recognitionCode);

private:
    static void sendBle(BleKeyStroke stroke);
    static void openCommand(const XVVoiceCommandItem &item, std::function<void(bool)> done);
    static void openOrFail(const QString &address);
};
