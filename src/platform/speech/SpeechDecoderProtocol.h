#pragma once

#include <QByteArray>
#include <QtEndian>

// What the offline recogniser and its decoder process (lumora-speech-decoder, which holds the
// recogniser module and one model) say to each other over the process's socket, file descriptor
// kSocketFd: frames of a kind byte, a 32-bit little-endian length and that many bytes. Each
// request gets one reply, Ok or Failed (with the reason).
//
//   Load        acoustic model folder, dictionary and language model, each ending in a NUL
//   Start       start an utterance
//   Process     PCM, 16 kHz signed 16-bit little-endian mono, whole samples
//   End         end the utterance
//   Hypothesis  reply Ok with the best text so far, UTF-8 (Failed when the decoder failed)
//
// Header only: the decoder process includes nothing else of the app.
namespace SpeechDecoderProtocol {

enum Kind : char {
    Load = 'L',
    Start = 'S',
    Process = 'P',
    End = 'E',
    Hypothesis = 'H',
    Ok = '+',
    Failed = '-',
};

constexpr int kSocketFd = 3;
// Far above any request or reply (audio comes in buffers of a few kilobytes).
constexpr quint32 kMaxPayload = 16 * 1024 * 1024;
constexpr qsizetype kHeaderSize = 5;

inline QByteArray frame(char kind, const QByteArray &payload = QByteArray())
{
    QByteArray bytes(kHeaderSize, Qt::Uninitialized);
    bytes[0] = kind;
    qToLittleEndian<quint32>(quint32(payload.size()), bytes.data() + 1);
    return bytes + payload;
}

enum class Take { Frame, NeedMore, Malformed };

// Takes the first whole frame off the front of `buffer`.
inline Take takeFrame(QByteArray &buffer, char *kind, QByteArray *payload)
{
    if (buffer.size() < kHeaderSize)
        return Take::NeedMore;
    const quint32 size = qFromLittleEndian<quint32>(buffer.constData() + 1);
    if (size > kMaxPayload)
        return Take::Malformed;
    if (buffer.size() < kHeaderSize + qsizetype(size))
        return Take::NeedMore;
    *kind = buffer[0];
    *payload = buffer.mid(kHeaderSize, size);
    buffer.remove(0, kHeaderSize + size);
    return Take::Frame;
}

} // namespace SpeechDecoderProtocol
