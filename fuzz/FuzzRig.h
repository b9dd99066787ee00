#pragma once

#include <QByteArray>
#include <QList>
#include <QVariantMap>
#include <cstddef>
#include <cstdint>

class TestEnvironment;
class UserDefaults;

// What every fuzz target shares: one Qt application on the offscreen platform and one test
// environment (its own settings file and data folder), made on the first input. The parsers' log
// lines are formatted but dropped, unless LUMORA_FUZZ_LOG is set.
namespace FuzzRig {
TestEnvironment *environment();
QByteArray bytes(const uint8_t *data, size_t size);
// The input as a sequence of messages: one length byte, then up to that many bytes.
QList<QByteArray> messages(const QByteArray &input);

// A settings store kept in memory only, for targets whose parsers write the device record: its
// file lies under /dev/null, so every write of the store fails at once (an access error, which
// the record ignores) and the values stay in memory, with no disk flush per write.
UserDefaults *memoryStore();

// The values of a settings store when it was taken. restore() puts them back in memory (nothing is
// written to the file), so what one input stored cannot steer the next.
class SettingsSnapshot
{
public:
    explicit SettingsSnapshot(UserDefaults *store);
    void restore() const;

private:
    UserDefaults *m_store;
    QVariantMap m_values;
};
} // namespace FuzzRig
