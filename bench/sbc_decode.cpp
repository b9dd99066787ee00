// Decodes 60 s of mouse audio (libsbc-encoded 32-byte frames, handed over as the receiver's
// 64-byte audio reports) through SBCUtil::sbc2PCM and through a bare libsbc loop, and prints both
// times and their ratio. Our path should stay within 1.2x of the bare loop.

#include "device/SBCUtil.h"
#include "support/SbcTestEncoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <sbc/sbc.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr int kSeconds = 60;
constexpr int kReportBytes = 64;
constexpr int kRounds = 7;

qint64 viaSbcUtil(const QByteArray &stream, qint64 &pcmBytes)
{
    SBCUtil sbc;
    QElapsedTimer t;
    t.start();
    pcmBytes = 0;
    for (qsizetype off = 0; off < stream.size(); off += kReportBytes) {
        const auto pcm = sbc.sbc2PCM(stream.mid(off, kReportBytes));
        pcmBytes += pcm ? pcm->size() : 0;
    }
    return t.nsecsElapsed();
}

qint64 bareLoop(const QByteArray &stream, qint64 &pcmBytes)
{
    sbc_t sbc;
    sbc_init(&sbc, 0);
    sbc.endian = SBC_LE;
    std::vector<unsigned char> pcm(static_cast<size_t>(stream.size()) * 8 + 4096);
    unsigned char out[SBCUtil::kPcmBufferSize];
    QElapsedTimer t;
    t.start();
    size_t total = 0;
    const auto *data = reinterpret_cast<const unsigned char *>(stream.constData());
    for (qsizetype off = 0; off + SBCUtil::kFrameSize <= stream.size();
         off += SBCUtil::kFrameSize) {
        size_t written = 0;
        if (sbc_decode(&sbc, data + off, SBCUtil::kFrameSize, out, sizeof out, &written) > 0) {
            std::memcpy(pcm.data() + total, out, written);
            total += written;
        }
    }
    const qint64 ns = t.nsecsElapsed();
    sbc_finish(&sbc);
    pcmBytes = static_cast<qint64>(total);
    return ns;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int frames = kSeconds * 16000 / SbcTestEncoder::kSamplesPerFrame;
    const QByteArray stream = SbcTestEncoder::encode(
        SbcTestEncoder::sinePcm(frames * SbcTestEncoder::kSamplesPerFrame, 440.0, 9000));

    qint64 bestOurs = std::numeric_limits<qint64>::max();
    qint64 bestBare = std::numeric_limits<qint64>::max();
    qint64 oursBytes = 0, bareBytes = 0;
    for (int round = 0; round < kRounds; ++round) {
        bestBare = std::min(bestBare, bareLoop(stream, bareBytes));
        bestOurs = std::min(bestOurs, viaSbcUtil(stream, oursBytes));
    }
    if (oursBytes != bareBytes) {
        out << "PCM sizes differ: " << oursBytes << " vs " << bareBytes << Qt::endl;
        return 1;
    }
    const double ratio = double(bestOurs) / double(bestBare);
    out << "audio: " << kSeconds << " s, " << frames << " frames, " << oursBytes << " PCM bytes"
        << Qt::endl;
    out << "bare libsbc loop: " << QString::number(bestBare / 1e6, 'f', 2) << " ms" << Qt::endl;
    out << "SBCUtil::sbc2PCM: " << QString::number(bestOurs / 1e6, 'f', 2) << " ms" << Qt::endl;
    out << "ratio sbc2PCM/bare: " << QString::number(ratio, 'f', 3) << " (limit 1.200)" << Qt::endl;
    return 0;
}
