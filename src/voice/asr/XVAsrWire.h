#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// Small pieces the streaming engines share when they build addresses and frames and read replies.
namespace XVAsrWire {

// The address with every byte outside letters, digits and "-._~!$&'()*+,;=:@/?" percent-encoded,
// so Base64 "+", "/" and "=" go as they are and spaces become %20.
QByteArray urlQueryEncoded(const QString &text);

// "<scheme>://<host>[:<port>]<path>": the port is left out when it is 0 or less or the scheme's
// own (443 for "wss", else 80).
QString endpoint(const QString &scheme, const QString &host, int port, const QString &path);

// The dialect a language code names: the first of "cantonese", "shanghainese", "minnanese" and
// "lmz" that it contains, else "mandarin".
QString accentOf(const QString &languageCode);

// A reply's code field as a number or as a text holding one; nothing when it is neither or is no
// exact integer (a fraction, or beyond qint64).
std::optional<qint64> integerCode(const QVariant &value);

// The Bluetooth LE name of the connected mouse ("" when none). Engines that take the system input
// for some mice ask it when a Bluetooth LE session starts.
using MouseNameSource = std::function<QString()>;
QString connectedMouseName();

} // namespace XVAsrWire
