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
    QList<XVVoiceCommandItem> data;

    // Reads a parsed reply. Nothing, with the reason in `error`, when the reply is not an object,
    // has no "data" array, or an element is not an object or has a field that is neither text
    // nor null. Unknown keys are ignored; a missing or null field stays absent.
    static std::optional<XVVoiceCommandListItem> mj_objectWithKeyValues(const QVariant &reply,
                                                                        QString *error = nullptr);
};
