#pragma once
// The exact case of a run, decided once: what the numbers of the boxes as typed say of the
// three planes, exactly. The run's decisions are made in double precision (analysis.h); the
// case line, the why, the spoken text, the projector view, the printed page, the SVG drawing's
// description and the space view's kind all take the case they name from this one value, so
// that none of them can disagree with another.
//
// It holds the relations of the planes as the sentences of the why ask them (PlaneFacts: a
// row with no normal, two normals parallel, two rows the same plane, the determinant 0, the
// rank of the augmented matrix), how the line common to two planes lies against the third
// when the run found no piercing point, whether planes the run found parallel have a point in
// common, and the exact numbers: the cross products of the normals, their determinant, the
// solution set of the three equations and the one point common to them.
//
// The boxes are read as the main window reads them, in double precision (numbers/rational.h,
// exactValue): a row holding a number that cannot be computed is not known, and no relation
// of it is said; a number that depends on it is none.
//
// The case can also be given from outside, from relations decided elsewhere (the discussion
// of a family at a value of m that no box can hold): then it says the same relations and the
// same position of the line, without numbers.

#include "analysis/analysis.h"
#include "analysis/why.h"
#include "numbers/lire.h"
#include "numbers/solution_set.h"

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>

namespace talvenor
{

using ExactVector = std::array<mpq_class, 3>;

// The relations of the three planes, rows numbered from 1; pairs (1, 2), (1, 3), (2, 3) at
// index i + j - 3. A relation is meaningful only when the rows it is about are known.
struct PlaneRelations final : PlaneFacts {
    std::array<bool, 3> known{}; // every number of the row can be computed
    std::array<bool, 3> noNormal{};
    std::array<bool, 3> rightZero{};
    std::array<std::string, 3> rightSide; // d, written: "5", "−7/2"
    std::array<bool, 3> parallelPair{};
    std::array<bool, 3> coincidentPair{};
    bool determinantZero = false; // when the three rows are known
    int rankOfAugmented = 0;      // when the three rows are known

    bool zeroNormal(int row) const override { return noNormal[row - 1]; }
    bool parallel(int i, int j) const override { return parallelPair[i + j - 3]; }
    bool coincident(int i, int j) const override { return coincidentPair[i + j - 3]; }
    bool determinantVanishes() const override { return determinantZero; }
    int augmentedRank() const override { return rankOfAugmented; }
    bool rightSideVanishes(int row) const override { return rightZero[row - 1]; }
    std::string rightSideText(int row) const override { return rightSide[row - 1]; }
};

// How the line common to rows i and j lies against row k.
enum class LinePosition {
    Unsettled,     // a number cannot be computed, a row is no plane, or rows i and j have no
                   // line in common: the sentences of relationOfLine say which
    Pierces,       // det(n1, n2, n3) is not 0: the three planes have one point in common
    Sheaf,         // three different planes through the line
    SamePlane,     // row k is the same plane as one of the line's two, named in `pair`
    Prism,         // two by two secant along three parallel lines
    NoCommonPoint, // row k is strictly parallel to one of the line's two, named in `pair`
};
struct LineAgainstPlane {
    LinePosition position = LinePosition::Unsettled;
    std::array<int, 2> pair{}; // in increasing order
};

struct ExactCase {
    Outcome outcome = Outcome::TwoParallel; // the run's verdict, which the case settles
    PlaneRelations relations;
    // For a verdict on the line common to two planes and a third (LineParallel, Exchanged):
    // how it lies; Unsettled for another verdict.
    LineAgainstPlane line;
    // For a verdict on parallel planes (TwoParallel: rows 1 and 2, ThreeParallel: all three):
    // whether their equations have a point in common; none for another verdict, or when a
    // number cannot be computed.
    std::optional<bool> commonPoint;

    // The numbers, none where a number they depend on cannot be computed (or when the case
    // was given from outside).
    std::array<std::optional<ExactVector>, 3> crosses; // n_i x n_j, pairs as above
    std::optional<mpq_class> determinant;              // det(n1, n2, n3)
    std::optional<SolutionSet> solutions;              // of the three equations
    std::optional<ExactVector> point;                  // when det is not 0

    // n_i x n_j (rows numbered from 1, i < j).
    const std::optional<ExactVector> &cross(int i, int j) const { return crosses[i + j - 3]; }
};

// The case of a run, from the boxes as typed and the run's verdict.
ExactCase exactCaseOf(const TypedBoxes &typed, Outcome outcome);

// The case given from outside: the relations as `facts` answers them, every row known, the
// same position of the line and common point as the numbers would give; no numbers.
ExactCase exactCaseOf(const PlaneFacts &facts, Outcome outcome);

} // namespace talvenor
