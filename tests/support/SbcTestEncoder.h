#pragma once

#include <QByteArray>

// Makes the mouse's voice frames for tests and benchmarks with libsbc's encoder: 16 kHz, 16
// blocks, mono, loudness allocation, 8 sub-bands, bitpool 12, so every frame is 32 bytes
// (header 9C 31) and stands for 128 samples.
namespace SbcTestEncoder {
constexpr int kFrameSize = 32;
constexpr int kSamplesPerFrame = 128;
constexpr int kPcmBytesPerFrame = kSamplesPerFrame * 2;

// 16-bit little-endian mono PCM of a sine tone.
QByteArray sinePcm(int samples, double frequencyHz = 440.0, int amplitude = 8000);
// Encodes whole frames of `pcm` (a partial last frame is dropped).
QByteArray encode(const QByteArray &pcm);
// `count` consecutive frames of a sine tone.
QByteArray frames(int count);
} // namespace SbcTestEncoder
