#pragma once

#include "platform/workspace/Workspace.h"

#include <QList>

// Records what would have been opened and answers with a scripted result.
class FakeWorkspace final : public Workspace
{
public:
    bool openURL(const QByteArray &encodedAddress) override
    {
        m_urls.append(encodedAddress);
        return m_succeeds;
    }
    bool openFile(const QString &path) override
    {
        m_files.append(path);
        return m_succeeds;
    }

    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }
    const QList<QByteArray> &urls() const { return m_urls; }
    const QList<QString> &files() const { return m_files; }
    int openCount() const { return int(m_urls.size() + m_files.size()); }

private:
    bool m_succeeds = true;
    QList<QByteArray> m_urls;
    QList<QString> m_files;
};
