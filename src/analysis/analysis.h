#pragma once
// The analysis of a RUN: how the three planes of the boxes lie, what the figure draws, and
// what the verdict says. Pure: no widgets, no drawing; the window draws and shows the value.
//
// Two planes: when the third row has no normal (a3 = b3 = c3 = 0, an empty row), P1 and P2
// are drawn by their traces with their common line, and the verdict says whether their
// normals are parallel. Three parallel planes: n1 parallel to n2 and to n3; the three are
// drawn by their traces. Otherwise the line common to two planes is set against the third:
// when n2 and n3 are parallel and n1 is parallel to neither, P1 and P2 are exchanged so that
// the line exists. The traces of the (exchanged) first plane are drawn in black, the line
// common to the other two in blue, and when the determinant of the normals exceeds 1e-7 in
// magnitude the line pierces the first plane at a point that is marked and printed.
//
// Every test of parallelism is made on the planes as typed, before any exchange, and rows
// are named as typed: after an exchange the black traces are those of row 2 and the blue
// line is common to rows 1 and 3.

#include "analysis/why.h"
#include "geometry/kernel.h"
#include "numbers/lire.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace talvenor
{

// What the verdict label says after a run.
enum class Outcome {
    TwoParallel,   // "Deux plans confondus ou parallèles"
    TwoSecant,     // "Deux plans sécants: droite!"
    ThreeParallel, // "Les plans sont // ou confondus"
    Exchanged,     // the line common to P1 and P3 is parallel to P2 or lies in it
    Pierces,       // the line common to P2 and P3 pierces P1
    LineParallel,  // the line common to P2 and P3 is parallel to P1 or lies in it
};

// The verdict of an outcome, as the main window shows it (analysis/words.h).
std::string outcomeText(Outcome outcome);
// The verdict of an outcome whose rows with no normal (a = b = c = 0) are given, row 1 at
// index 0: the layout's text, except where it names the line common to two rows one of which is no
// plane, a line that does not exist: then "P2 n'est pas un plan : aucune droite n'est formée
// par P2 et P3".
std::string outcomeText(Outcome outcome, const std::array<bool, 3> &zeroNormal);

enum class Case { TwoPlanes, ParallelPlanes, LineAndPlane };

struct Analysis {
    Case kind = Case::TwoPlanes;
    Outcome outcome = Outcome::TwoParallel;
    // The verdict as it reads while the figure is drawn: three parallel planes and an
    // exchange are said before the drawing, every other verdict after it.
    std::optional<Outcome> outcomeWhileDrawing;

    std::vector<int> black;    // rows drawn by their traces in black, in drawing order (1 to 3)
    bool blackLine = false;    // the line common to rows 1 and 2, drawn in black (two planes)
    bool blueLine = false;     // the line common to rows blue[0] and blue[1], drawn in blue
    std::array<int, 2> blue{}; // drawn as droite(row blue[1], row blue[0])
    Meet meet;                 // of the (exchanged) planes, when blueLine
    bool pierces = false;      // |det| > 1e-7: the point is marked and printed
    std::array<bool, 3> zeroNormal{};
    // What the decisions looked at, in order, for the exact why of the verdict.
    std::vector<ExactQuantity> quantities;

    // The piercing point, NaN where it cannot be computed.
    Vec3 point() const { return meet.point.value_or(Vec3{NAN, NAN, NAN}); }
};

// The three planes of the boxes as typed, read in double precision.
std::array<Plane, 3> planesOf(const TypedBoxes &typed);

Analysis analyse(const std::array<Plane, 3> &planes);

} // namespace talvenor
