#include "device/BLETool.h"

#include "device/SBCUtil.h"
#include "device/XVDeviceBytes.h"
#include "device/XVHidapiManager.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"

#include <QDebug>

namespace {
using XVDeviceBytes::byteAt;
enum class KeyAction { None, Start, Stop };

struct KeyRow
{
    const char *text;
    KeyAction action;
    const char *log;
};

// Key-event code texts the mouse sends; the code handed on is the text read as a decimal number.
const KeyRow kKeyTable[] = {
    {"51", KeyAction::Start, nullptr},          {"52", KeyAction::Start, nullptr},
    {"53", KeyAction::None, nullptr},           {"54", KeyAction::None, nullptr},
    {"21", KeyAction::Start, nullptr},          {"22", KeyAction::Stop, nullptr},
    {"23", KeyAction::Start, nullptr},          {"24", KeyAction::Stop, nullptr},
    {"25", KeyAction::Start, nullptr},          {"26", KeyAction::Stop, nullptr},
    {"27", KeyAction::Start, nullptr},          {"28", KeyAction::Stop, nullptr},
    {"31", KeyAction::Start, "录音开......"},   {"32", KeyAction::Stop, "录音关......"},
    {"41", KeyAction::None, "搜索键单击·····"},
};
} // namespace

BLETool *BLETool::sharedBLETool()
{
    static auto *instance = new BLETool();
    return instance;
}

BLETool::BLETool(XVUserInfoData *userInfo, NotificationCenter *notifications, SBCUtil *sbc)
    : m_userInfo(userInfo ? userInfo : XVUserInfoData::sharedXVUserInfoData())
    , m_notifications(notifications)
    , m_sbc(sbc ? sbc : SBCUtil::shareInstance())
{}

NotificationCenter *BLETool::notifications() const
{
    return m_notifications ? m_notifications : NotificationCenter::defaultCenter();
}

void BLETool::setAudioLevelHooks(AudioLevelSink sink, AudioLevelEnd end)
{
    m_levelSink = std::move(sink);
    m_levelEnd = std::move(end);
}

qint32 BLETool::eventTypeConvertDataToHexStr(const QByteArray &data)
{
    const QString hex = hajkdhaosd(data);
    const qint32 code = bleEventWithString(hex, data);
    if (m_eventCallBack && code != 0)
        m_eventCallBack(code, hex, data);
    return code;
}

qint32 BLETool::bleEventWithString(const QString &hex, const QByteArray &data)
{
    if (data.size() < kMessageMinSize)
        return 0;
    const quint8 codeByte = byteAt(data, 5);
    if (hex.startsWith(QLatin1String("9c31")) && data.size() >= kVoiceMinSize)
        return voiceMessage(data);
    // SBC audio that does not fit a voice message: its fifth byte is sample data, not a key.
    if (byteAt(data, 0) == kVoiceSync)
        return 0;
    if (XVDeviceBytes::hexDigitsAsDecimal(codeByte) > 0)
        return keyMessage(XVDeviceBytes::hexByte(codeByte));
    if (hex.startsWith(QLatin1String("0a")))
        return informationMessage(data);
    return 0;
}

qint32 BLETool::voiceMessage(const QByteArray &data)
{
    if (m_notSend)
        return 0;
    // Every whole 32-byte frame is decoded; a frame that fails adds nothing, the rest still count.
    const QByteArray pcm = m_sbc->sbc2PCM(data).value_or(QByteArray());
    if (m_pcmCallBack && !pcm.isEmpty())
        m_pcmCallBack(pcm, m_theLastPcmPack);
    if (m_levelSink)
        m_levelSink(pcm);
    if (m_bleEventBegin && m_theLastPcmPack) {
        if (m_levelEnd)
            m_levelEnd();
        // The release's one last packet went out; the rest waits for the next press.
        m_notSend = true;
    }
    return 0;
}

qint32 BLETool::keyMessage(const QString &codeText)
{
    for (const KeyRow &row : kKeyTable) {
        if (codeText != QLatin1String(row.text))
            continue;
        if (row.log)
            qInfo().noquote() << QString::fromUtf8(row.log);
        if (row.action == KeyAction::Start)
            eventStart();
        else if (row.action == KeyAction::Stop)
            evenStop();
        return codeText.toInt();
    }
    return 0;
}

qint32 BLETool::informationMessage(const QByteArray &data)
{
    XVMouseInfoItem *record = m_userInfo->mouseInfoItem();
    if (!record->sn().isEmpty())
        return 0;
    if (data.size() < kInfoMinSize) {
        qWarning().noquote() << "Bluetooth LE device information too short, dropped:"
                             << hajkdhaosd(data);
        return 0;
    }
    qInfo().noquote() << QStringLiteral(">>> A K 回 复 设 备 信 息 %1").arg(hajkdhaosd(data));
    const bool deviceConnected = XVDeviceBytes::hexDigitsAsDecimal(byteAt(data, 1)) != 0;
    qInfo().noquote() << QStringLiteral(">>> byte[01]设备：%1")
                             .arg(deviceConnected ? QStringLiteral("已连接")
                                                  : QStringLiteral("未连接"));

    const quint8 power = byteAt(data, 3);
    record->setPower(power);
    qInfo().noquote() << QStringLiteral(">> byte[03]设备电量：%1 %").arg(power);
    const quint8 dpi = byteAt(data, 4);
    record->setDpi(dpi);
    qInfo().noquote() << QStringLiteral(">> byte[04]设备dpi：%1").arg(dpi);
    const bool ledOn = byteAt(data, 6) != 0;
    record->setLed(ledOn ? 1 : 0);
    qInfo().noquote() << QStringLiteral(">> byte[06]设备led：%1")
                             .arg(ledOn ? QStringLiteral("开启") : QStringLiteral("关闭"));

    const quint8 b7 = byteAt(data, 7);
    // The mouse's own information names only its sensor; the model comes with the type below.
    XVDeviceBytes::logSensor(b7);
    const int modelType = (b7 >> 4) + (byteAt(data, 9) & 0xF0);
    record->setType(modelType);
    record->setDualModeDeviceType(uint(modelType));
    m_userInfo->setMouseDpiArrayWithType(modelType);

    const quint8 version = byteAt(data, 8);
    record->setSoftwareVersion(QString::number(version));
    qInfo().noquote() << QStringLiteral(">> byte[08]固件版本：%1").arg(version);

    if (data.size() >= kInfoFullSize) {
        record->setSn(getSN(data.mid(10, 6)));
        qInfo().noquote() << QStringLiteral(">>> SN ：%1").arg(record->sn());
        notifications()->postNotification(
            QString::fromLatin1(XVNotifications::HadDeviceSnInfoNotification));
    }
    notifications()->postNotification(
        QString::fromLatin1(XVNotifications::HadUSBDpiInfoNotification));
    return 1;
}

void BLETool::eventStart()
{
    m_theLastPcmPack = false;
    m_notSend = false;
    m_bleEventBegin = true;
}

void BLETool::evenStop()
{
    m_theLastPcmPack = true;
}

QString BLETool::hajkdhaosd(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex());
}

std::optional<QStringList> BLETool::convertDataToHexStr(const QByteArray &data)
{
    if (data.isEmpty())
        return std::nullopt;
    QStringList list;
    list.reserve(data.size());
    for (char c : data)
        list.append(XVDeviceBytes::hexByte(quint8(c)));
    return list;
}

std::optional<QByteArray> BLETool::stringToByte(const QString &text)
{
    QString digits = text.toUpper();
    digits.remove(QLatin1Char(' '));
    if (digits.size() % 2 != 0)
        return std::nullopt;
    for (QChar c : digits) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                         (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hex)
            return std::nullopt;
    }
    return QByteArray::fromHex(digits.toLatin1());
}

QString BLETool::getSN(const QByteArray &serialBytes)
{
    return XVHidapiManager::serialNumberText(serialBytes);
}
