#pragma once
// Gaussian elimination of a system of three equations a x + b y + c z = d, in single
// precision, shown at three stages.
//
// The cells are a1 b1 c1 d1 a2 ... d3, row by row. Every result is rounded to float when it
// is stored, and in "add f times row i to row j" the product f*ai is rounded to float before
// the sum is formed.
//
// Stage 1 is the system as given. If a1 is 0 rows 1 and 2 are exchanged, then if a1 is 0
// rows 1 and 3; if a1 is still 0 the elimination stops there. Otherwise f2 = -a2/a1 and
// f3 = -a3/a1 (both computed first) clear the first column: stage 2. If |b2| < 1e-6 rows 2
// and 3 are exchanged; if |b2| < 1e-6 still, the verdict follows from c2, d2, c3, d3 and
// stage 3 is not reached. Otherwise f = -b3/b2 clears b3: stage 3, whose last row decides
// (0 = 0: infinitely many solutions; 0 = d: none; else a single solution, no verdict).
//
// Rounding residue: float arithmetic leaves residues where the exact value is 0
// (0.9 - 3*0.3 gives -5.96e-08), and a test for exactly 0 then gives a plainly wrong verdict.
// The same elimination is therefore carried beside the float one in exact rational
// arithmetic, on the numbers as typed. Every test for 0 uses the exact value, and a cell
// whose exact value is 0 is stored as 0 in the float cells too. Inputs whose float
// arithmetic leaves no residue give exactly the stages of the plain float elimination.

#include "numbers/lire.h"

#include <array>
#include <string>

namespace talvenor
{

enum class Verdict {
    None,       // no verdict: a single solution, or a first column of zeros
    Infinite,   // "Infinité de solutions"
    NoSolution, // "Pas de solution"
};

using Cells = std::array<float, 12>;

// The cells of the boxes as the echelon window reads them: each typed number in single
// precision (the float nearest its double).
Cells cellsOf(const TypedBoxes &typed);

struct Elimination {
    int stages = 0;               // how many stages were reached: 1, 2 or 3
    std::array<Cells, 3> stage{}; // the cells at each stage reached
    Verdict verdict = Verdict::None;
};

// Eliminates in place on `coef`; the exact values are those of the floats themselves.
Elimination eliminate(Cells &coef);

// Eliminates in place on `coef`, the floats of the numbers `typed`; the exact values are
// the typed decimals. A typed number whose float is 0, or which is too long to be worth
// carrying exactly (over 1000 significant digits, or a decimal exponent beyond +-400, that
// is over 400 digits after the point), is carried as the exact value of its float. When a
// cell is not finite there is no exact value to carry, and the elimination is the plain
// float one.
Elimination eliminate(Cells &coef, const std::array<Decimal, 12> &typed);

// The French text of a verdict ("" for Verdict::None).
std::string verdictText(Verdict verdict);

} // namespace talvenor
