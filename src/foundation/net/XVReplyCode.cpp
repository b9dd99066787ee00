#include "foundation/net/XVReplyCode.h"

#include <cmath>

std::optional<qint64> xv_exactInteger(double value)
{
    // 2^63 is exactly representable; every double below it and at or above -2^63 fits.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(value) || std::trunc(value) != value || value >= kLimit || value < -kLimit)
        return std::nullopt;
    return static_cast<qint64>(value);
}
