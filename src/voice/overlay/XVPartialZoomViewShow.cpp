#include "voice/overlay/XVPartialZoomViewShow.h"

#include "foundation/HLMLocalizedString.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVSettingsPanes.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/ui/XVAlertViewManager.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "platform/keys/KeySynthesizer.h"
#include "platform/permissions/PermissionBackend.h"
#include "voice/XVKeyboardEventManager.h"
#include "voice/overlay/ASMagnifierManger.h"
#include "voice/overlay/XVMagnifierInstructionsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QHash>
#include <QScreen>

namespace {

const char kShortcutKey[] = "voice/zoomShortcut";
const char kDefaultShortcut[] = "Alt+Super+8";

QString loc(const char *source)
{
    return HLMLocalizedString::hlmAppLocalizedString(QString::fromUtf8(source));
}

// Key names to macOS virtual key codes (ANSI layout).
const QHash<QString, quint16> &keyCodes()
{
    static const QHash<QString, quint16> table = [] {
        QHash<QString, quint16> t;
        const char *letters = "asdfhgzxcv?bqweryt";
        for (quint16 code = 0; letters[code]; ++code) {
            if (letters[code] != '?')
                t.insert(QString(QLatin1Char(letters[code])), code);
        }
        const std::pair<const char *, quint16> more[] = {
            {"1", 18},    {"2", 19},   {"3", 20},   {"4", 21},   {"6", 22},    {"5", 23},
            {"9", 25},    {"7", 26},   {"8", 28},   {"0", 29},   {"o", 31},    {"u", 32},
            {"i", 34},    {"p", 35},   {"l", 37},   {"j", 38},   {"k", 40},    {"n", 45},
            {"m", 46},    {"f1", 122}, {"f2", 120}, {"f3", 99},  {"f4", 118},  {"f5", 96},
            {"f6", 97},   {"f7", 98},  {"f8", 100}, {"f9", 101}, {"f10", 109}, {"f11", 103},
            {"f12", 111},
        };
        for (const auto &[name, code] : more)
            t.insert(QString::fromLatin1(name), code);
        return t;
    }();
    return table;
}

} // namespace

XVPartialZoomViewShow *XVPartialZoomViewShow::sharedXVPartialZoomViewShow()
{
    static auto *instance = new XVPartialZoomViewShow();
    return instance;
}

XVPartialZoomViewShow::XVPartialZoomViewShow(XVKeyboardEventManager *keyboard,
                                             PermissionBackend *permissions)
    : m_keyboard(keyboard)
    , m_permissions(permissions)
{
    // The magnifier's values are set here, although nothing shows it.
    ASMagnifierManger *magnifier = ASMagnifierManger::sharedInstance();
    magnifier->setMagnification(1.5f);
    magnifier->setMagStyle(0);
    magnifier->setMagnifierWidth(80);
    NotificationCenter *center = NotificationCenter::defaultCenter();
    center->addObserver(QString::fromLatin1(XVNotifications::HadMagnifierSwitchChangeNotifation),
                        &m_context, [this](const QVariant &, const QVariantMap &) {
                            modeWindow()->noMoreBtn()->setChecked(
                                XVUserInfoData::sharedXVUserInfoData()->MagnifyingSwitch());
                        });
    center->addObserver(QString::fromLatin1(XVNotifications::HadUILanguageChangeNotifation),
                        &m_context, [this](const QVariant &, const QVariantMap &) {
                            if (m_modeWindow)
                                m_modeWindow->setTexts();
                        });
}

XVPartialZoomViewShow::~XVPartialZoomViewShow()
{
    delete m_modeWindow.data();
}

PermissionBackend *XVPartialZoomViewShow::permissions() const
{
    return m_permissions ? m_permissions : Platform::get<PermissionBackend>();
}

std::optional<XVPartialZoomViewShow::Shortcut>
XVPartialZoomViewShow::parseShortcut(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('+'));
    if (parts.size() < 2)
        return std::nullopt; // a bare key would type into the frontmost application
    quint64 flags = 0;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString m = parts[i].trimmed().toLower();
        if (m == QLatin1String("ctrl") || m == QLatin1String("control"))
            flags |= KeySynthesizer::kControlFlag;
        else if (m == QLatin1String("alt") || m == QLatin1String("option"))
            flags |= KeySynthesizer::kOptionFlag;
        else if (m == QLatin1String("shift"))
            flags |= KeySynthesizer::kShiftFlag;
        else if (m == QLatin1String("super") || m == QLatin1String("meta") ||
                 m == QLatin1String("command"))
            flags |= KeySynthesizer::kCommandFlag;
        else
            return std::nullopt;
    }
    const auto key = keyCodes().constFind(parts.last().trimmed().toLower());
    if (key == keyCodes().constEnd())
        return std::nullopt;
    return Shortcut{*key, flags};
}

XVPartialZoomViewShow::Shortcut XVPartialZoomViewShow::zoomShortcut()
{
    static const Shortcut fallback = *parseShortcut(QLatin1String(kDefaultShortcut));
    const std::optional<QString> stored =
        UserDefaults::standardUserDefaults()->stringValue(QLatin1String(kShortcutKey));
    if (!stored || stored->trimmed().isEmpty())
        return fallback;
    if (const std::optional<Shortcut> parsed = parseShortcut(*stored))
        return *parsed;
    qWarning().noquote() << QStringLiteral("Zoom shortcut setting \"%1\" is not a shortcut; "
                                           "using %2")
                                .arg(*stored, QLatin1String(kDefaultShortcut));
    return fallback;
}

void XVPartialZoomViewShow::postZoomShortcut()
{
    XVKeyboardEventManager *keyboard =
        m_keyboard ? m_keyboard : XVKeyboardEventManager::sharedXVKeyboardEventManager();
    const Shortcut shortcut = zoomShortcut();
    keyboard->postKeyboardEvent(shortcut.keyCode, shortcut.modifierFlags, true);
    keyboard->postKeyboardEvent(shortcut.keyCode, shortcut.modifierFlags, false);
}

void XVPartialZoomViewShow::showView()
{
    if (!XVUserInfoData::sharedXVUserInfoData()->MagnifyingSwitch())
        showMagnifierInstructionsWindow();
    qInfo().noquote() << QStringLiteral("放大镜开启");
    postZoomShortcut();
}

void XVPartialZoomViewShow::dismissView()
{
    qInfo().noquote() << QStringLiteral("放大镜关闭");
    postZoomShortcut();
}

XVMagnifierInstructionsWindow *XVPartialZoomViewShow::modeWindow()
{
    if (!m_modeWindow) {
        // It takes the size of its texts itself.
        auto *window = new XVMagnifierInstructionsWindow;
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
        window->noMoreBtn()->setChecked(XVUserInfoData::sharedXVUserInfoData()->MagnifyingSwitch());
        m_modeWindow = window;
    }
    return m_modeWindow;
}

void XVPartialZoomViewShow::showMagnifierInstructionsWindow()
{
    XVMagnifierInstructionsWindow *window = modeWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

bool XVPartialZoomViewShow::canSystemAccessibility()
{
    return permissions()->accessibilityTrusted(false);
}

bool XVPartialZoomViewShow::systemAccessibilityStatus()
{
    if (canSystemAccessibility())
        return true;
    PermissionBackend *backend = permissions();
    XVAlertViewManager::showDoubleBtnAlertViewWithTitle(
        loc("抱歉，我们检测到您未授权辅助功能权限，放大镜功能将不能使用！"),
        loc("请您在系统偏好设置-安全性与隐私-辅助功能权限中找到Lumora并勾选进行授权"),
        loc("不使用"), loc("重新授权"), [backend](int response) {
            if (response == XVAlertViewManager::AlertFirstButtonReturn)
                XVSettingsPanes::open(XVSettingsPanes::Accessibility, backend);
            else
                qInfo().noquote() << "Accessibility alert ended with" << response;
        });
    return false;
}
