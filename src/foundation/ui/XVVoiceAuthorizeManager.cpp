#include "foundation/ui/XVVoiceAuthorizeManager.h"

#include "foundation/HLMLocalizedString.h"
#include "foundation/XVSettingsPanes.h"
#include "foundation/ui/XVAlertViewManager.h"
#include "platform/Platform.h"
#include "platform/permissions/PermissionBackend.h"

#include <QThread>

namespace {
using Status = PermissionBackend::Status;

QString tr(const char *source)
{
    return HLMLocalizedString::hlmAppLocalizedString(QString::fromUtf8(source));
}

void showDenied(const char *title, const char *msg, XVSettingsPanes::Pane pane,
                PermissionBackend *backend)
{
    XVAlertViewManager::showDoubleBtnAlertViewWithTitle(
        tr(title), tr(msg), tr("不使用"), tr("重新授权"), [pane, backend](int response) {
            if (response == XVAlertViewManager::AlertFirstButtonReturn)
                XVSettingsPanes::open(pane, backend);
        });
}

void showMicrophoneDenied(PermissionBackend *backend)
{
    showDenied("抱歉，我们检测到您未授权麦克风使用权限，语言识别功能将不能使用！",
               "请您在系统偏好设置-安全性与隐私-麦克风权限中找到Lumora并勾选进行授权",
               XVSettingsPanes::Microphone, backend);
}

void showMicrophoneRestricted()
{
    XVAlertViewManager::showSingleBtnAlertViewWithTitle(tr("未接入麦克风"),
                                                        tr("请插入麦克风设备后再试"), tr("知道了"));
}

void showSpeechDenied(PermissionBackend *backend)
{
    showDenied("抱歉，我们检测到您未授权语音识别权限，语言识别功能将不能使用！",
               "请您在系统偏好设置-安全性与隐私-语音识别权限中找到Lumora并勾选进行授权",
               XVSettingsPanes::SpeechRecognition, backend);
}

void showSpeechRestricted()
{
    XVAlertViewManager::showSingleBtnAlertViewWithTitle(
        tr("抱歉，我们检测到您设备不支持语音识别功能！"), QString(), tr("知道了"));
}
} // namespace

XVVoiceAuthorizeManager *XVVoiceAuthorizeManager::sharedXVVoiceAuthorizeManager()
{
    static auto *instance = new XVVoiceAuthorizeManager();
    return instance;
}

XVVoiceAuthorizeManager::XVVoiceAuthorizeManager(PermissionBackend *backend)
    : m_backend(backend)
{}

PermissionBackend *XVVoiceAuthorizeManager::backend() const
{
    return m_backend ? m_backend : Platform::get<PermissionBackend>();
}

void XVVoiceAuthorizeManager::onMainThread(std::function<void()> fn)
{
    if (QThread::currentThread() == m_context.thread())
        fn();
    else
        QMetaObject::invokeMethod(&m_context, std::move(fn), Qt::QueuedConnection);
}

void XVVoiceAuthorizeManager::authorize(std::function<void()> block)
{
    if (voicePermission()) {
        if (block)
            block();
        return;
    }
    microphoneAuthorize();
    speechRecognitionAuthorize();
}

void XVVoiceAuthorizeManager::showNoMicrophoneAlert()
{
    showMicrophoneRestricted();
}

void XVVoiceAuthorizeManager::microphoneAuthorize()
{
    PermissionBackend *b = backend();
    switch (b->microphoneStatus()) {
    case Status::NotDetermined:
        m_microPermission = false;
        b->requestMicrophoneAccess([this](bool granted) {
            onMainThread([this, granted] { m_microPermission = granted; });
        });
        break;
    case Status::Restricted:
        m_microPermission = false;
        showMicrophoneRestricted();
        break;
    case Status::Denied:
        m_microPermission = false;
        showMicrophoneDenied(b);
        break;
    case Status::Authorized:
        m_microPermission = true;
        break;
    }
}

void XVVoiceAuthorizeManager::speechRecognitionAuthorize()
{
    PermissionBackend *b = backend();
    switch (b->speechRecognitionStatus()) {
    case Status::NotDetermined:
        b->requestSpeechRecognitionAccess([this, b](Status status) {
            onMainThread([this, b, status] {
                m_spPermission = false;
                if (status == Status::Denied)
                    showSpeechDenied(b);
                else if (status == Status::Restricted)
                    showSpeechRestricted();
                else if (status == Status::Authorized)
                    m_spPermission = true;
            });
        });
        break;
    case Status::Denied:
        m_spPermission = false;
        showSpeechDenied(b);
        break;
    case Status::Restricted:
        showSpeechRestricted();
        m_spPermission = false;
        break;
    case Status::Authorized:
        m_spPermission = true;
        break;
    }
}
