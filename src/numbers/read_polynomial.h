#pragma once
// Reading a box with m: a polynomial of degree at most 2 written as a teacher writes it: "m",
// "-m", "2m+1", "1-m", "m/2", "(1/3)m", "m^2", "m²", "m²-1", "2-3m+m²". Its numbers are read
// by the lexer of typed numbers in the polynomial's syntax (numbers/lexer.h,
// kPolynomialNumber): digits with a decimal point or comma, an optional exponent, an optional
// divisor "1/3", blanks anywhere. The minus sign U+2212 reads as -. Unlike a plain box, a box
// with m is read whole: anything left over refuses it, with a short French reason.
//
// A typed number counts as the program reads it: 0 when its double is 0 (1e-400), refused
// when its double is not finite or it divides by zero. A coefficient, once like terms are
// added, must be a fraction whose numerator and denominator have at most 100 digits, so that
// whatever is read can be written back and read again exactly.

#include "numbers/polynomial.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvenor
{

// The letter m stands in a box's text: the box is read as a polynomial.
bool holdsParameter(std::string_view text);

// The highest power of m a box may hold.
inline constexpr int kBoxDegree = 2;

// What a box with m reads as: the polynomial, or why it is refused ("degré 3 : une case
// n'admet m qu'au degré 2 au plus").
struct PolynomialReading {
    std::optional<Polynomial> value;
    std::string reason;
};
PolynomialReading readPolynomial(std::string_view text);

} // namespace talvenor
