#include "voice/asr/XVAudioObjectManager.h"

#include "voice/overlay/XVSpeechViewShow.h"

#include <QtEndian>
#include <climits>
#include <cmath>

XVAudioObjectManager *XVAudioObjectManager::sharedManager()
{
    static auto *instance = new XVAudioObjectManager();
    return instance;
}

XVAudioObjectManager::XVAudioObjectManager(XVSpeechViewShow *prompt)
    : m_prompt(prompt ? prompt : XVSpeechViewShow::sharedXVSpeechViewShow())
{}

int XVAudioObjectManager::levelOfPcm(const QByteArray &pcm)
{
    const qsizetype n = pcm.size();
    const auto *bytes = reinterpret_cast<const uchar *>(pcm.constData());
    qint64 sum = 0;
    for (qsizetype i = 0; i + 1 < n; i += 2) {
        const qint32 sample = qFromLittleEndian<qint16>(bytes + i);
        sum += sample * sample;
    }
    // log10 of zero (silence, or no data at all) has no value: report the lowest level.
    if (sum == 0 || n == 0)
        return INT_MIN;
    // Divided by the length in bytes, not by the number of samples.
    const double mean = double(sum) / double(n);
    return static_cast<int>(std::trunc(10.0 * std::log10(mean)));
}

int XVAudioObjectManager::isQuite(const QByteArray &pcm)
{
    if (pcm.isNull())
        return 0;
    const int level = levelOfPcm(pcm);
    if (m_delegate)
        m_delegate->getAudioDecibelValue(level);
    m_prompt->changeVolumeLevel(level);
    return level;
}

void XVAudioObjectManager::endAudioLevelCheck()
{
    if (m_delegate)
        m_delegate->hideMicrophoneLevel();
}
