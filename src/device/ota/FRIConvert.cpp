#include "device/ota/FRIConvert.h"

#include <algorithm>
#include <limits>

namespace {

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The low byte of the number that the piece's leading hex digits read (0 without any).
char pieceByte(QStringView piece)
{
    unsigned value = 0;
    for (QChar c : piece) {
        const int v = hexValue(c);
        if (v < 0)
            break;
        value = value * 16 + unsigned(v);
    }
    return static_cast<char>(value & 0xFF);
}

QString withoutPrefixes(QString text)
{
    text.remove(QLatin1String("0x"));
    text.remove(QLatin1String("0X"));
    return text;
}

QByteArray pairsToBytes(const QString &digits)
{
    QByteArray out;
    out.reserve(digits.size() / 2);
    for (qsizetype i = 0; i + 1 < digits.size(); i += 2)
        out.append(pieceByte(QStringView(digits).mid(i, 2)));
    return out;
}

} // namespace

QString FRIConvert::noPrexHexStrFromData(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex());
}

QString FRIConvert::prexHexStrFromData(const QByteArray &data)
{
    return QStringLiteral("0x") + noPrexHexStrFromData(data);
}

std::optional<QByteArray> FRIConvert::prexHexStrToData(const QString &text)
{
    if (text.isNull() || text.size() <= 2)
        return std::nullopt;
    return pairsToBytes(withoutPrefixes(text));
}

QByteArray FRIConvert::noPrexHexStrToData(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char(' '));
    return pairsToBytes(digits);
}

QString FRIConvert::convertHexEndianToEndian(const QString &text)
{
    const QString digits = withoutPrefixes(text);
    QString out;
    out.reserve(digits.size());
    for (qsizetype i = 0; i < digits.size(); i += 2)
        out.prepend(digits.mid(i, 2));
    return out;
}

QString FRIConvert::noPrexHexStrFromDecimal(qint64 value)
{
    // Nine hex digits hold 36 bits.
    const quint64 bits = static_cast<quint64>(value) & 0xFFFFFFFFFull;
    QString digits = QString::number(bits, 16).toUpper();
    if (digits.size() == 1)
        digits.prepend(QLatin1Char('0'));
    return digits;
}

QString FRIConvert::addString(const QString &pad, int length, const QString &onString)
{
    if (onString.size() >= length)
        return onString;
    return pad.repeated(length - onString.size()) + onString;
}

std::optional<quint64> FRIConvert::decimalFromHexStr(const QString &text)
{
    if (text.isNull())
        return std::nullopt;
    QStringView digits(text);
    digits = digits.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    quint64 value = 0;
    for (QChar c : digits) {
        const int v = hexValue(c);
        if (v < 0)
            break;
        if (value > (std::numeric_limits<quint64>::max() >> 4))
            return std::numeric_limits<quint64>::max();
        value = (value << 4) | quint64(v);
    }
    return value;
}

quint64 FRIConvert::decimalFromData(const QByteArray &data)
{
    return decimalFromHexStr(noPrexHexStrFromData(data)).value_or(0);
}

QByteArray FRIConvert::dataForDecimal(qint64 value)
{
    return noPrexHexStrToData(noPrexHexStrFromDecimal(value));
}

std::optional<QByteArray> FRIConvert::littleEndianDataFrom(const QByteArray &data, int location,
                                                           int count)
{
    if (count != 1 && count != 2 && count != 4)
        return std::nullopt;
    if (location < 0 || location > data.size() - count)
        return std::nullopt;
    QByteArray piece = data.mid(location, count);
    std::reverse(piece.begin(), piece.end());
    return piece;
}

QByteArray FRIConvert::littleEndianDataFrom(const QByteArray &data)
{
    QByteArray out;
    out.reserve(data.size());
    for (int i = 0; i < data.size(); i += 4) {
        const int count = int(std::min<qsizetype>(4, data.size() - i));
        out.append(littleEndianDataFrom(data, i, count).value_or(data.mid(i, count)));
    }
    return out;
}
