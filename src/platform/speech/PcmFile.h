#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reads speech for the recogniser from a file: 16 kHz signed 16-bit little-endian mono PCM, as a
// WAV file (RIFF, PCM format) or as raw samples (any other file).
namespace PcmFile {
// The samples; nothing, with `error` set, when the file cannot be read or is a WAV file of another
// format.
std::optional<QByteArray> read(const QString &path, QString *error = nullptr);
} // namespace PcmFile
