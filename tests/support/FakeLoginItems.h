#pragma once

#include "platform/login/LoginItems.h"

#include <QStringList>

// Login items in memory. Every call is appended to `calls` (and to `journal` when set), so a test
// can check what was asked and in which order.
class FakeLoginItems : public LoginItems
{
public:
    bool startAtLoginOn = false;
    bool refuseStartAtLogin = false;
    QString helper; // empty: no helper shipped
    bool helperRunning = false;
    bool refuseRegister = false;
    bool refuseEnable = false;
    QStringList calls;
    QStringList *journal = nullptr;

    bool setStartAtLogin(bool on) override
    {
        note(QStringLiteral("setStartAtLogin(%1)").arg(on));
        if (refuseStartAtLogin)
            return false;
        startAtLoginOn = on;
        return true;
    }
    bool startAtLogin() const override { return startAtLoginOn; }
    QString helperPath() const override { return helper; }
    bool registerHelper(const QString &path) override
    {
        note(QStringLiteral("registerHelper(%1)").arg(path));
        return !refuseRegister;
    }
    bool setHelperEnabled(bool on) override
    {
        note(QStringLiteral("setHelperEnabled(%1)").arg(on));
        return !refuseEnable;
    }
    bool isHelperRunning() const override { return helperRunning; }
    void postTerminateHelper() override { note(QStringLiteral("postTerminateHelper")); }

private:
    void note(const QString &call)
    {
        calls << call;
        if (journal)
            *journal << call;
    }
};
