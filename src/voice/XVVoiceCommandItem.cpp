#include "voice/XVVoiceCommandItem.h"

namespace {
bool same(const QString &a, const QString &b)
{
    return a.isNull() == b.isNull() && a == b;
}
} // namespace

bool XVVoiceCommandItem::operator==(const XVVoiceCommandItem &other) const
{
    return same(cmdType, other.cmdType) && same(customCmd, other.customCmd)
        && same(customName, other.customName) && same(cmdWord, other.cmdWord)
        && same(cmdExecute, other.cmdExecute);
}
