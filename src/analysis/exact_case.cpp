#include "analysis/exact_case.h"

#include "numbers/exact_text.h"
#include "numbers/rational.h"

#include <algorithm>
#include <vector>

namespace talvenor
{

namespace
{

using Cells = std::array<std::array<std::optional<mpq_class>, 4>, 3>;

// The first `columns` numbers of the row can be computed.
bool knownRow(const Cells &cells, int r, int columns)
{
    for (int k = 0; k < columns; ++k)
        if (!cells[r][k])
            return false;
    return true;
}

// n_i x n_j = (b_i c_j - c_i b_j, c_i a_j - a_i c_j, a_i b_j - b_i a_j), rows from 0.
ExactVector crossOf(const Cells &cells, int i, int j)
{
    const auto &p = cells[i];
    const auto &q = cells[j];
    return {mpq_class(*p[1] * *q[2] - *p[2] * *q[1]), mpq_class(*p[2] * *q[0] - *p[0] * *q[2]),
            mpq_class(*p[0] * *q[1] - *p[1] * *q[0])};
}

bool isZero(const ExactVector &v)
{
    return sgn(v[0]) == 0 && sgn(v[1]) == 0 && sgn(v[2]) == 0;
}

// The same plane: the rows (a, b, c, d) are proportional, every 2 x 2 minor is 0.
bool proportional(const Cells &cells, int i, int j)
{
    const auto &p = cells[i];
    const auto &q = cells[j];
    for (int m = 0; m < 4; ++m)
        for (int n = m + 1; n < 4; ++n)
            if (*p[m] * *q[n] != *p[n] * *q[m])
                return false;
    return true;
}

// The rank of the normals of the given rows, and of their equations, from the relations alone
// (two rows, or all three).
bool haveCommonPoint(const PlaneRelations &r, const std::vector<int> &rows)
{
    std::vector<int> planes, equations;
    for (int row : rows) {
        if (!r.zeroNormal(row))
            planes.push_back(row);
        if (!r.zeroNormal(row) || !r.rightSideVanishes(row))
            equations.push_back(row);
    }
    const auto allParallel = [&r](const std::vector<int> &some) {
        for (std::size_t a = 0; a < some.size(); ++a)
            for (std::size_t b = a + 1; b < some.size(); ++b)
                if (!r.parallel(some[a], some[b]))
                    return false;
        return true;
    };
    int rank = 0;
    if (rows.size() == 3 && !r.determinantVanishes())
        rank = 3;
    else if (!planes.empty())
        rank = allParallel(planes) ? 1 : 2;
    int augmented = 0;
    if (rows.size() == 3)
        augmented = r.augmentedRank();
    else if (equations.size() == 1)
        augmented = 1;
    else if (equations.size() == 2)
        augmented = r.coincident(equations[0], equations[1]) ? 1 : 2;
    return rank == augmented;
}

// How the line common to rows i and j lies against row k.
LineAgainstPlane positionOfLine(const PlaneRelations &r, int i, int j, int k)
{
    for (int row : {i, j, k})
        if (!r.known[row - 1] || r.zeroNormal(row))
            return {};
    if (r.parallel(i, j))
        return {};
    if (!r.determinantVanishes())
        return {LinePosition::Pierces, {}};
    if (r.augmentedRank() == 2) {
        for (int row : {i, j})
            if (r.coincident(k, row))
                return {LinePosition::SamePlane, {std::min(k, row), std::max(k, row)}};
        return {LinePosition::Sheaf, {}};
    }
    for (int row : {i, j})
        if (r.parallel(k, row))
            return {LinePosition::NoCommonPoint, {std::min(k, row), std::max(k, row)}};
    return {LinePosition::Prism, {}};
}

// What the relations settle of the verdict: the position of the line, or whether the parallel
// planes have a point in common.
void settle(ExactCase &c)
{
    const PlaneRelations &r = c.relations;
    switch (c.outcome) {
    case Outcome::LineParallel:
        c.line = positionOfLine(r, 2, 3, 1);
        break;
    case Outcome::Exchanged:
        c.line = positionOfLine(r, 1, 3, 2);
        break;
    case Outcome::TwoParallel:
        if (r.known[0] && r.known[1])
            c.commonPoint = haveCommonPoint(r, {1, 2});
        break;
    case Outcome::ThreeParallel:
        if (r.known[0] && r.known[1] && r.known[2])
            c.commonPoint = haveCommonPoint(r, {1, 2, 3});
        break;
    case Outcome::TwoSecant:
    case Outcome::Pierces:
        break;
    }
}

} // namespace

ExactCase exactCaseOf(const TypedBoxes &typed, Outcome outcome)
{
    Cells cells;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k)
            cells[r][k] = exactValue(typed[4 * r + k], Reading::Double);

    ExactCase c;
    c.outcome = outcome;
    PlaneRelations &r = c.relations;
    for (int i = 0; i < 3; ++i) {
        r.known[i] = knownRow(cells, i, 4);
        if (!r.known[i])
            continue;
        const auto &row = cells[i];
        r.noNormal[i] = sgn(*row[0]) == 0 && sgn(*row[1]) == 0 && sgn(*row[2]) == 0;
        r.rightZero[i] = sgn(*row[3]) == 0;
        r.rightSide[i] = signedFractionText(*row[3]);
    }
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            const int pair = i + j - 1;
            if (knownRow(cells, i, 3) && knownRow(cells, j, 3))
                c.crosses[pair] = crossOf(cells, i, j);
            if (r.known[i] && r.known[j]) {
                // Rows that are the same plane have parallel normals: only those are compared.
                r.parallelPair[pair] = isZero(*c.crosses[pair]);
                r.coincidentPair[pair] = r.parallelPair[pair] && proportional(cells, i, j);
            }
        }
    if (c.crosses[2] && knownRow(cells, 0, 3)) {
        // det(n1, n2, n3) = n1 . (n2 x n3).
        const ExactVector &w = *c.crosses[2];
        const auto &n = cells[0];
        c.determinant = mpq_class(*n[0] * w[0] + *n[1] * w[1] + *n[2] * w[2]);
        r.determinantZero = sgn(*c.determinant) == 0;
    }
    if (r.known[0] && r.known[1] && r.known[2]) {
        ExactCells system;
        for (int k = 0; k < 12; ++k)
            system[k] = *cells[k / 4][k % 4];
        c.solutions = solutionSet(system);
        r.rankOfAugmented = c.solutions->augmentedRank;
        if (sgn(*c.determinant) != 0)
            c.point = c.solutions->point;
    }
    settle(c);
    return c;
}

ExactCase exactCaseOf(const PlaneFacts &facts, Outcome outcome)
{
    ExactCase c;
    c.outcome = outcome;
    PlaneRelations &r = c.relations;
    for (int row = 1; row <= 3; ++row) {
        r.known[row - 1] = true;
        r.noNormal[row - 1] = facts.zeroNormal(row);
        r.rightZero[row - 1] = facts.rightSideVanishes(row);
        r.rightSide[row - 1] = facts.rightSideText(row);
    }
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 3; ++j) {
            r.parallelPair[i + j - 3] = facts.parallel(i, j);
            r.coincidentPair[i + j - 3] = facts.coincident(i, j);
        }
    r.determinantZero = facts.determinantVanishes();
    r.rankOfAugmented = facts.augmentedRank();
    settle(c);
    return c;
}

} // namespace talvenor
