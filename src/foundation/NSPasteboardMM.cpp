#include "foundation/NSPasteboardMM.h"

#include "platform/Platform.h"
#include "platform/clipboard/Clipboard.h"

bool mm_generalPasteboardSetString(const QString &string, Clipboard *clipboard)
{
    Clipboard *board = clipboard ? clipboard : Platform::get<Clipboard>();
    board->clearContents();
    if (string.isEmpty())
        return false;
    return board->setString(string);
}
