#include "foundation/XVMouseInfoItem.h"

#include "platform/UserDefaults.h"

namespace {
const char kVid[] = "XV_oMira_Vid_Key";
const char kPid[] = "XV_oMira_Pid_Key";
const char kType[] = "XV_oMira_Type_Key";
const char kDevieType[] = "XV_oMira_DevieType_Key";
const char kDpi[] = "XV_oMira_Dpi_Key";
const char kLed[] = "XV_oMira_Led_Key";
const char kPower[] = "XV_oMira_Power_Key";

quint16 toU16(qint64 v)
{
    return static_cast<quint16>(v & 0xffff);
}

int toInt(qint64 v)
{
    return static_cast<int>(std::clamp<qint64>(v, INT_MIN, INT_MAX));
}
} // namespace

XVMouseInfoItem::XVMouseInfoItem(UserDefaults *defaults)
    : m_defaults(defaults)
{}

UserDefaults *XVMouseInfoItem::store() const
{
    return m_defaults ? m_defaults : UserDefaults::standardUserDefaults();
}

void XVMouseInfoItem::write(const char *key, const QVariant &value)
{
    store()->setObject(value, QString::fromLatin1(key));
    store()->synchronize();
}

quint16 XVMouseInfoItem::vid() const
{
    return toU16(store()->integerForKey(kVid, 0));
}

void XVMouseInfoItem::setVid(quint16 vid)
{
    write(kVid, static_cast<qint64>(vid));
}

quint16 XVMouseInfoItem::pid() const
{
    return toU16(store()->integerForKey(kPid, 0));
}

void XVMouseInfoItem::setPid(quint16 pid)
{
    write(kPid, static_cast<qint64>(pid));
}

int XVMouseInfoItem::type() const
{
    if (m_type > 0)
        return m_type;
    return toInt(store()->integerForKey(kType, 2));
}

void XVMouseInfoItem::setType(int type)
{
    if (type == m_type)
        return;
    m_type = type;
    write(kType, static_cast<qint64>(type));
}

int XVMouseInfoItem::devieType() const
{
    if (m_devieType > 0)
        return m_devieType;
    return toInt(store()->integerForKey(kDevieType, 0));
}

void XVMouseInfoItem::setDevieType(int devieType)
{
    m_devieType = devieType;
    write(kDevieType, static_cast<qint64>(devieType));
}

int XVMouseInfoItem::dpi() const
{
    if (m_dpi > 0)
        return m_dpi;
    return toInt(store()->integerForKey(kDpi, 0));
}

void XVMouseInfoItem::setDpi(int dpi)
{
    m_dpi = dpi;
    write(kDpi, static_cast<qint64>(dpi));
}

int XVMouseInfoItem::led() const
{
    return toInt(store()->integerForKey(kLed, 0));
}

void XVMouseInfoItem::setLed(int led)
{
    write(kLed, static_cast<qint64>(led));
}

double XVMouseInfoItem::power() const
{
    return store()->doubleForKey(kPower, 0.0);
}

void XVMouseInfoItem::setPower(double power)
{
    write(kPower, power);
}
