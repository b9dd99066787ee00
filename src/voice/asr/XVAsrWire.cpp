#include "voice/asr/XVAsrWire.h"

#include "device/BLEModel.h"
#include "foundation/net/XVReplyCode.h"
#include "platform/UserDefaults.h"

#include <QDebug>
#include <cmath>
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

double timeoutSeconds(UserDefaults *defaults, const char *key, double fallback)
{
    const QString name = QString::fromLatin1(key);
    if (!defaults->objectForKey(name).isValid())
        return fallback;
    const std::optional<double> seconds = defaults->doubleValue(name);
    // Negative or 0 would end every session at once or never, and a huge value overflows the
    // timer's milliseconds.
    if (seconds && std::isfinite(*seconds) && *seconds > 0 && *seconds <= kMaxTimeoutSeconds)
        return *seconds;
    qWarning().noquote() << QStringLiteral("Setting %1 is %2, not a time in seconds above 0 and up "
                                           "to %3; using %4")
                                .arg(name,
                                     seconds ? QString::number(*seconds)
                                             : defaults->objectForKey(name).toString(),
                                     QString::number(kMaxTimeoutSeconds),
                                     QString::number(fallback));
    return fallback;
}

int timeoutMs(double seconds)
{
    if (!std::isfinite(seconds))
        seconds = kMaxTimeoutSeconds;
    return int(std::ceil(qBound(0.001, seconds, kMaxTimeoutSeconds) * 1000));
}

bool booleanField(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toDouble() != 0.0;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               text == QLatin1String("1");
    }
    default:
        return false;
    }
}

QString connectedMouseName()
{
    const QString name = BLEModel::sharedManager()->BLEName();
    return name.isNull() ? QString() : name;
}

} // namespace XVAsrWire
