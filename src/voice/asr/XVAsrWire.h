#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class UserDefaults;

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

// The longest open time-out or end wait a setting may ask for.
inline constexpr double kMaxTimeoutSeconds = 3600;
// A time-out setting in seconds (`key` of the engine's group): its value when that is a finite
// number above 0 and at most kMaxTimeoutSeconds. A missing setting gives `fallback`; any other
// value (negative, 0, not a number, too large) gives it too, with a warning in the log.
double timeoutSeconds(UserDefaults *defaults, const char *key, double fallback);
// Seconds as a timer's milliseconds, kept within 1 ms and kMaxTimeoutSeconds.
int timeoutMs(double seconds);

// A reply's boolean field: JSON true or false, a number (non-zero is true), or a text that plainly
// says true ("true", "1"); anything else, "no" and "n" included, is false.
bool booleanField(const QVariant &value);

// The Bluetooth LE name of the connected mouse ("" when none). Engines that take the system input
// for some mice ask it when a Bluetooth LE session starts.
using MouseNameSource = std::function<QString()>;
QString connectedMouseName();

} // namespace XVAsrWire
