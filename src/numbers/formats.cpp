#include "numbers/formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace talvenor
{

namespace
{

// Room for the general form of any double, and for the largest double written in full with
// one decimal (309 digits, a sign, a point and the decimal).
constexpr std::size_t kGeneralBuffer = 64;
constexpr std::size_t kFixedBuffer = 400;

// The general form shared by the double and single precision writers. std::to_chars follows
// the printf %g rule in the "C" locale whatever the user's locale is.
template <typename Real> std::string formatGeneral(Real value, int precision)
{
    if (!std::isfinite(value))
        return {};
    char buffer[kGeneralBuffer];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    if (result.ec != std::errc())
        return {};
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    if (text == "-0")
        return "0";
    return text;
}

} // namespace

std::string formatDouble(double value)
{
    return formatGeneral(value, 15);
}

std::string formatSingle(float value)
{
    return formatGeneral(value, 7);
}

std::string formatOneDecimal(double value)
{
    if (!std::isfinite(value))
        return {};
    char buffer[kFixedBuffer];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    if (result.ec != std::errc())
        return {};
    std::string text(buffer, result.ptr);
    // A negative value that rounds to zero ("-0.0") loses its sign.
    const bool allZero = std::all_of(text.begin(), text.end(),
                                     [](char c) { return c == '-' || c == '0' || c == '.'; });
    if (allZero)
        return "0.0";
    return text;
}

} // namespace talvenor
