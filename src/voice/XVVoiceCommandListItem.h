#pragma once

#include "voice/XVVoiceCommandItem.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// The reply of the two command-list requests: its "data" array, each element a voice command
// whose keys are the field names.
class XVVoiceCommandListItem
{
public:
    // The most commands a list keeps, far above what anyone speaks: every list is matched on each
    // spoken text, cached in SQLite and shown in the window.
    static constexpr qsizetype kMaximumCommands = 500;

    QList<XVVoiceCommandItem> data;
    // Commands of the reply past kMaximumCommands, left out (and not read).
    qsizetype dropped = 0;

    // Reads a parsed reply, keeping its first kMaximumCommands commands. Nothing, with the reason
    // in `error`, when the reply is not an object, has no "data" array, or a kept element is not
    // an object or has a field that is neither text nor null. Unknown keys are ignored; a missing
    // or null field stays absent.
    static std::optional<XVVoiceCommandListItem> mj_objectWithKeyValues(const QVariant &reply,
                                                                        QString *error = nullptr);
};
