#include "device/HidOrderService.h"

#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"

namespace {
int familyOf(const XVMouseInfoItem *record)
{
    if (!record)
        record = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem();
    return record->devieType();
}

bool longLightAndDpiForm(int devieType)
{
    return devieType == 1 || devieType == 3 || devieType == 4 || devieType == 6;
}
} // namespace

QByteArray HidOrderService::report(std::initializer_list<quint8> bytes)
{
    QByteArray out(kReportSize, '\0');
    int i = 0;
    for (quint8 b : bytes)
        out[i++] = static_cast<char>(b);
    return out;
}

QByteArray HidOrderService::initDeviceInfo()
{
    return report({0x0A, 0x04, 0xA0, 0x00, 0x00});
}

QByteArray HidOrderService::hidRequestWriteLedOpen(bool on, const XVMouseInfoItem *record)
{
    const quint8 v = on ? 1 : 0;
    if (longLightAndDpiForm(familyOf(record)))
        return report({0x0A, 0x03, 0x21, v});
    return report({0x0A, 0xA1, v});
}

QByteArray HidOrderService::getDpiNumOrder(qint64 dpiNum, const XVMouseInfoItem *record)
{
    const auto n = static_cast<quint8>(dpiNum & 0xFF);
    if (longLightAndDpiForm(familyOf(record)))
        return report({0x0A, 0x03, 0x22, n});
    return report({0x0A, 0xA2, n});
}

quint8 HidOrderService::platformPasteModifier(qint32 cmd)
{
    const auto m = static_cast<quint8>(cmd & 0xFF);
#ifdef Q_OS_MACOS
    return m;
#else
    // Command (left GUI) pastes only on macOS; here the paste key is Control+V.
    return m == 0x08 ? 0x01 : m;
#endif
}

QByteArray HidOrderService::getCmdAndVOrder(qint32 cmd, const XVMouseInfoItem *record)
{
    const quint8 m = platformPasteModifier(cmd);
    switch (familyOf(record)) {
    case 1:
    case 4:
    case 6:
        return report({0x0A, 0x04, 0xA1, m, 0x19});
    case 3:
    case 5:
        return report({0x0A, 0x04, 0x83, m, 0x19});
    default:
        return report({0x0A, 0xA3, m, 0x19});
    }
}

QByteArray HidOrderService::getEnterOrder()
{
    return report({0x0A, 0x05, 0xA1, 0x00, 0x28, 0x03});
}

QByteArray HidOrderService::getDelOrder()
{
    return report({0x0A, 0x05, 0xA1, 0x00, 0x2A, 0x03});
}
