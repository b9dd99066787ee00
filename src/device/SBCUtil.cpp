#include "device/SBCUtil.h"

#include <QDebug>

#include <sbc/sbc.h>

SBCUtil *SBCUtil::shareInstance()
{
    static auto *instance = new SBCUtil();
    return instance;
}

SBCUtil::SBCUtil()
    : m_sbc(std::make_unique<sbc_struct>())
{
    // Reset once; the decoder takes its parameters from each frame header and keeps its state
    // across calls, so consecutive frames of a stream decode as one signal.
    sbc_init(m_sbc.get(), 0);
    m_sbc->endian = SBC_LE;
}

SBCUtil::~SBCUtil()
{
    sbc_finish(m_sbc.get());
}

std::optional<QByteArray> SBCUtil::sbc2PCM(const QByteArray &sbc)
{
    if (sbc.isEmpty())
        return std::nullopt;

    const int frames = sbc.size() / kFrameSize;
    QByteArray pcm;
    pcm.reserve(frames * 256);
    unsigned char frame[kFrameSize];
    unsigned char out[kPcmBufferSize];
    int failed = 0;
    for (int i = 0; i < frames; ++i) {
        memcpy(frame, sbc.constData() + i * kFrameSize, kFrameSize);
        size_t written = 0;
        const ssize_t used = sbc_decode(m_sbc.get(), frame, kFrameSize, out, sizeof out, &written);
        if (used <= 0) {
            ++failed;
            qWarning().noquote() << "SBC frame" << i << "failed to decode:" << used;
            continue;
        }
        pcm.append(reinterpret_cast<const char *>(out), static_cast<qsizetype>(written));
    }
    if (failed > 0 && failed == frames)
        return std::nullopt;
    return pcm;
}
