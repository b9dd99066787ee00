#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

// The general pasteboard: plain text in and out, the file addresses of a file copy, and a change
// counter that moves with every change, ours or another application's.
//
// Beside it, the text the user last marked with the pointer in any application, as the desktop
// keeps it without a key press (X11's primary selection, held by the application where the text
// was marked). A desktop that keeps no such selection reports it; nothing here ever types a key
// into another application. (On macOS, which keeps none, the one way to the marked text is the
// copy command toward the frontmost application: that belongs in its implementation, not in the
// callers.)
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

    // Whether this desktop keeps the marked text (false on Wayland and without a window system;
    // the first answer of false is logged).
    virtual bool hasMarkedText() = 0;
    // Grows by at least one each time an application takes the marked text over, that is each
    // time the user marks text anew.
    virtual qint64 markingCount() const = 0;
    // Asks the application that holds the marked text for it. `done` runs once, later, on the main
    // thread: with the text, or a null string when nothing is marked, the holder refuses, or it has
    // not answered within `timeoutMs`. Requests may overlap; each gets its own answer.
    virtual void requestMarkedText(int timeoutMs, std::function<void(const QString &)> done) = 0;

Q_SIGNALS:
    // Emitted after every change of the contents, with the new value of changeCount().
    void changed(qint64 changeCount);
    // Emitted when the user marks text anew, with the new value of markingCount().
    void markingChanged(qint64 markingCount);
};
