#pragma once
// Typed decimals as exact rationals, for the elimination and the explanations alike.

#include "numbers/lire.h"

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>

namespace talvenor
{

// A typed decimal is carried exactly only up to this size. The bounds keep every rational
// to a few thousand bits, so that the handful of products and quotients stays cheap whatever
// is pasted into a box (the numbers library saturates exponents at 10^12 and lets a text
// hold a megabyte of digits). For a number whose float is finite and not 0, the exponent is
// the bound that is met first: such a number is carried as typed when it has at most 400
// digits after the point.
constexpr std::size_t kExactDigits = 1000;
constexpr std::int64_t kExactExponent = 400;

// Sets q to the exact value of a typed decimal, in lowest terms; a fraction p/q is the
// quotient of its two parts, each within the bounds above. Returns false, q then
// meaningless, when the decimal (or a part of a fraction) is 0, longer than the bounds
// above, or not made of digits.
bool setDecimal(mpq_class &q, const Decimal &number);

} // namespace talvenor
