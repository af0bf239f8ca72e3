#pragma once
// The one writer of an equation as a teacher writes it: a row of four boxes a, b, c, d as
// "2x − y + 3z = 4", in a file (ASCII, every number whole) and on the printed page, the
// projector and the space view (the minus sign U+2212, a long number cut short). Each box is
// written as the program reads it (numbers/lire.h), a box with m as its polynomial
// (numbers/read_polynomial.h).
//
// Nothing here uses Qt: the texts are UTF-8 std::strings.

#include "numbers/lire.h"
#include "numbers/roots.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvenor
{

// How an equation is written: its minus sign, and how long a number may be before it is cut
// short ("…"; 0 for never).
struct EquationStyle {
    const char *minus = "-";
    std::size_t longest = 0;
};
// In a file: ASCII, every number whole, so that it reads back into the same boxes.
inline constexpr EquationStyle kFileEquation{"-", 0};
// On the printed page and the projector: the minus sign U+2212, a number cut at 40 characters.
inline constexpr EquationStyle kPageEquation{"\u2212", 40};

// The equation of one row of boxes a, b, c, d, as a teacher writes it: "x - y + z = 2", "2x +
// 0.5y = -1/3", "z = 2", "0 = 1" (in kPageEquation: "x − y + z = 2"). Each box is written as
// the program reads it: an empty box is 0, blanks are left out, a text after the number is
// dropped ("2abc" is 2), and its number is written as typed, its sign in front ("3/-4" is
// written "-3/4"). A coefficient 1 or -1 is left out ("x", "-x"), and so is a zero term; a
// left side with no term left is "0". A number that cannot be computed ("1/0", "1e999") is
// written as typed. A box with m is written as its polynomial, in parentheses when it is a sum:
// "x + m y − m² z = m²", "(m − 1) x = −m + 1" (in a file in ASCII, "m^2").
//
// At a value of m that no box can hold exactly, an irrational root of the family's discussion
// (`m` given), each box with m is written as its value there, as a root is written: "(1 + √5)/2 x
// + y = 1", "x − √2 y = 0"; at a root known only approximately, to 4 digits: "(≈ 1.325) x".
std::string equationText(const std::array<std::string, 4> &row, EquationStyle style,
                         const RealRoot *m = nullptr);

// The equation of a row as a file writes it (kFileEquation); nothing when a box holds a value
// that cannot be computed (an overflow, a zero divisor): no file could hold it.
std::optional<std::string> equationOf(const std::array<std::string, 4> &row);

// The spaces that read as blanks in a box left blank and in an exercise file, besides space
// and tab: the no-break spaces U+00A0 and U+202F and the thin space U+2009, which word
// processors type.
inline constexpr std::string_view kTypedSpaces[] = {"\xc2\xa0", "\xe2\x80\xaf", "\xe2\x80\x89"};

// A box left blank: nothing but blanks, no-break spaces included. A row of four is no plane.
bool isBlankBox(const std::string &text);

// The equations of the rows of twelve boxes as the printed page and the projector write them
// (kPageEquation), each named by its row's number between `before` and `after`: "P1 :  x − y +
// z = 2", or "(E1)   x − y + z = 2" for the elimination; a row left blank is no plane and is
// left out.
std::vector<std::string> rowEquations(const BoxTexts &boxes, const std::string &before = "P",
                                      const std::string &after = " :  ",
                                      const RealRoot *m = nullptr);

} // namespace talvenor
