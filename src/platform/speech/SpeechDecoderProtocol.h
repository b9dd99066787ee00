#pragma once

#include "platform/Descriptors.h"

#include <QByteArray>
#include <QtEndian>
#include <cerrno>
#include <unistd.h>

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
// Header only: the decoder process takes nothing else of the app but the plain descriptor calls.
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

// Writes all of `bytes`; false when the other end is gone (with SIGPIPE ignored, an error).
inline bool writeAll(int fd, const QByteArray &bytes)
{
    return Descriptors::writeAll(fd, bytes.constData(), size_t(bytes.size())) ==
           size_t(bytes.size());
}

// The decoder process's side: answers each request that comes over `fd` with the frame
// `answer(kind, payload)` gives, until the other end closes its side or goes (0) or sends what
// is no frame (4).
template <class Answer> int serve(int fd, Answer answer)
{
    QByteArray received;
    char chunk[64 * 1024];
    while (true) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0;
        received.append(chunk, n);
        char kind = 0;
        QByteArray payload;
        Take taken;
        while ((taken = takeFrame(received, &kind, &payload)) == Take::Frame) {
            if (!writeAll(fd, answer(kind, payload)))
                return 0;
        }
        if (taken == Take::Malformed)
            return 4;
    }
}

} // namespace SpeechDecoderProtocol
