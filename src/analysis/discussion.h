#pragma once
// A family of three planes whose coefficients are polynomials in m ("x + m y + z = 1,
// m x + y + z = m, x + y + m z = m²"), discussed as a teacher does: the determinant of the
// normals as a polynomial in m, factored, with its real roots; for every m outside them the
// one common point, as rational functions of m; for each special value, the system with
// that m and its case.
//
// At a rational special value the case is the one a RUN gives: the boxes are written as if
// that value had been typed (boxesAt) and read by the box reader, then `analyse`, the run's
// exact case and `explainVerdict` say the verdict and its why, and the exact solution set
// (numbers/solution_set.h) says the points common to the three planes. A row whose
// coefficients of x, y and z all vanish there (0 = d) is said so, also when the run takes it
// for an empty third row.
//
// At an irrational special value no box can hold m; the same decisions are made exactly on
// the polynomials: a quantity is 0 at the root when the root is a root of it (RealRoot::
// isRootOf), and the verdict and its settling sentences are those a RUN would give on the
// exact numbers. The solution set is then said by its kind (a line, a plane, none).
//
// When the determinant is 0 for every m, the special values are the real roots of the
// quantities the decisions look at (a normal, a cross product of two normals, the minors
// that say two planes coincide or the system has solutions), and the case for every other m
// is computed at one such value, which the discussion names.
//
// Nothing here uses widgets: texts are UTF-8, in French.

#include "analysis/analysis.h"
#include "analysis/exact_case.h"
#include "numbers/boxes.h"
#include "numbers/polynomial.h"
#include "numbers/roots.h"

#include <gmpxx.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace talvenor
{

// Some box holds the letter m: the family has a parameter.
bool anyBoxHoldsM(const BoxTexts &texts);

// The twelve boxes of a family. A box without m is read as the box reader reads it (the
// number at its start); its exact value is counted as a RUN counts it (numbers/rational.h).
struct Family {
    BoxTexts texts; // as typed
    std::array<bool, 12> parametric{};
    std::array<Polynomial, 12> box; // a b c d of each plane, row by row
    // Not empty when a box without m has no exact value ("1/0", "1e999"): the boxes can be
    // set for a value of m, but the family cannot be discussed. Says which box.
    std::string uncomputable;
};

// The family, or the refusal of the first box with m that is no polynomial of degree 2 at
// most, naming it as a box that cannot be run is named: box 1, "P1, coefficient de y : « m³ »
// — degré 3 : une case n'admet m qu'au degré 2 au plus".
struct FamilyReading {
    std::optional<Family> family;
    BoxRefusal refusal; // when there is no family
};
FamilyReading readFamily(const BoxTexts &texts);

// The texts of the twelve boxes for a value of m, as if typed: a box with m holds its value
// (typedText: "3", "-0.25", "7/3"), any other box its text as typed.
BoxTexts boxesAt(const Family &family, const mpq_class &m);

// The case at one special value of m.
struct SpecialCase {
    RealRoot root;
    bool byRun = false; // a RUN on the boxes at m decided it (a rational value)
    BoxTexts boxes;     // at m, or at the rational kept for an irrational value
    Outcome outcome = Outcome::Pierces;
    std::array<bool, 3> zeroNormal{}; // the rows with no normal at this value of m
    // What settles the case: a plane that is none ("P3 s'écrit 0 = 1 : le système n'a aucune
    // solution") with what the planes do (relationOfRows), or else the sentences that settle
    // the verdict (settleVerdict), each once.
    std::vector<std::string> settling;
    // The why: the settling sentences, then the quantities the run looked at (explainRun),
    // or at an irrational value "det(n1, n2, n3) = 0".
    std::vector<std::string> why;
    // The points common to the three planes: "aucun point commun", "une infinité de points
    // communs : x = 1 − s − t, y = s, z = t  (s, t réels)", "… : une droite".
    std::string solutions;
    // The case as the case line, the projector, the page and the space view say it: at a
    // rational value the run's own; at an irrational one the relations decided on the
    // polynomials (exactCaseOf(PlaneFacts)), without numbers, which a run of the boxes at the
    // rational kept could not give.
    std::shared_ptr<const ExactCase> exact;
};

// One line of the discussion as shown and printed. `m` is the value the line is about,
// which a click sets the slider to; `level` 0 for a heading, 1 for what follows it.
struct DiscussionLine {
    std::string text;
    std::optional<mpq_class> m;
    int level = 0;
};

struct Discussion {
    std::string error; // not empty: the family cannot be discussed, and why
    Polynomial determinant;
    Factorization factored; // of the determinant, when it is not 0
    bool determinantIsZero = false;
    // m outside the roots of the determinant: the common point (x, y, z).
    std::array<RationalFunction, 3> point;
    // det = 0 for every m: the case for every m that is not special, at a value named.
    std::optional<SpecialCase> general;
    std::vector<SpecialCase> specials; // in increasing order of m
    std::vector<DiscussionLine> lines;

    // The special values, for a slider's stops: exact, or the rational kept for an
    // irrational value.
    std::vector<mpq_class> stops() const;
};

Discussion discuss(const Family &family);

// The case at a root decided on the polynomials alone, as discuss() does at an irrational
// value; at a rational value discuss() runs the boxes instead, and the two agree.
SpecialCase exactCase(const Family &family, const RealRoot &root);

// A special value of m as the discussion and the slider say it: "m = −2", "m = (1 + √5)/2",
// "m ≈ 1.324717957".
std::string valueOfM(const RealRoot &root);

} // namespace talvenor
