#pragma once

#include "platform/workspace/Workspace.h"

#include <QList>

// Records what would have been opened and answers with a scripted result, before the call
// returns.
class FakeWorkspace final : public Workspace
{
public:
    void openURL(const QByteArray &encodedAddress, OpenCallback done) override
    {
        m_urls.append(encodedAddress);
        answer(done);
    }
    void openFile(const QString &path, OpenCallback done) override
    {
        m_files.append(path);
        answer(done);
    }

    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }
    const QList<QByteArray> &urls() const { return m_urls; }
    const QList<QString> &files() const { return m_files; }
    int openCount() const { return int(m_urls.size() + m_files.size()); }

private:
    void answer(const OpenCallback &done) const
    {
        if (done)
            done(m_succeeds);
    }

    bool m_succeeds = true;
    QList<QByteArray> m_urls;
    QList<QString> m_files;
};
