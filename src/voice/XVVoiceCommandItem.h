#pragma once

#include <QMetaType>
#include <QString>

// One voice command. Every field is a text and may be absent (a null text, kept apart from an
// empty one). The declared properties, in this order, are also the columns of the command tables.
class XVVoiceCommandItem
{
    Q_GADGET
    Q_PROPERTY(QString cmdType READ cmdType WRITE setCmdType)
    Q_PROPERTY(QString customCmd READ customCmd WRITE setCustomCmd)
    Q_PROPERTY(QString customName READ customName WRITE setCustomName)
    Q_PROPERTY(QString cmdWord READ cmdWord WRITE setCmdWord)
    Q_PROPERTY(QString cmdExecute READ cmdExecute WRITE setCmdExecute)
public:
    // "folder", "file" or "website".
    QString cmdType() const { return m_cmdType; }
    void setCmdType(const QString &cmdType) { m_cmdType = cmdType; }
    // The spoken words of a custom or my-apps command.
    QString customCmd() const { return m_customCmd; }
    void setCustomCmd(const QString &customCmd) { m_customCmd = customCmd; }
    // The target: for "folder" and "file" the name its bookmark is kept under, otherwise a web
    // address.
    QString customName() const { return m_customName; }
    void setCustomName(const QString &customName) { m_customName = customName; }
    // The spoken words of a common command.
    QString cmdWord() const { return m_cmdWord; }
    void setCmdWord(const QString &cmdWord) { m_cmdWord = cmdWord; }
    // The common command's action as the server sends it; kept, not used for matching.
    QString cmdExecute() const { return m_cmdExecute; }
    void setCmdExecute(const QString &cmdExecute) { m_cmdExecute = cmdExecute; }

    // Field by field, a null text differing from an empty one.
    bool operator==(const XVVoiceCommandItem &other) const;

private:
    QString m_cmdType;
    QString m_customCmd;
    QString m_customName;
    QString m_cmdWord;
    QString m_cmdExecute;
};

Q_DECLARE_METATYPE(XVVoiceCommandItem)
