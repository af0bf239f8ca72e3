#include "analysis/why.h"

#include "analysis/analysis.h"
#include "analysis/exact_case.h"
#include "analysis/words.h"
#include "numbers/exact_text.h"
#include "numbers/rational.h"

#include <gmpxx.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace talvenor
{

namespace
{

std::string vectorText(const ExactVector &v)
{
    return "(" + signedFractionText(v[0]) + ", " + signedFractionText(v[1]) + ", " +
           signedFractionText(v[2]) + ")";
}

using words::plane;

// "P2 s'écrit 0 = 5 : le système n'a aucune solution", "P2 s'écrit 0 = 0 : tout l'espace".
std::string notAPlane(const PlaneFacts &p, int row)
{
    const bool zero = p.rightSideVanishes(row);
    return zero ? words::notAPlaneAllSpace(plane(row))
                : words::notAPlaneNoPoint(plane(row), p.rightSideText(row));
}

std::string pair(const PlaneFacts &p, int i, int j)
{
    if (!p.parallel(i, j))
        return words::twoSecant(plane(i), plane(j));
    return p.coincident(i, j) ? words::twoCoincident(plane(i), plane(j))
                              : words::twoStrictlyParallel(plane(i), plane(j));
}

} // namespace

std::vector<std::string> relationOfPlanes(const PlaneFacts &p, const std::vector<int> &rows)
{
    std::vector<std::string> lines;
    std::vector<int> planes;
    for (int row : rows) {
        if (p.zeroNormal(row))
            lines.push_back(notAPlane(p, row));
        else
            planes.push_back(row);
    }
    if (planes.size() == 2) {
        lines.push_back(pair(p, planes[0], planes[1]));
    } else if (planes.size() == 3) {
        const int a = planes[0], b = planes[1], c = planes[2];
        if (!p.parallel(a, b) || !p.parallel(a, c) || !p.parallel(b, c)) {
            lines.push_back(pair(p, a, b));
            lines.push_back(pair(p, a, c));
            lines.push_back(pair(p, b, c));
        } else {
            // Parallel planes that coincide two by two coincide all three: at most one pair
            // of three coincides when not all do.
            const bool ab = p.coincident(a, b), ac = p.coincident(a, c), bc = p.coincident(b, c);
            if (ab && ac)
                lines.push_back(words::threeCoincident(plane(a), plane(b), plane(c)));
            else if (!ab && !ac && !bc)
                lines.push_back(words::threeStrictlyParallel(plane(a), plane(b), plane(c)));
            else {
                const int i = bc ? b : a, j = ab ? b : c, k = ab ? c : bc ? a : b;
                lines.push_back(words::twoCoincidentThirdParallel(plane(i), plane(j), plane(k)));
            }
        }
    }
    return lines;
}

std::vector<std::string> relationOfPlanes(const ExactCase &exact, const std::vector<int> &rows)
{
    for (int row : rows)
        if (!exact.relations.known[row - 1])
            return {quantityLine(words::positionOfPlanes(), std::nullopt)};
    return relationOfPlanes(exact.relations, rows);
}

std::vector<std::string> relationOfLine(const PlaneFacts &p, int i, int j, int k)
{
    std::vector<std::string> lines;
    for (int row : {i, j, k})
        if (p.zeroNormal(row))
            lines.push_back(notAPlane(p, row));
    if (!lines.empty())
        return lines;
    if (p.parallel(i, j))
        return {p.coincident(i, j) ? words::noLineCoincident(plane(i), plane(j))
                                   : words::noLineParallel(plane(i), plane(j))};
    if (!p.determinantVanishes())
        return {words::piercesUnmarked(plane(k))};
    // The line lies in the plane when the three equations have a common line: the augmented
    // matrix has the rank of the matrix, 2.
    // Three planes through one line form a sheaf; three planes two by two secant along
    // parallel lines, a prism.
    if (p.augmentedRank() == 2) {
        // A plane that is one of the two planes of the line holds it as a matter of course.
        for (int row : {i, j})
            if (p.coincident(k, row))
                return {words::lineInPlaneCoincident(plane(k), plane(std::min(k, row)),
                                                     plane(std::max(k, row)))};
        return {words::lineInPlaneSheaf(plane(k))};
    }
    const bool prism = !p.parallel(i, k) && !p.parallel(j, k);
    return {prism ? words::lineParallelPrism(plane(k)) : words::lineParallelNoPoint(plane(k))};
}

std::vector<std::string> relationOfLine(const ExactCase &exact, int i, int j, int k)
{
    for (int row : {i, j, k})
        if (!exact.relations.known[row - 1])
            return {quantityLine(words::positionOfLine(), std::nullopt)};
    return relationOfLine(exact.relations, i, j, k);
}

std::vector<std::string> relationOfRows(const ExactCase &exact, bool withDirection)
{
    const PlaneRelations &r = exact.relations;
    // A third row 0 = 0 beside a verdict on two planes is how two planes are asked for: it
    // changes nothing of the system and is not said.
    const bool twoPlanes =
        exact.outcome == Outcome::TwoParallel || exact.outcome == Outcome::TwoSecant;
    std::vector<std::string> lines;
    std::vector<int> planes;
    bool noSolution = false, unknown = false;
    for (int row = 1; row <= 3; ++row) {
        if (!r.known[row - 1]) {
            unknown = true;
        } else if (!r.zeroNormal(row)) {
            planes.push_back(row);
        } else {
            noSolution = noSolution || !r.rightSideVanishes(row);
            if (!(twoPlanes && row == 3 && r.rightSideVanishes(row)))
                lines.push_back(notAPlane(r, row));
        }
    }
    if (lines.empty())
        return lines;
    // Then what the rows that are planes do.
    if (unknown) {
        lines.push_back(quantityLine(words::positionOfPlanes(), std::nullopt));
    } else if (planes.size() == 2) {
        const int i = planes[0], j = planes[1];
        const std::optional<ExactVector> &w = exact.cross(i, j);
        lines.push_back(withDirection && !r.parallel(i, j) && w
                            ? words::twoSecantAlong(plane(i), plane(j), exactVectorText(*w))
                            : pair(r, i, j));
    } else if (planes.size() == 1 && !noSolution) {
        lines.push_back(words::solutionsArePlane(plane(planes[0])));
    }
    return lines;
}

namespace
{

// The relation that settles a verdict leaving two cases open, asked of a run's exact case
// (which may hold a row that cannot be computed) or of planes known exactly.
template <class Rows> std::vector<std::string> settle(const Rows &planes, Outcome outcome)
{
    switch (outcome) {
    case Outcome::TwoParallel:
        return relationOfPlanes(planes, {1, 2});
    case Outcome::ThreeParallel:
        return relationOfPlanes(planes, {1, 2, 3});
    case Outcome::LineParallel:
        return relationOfLine(planes, 2, 3, 1);
    case Outcome::Exchanged:
        return relationOfLine(planes, 1, 3, 2);
    case Outcome::TwoSecant:
    case Outcome::Pierces:
        break;
    }
    return {};
}

} // namespace

std::vector<std::string> settleVerdict(const PlaneFacts &facts, Outcome outcome)
{
    return settle(facts, outcome);
}

std::vector<std::string> settleVerdict(const ExactCase &exact)
{
    return settle(exact, exact.outcome);
}

std::vector<std::string> explainRun(const ExactCase &exact,
                                    const std::vector<ExactQuantity> &quantities)
{
    std::vector<std::string> lines;
    for (ExactQuantity quantity : quantities) {
        switch (quantity) {
        case ExactQuantity::Cross12:
        case ExactQuantity::Cross13:
        case ExactQuantity::Cross23: {
            const int i = quantity == ExactQuantity::Cross23 ? 2 : 1;
            const int j = quantity == ExactQuantity::Cross12 ? 2 : 3;
            const std::optional<ExactVector> &v = exact.cross(i, j);
            lines.push_back(
                quantityLine(words::crossName(i, j),
                             v ? std::optional<std::string>(vectorText(*v)) : std::nullopt));
            break;
        }
        case ExactQuantity::Determinant:
            lines.push_back(quantityLine(
                words::determinantName(),
                exact.determinant
                    ? std::optional<std::string>(signedFractionText(*exact.determinant))
                    : std::nullopt));
            break;
        case ExactQuantity::Point:
            lines.push_back(quantityLine(
                words::piercingPoint(),
                exact.point ? std::optional<std::string>(vectorText(*exact.point)) : std::nullopt));
            break;
        }
    }
    return lines;
}

std::vector<std::string> explainVerdict(const ExactCase &exact, const Analysis &analysis)
{
    // A verdict that leaves two cases open ("parallèles ou confondus", "parallèle à P1 ou
    // appartient à P1") is settled first, then come the quantities that decided it.
    // A row that is no plane is said first, with what follows for the system.
    std::vector<std::string> lines = relationOfRows(exact);
    if (lines.empty())
        lines = settleVerdict(exact);
    for (std::string &line : explainRun(exact, analysis.quantities))
        lines.push_back(std::move(line));
    return lines;
}

} // namespace talvenor
