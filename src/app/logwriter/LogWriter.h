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
// The log file may be shared: two launches in the same second write one file. The file's size
// alone tells whether it is full (LogWriterProtocol::isFull), so no logged text, whatever its
// words, can end it: data stops at the data limit, and the writer that finds its data does not fit
// writes the part that fits (the last line cut at the bound, before a character that would be
// split), then the line that says the log is full, which leaves the file past the data limit and
// within the bound. Each write happens under an exclusive lock (flock) on the log's folder and
// counts the file's real size, so the bound holds for the file whoever of the app's writers writes
// it, and exactly one of them ends it; once it is ended, no writer adds anything. Locks that other
// programs take on the log file do not matter, as the folder's lock is the app's alone; where the
// folder cannot be locked, the file's own lock serves. A lock that another program holds on the
// folder itself is waited for a second at most: the writer then says so in the log and goes on
// without it, so that the app never freezes on its log. That is the case out of reach: while
// another program holds the folder's lock longer than that, two launches that share a file may
// overrun its bound.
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
