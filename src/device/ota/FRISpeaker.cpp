#include "device/ota/FRISpeaker.h"

FRISpeaker::FRISpeaker()
    : m_currentChannel(QString::fromLatin1(defaultChannel))
{
    m_channels.insert(m_currentChannel, std::make_shared<FRICallback>());
}

FRICallback *FRISpeaker::callback()
{
    return m_channels.value(QString::fromLatin1(defaultChannel)).get();
}

FRICallback *FRISpeaker::callbackOnCurrChannel()
{
    return callbackOnChnnel(m_currentChannel);
}

FRICallback *FRISpeaker::callbackOnChnnel(const std::optional<QString> &channel)
{
    if (!channel)
        return callback();
    return m_channels.value(*channel).get();
}

FRICallback *FRISpeaker::callbackOnChnnel(const std::optional<QString> &channel,
                                          bool createWhenNotExist)
{
    FRICallback *found = callbackOnChnnel(channel);
    if (!found && createWhenNotExist && channel) {
        auto created = std::make_shared<FRICallback>();
        found = created.get();
        m_channels.insert(*channel, std::move(created));
    }
    return found;
}

void FRISpeaker::switchChannel(const std::optional<QString> &channel)
{
    if (!channel)
        m_currentChannel = QString::fromLatin1(defaultChannel);
    else if (m_channels.contains(*channel))
        m_currentChannel = *channel;
}

void FRISpeaker::addNotifyCallback(const BleCharacteristic &characteristic,
                                   FRICallback::ValueBlock block)
{
    m_notifyList.insert(characteristic.uuid, std::move(block));
}

void FRISpeaker::removeNotifyCallback(const BleCharacteristic &characteristic)
{
    m_notifyList.remove(characteristic.uuid);
}

FRICallback::ValueBlock FRISpeaker::notifyCallback(const BleCharacteristic &characteristic) const
{
    return m_notifyList.value(characteristic.uuid);
}
