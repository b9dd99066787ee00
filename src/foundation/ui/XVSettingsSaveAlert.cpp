#include "foundation/ui/XVSettingsSaveAlert.h"

#include "foundation/HLMLocalizedString.h"
#include "foundation/ui/XVAlertViewManager.h"

#include <atomic>
#include <memory>

namespace {
QString tr(const char *source)
{
    return HLMLocalizedString::hlmAppLocalizedString(QString::fromUtf8(source));
}

// Left-to-right isolate around the text: a path reads as one piece in a right-to-left sentence.
QString leftToRight(const QString &text)
{
    return QChar(0x2066) + text + QChar(0x2069);
}
} // namespace

UserDefaults::SaveFailureHandler XVSettingsSaveAlert::handler()
{
    auto told = std::make_shared<std::atomic<bool>>(false);
    return [told](const QString &filePath, const QString &) {
        if (told->exchange(true))
            return;
        XVAlertViewManager::showSingleBtnAlertViewWithTitle(
            tr("设置无法保存"),
            tr("本次更改的设置在应用退出后将会丢失。请检查此文件是否可以写入：%1")
                .arg(leftToRight(filePath)),
            tr("知道了"));
    };
}
