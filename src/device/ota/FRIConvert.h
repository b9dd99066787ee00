#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// The chip vendor's conversions between bytes, hex-digit texts and integers. The firmware update
// engine builds its frame headers and address fields with them and reads the mouse's replies
// through them. Stateless; any thread.
class FRIConvert
{
public:
    FRIConvert() = delete;

    // Two lower-case hex digits per byte; "" for no bytes.
    static QString noPrexHexStrFromData(const QByteArray &data);
    // "0x" + noPrexHexStrFromData.
    static QString prexHexStrFromData(const QByteArray &data);
    // Nothing for a null text or one of 2 characters or fewer. Otherwise every "0x"/"0X" is
    // removed and each whole two-character piece from the start gives one byte (the low byte of
    // the hex value its leading digits read; a trailing odd character is ignored).
    static std::optional<QByteArray> prexHexStrToData(const QString &text);
    // Spaces removed, then each whole pair of characters gives one byte as above.
    static QByteArray noPrexHexStrToData(const QString &text);
    // "0x"/"0X" removed, cut into two-character pieces from the start (the last may be one
    // character), pieces joined in reverse order: "0x0241" gives "4102".
    static QString convertHexEndianToEndian(const QString &text);
    // Upper-case hex digits of the value, at most the nine lowest (negative values count in two's
    // complement), no leading zeros except that a single digit gets one: 0 gives "00".
    static QString noPrexHexStrFromDecimal(qint64 value);
    // `pad` put in front once per character that `text` lacks to reach `length`.
    static QString addString(const QString &pad, int length, const QString &onString);
    // The text read as an unsigned 64-bit hex number (a leading "0x" accepted; reading stops at
    // the first non-hex character; too large a value gives the largest one). Nothing for a null
    // text.
    static std::optional<quint64> decimalFromHexStr(const QString &text);
    // The bytes read as one big-endian number.
    static quint64 decimalFromData(const QByteArray &data);
    static QByteArray dataForDecimal(qint64 value);
    // `count` bytes from `location`: 1 as is, 2 swapped, 4 reversed; any other count, or a range
    // outside the bytes, gives nothing.
    static std::optional<QByteArray> littleEndianDataFrom(const QByteArray &data, int location,
                                                          int count);
    // Every whole four-byte group reversed in turn; a shorter tail of 1 or 2 bytes is converted
    // the same way, a tail of 3 bytes is left as it is.
    static QByteArray littleEndianDataFrom(const QByteArray &data);
};
