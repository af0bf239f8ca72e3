#pragma once
// The exact solution set of a system of three equations in x, y and z, and the way a teacher
// writes it: signs with the minus sign U+2212, products with "·" ("x = 1 − t"), a value as the
// program writes a fraction ("-7/2"). UTF-8.

#include "numbers/rational.h"

#include <gmpxx.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace talvenor
{

// The twelve numbers of a system, a b c d of each equation, row by row.
using ExactCells = std::array<mpq_class, 12>;

// The solution set of the system, from its exact reduced row echelon form: a point and one
// direction per free unknown, the free unknowns being those without a pivot. Every solution
// is point + sum of parameter_i * directions[i]; the parameter of a free unknown is that
// unknown itself.
struct SolutionSet {
    enum class Kind { Single, Infinite, None };
    Kind kind = Kind::None;
    int rank = 0, augmentedRank = 0;
    std::array<mpq_class, 3> point;                   // free unknowns 0
    std::vector<std::array<mpq_class, 3>> directions; // one per free unknown
    std::vector<int> freeUnknowns;                    // 0 = x, 1 = y, 2 = z, increasing
};

SolutionSet solutionSet(const ExactCells &system);

// The text of a solution set that has solutions: "x = 1/3   y = 2   z = −3" for a single
// solution; a parametric form for infinitely many, the parameter t (s and t for two) being
// the free unknowns: "x = 1 − t, y = t, z = 0  (t réel)"; "x, y, z quelconques" when every
// equation is 0 = 0. "" when there is no solution.
std::string solutionText(const SolutionSet &set);

// A value in a teacher's text: its sign written with the minus sign ("−7/2").
std::string signedText(const mpq_class &q);

// A factor before a name, without its sign: "" for 1, "2·", "(1/3)·"; with `times` "", "2",
// "(1/3)", as a coefficient stands before x.
std::string magnitudeBefore(const mpq_class &q, const char *times = "\u00b7");

// `constant` plus the sum of coefficient times name, as a teacher writes it: "1 − t",
// "−(1/3)·s + 2·t", "0"; with `times` "", a left side "2x + y − z".
std::string affineText(const mpq_class &constant,
                       const std::vector<std::pair<mpq_class, std::string>> &terms,
                       const char *times = "\u00b7");

} // namespace talvenor
