#pragma once

#include <QMetaType>
#include <QString>

// One voice command. Every field is a text and may be absent (a null text). The declared
// properties, in this order, are also the columns of the command tables.
class XVVoiceCommandItem
{
    Q_GADGET
    Q_PROPERTY(QString cmdType MEMBER cmdType)
    Q_PROPERTY(QString customCmd MEMBER customCmd)
    Q_PROPERTY(QString customName MEMBER customName)
    Q_PROPERTY(QString cmdWord MEMBER cmdWord)
    Q_PROPERTY(QString cmdExecute MEMBER cmdExecute)
public:
    // "folder", "file" or "website".
    QString cmdType;
    // The spoken words of a custom or my-apps command.
    QString customCmd;
    // The target: for "folder" and "file" the name its bookmark is kept under, otherwise a web
    // address.
    QString customName;
    // The spoken words of a common command.
    QString cmdWord;
    // The common command's action as the server sends it; kept, not used for matching.
    QString cmdExecute;

    // Field by field, a null text differing from an empty one.
    bool operator==(const XVVoiceCommandItem &other) const;
};

Q_DECLARE_METATYPE(XVVoiceCommandItem)
