#include "voice/asr/XVAsrWire.h"

#include "device/BLEModel.h"
#include "foundation/net/XVReplyCode.h"

#include <limits>

namespace XVAsrWire {

QByteArray urlQueryEncoded(const QString &text)
{
    static const QByteArray kept = QByteArrayLiteral("-._~!$&'()*+,;=:@/?");
    QByteArray out;
    for (const char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            kept.contains(c)) {
            out.append(c);
        } else {
            out.append('%');
            out.append(QByteArray::number(u, 16).rightJustified(2, '0').toUpper());
        }
    }
    return out;
}

QString endpoint(const QString &scheme, const QString &host, int port, const QString &path)
{
    const int defaultPort = scheme == QLatin1String("wss") ? 443 : 80;
    QString out = scheme + QStringLiteral("://") + host;
    if (port > 0 && port != defaultPort)
        out += QLatin1Char(':') + QString::number(port);
    return out + path;
}

QString accentOf(const QString &languageCode)
{
    for (const char *accent : {"cantonese", "shanghainese", "minnanese", "lmz"}) {
        if (languageCode.contains(QLatin1String(accent)))
            return QLatin1String(accent);
    }
    return QStringLiteral("mandarin");
}

std::optional<qint64> integerCode(const QVariant &value)
{
    bool ok = false;
    qint64 code = 0;
    switch (value.typeId()) {
    case QMetaType::QString:
        code = value.toString().trimmed().toLongLong(&ok);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        code = value.toLongLong(&ok);
        break;
    case QMetaType::ULongLong:
        ok = value.toULongLong() <= quint64(std::numeric_limits<qint64>::max());
        code = qint64(value.toULongLong());
        break;
    case QMetaType::Double:
        // Never rounded or wrapped: 0.4 or 1e300 must not read as the success code 0.
        return xv_exactInteger(value.toDouble());
    default:
        break;
    }
    return ok ? std::optional<qint64>(code) : std::nullopt;
}

QString connectedMouseName()
{
    const QString name = BLEModel::sharedManager()->BLEName();
    return name.isNull() ? QString() : name;
}

} // namespace XVAsrWire
