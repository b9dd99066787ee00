#pragma once

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

class TestEnvironment;

// What every fuzz target shares: one Qt application on the offscreen platform and one test
// environment (its own settings file and data folder), made on the first input. The parsers' log
// lines are formatted but dropped, unless LUMORA_FUZZ_LOG is set.
namespace FuzzRig {
TestEnvironment *environment();
QByteArray bytes(const uint8_t *data, size_t size);
// The input as a sequence of messages: one length byte, then up to that many bytes.
QList<QByteArray> messages(const QByteArray &input);
} // namespace FuzzRig
