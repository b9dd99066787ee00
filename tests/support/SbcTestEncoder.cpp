#include "support/SbcTestEncoder.h"

#include <cmath>
#include <stdexcept>

#include <sbc/sbc.h>

namespace SbcTestEncoder {

QByteArray sinePcm(int samples, double frequencyHz, int amplitude)
{
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        const auto v =
            static_cast<qint16>(amplitude * std::sin(2 * M_PI * frequencyHz * i / 16000.0));
        pcm[2 * i] = static_cast<char>(v & 0xFF);
        pcm[2 * i + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    return pcm;
}

QByteArray encode(const QByteArray &pcm)
{
    sbc_t sbc;
    sbc_init(&sbc, 0);
    sbc.frequency = SBC_FREQ_16000;
    sbc.blocks = SBC_BLK_16;
    sbc.mode = SBC_MODE_MONO;
    sbc.allocation = SBC_AM_LOUDNESS;
    sbc.subbands = SBC_SB_8;
    sbc.bitpool = 12;
    sbc.endian = SBC_LE;

    QByteArray out;
    const int frames = pcm.size() / kPcmBytesPerFrame;
    unsigned char frame[64];
    for (int i = 0; i < frames; ++i) {
        ssize_t written = 0;
        const ssize_t used = sbc_encode(&sbc, pcm.constData() + i * kPcmBytesPerFrame,
                                        kPcmBytesPerFrame, frame, sizeof frame, &written);
        if (used != kPcmBytesPerFrame || written != kFrameSize) {
            sbc_finish(&sbc);
            throw std::runtime_error("unexpected SBC frame layout");
        }
        out.append(reinterpret_cast<const char *>(frame), kFrameSize);
    }
    sbc_finish(&sbc);
    return out;
}

QByteArray frames(int count)
{
    return encode(sinePcm(count * kSamplesPerFrame));
}

} // namespace SbcTestEncoder
