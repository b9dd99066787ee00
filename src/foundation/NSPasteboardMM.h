#pragma once

#include <QString>

class Clipboard;

// Clears the general pasteboard, then puts `string` on it as plain text when it is not empty.
// Returns whether the text was written (false for an empty text, which leaves the pasteboard
// empty). `clipboard` defaults to the installed Clipboard.
bool mm_generalPasteboardSetString(const QString &string, Clipboard *clipboard = nullptr);
