#include "foundation/NSStringEncryption.h"

#include "foundation/XVUserInfoData.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QNetworkInterface>
#include <QStringDecoder>
#include <cmath>

namespace {

QByteArray utf8UpToZero(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return bytes;
}

QString hexDigest(const QByteArray &bytes, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

std::optional<QString> decodeBase64Utf8(const QString &text)
{
    const auto result =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString decoded = decoder.decode(*result);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

std::optional<QNetworkInterface> chosenInterface()
{
    const QString wanted = UserDefaults::standardUserDefaults()->stringForKey(
        QStringLiteral("macAddressInterfaceKey"));
    const auto all = QNetworkInterface::allInterfaces();
    if (!wanted.isEmpty()) {
        for (const QNetworkInterface &i : all) {
            if (i.name() == wanted)
                return i;
        }
        return std::nullopt;
    }
    for (const QNetworkInterface &i : all) {
        const auto f = i.flags();
        if ((f & QNetworkInterface::IsUp) && !(f & QNetworkInterface::IsLoopBack) &&
            !i.hardwareAddress().isEmpty())
            return i;
    }
    return std::nullopt;
}

QDateTime now()
{
    return Platform::get<Clock>()->now();
}

} // namespace

QString xv_md5(const QString &text)
{
    return hexDigest(utf8UpToZero(text), QCryptographicHash::Md5);
}

QString get32BitMD5String(const QString &text)
{
    return hexDigest(text.toUtf8(), QCryptographicHash::Md5);
}

QString get16BitMD5String(const QString &text)
{
    return get32BitMD5String(text).mid(8, 16);
}

QString base64EncodeString(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString xv_base64EncodeString(const QString &text)
{
    return base64EncodeString(text);
}

std::optional<QString> base64DecodeString(const QString &text)
{
    return decodeBase64Utf8(text);
}

std::optional<QString> xv_base64DecodeString(const QString &text)
{
    return decodeBase64Utf8(text);
}

std::optional<QVariantMap> dictionaryWithJsonString(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object().toVariantMap();
}

QString mm_urlencode(const QString &text)
{
    QString out;
    const QByteArray bytes = text.toUtf8();
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
            u == '.' || u == '-' || u == '_' || u == '~') {
            out.append(QLatin1Char(c));
        } else if (u == ' ') {
            out.append(QLatin1Char('+'));
        } else {
            out.append(QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper());
        }
    }
    return out;
}

QString sha256Value(const QString &text)
{
    return hexDigest(utf8UpToZero(text), QCryptographicHash::Sha256);
}

QString hmacSHA256WithSecret(const QString &secret, const QString &content)
{
    // The services' secrets are ASCII; other characters are keyed by their UTF-8 bytes.
    const QByteArray mac = QMessageAuthenticationCode::hash(content.toUtf8(), secret.toUtf8(),
                                                            QCryptographicHash::Sha256);
    return QString::fromLatin1(mac.toBase64());
}

QString getFileMD5StrFromPath(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return QString(QLatin1String(""));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString(QLatin1String(""));
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

QString xv_getCurrentTimeStamp()
{
    return QString::number(now().toSecsSinceEpoch());
}

QString xv_getCurrentDateString()
{
    return now().toLocalTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString xv_rfc1123String()
{
    return QLocale(QLocale::English, QLocale::UnitedStates)
               .toString(now().toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")) +
           QStringLiteral(" GMT");
}

std::optional<QString> xv_getMacAddress()
{
    const auto iface = chosenInterface();
    if (!iface) {
        qInfo().noquote() << "Error: no network interface for the MAC address";
        return std::nullopt;
    }
    const QString hw = iface->hardwareAddress().toUpper();
    if (hw.split(QLatin1Char(':')).size() < 6)
        return std::nullopt;
    return hw.split(QLatin1Char(':')).mid(0, 6).join(QLatin1Char(':'));
}

QString xv_getIpv4Address()
{
    const auto iface = chosenInterface();
    if (!iface)
        return {};
    for (const QNetworkAddressEntry &entry : iface->addressEntries()) {
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
            return entry.ip().toString();
    }
    return {};
}

std::optional<QString> deleteCharacters(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    static const QString trimSet =
        QStringLiteral("。?？.@／：；（）¥「」＂、[]{}#%-*+=_\\|~＜＞$€^•'@#$%^&*()_+'\"");
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && trimSet.contains(text.at(start)))
        ++start;
    while (end > start && trimSet.contains(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString puncMapByPuncStr(const QString &text)
{
    if (XVUserInfoData::sharedXVUserInfoData()->sprtPuncSwitch())
        return text;
    static const QHash<QString, QString> marks = {
        {QStringLiteral("逗号"), QStringLiteral("，")},
        {QStringLiteral("句号"), QStringLiteral("。")},
        {QStringLiteral("问号"), QStringLiteral("？")},
        {QStringLiteral("感叹号"), QStringLiteral("！")},
        {QStringLiteral("顿号"), QStringLiteral("、")},
        {QStringLiteral("分号"), QStringLiteral("；")},
        {QStringLiteral("冒号"), QStringLiteral("：")},
        {QStringLiteral("省略号"), QStringLiteral("......")},
    };
    return marks.value(text, text);
}

bool punctuationComparison(const QString &text)
{
    static const QStringList marks = {
        QStringLiteral("，"), QStringLiteral("。"), QStringLiteral("？"), QStringLiteral("！"),
        QStringLiteral(","),  QStringLiteral("."),  QStringLiteral("?"),  QStringLiteral("!")};
    return marks.contains(text);
}

QString getBinaryByHex(const QString &hex)
{
    QString out;
    out.reserve(hex.size() * 4);
    for (const QChar c : hex) {
        bool ok = false;
        const int v = QString(c).toInt(&ok, 16);
        if (!ok)
            continue;
        out.append(QStringLiteral("%1").arg(v, 4, 2, QLatin1Char('0')));
    }
    return out;
}

QString convertDecimalSystemFromBinarySystem(const QString &binary)
{
    const qsizetype n = binary.size();
    long total = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int digit = binary.at(i).digitValue();
        if (digit < 0)
            continue;
        const float term =
            static_cast<float>(digit) * std::pow(2.0f, static_cast<float>(n - 1 - i));
        total += static_cast<long>(term);
    }
    return QString::number(total);
}

std::optional<QByteArray> convertHexStrToData(const QString &hex)
{
    if (hex.isEmpty())
        return std::nullopt;
    QByteArray out;
    QString digits = hex;
    if (digits.size() % 2 == 1)
        digits.prepend(QLatin1Char('0'));
    for (qsizetype i = 0; i + 1 < digits.size(); i += 2)
        out.append(static_cast<char>(digits.mid(i, 2).toUInt(nullptr, 16)));
    return out;
}

std::optional<QString> mm_stringByCombineComponents(const QStringList &components,
                                                    const QString &separator)
{
    if (components.isEmpty())
        return std::nullopt;
    return components.join(separator);
}
