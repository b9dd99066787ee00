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

QString xv_textForPasting(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool space = false;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\t':
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case 0x85:   // next line
        case 0x2028: // line separator
        case 0x2029: // paragraph separator
            space = !out.isEmpty();
            continue;
        default:
            break;
        }
        if (c.category() == QChar::Other_Control)
            continue;
        if (space) {
            out += QLatin1Char(' ');
            space = false;
        }
        out += c;
    }
    return out;
}
