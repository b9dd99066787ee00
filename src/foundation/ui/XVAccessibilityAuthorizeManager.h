#pragma once

#include <QObject>
#include <functional>

class PermissionBackend;

// The accessibility permission that synthesised key presses need. A refusal is explained by one
// alert at a time. Main thread only.
class XVAccessibilityAuthorizeManager
{
public:
    static XVAccessibilityAuthorizeManager *sharedXVAccessibilityAuthorizeManager();

    // A null backend means the installed one.
    explicit XVAccessibilityAuthorizeManager(PermissionBackend *backend = nullptr);
    XVAccessibilityAuthorizeManager(const XVAccessibilityAuthorizeManager &) = delete;
    XVAccessibilityAuthorizeManager &operator=(const XVAccessibilityAuthorizeManager &) = delete;

    // True while the accessibility alert is on screen.
    bool isShow() const { return m_isShow; }

    // Whether the process is trusted, letting the system show its own request when it is not.
    bool aPermission();
    // Runs `block` when trusted; otherwise shows the accessibility alert.
    void authorize(std::function<void()> block);
    // Shows the accessibility alert unless it is already showing.
    void showAccessibilityStateCloseTips();

private:
    PermissionBackend *backend() const;

    PermissionBackend *m_backend;
    QObject m_context; // guards alert answers that arrive after this manager is gone
    bool m_isShow = false;
};
