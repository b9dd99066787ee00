#pragma once

#include <cstdint>
#include <string>

// What the app and its log writer (lumora-log) share. The writer reads the app's standard output
// and error from its standard input, a pipe, and writes the original standard error (its 2) when
// there is no log file; with kToFile it lets go of it. The app tells it once, over the control
// socket, what to do with what it reads: kToFile and the file's bound, with the file's descriptor
// (SCM_RIGHTS), or kNoFile.
//
//   lumora-log EARLY_LIMIT
//
// EARLY_LIMIT: the bytes kept from the pipe until that message comes.
namespace LogWriterProtocol {

constexpr int kControlFd = 3;
constexpr char kToFile = 'F';
constexpr char kNoFile = 'N';
// The kind, then the bound as a native 64-bit integer.
constexpr std::size_t kMessageSize = 1 + sizeof(std::int64_t);

// The last line of a log that reached `limit` bytes.
inline std::string fullLine(std::int64_t limit)
{
    return "The log file is full (" + std::to_string(limit) +
           " bytes): the rest of this run's log is dropped\n";
}

} // namespace LogWriterProtocol
