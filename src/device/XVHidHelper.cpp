#include "device/XVHidHelper.h"

#include "device/HidOrderService.h"

#include <QDebug>

namespace {
QByteArray packet(std::initializer_list<quint8> bytes)
{
    QByteArray data;
    data.reserve(int(bytes.size()));
    for (quint8 b : bytes)
        data.append(static_cast<char>(b));
    return data;
}

// The paste modifier the mouse is asked for by default (Command on macOS).
const qint32 kCommandModifier = 0x08;
} // namespace

XVHidHelper *XVHidHelper::sharedManager()
{
    static auto *instance = new XVHidHelper();
    return instance;
}

QByteArray XVHidHelper::sendGetBleInfo() const
{
    const QByteArray data = packet({0x0F, 0x04, 0xA0, 0x00, 0x00});
    qInfo().noquote()
        << QStringLiteral("---- ↑ 发送获取鼠标数据:%1").arg(QString::fromLatin1(data.toHex(' ')));
    return data;
}

QByteArray XVHidHelper::sendSetDpiNum(quint64 n) const
{
    const QByteArray data = packet({0x0A, 0x03, 0x22, quint8(n & 0xFF)});
    qInfo().noquote()
        << QStringLiteral("---- ↑ 发送设置dpi:%1").arg(QString::fromLatin1(data.toHex(' ')));
    return data;
}

QByteArray XVHidHelper::sendSetRandomNumber(quint64 n) const
{
    return packet({0x0F, 0x03, 0x30, quint8(n & 0xFF)});
}

QByteArray XVHidHelper::sendControlV() const
{
    return packet(
        {0x0F, 0x05, 0xA1, HidOrderService::platformPasteModifier(kCommandModifier), 0x19, 0x01});
}

QByteArray XVHidHelper::sendSetLedState(qint32 s) const
{
    return packet({0x0F, 0x03, 0x21, quint8(s & 0xFF)});
}

QByteArray XVHidHelper::sendEnter() const
{
    return packet({0x0A, 0x05, 0xA1, 0x00, 0x28, 0x03});
}

QByteArray XVHidHelper::sendDel() const
{
    return packet({0x0A, 0x05, 0xA1, 0x00, 0x2A, 0x03});
}

QByteArray XVHidHelper::sendSetURLState(qint32 s) const
{
    return packet({0x0F, 0x03, 0x23, quint8(s & 0xFF)});
}
