#pragma once

#include <cstdint>
#include <string>

// What the app and its log writer (lumora-log) share. The writer reads the app's standard output
// and error from its standard input, a pipe, and writes the original standard error (its 2) when
// there is no log file; with kToFile it lets go of it. The app tells it once, over the control
// socket, what to do with what it reads: kToFile and the file's bound, with the file's descriptor
// and then its folder's (both in the one SCM_RIGHTS message; the folder's may be missing), or
// kNoFile.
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
// The descriptors that come with kToFile: the log file, its folder.
constexpr std::size_t kMaxDescriptors = 2;

// The last line of a log that reached `limit` bytes.
inline std::string fullLine(std::int64_t limit)
{
    return "The log file is full (" + std::to_string(limit) +
           " bytes): the rest of this run's log is dropped\n";
}

// Where a log bounded to `limit` bytes stops taking data: what is left is the room for a line
// break and fullLine(). No writer puts data past it; the one that ends the file writes the part of
// its data that fits (the last line cut, at most a character's 3 leading bytes short of it), then
// the line break where the file lacks one, then fullLine(), so an ended file is always longer.
inline std::int64_t dataLimit(std::int64_t limit)
{
    return limit - std::int64_t(fullLine(limit).size()) - 1;
}

// Whether a log file of `size` bytes has been ended. Its size alone tells: no text that the app
// or its programs log, whatever its words, can end it.
inline bool isFull(std::int64_t size, std::int64_t limit)
{
    return size > dataLimit(limit);
}

} // namespace LogWriterProtocol
