#pragma once
// Typed decimals as exact rationals, for the elimination and the explanations alike, and a
// fraction as the program writes one.

#include "numbers/lire.h"

#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// A fraction in lowest terms as the program writes one: "4", "-7/2", "1/3". An integer of
// more than 30 digits is shortened to its first 12 and its length ("123456789012… [45
// chiffres]").
std::string fractionText(const mpq_class &q);

// How a window reads its boxes: the main window in double precision, the echelon window in
// single precision.
enum class Reading { Double, Single };

// The exact value of one typed number as the window that reads it counts it: 0 when the value
// read is 0 (an underflow such as 1e-400 in double precision, or 1e-50 in single precision);
// nothing, a value that cannot be computed, when the value read is not finite or when the
// number is too long to carry (setDecimal); otherwise exactly the decimal typed.
std::optional<mpq_class> exactValue(const Decimal &number, Reading reading);

// exactValue as a fraction (fractionText), or "incalculable".
std::string exactFraction(const Decimal &number, Reading reading);

// A line of an explanation: "name = value", or "name : incalculable" when there is no value.
std::string quantityLine(const std::string &name, const std::optional<std::string> &value);

// The rows of a system of three equations, a b c d each.
using RationalRows = std::array<std::array<mpq_class, 4>, 3>;

// Brings the rows to reduced row echelon form by Gauss-Jordan elimination on their first
// `columns` columns, from the left: each pivot becomes 1 and alone in its column, and rows
// without a pivot end at the bottom. Every column of a row takes part in the row operations,
// so columns past `columns` can carry what each row has become (a right side, the combination
// of the given rows). Returns the pivots' columns, row by row.
template <std::size_t Width, std::size_t Height>
std::vector<int> reduceRows(std::array<std::array<mpq_class, Width>, Height> &m, int columns)
{
    std::vector<int> pivots;
    mpq_class product; // one rational for every product, so that a step allocates none
    std::size_t row = 0;
    for (std::size_t column = 0; column < static_cast<std::size_t>(columns) && row < Height;
         ++column) {
        std::size_t pivot = row;
        while (pivot < Height && sgn(m[pivot][column]) == 0)
            ++pivot;
        if (pivot == Height)
            continue;
        std::swap(m[row], m[pivot]);
        // The pivot's row is 0 left of its column: each column to the left is another pivot's,
        // or was 0 in every row from this one down. Only the cells from the pivot's column on
        // change, and a 0 in the pivot's row changes nothing below or above it.
        const mpq_class p = m[row][column];
        for (std::size_t k = column; k < Width; ++k)
            m[row][k] /= p;
        for (std::size_t r = 0; r < Height; ++r) {
            if (r == row || sgn(m[r][column]) == 0)
                continue;
            const mpq_class f = m[r][column];
            for (std::size_t k = column; k < Width; ++k) {
                if (sgn(m[row][k]) == 0)
                    continue;
                mpq_mul(product.get_mpq_t(), f.get_mpq_t(), m[row][k].get_mpq_t());
                mpq_sub(m[r][k].get_mpq_t(), m[r][k].get_mpq_t(), product.get_mpq_t());
            }
        }
        pivots.push_back(static_cast<int>(column));
        ++row;
    }
    return pivots;
}

} // namespace talvenor
