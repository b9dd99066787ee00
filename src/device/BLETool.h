#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class NotificationCenter;
class SBCUtil;
class XVUserInfoData;

// Turns every value the mouse sends over Bluetooth LE into one of three things: SBC voice frames,
// decoded to PCM for the recognition engine; key events, returned as a code for the Bluetooth
// voice session; device information, written into the connected-device record. Main thread only;
// every callback runs synchronously inside the call that received the value.
class BLETool
{
public:
    // (key-event code, the message as lower-case hex, its bytes); never called with code 0.
    using EventCallBack =
        std::function<void(qint32 code, const QString &hex, const QByteArray &data)>;
    // (16 kHz signed 16-bit little-endian mono PCM, last packet of the session)
    using PcmCallBack = std::function<void(const QByteArray &pcm, bool isLast)>;
    // The loudness measure of each decoded voice message, and its end at the session's last one
    // (the voice layer installs them).
    using AudioLevelSink = std::function<void(const QByteArray &pcm)>;
    using AudioLevelEnd = std::function<void()>;

    // A voice message begins with the SBC sync word and the mouse's frame header.
    static constexpr quint8 kVoiceSync = 0x9C;
    static constexpr quint8 kVoiceHeader = 0x31;
    static constexpr int kVoiceMinSize = 32;
    static constexpr int kMessageMinSize = 6;
    // Device information reads up to the type nibble in byte 9; the serial bytes need 16.
    static constexpr int kInfoMinSize = 10;
    static constexpr int kInfoFullSize = 16;

    static BLETool *sharedBLETool();

    explicit BLETool(XVUserInfoData *userInfo = nullptr,
                     NotificationCenter *notifications = nullptr, SBCUtil *sbc = nullptr);
    BLETool(const BLETool &) = delete;
    BLETool &operator=(const BLETool &) = delete;

    // The last one set receives.
    void bleEventCallBack(EventCallBack callback) { m_eventCallBack = std::move(callback); }
    EventCallBack eventCallBack() const { return m_eventCallBack; }
    void blePcmAudioCallBack(PcmCallBack callback) { m_pcmCallBack = std::move(callback); }
    PcmCallBack pcmCallBack() const { return m_pcmCallBack; }
    void setAudioLevelHooks(AudioLevelSink sink, AudioLevelEnd end);

    bool theLastPcmPack() const { return m_theLastPcmPack; }
    bool notSend() const { return m_notSend; }
    bool bleEventBegin() const { return m_bleEventBegin; }

    // Entry for every value received: parses it and hands a non-zero code to the event callback.
    qint32 eventTypeConvertDataToHexStr(const QByteArray &data);
    // The parser: a key-event code, 1 for device information taken, else 0.
    qint32 bleEventWithString(const QString &hex, const QByteArray &data);

    void eventStart();
    void evenStop();

    // Two lower-case hex digits per byte.
    static QString hajkdhaosd(const QByteArray &data);
    // One two-digit lower-case hex text per byte; nothing for empty input.
    static std::optional<QStringList> convertDataToHexStr(const QByteArray &data);
    // Hex digits (blanks ignored, any case) to bytes; nothing for an odd count or a non-hex
    // character.
    static std::optional<QByteArray> stringToByte(const QString &text);
    // "zerv" + s0 "00" s2 s3 "08" s5 from the six serial bytes.
    static QString getSN(const QByteArray &serialBytes);

private:
    qint32 voiceMessage(const QByteArray &data);
    qint32 keyMessage(const QString &codeText);
    qint32 informationMessage(const QByteArray &data);
    NotificationCenter *notifications() const;

    XVUserInfoData *m_userInfo;
    NotificationCenter *m_notifications;
    SBCUtil *m_sbc;

    EventCallBack m_eventCallBack;
    PcmCallBack m_pcmCallBack;
    AudioLevelSink m_levelSink;
    AudioLevelEnd m_levelEnd;
    bool m_theLastPcmPack = false;
    bool m_notSend = false;
    bool m_bleEventBegin = false;
};
