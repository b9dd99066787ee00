#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

// The addresses of one firmware transfer.
struct FRITrunk
{
    // Never set or read; kept with the vendor's record.
    quint8 rsp_code = 0;
    // Start of the image area, from the mouse's reply to the base-address request.
    quint32 base_addr = 0;
    // Address of the next erase and write commands.
    quint32 erase_base_addr = 0;
    quint32 update_addr = 0;
    // Bytes 4 to 7 of the last response; nothing when the last response was not read.
    std::optional<QByteArray> rsp_data;
};
