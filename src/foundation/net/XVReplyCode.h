#pragma once

#include <QtGlobal>
#include <optional>

// The whole number a reply's numeric code holds exactly; nothing for a fraction, an infinity,
// NaN or a number outside qint64. Servers' codes arrive as JSON doubles, and a plain cast of
// 0.5 or 1e300 would read as a success code (or be undefined).
std::optional<qint64> xv_exactInteger(double value);
