#pragma once

#include <QString>
#include <QtGlobal>
#include <limits>

// The text client an input method writes into (the focused text field of some application).
class NumberInputClient
{
public:
    // "Not found": insert at the current position without replacing anything.
    static constexpr qsizetype NotFound = std::numeric_limits<qsizetype>::max();

    virtual ~NumberInputClient() = default;
    virtual void insertText(const QString &text, qsizetype replacementLocation,
                            qsizetype replacementLength) = 0;
};

// An input-method controller that only logs what it is given. It is registered with no
// input-method framework, so nothing calls it.
class NumberInputController
{
public:
    // Logs the text and the sender; the key is never handled (false).
    bool inputText(const QString &text, const void *sender);
    // Logs the sender and inserts " hello " at the client's current position.
    void commitComposition(NumberInputClient *sender);
    void activateServer(const void *sender);
    void deactivateServer(const void *sender);

private:
    QString m_szScript;
};
