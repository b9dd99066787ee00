#pragma once

#include "device/ota/FRICallback.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

// The callback channels of the vendor kit: channel name to FRICallback, starting with the one
// channel "friDefault", the current channel, and the notification blocks of characteristics
// (keyed by the characteristic's UUID text).
class FRISpeaker
{
public:
    static constexpr char defaultChannel[] = "friDefault";

    FRISpeaker();

    // The "friDefault" channel.
    FRICallback *callback();
    FRICallback *callbackOnCurrChannel();
    // No name: the default channel; a name without a channel: none.
    FRICallback *callbackOnChnnel(const std::optional<QString> &channel);
    FRICallback *callbackOnChnnel(const std::optional<QString> &channel, bool createWhenNotExist);
    // With a name the current channel changes only when that channel exists; without a name it
    // becomes "friDefault".
    void switchChannel(const std::optional<QString> &channel);
    QString currentChannel() const { return m_currentChannel; }

    void addNotifyCallback(const BleCharacteristic &characteristic, FRICallback::ValueBlock block);
    void removeNotifyCallback(const BleCharacteristic &characteristic);
    QHash<QString, FRICallback::ValueBlock> notifyCallBackList() const { return m_notifyList; }
    // The block registered for the characteristic, or none.
    FRICallback::ValueBlock notifyCallback(const BleCharacteristic &characteristic) const;

private:
    QHash<QString, std::shared_ptr<FRICallback>> m_channels;
    QString m_currentChannel;
    QHash<QString, FRICallback::ValueBlock> m_notifyList;
};
