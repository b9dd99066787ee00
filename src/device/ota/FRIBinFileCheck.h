#pragma once

#include <QByteArray>
#include <QtGlobal>

// The 32-bit checksum that the reboot frame of a firmware update carries.
class FRIBinFileCheck
{
public:
    FRIBinFileCheck() = delete;

    // The mouse's own variant of CRC-32 over the image from byte 256 on: the reflected table of
    // polynomial 0xEDB88320, start value 0, no final inversion, shifted left, and the index taken
    // from the running value divided by 256 as a signed 32-bit number (truncating toward zero,
    // not a shift). An image of 256 bytes or fewer gives 0.
    static quint32 crc32ForBinFile(const QByteArray &image);
};
