#pragma once

#include "platform/windowmanager/WindowManager.h"

#include <QList>
#include <map>
#include <set>

// Scripted windows of other applications, a scripted pointer screen and workspace switches on
// demand; records every activation asked for.
class FakeWindowManager final : public WindowManager
{
public:
    WindowId activeWindow() override { return m_active; }
    bool isOwnWindow(WindowId window) override { return m_own.count(window) > 0; }
    bool windowExists(WindowId window) override
    {
        return window != 0 && m_closed.count(window) == 0;
    }
    bool activateWindow(WindowId window) override
    {
        m_activations.append(window);
        return true;
    }
    QScreen *screenOfPointer() override { return m_pointerScreen; }
    Token addWorkspaceObserver(Observer observer) override
    {
        m_observers.emplace(++m_lastToken, std::move(observer));
        return m_lastToken;
    }
    void removeWorkspaceObserver(Token token) override { m_observers.erase(token); }

    // The user switches to another workspace.
    void switchWorkspace()
    {
        const auto observers = m_observers; // an observer may remove itself
        for (const auto &entry : observers)
            entry.second();
    }
    int workspaceObserverCount() const { return int(m_observers.size()); }

    WindowId m_active = 0;
    std::set<WindowId> m_own;
    std::set<WindowId> m_closed;
    QScreen *m_pointerScreen = nullptr;
    QList<WindowId> m_activations;

private:
    std::map<Token, Observer> m_observers;
    Token m_lastToken = 0;
};
