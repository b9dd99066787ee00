#include "device/ota/FRIBinFileCheck.h"

#include <QDebug>
#include <QtEndian>
#include <array>

namespace {

constexpr std::array<quint32, 256> makeTable()
{
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> kTable = makeTable();
static_assert(kTable[1] == 0x77073096u);

// The part of the image the checksum leaves out.
constexpr qsizetype kSkipped = 256;

} // namespace

quint32 FRIBinFileCheck::crc32ForBinFile(const QByteArray &image)
{
    quint32 crc = 0;
    for (qsizetype i = kSkipped; i < image.size(); ++i) {
        const auto b = static_cast<quint8>(image.at(i));
        // The mouse divides the signed value; for a negative value that differs from a shift.
        const qint32 q = static_cast<qint32>(crc) / 256;
        crc = kTable[(static_cast<quint32>(q) ^ b) & 0xFF] ^ (crc << 8);
    }
    uchar bytes[4];
    qToBigEndian(crc, bytes);
    qInfo().noquote() << QStringLiteral("===== CRC code = %1====")
                             .arg(QString::fromLatin1(
                                 QByteArray(reinterpret_cast<const char *>(bytes), 4).toHex()));
    return crc;
}
