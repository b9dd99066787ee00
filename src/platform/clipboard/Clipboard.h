#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

// The general pasteboard: plain text in and out, the file addresses of a file copy, and a change
// counter that moves with every change, ours or another application's.
//
// Main thread only (the Linux implementation sits on QClipboard).
class Clipboard : public QObject
{
    Q_OBJECT
public:
    // What the first item on the pasteboard is.
    enum class Kind { Empty, Text, FileUrl, Other };

    ~Clipboard() override = default;

    // Removes every item.
    virtual void clearContents() = 0;
    // Puts `text` as plain text (and nothing else). Returns false when the system refused it.
    virtual bool setString(const QString &text) = 0;
    // The plain text on the pasteboard; a null string when there is none.
    virtual QString string() const = 0;
    // The file addresses of a file copy (empty for anything else).
    virtual QList<QUrl> fileUrls() const = 0;
    virtual Kind firstKind() const = 0;
    // Grows by at least one on every change of the contents.
    virtual qint64 changeCount() const = 0;

Q_SIGNALS:
    // Emitted after every change of the contents, with the new value of changeCount().
    void changed(qint64 changeCount);
};
