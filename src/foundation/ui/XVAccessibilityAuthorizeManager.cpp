#include "foundation/ui/XVAccessibilityAuthorizeManager.h"

#include "foundation/HLMLocalizedString.h"
#include "foundation/XVSettingsPanes.h"
#include "foundation/ui/XVAlertViewManager.h"
#include "platform/Platform.h"
#include "platform/permissions/PermissionBackend.h"

#include <QPointer>

XVAccessibilityAuthorizeManager *
XVAccessibilityAuthorizeManager::sharedXVAccessibilityAuthorizeManager()
{
    static auto *instance = new XVAccessibilityAuthorizeManager();
    return instance;
}

XVAccessibilityAuthorizeManager::XVAccessibilityAuthorizeManager(PermissionBackend *backend)
    : m_backend(backend)
{}

PermissionBackend *XVAccessibilityAuthorizeManager::backend() const
{
    return m_backend ? m_backend : Platform::get<PermissionBackend>();
}

bool XVAccessibilityAuthorizeManager::aPermission()
{
    return backend()->accessibilityTrusted(true);
}

void XVAccessibilityAuthorizeManager::authorize(std::function<void()> block)
{
    if (aPermission()) {
        if (block)
            block();
        return;
    }
    showAccessibilityStateCloseTips();
}

void XVAccessibilityAuthorizeManager::showAccessibilityStateCloseTips()
{
    if (m_isShow)
        return;
    m_isShow = true;
    auto tr = [](const char *s) {
        return HLMLocalizedString::hlmAppLocalizedString(QString::fromUtf8(s));
    };
    PermissionBackend *b = backend();
    QPointer<QObject> alive(&m_context);
    XVAlertViewManager::showDoubleBtnAlertViewWithTitle(
        tr("抱歉，我们检测到您未授权辅助功能权限"),
        tr("请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权"), tr("不使用"),
        tr("重新授权"), [this, b, alive](int response) {
            if (!alive)
                return;
            if (response == XVAlertViewManager::AlertFirstButtonReturn)
                XVSettingsPanes::open(XVSettingsPanes::Accessibility, b);
            m_isShow = false;
        });
}
