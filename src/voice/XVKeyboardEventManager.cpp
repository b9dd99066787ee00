#include "voice/XVKeyboardEventManager.h"

#include "device/XVHidapiManager.h"
#include "foundation/NSPasteboardMM.h"
#include "foundation/ui/XVAccessibilityAuthorizeManager.h"
#include "platform/Platform.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/keys/KeySynthesizer.h"

#include <QDebug>

namespace {
constexpr qint32 kCommandModifier = 8;
}

XVKeyboardEventManager *XVKeyboardEventManager::sharedXVKeyboardEventManager()
{
    static auto *instance = new XVKeyboardEventManager();
    return instance;
}

XVKeyboardEventManager::XVKeyboardEventManager(KeySynthesizer *keys,
                                               XVAccessibilityAuthorizeManager *authorization)
    : m_keys(keys)
    , m_authorization(authorization)
{}

KeySynthesizer *XVKeyboardEventManager::keys() const
{
    return m_keys ? m_keys : Platform::get<KeySynthesizer>();
}

XVAccessibilityAuthorizeManager *XVKeyboardEventManager::authorization() const
{
    return m_authorization
               ? m_authorization
               : XVAccessibilityAuthorizeManager::sharedXVAccessibilityAuthorizeManager();
}

void XVKeyboardEventManager::postKeyboardEvent(quint16 virtualKey, bool keyDown)
{
    post(virtualKey, 0, keyDown, "模拟单击键盘事件");
}

void XVKeyboardEventManager::postKeyboardEvent(quint16 virtualKey, quint64 combination,
                                               bool keyDown)
{
    post(virtualKey, combination, keyDown, "模拟组合键盘事件");
}

void XVKeyboardEventManager::post(quint16 virtualKey, quint64 flags, bool keyDown,
                                  const char *logText)
{
    authorization()->authorize([this, virtualKey, flags, keyDown, logText] {
        // The press already released the key.
        if (!keyDown)
            return;
        if (keys()->postKeyPress(virtualKey, flags))
            qInfo().noquote() << QString::fromUtf8(logText);
        else
            qWarning().noquote() << "Key" << virtualKey << "could not be posted";
    });
}

void XVKeyboardEventManager::copyAndPasteResult(const QString &text)
{
    Clipboard *clipboard = Platform::get<Clipboard>();
    clipboard->clearContents();
    if (!clipboard->setString(xv_textForPasting(text)))
        return;
    XVHidapiManager::sharedXVHidapiManager()->hidRequestWriteCmd(kCommandModifier);
}
