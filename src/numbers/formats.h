#pragma once
// How numbers are written into labels. A value that cannot be computed (infinity, NaN) is
// written as an empty text: the label stays empty rather than showing garbage.

#include <string>

namespace talvenor
{

// General form of a double: rounded to 15 significant digits, no trailing zeros and no
// trailing decimal point, a 0 before the point of a value below 1 ("0.5", "-0.5", "2").
// Very large or very small values take an exponent: "1E+20", "5.960464E-08" (the printf %g
// rule). Minus zero is written "0".
std::string formatDouble(double value);

// The same for a single-precision value, rounded to 7 significant digits
// (one third gives "0.3333333").
std::string formatSingle(float value);

// The pattern "0.0": at least one digit before the decimal point and exactly one after it,
// rounded to nearest (ties of the binary value to even). A value that rounds to zero is
// written "0.0", without a sign.
std::string formatOneDecimal(double value);

} // namespace talvenor
