#pragma once

#include "platform/clipboard/Clipboard.h"

#include <QCoreApplication>
#include <QTimer>

// The pasteboard in memory. `refuseWrites` makes setString() fail as a busy system pasteboard
// would. The marked text is what another application marked last (markTextElsewhere); its holder
// answers at once, or never when `holderAnswers` is false, and `markedTextKept` false is a
// desktop that keeps no marked text (Wayland).
class FakeClipboard final : public Clipboard
{
public:
    void clearContents() override
    {
        m_text = QString();
        m_files.clear();
        m_other = false;
        bump();
    }
    bool setString(const QString &text) override
    {
        if (refuseWrites)
            return false;
        m_text = text;
        m_files.clear();
        m_other = false;
        bump();
        return true;
    }
    QString string() const override { return m_text; }
    QList<QUrl> fileUrls() const override { return m_files; }
    Kind firstKind() const override
    {
        if (!m_files.isEmpty())
            return Kind::FileUrl;
        if (!m_text.isNull())
            return Kind::Text;
        return m_other ? Kind::Other : Kind::Empty;
    }
    qint64 changeCount() const override { return m_count; }

    bool hasMarkedText() override { return markedTextKept; }
    qint64 markingCount() const override { return m_markings; }
    void requestMarkedText(int timeoutMs, std::function<void(const QString &)> done) override
    {
        ++markedTextRequests;
        if (!markedTextKept || !holderAnswers) {
            QTimer::singleShot(markedTextKept ? timeoutMs : 0, QCoreApplication::instance(),
                               [done = std::move(done)] { done(QString()); });
            return;
        }
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [done = std::move(done), text = m_marked] { done(text); });
    }

    // Another application copied files (their names also go along as text, as file managers do).
    void copyFilesFromElsewhere(const QList<QUrl> &files)
    {
        m_files = files;
        QStringList paths;
        for (const QUrl &u : files)
            paths << u.toLocalFile();
        m_text = paths.join(QLatin1Char('\n'));
        bump();
    }
    void copyTextFromElsewhere(const QString &text)
    {
        m_files.clear();
        m_text = text;
        bump();
    }

    // Another application took the marked text over with this text.
    void markTextElsewhere(const QString &text)
    {
        m_marked = text;
        Q_EMIT markingChanged(++m_markings);
    }

    bool refuseWrites = false;
    bool markedTextKept = true;
    bool holderAnswers = true;
    int markedTextRequests = 0;

private:
    void bump() { Q_EMIT changed(++m_count); }

    QString m_text;
    QList<QUrl> m_files;
    bool m_other = false;
    qint64 m_count = 0;
    QString m_marked;
    qint64 m_markings = 0;
};
