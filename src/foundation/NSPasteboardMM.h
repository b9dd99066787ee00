#pragma once

#include <QString>

class Clipboard;

// Clears the general pasteboard, then puts `string` on it as plain text when it is not empty.
// Returns whether the text was written (false for an empty text, which leaves the pasteboard
// empty). `clipboard` defaults to the installed Clipboard.
bool mm_generalPasteboardSetString(const QString &string, Clipboard *clipboard = nullptr);

// Text from outside (recognition and translation engines) as it may be pasted into another
// application: without control characters, which a terminal would act on (a line break runs what
// came before it, an escape sequence ends its paste protection). A run of line breaks or tabs
// between words becomes one space; at either end it goes.
QString xv_textForPasting(const QString &text);
