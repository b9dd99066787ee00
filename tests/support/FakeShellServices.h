#pragma once

#include "app/XVShellServices.h"
#include "foundation/net/XVStatisticalEventModel.h"

#include <QList>
#include <QStringList>

// Stands in for the other subsystems of the application shell. Every call is appended to
// `journal` (a shared list, so several fakes can record one order of events).
class FakeShellServices : public XVShellServices
{
public:
    explicit FakeShellServices(QStringList *journal = nullptr)
        : m_journal(journal ? journal : &m_ownJournal)
    {}

    QStringList &journal() { return *m_journal; }

    // Scripted answers.
    bool newVersion = false;
    bool review = false;
    bool systemIpOk = true;
    QVariant systemIpReply = QVariantMap{{QStringLiteral("msg"), QStringLiteral("广东省深圳市")}};

    QList<XVStatisticalEventModel> statistics;

    void setAsrLanguageType(int type) override
    {
        note(QStringLiteral("setAsrLanguageType(%1)").arg(type));
    }
    void setIsInternational(bool on) override
    {
        note(QStringLiteral("setIsInternational(%1)").arg(on));
    }
    void networkReachabilityManager() override
    {
        note(QStringLiteral("networkReachabilityManager"));
    }
    void sendStatistics(const XVStatisticalEventModel &model) override
    {
        statistics << model;
        note(QStringLiteral("statistics(%1)").arg(model.eventTypeId));
    }
    void requestSystemIp(std::function<void(bool, const QVariant &)> callback) override
    {
        note(QStringLiteral("requestSystemIp"));
        if (callback)
            callback(systemIpOk, systemIpReply);
    }
    void createSQLTable(const QString &name) override
    {
        note(QStringLiteral("createSQLTable(%1)").arg(name));
    }
    void cleanLocalMyAppsCmdList() override { note(QStringLiteral("cleanLocalMyAppsCmdList")); }
    void createAudioMonitorService() override { note(QStringLiteral("createAudioMonitorService")); }
    void showWebView() override { note(QStringLiteral("showWebView")); }
    void createBLEModel() override { note(QStringLiteral("createBLEModel")); }
    void checkVersion() override { note(QStringLiteral("checkVersion")); }
    bool getNewVersion() const override { return newVersion; }
    bool ReviewBool() const override { return review; }

private:
    void note(const QString &call) { m_journal->append(call); }

    QStringList m_ownJournal;
    QStringList *m_journal;
};
