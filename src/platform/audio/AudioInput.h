#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

// One input queue on the default audio input: signed 16-bit little-endian mono PCM at the given
// rate, delivered in buffers of at most `bufferBytes`.
//
// The queue only fills buffers that were handed to it with enqueueBuffer(); each filled buffer goes
// to the callback once and is then the caller's to give back (or not). A queue that has no buffer
// left delivers nothing until one is given back, so a consumer that stops giving buffers back lets
// the queue run dry.
class AudioInputQueue
{
public:
    // Called with the filled part of one buffer, on the thread the backend delivers on.
    using InputCallback = std::function<void(const QByteArray &filled)>;

    virtual ~AudioInputQueue() = default;

    // Hands one (more) empty buffer to the queue.
    virtual void enqueueBuffer() = 0;
    // Starts capturing; false when the input cannot be opened (the queue then delivers nothing).
    virtual bool start() = 0;
    // Stops at once, without draining: a buffer that holds audio and is still owned by the queue is
    // delivered once more (from within this call); after it returns nothing more is delivered.
    virtual void stop() = 0;
};

// The system's audio input (microphone; the USB receiver's microphone is one of them).
class AudioInput
{
public:
    virtual ~AudioInput() = default;

    virtual std::unique_ptr<AudioInputQueue>
    newInputQueue(int sampleRate, int bufferBytes, AudioInputQueue::InputCallback callback) = 0;
};
