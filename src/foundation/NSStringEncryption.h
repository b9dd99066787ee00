#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// Stateless digests and encodings on text: request signatures, file checks, identifiers, time
// stamps and a few small conversions. The time helpers read the platform Clock.

// MD5 of the UTF-8 bytes up to the first zero byte, 32 lower-case hex digits.
QString xv_md5(const QString &text);
// MD5 of all UTF-8 bytes, 32 lower-case hex digits.
QString get32BitMD5String(const QString &text);
// Characters 8..23 of get32BitMD5String.
QString get16BitMD5String(const QString &text);
QString base64EncodeString(const QString &text);
QString xv_base64EncodeString(const QString &text);
// Nothing when the input is not valid Base64 or does not decode to UTF-8.
std::optional<QString> base64DecodeString(const QString &text);
std::optional<QString> xv_base64DecodeString(const QString &text);
// Nothing for an empty text, invalid JSON or JSON that is not an object.
std::optional<QVariantMap> dictionaryWithJsonString(const QString &text);
QString mm_urlencode(const QString &text);

// SHA-256 of the UTF-8 bytes up to the first zero byte, 64 lower-case hex digits.
QString sha256Value(const QString &text);
// HMAC-SHA256 keyed by the secret's bytes over the content's UTF-8 bytes, as Base64.
QString hmacSHA256WithSecret(const QString &secret, const QString &content);
// MD5 of a file's bytes; "" when nothing exists at the path.
QString getFileMD5StrFromPath(const QString &path);
QString xv_getCurrentTimeStamp();
// Local time as "yyyyMMddHHmmss" (calendar year).
QString xv_getCurrentDateString();
// e.g. "Tue, 08 Dec 2026 01:34:17 GMT".
QString xv_rfc1123String();
// "AA:BB:CC:DD:EE:FF" of the configured interface; nothing on failure. The interface is the
// setting "macAddressInterfaceKey", or else the first interface that is up, is not loopback and
// has a hardware address.
std::optional<QString> xv_getMacAddress();
// The IPv4 address of the same interface; empty when it has none.
QString xv_getIpv4Address();
// Trims the punctuation set from both ends; nothing for an empty text.
std::optional<QString> deleteCharacters(const QString &text);
QString puncMapByPuncStr(const QString &text);
bool punctuationComparison(const QString &text);
QString getBinaryByHex(const QString &hex);
QString convertDecimalSystemFromBinarySystem(const QString &binary);
// Nothing for an empty text.
std::optional<QByteArray> convertHexStrToData(const QString &hex);
// Nothing for an empty list.
std::optional<QString> mm_stringByCombineComponents(const QStringList &components,
                                                    const QString &separator);
