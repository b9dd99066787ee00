#pragma once

#include "platform/PrintableBytes.h"

#include <cstdint>
#include <memory>
#include <string>

// The loop of lumora-log: reads the app's standard output and error from `data` until every
// process that holds the pipe's other end has gone (the app, and what it started), and writes it
// with PrintableBytes' rule applied, into the log file once the app has handed it over on
// `control`, or to `forward` (the app's original standard error) when there is none. Until the app
// decides, what comes is kept, up to `earlyLimit` bytes. Once it writes into the file it lets go of
// `forward` (/dev/null takes its number): a reader of the app's original standard error sees its
// end when the app has gone, even while programs the app opened keep the log's pipe.
//
// The log file may be shared: two launches in the same second write one file. Each write happens
// under an exclusive lock on it (flock) and counts the file's real size, so the bound holds for the
// file whoever writes it, and exactly one writer (the first that finds the room used up) ends it
// with the line that says it is full; once it is there, no writer adds anything. A lock that
// another program holds is waited for a second at most: the writer then goes on without it, so
// that the app never freezes on its log.
class LogWriter
{
public:
    LogWriter(int data, int control, int forward, std::int64_t earlyLimit);
    ~LogWriter();
    LogWriter(const LogWriter &) = delete;
    LogWriter &operator=(const LogWriter &) = delete;

    // Until the pipe ends.
    void run();

private:
    enum class Mode { Waiting, File, Forward };
    class Sink;

    void take(const char *data, std::size_t size);
    void readDecision();
    void startWriting(Mode mode);
    void letGoOfForward();
    void write(const std::string &text);

    const int m_data;
    int m_control;
    const int m_forward;
    const std::int64_t m_earlyLimit;
    Mode m_mode = Mode::Waiting;
    std::string m_early;
    std::unique_ptr<Sink> m_sink;
    PrintableBytes::Stream m_escaper{PrintableBytes::LineBreaks::Keep};
    std::string m_escaped;
};
