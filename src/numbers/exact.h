#pragma once
// Exact arithmetic on the numbers as typed, for the explanation of a verdict: the cross
// products of the normals, their determinant and the piercing point of the main window; the
// ranks of the system and its single solution in the echelon window. Values are written as
// fractions in lowest terms ("1/3", "-7/2", "4").
//
// A typed number counts as the program reads it: 0 when the value read is 0 (an underflow
// such as 1e-400 in double precision, or 1e-50 in single precision); cannot be computed when
// that value is not finite, or when the number is too long to carry (over 1000 significant
// digits, or a decimal exponent beyond +-400, the bounds of the elimination); otherwise
// exactly the decimal typed. A quantity that depends on a number that cannot be computed is
// written "incalculable".
//
// The main window reads its boxes in double precision, the echelon window in single
// precision. Nothing here uses widgets: the texts are UTF-8.

#include "numbers/lire.h"

#include <array>
#include <string>
#include <vector>

namespace talvenor
{

enum class Reading { Double, Single };

// The exact value of one typed number as a fraction, or "incalculable".
std::string exactFraction(const Decimal &number, Reading reading);

// The quantities a run of the main window can look at. The planes are the rows of the
// boxes as typed, whatever exchange the run made to draw them.
enum class ExactQuantity {
    Cross12,     // n1 x n2
    Cross13,     // n1 x n3
    Cross23,     // n2 x n3
    Determinant, // det(n1, n2, n3)
    Point,       // the point common to the three planes
};

// One French line per quantity, in the order given, read in double precision:
// "n1 × n2 = (0, 0, 9)", "det(n1, n2, n3) = 9", "point de percée = (1/3, 2/3, 1)".
std::vector<std::string> explainRun(const std::array<Decimal, 12> &typed,
                                    const std::vector<ExactQuantity> &quantities);

// The rank of the matrix and of the augmented matrix of the system, then, for a single
// solution, x, y and z, one per line, read in single precision.
std::vector<std::string> explainSystem(const std::array<Decimal, 12> &typed);

// How planes lie whose normals the run found parallel, said exactly, one sentence per line:
// "P1 et P2 sont confondus", "P1 et P2 sont strictement parallèles", "P1 et P3 sont
// confondus, P2 leur est strictement parallèle". A row whose a, b and c are 0 is not a
// plane and says so ("P2 n'est pas un plan : 0 = 5"). `rows` are numbered from 1.
std::vector<std::string> relationOfPlanes(const std::array<Decimal, 12> &typed,
                                          const std::vector<int> &rows);

// How the line common to rows i and j lies against row k, when the run found no piercing
// point, said exactly: "la droite est contenue dans P1" or "la droite est strictement
// parallèle à P1", with what the three planes then form: "les trois plans ont cette droite en
// commun (faisceau de plans)", "les trois plans forment un prisme, sans point commun" (read in
// double precision, rows numbered from 1).
std::vector<std::string> relationOfLine(const std::array<Decimal, 12> &typed, int i, int j, int k);

} // namespace talvenor
