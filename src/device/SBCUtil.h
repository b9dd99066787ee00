#pragma once

#include <QByteArray>
#include <memory>
#include <optional>

struct sbc_struct;

// Decodes the mouse's SBC voice frames (32 bytes each: 16 kHz, 16 blocks, mono, 8 sub-bands) into
// 16-bit little-endian mono PCM. One decoder state serves both mouse links and lives between
// calls. Main thread only.
class SBCUtil
{
public:
    static constexpr int kFrameSize = 32;
    // Output buffer per frame handed to the decoder.
    static constexpr int kPcmBufferSize = 3840;

    static SBCUtil *shareInstance();

    SBCUtil();
    ~SBCUtil();
    SBCUtil(const SBCUtil &) = delete;
    SBCUtil &operator=(const SBCUtil &) = delete;

    // Decodes every whole 32-byte frame from the start; a shorter remainder is ignored, so input
    // shorter than one frame gives empty PCM. A frame that fails to decode adds no samples and
    // the frames after it are still decoded. Nothing for empty input, or when every frame failed.
    std::optional<QByteArray> sbc2PCM(const QByteArray &sbc);

private:
    std::unique_ptr<sbc_struct> m_sbc;
};
