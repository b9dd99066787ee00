#pragma once

#include <QString>
#include <QStringList>

// The localisation lookup. Every user-visible text is written as its Chinese source text and
// passed through hlmAppLocalizedString() before it is shown.
//
// Tables are the compiled Qt Linguist files ":/i18n/<area>_<code>.qm", one per area of the
// program and interface-language code, all with the message context "Lumora". A lookup tries
// every area's table of the code in file-name order; the first translation found wins and a key
// found nowhere comes back unchanged. The interface language is read on every call, so a switch
// takes effect at the next one. Callable from any thread.
class HLMLocalizedString
{
public:
    static constexpr char context[] = "Lumora";

    // The default interface-language index from the system's first preferred language.
    static int hlmLocalizedInt();
    // The text for `key` in the tables of the interface language chosen in the application.
    static QString hlmAppLocalizedString(const QString &key);
    // The text for `key` by the system's language, English for languages without tables of
    // their own among "en", "zh-Hant" and "zh-Hans".
    static QString hlmLocalizedString(const QString &key);

    // The text for `key` in the tables of interface-language `code` ("en", "zh-Hant", ...).
    static QString localizedStringForCode(const QString &key, const QString &code);
    // The compiled table files of `code`, in lookup order.
    static QStringList tableFilesForCode(const QString &code);
};
