#include "voice/XVVoiceCommandItem.h"

namespace {
bool same(const QString &a, const QString &b)
{
    return a.isNull() == b.isNull() && a == b;
}
} // namespace

bool XVVoiceCommandItem::operator==(const XVVoiceCommandItem &other) const
{
    return same(m_cmdType, other.m_cmdType) && same(m_customCmd, other.m_customCmd) &&
           same(m_customName, other.m_customName) && same(m_cmdWord, other.m_cmdWord) &&
           same(m_cmdExecute, other.m_cmdExecute);
}
