#include "voice/XVActionService.h"

#include "foundation/HLMLocalizedString.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"

namespace {
bool nameIsOneOf(const QString &name, std::initializer_list<const char *> sources)
{
    for (const char *source : sources) {
        if (name == HLMLocalizedString::hlmAppLocalizedString(QString::fromUtf8(source)))
            return true;
    }
    return false;
}
} // namespace

qint64 XVActionService::getASRLanguageType()
{
    const bool inChina =
        XVUserInfoData::sharedXVUserInfoData()->netIPAddress().startsWith(QStringLiteral("中国"));
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();
    const QString name = languages->readAudioLanguageName();

    qint64 number = 0;
    if (nameIsOneOf(name, {"简体中文", "闽南话", "上海话", "四川话", "英语"})) {
        number = inChina ? 3 : 4;
    } else if (nameIsOneOf(name, {"繁体中文", "粤语"})) {
        // Outside China these go to the system recogniser, and the stored number says so too,
        // so the recogniser is handed its own language code.
        number = inChina ? 1 : 0;
    }
    languages->setAsrLanguageType(int(number));
    return number;
}
