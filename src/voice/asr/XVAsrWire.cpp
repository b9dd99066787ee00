#include "voice/asr/XVAsrWire.h"

#include "device/BLEModel.h"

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
    case QMetaType::ULongLong:
    case QMetaType::Double:
        code = value.toLongLong(&ok);
        break;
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
