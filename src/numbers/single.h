#pragma once
// Single precision where single precision is asked for: the drawing's samples, the cells
// of the elimination. Inline: the drawing rounds three coordinates for each of thousands of
// samples a run.

#include <cmath>
#include <limits>

namespace talvenor
{

// A double rounded to single precision, to nearest as the hardware does. A value beyond
// the float range becomes an infinity of its sign (the plain conversion of such a value is
// undefined); NaN stays NaN.
inline float toSingle(double value)
{
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    // 2^128 - 2^103: halfway between the largest float and 2^128, exact in a double; from
    // there on, rounding to nearest gives an infinity.
    constexpr double overflow = 0x1.ffffffp127;
    if (std::fabs(value) >= overflow)
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

} // namespace talvenor
