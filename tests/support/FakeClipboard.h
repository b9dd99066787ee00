#pragma once

#include "platform/clipboard/Clipboard.h"

// The pasteboard in memory. `refuseWrites` makes setString() fail as a busy system pasteboard
// would.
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

    bool refuseWrites = false;

private:
    void bump() { Q_EMIT changed(++m_count); }

    QString m_text;
    QList<QUrl> m_files;
    bool m_other = false;
    qint64 m_count = 0;
};
