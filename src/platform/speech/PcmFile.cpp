#include "platform/speech/PcmFile.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace {
quint16 u16(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}
quint32 u32(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}
std::optional<QByteArray> failed(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return std::nullopt;
}
} // namespace

std::optional<QByteArray> PcmFile::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(error, file.errorString());
    const QByteArray data = file.readAll();
    if (!data.startsWith("RIFF") || data.size() < 12 || data.mid(8, 4) != "WAVE")
        return data.left(data.size() / 2 * 2);

    bool formatSeen = false;
    qsizetype at = 12;
    while (at + 8 <= data.size()) {
        const QByteArray id = data.mid(at, 4);
        const qsizetype size = u32(data, at + 4);
        const qsizetype body = at + 8;
        if (size > data.size() - body && id != "data")
            break;
        if (id == "fmt ") {
            if (size < 16)
                break;
            const quint16 format = u16(data, body), channels = u16(data, body + 2),
                          bits = u16(data, body + 14);
            const quint32 rate = u32(data, body + 4);
            if (format != 1 || channels != 1 || bits != 16 || rate != 16000)
                return failed(error,
                              QStringLiteral("not 16 kHz 16-bit mono PCM (format %1, %2 channels, "
                                             "%3 bits, %4 Hz)")
                                  .arg(format)
                                  .arg(channels)
                                  .arg(bits)
                                  .arg(rate));
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen)
                break;
            const QByteArray samples = data.mid(body, std::min(size, data.size() - body));
            return samples.left(samples.size() / 2 * 2);
        }
        at = body + size + (size % 2); // chunks are padded to an even size
    }
    return failed(error, QStringLiteral("not a WAV file that can be read"));
}
