#pragma once
// Exact numbers written for the room: the projector view, the printed page and the SVG
// drawing's description give a point or a vector as fractions of the numbers as typed, with
// decimals beside them, and a minus sign as printed ("−", U+2212). UTF-8.

#include <gmpxx.h>

#include <array>
#include <string>

namespace talvenor
{

// A fraction in lowest terms, whole however long, with the minus sign as printed ("−7/2").
std::string signedFractionText(const mpq_class &q);

// A fraction in lowest terms as long as it is short ("2/9", "−7/2", "4"); past
// kShortFraction characters, its decimal to 6 significant digits, said to be one
// ("≈ 0.123457", "≈ 1.23457E+50").
inline constexpr std::size_t kShortFraction = 12;
std::string exactComponentText(const mpq_class &q);

// The value rounded to two decimals without trailing zeros ("0.22", "−0.5", "3"); a value
// that would round to 0 (below 0.005) or is a million or more shows its significant digits
// instead ("0.0033", "1.23457E+06").
std::string approximateText(const mpq_class &q);

// The value rounded to `digits` significant digits, without trailing zeros, with an
// exponent below 10^-4 and from 10^digits on, as printf's %G writes it ("0.123457",
// "1.23457E+50", "−2.5E-07").
std::string significantText(const mpq_class &q, int digits);

// "(2/9, 2/9, 1/9) ≈ (0.22, 0.22, 0.11)": the components by exactComponentText, then, when one
// of them shows as a fraction that is not whole, the three approximately.
std::string exactVectorText(const std::array<mpq_class, 3> &v);

} // namespace talvenor
