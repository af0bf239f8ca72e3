#include "analysis/why.h"

#include "analysis/analysis.h"
#include "numbers/rational.h"

#include <gmpxx.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace talvenor
{

namespace
{

using Value = std::optional<mpq_class>;

struct Vector {
    Value x, y, z;
    bool known() const { return x && y && z; }
};

std::string vectorText(const Vector &v)
{
    return "(" + fractionText(*v.x) + ", " + fractionText(*v.y) + ", " + fractionText(*v.z) + ")";
}

// The rows of the boxes, read in double precision: a b c d for each plane.
struct System {
    std::array<std::array<Value, 4>, 3> cell;

    explicit System(const TypedBoxes &typed)
    {
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 4; ++k)
                cell[r][k] = exactValue(typed[4 * r + k], Reading::Double);
    }

    // Every cell of the columns [0, columns) is known.
    bool known(int columns) const
    {
        for (const auto &row : cell)
            for (int k = 0; k < columns; ++k)
                if (!row[k])
                    return false;
        return true;
    }
};

Value mul(const Value &a, const Value &b)
{
    if (!a || !b)
        return std::nullopt;
    return mpq_class(*a * *b);
}

Value sub(const Value &a, const Value &b)
{
    if (!a || !b)
        return std::nullopt;
    return mpq_class(*a - *b);
}

// n_i x n_j = (b_i c_j - c_i b_j, c_i a_j - a_i c_j, a_i b_j - b_i a_j).
Vector cross(const System &s, int i, int j)
{
    const auto &p = s.cell[i];
    const auto &q = s.cell[j];
    return {sub(mul(p[1], q[2]), mul(p[2], q[1])), sub(mul(p[2], q[0]), mul(p[0], q[2])),
            sub(mul(p[0], q[1]), mul(p[1], q[0]))};
}

// det(n1, n2, n3) = n1 . (n2 x n3).
Value determinant(const System &s)
{
    if (!s.known(3))
        return std::nullopt;
    const Vector w = cross(s, 1, 2);
    const auto &n = s.cell[0];
    return mpq_class(*n[0] * *w.x + *n[1] * *w.y + *n[2] * *w.z);
}

// Gauss-Jordan elimination on the known rational matrix, column by column from the left:
// the pivots found in the first three columns give the rank of the matrix, one in the
// fourth adds one for the augmented matrix. With rank 3 the fourth column ends holding the
// solution.
struct Reduced {
    int rank = 0, augmentedRank = 0;
    std::array<mpq_class, 3> solution;
};

Reduced reduce(const System &s)
{
    RationalRows m;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k)
            m[r][k] = *s.cell[r][k];
    Reduced result;
    for (int column : reduceRows(m, 4)) {
        if (column < 3)
            ++result.rank;
        ++result.augmentedRank;
    }
    if (result.rank == 3)
        for (int r = 0; r < 3; ++r)
            result.solution[r] = m[r][3];
    return result;
}

std::string plane(int row)
{
    return "P" + std::to_string(row);
}

// The rows of the boxes (numbered from 1) as planes, for the exact relations.
class Planes final : public PlaneFacts
{
public:
    explicit Planes(const TypedBoxes &typed) : s(typed) {}

    System s;

    bool known(int row) const
    {
        for (const Value &cell : s.cell[row - 1])
            if (!cell)
                return false;
        return true;
    }

    bool zeroNormal(int row) const override
    {
        const auto &p = s.cell[row - 1];
        return sgn(*p[0]) == 0 && sgn(*p[1]) == 0 && sgn(*p[2]) == 0;
    }

    bool parallel(int i, int j) const override
    {
        const Vector v = cross(s, i - 1, j - 1);
        return sgn(*v.x) == 0 && sgn(*v.y) == 0 && sgn(*v.z) == 0;
    }

    // The same plane: the rows (a, b, c, d) are proportional, every 2 x 2 minor is 0.
    bool coincident(int i, int j) const override
    {
        const auto &p = s.cell[i - 1];
        const auto &q = s.cell[j - 1];
        for (int m = 0; m < 4; ++m)
            for (int n = m + 1; n < 4; ++n)
                if (*p[m] * *q[n] != *p[n] * *q[m])
                    return false;
        return true;
    }

    bool determinantVanishes() const override { return sgn(*determinant(s)) == 0; }

    int augmentedRank() const override { return reduce(s).augmentedRank; }

    bool rightSideVanishes(int row) const override { return sgn(*s.cell[row - 1][3]) == 0; }

    std::string rightSideText(int row) const override { return fractionText(*s.cell[row - 1][3]); }
};

// "P2 n'est pas un plan : 0 = 5 (aucun point)", "… : 0 = 0 (tout l'espace)".
std::string notAPlane(const PlaneFacts &p, int row)
{
    const bool zero = p.rightSideVanishes(row);
    return plane(row) + " n'est pas un plan : 0 = " + (zero ? "0" : p.rightSideText(row)) +
           (zero ? " (tout l'espace)" : " (aucun point)");
}

std::string pair(const PlaneFacts &p, int i, int j)
{
    const std::string both = plane(i) + " et " + plane(j);
    if (!p.parallel(i, j))
        return both + " sont sécants";
    return both + (p.coincident(i, j) ? " sont confondus" : " sont strictement parallèles");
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
            const std::string all = plane(a) + ", " + plane(b) + " et " + plane(c);
            const bool ab = p.coincident(a, b), ac = p.coincident(a, c), bc = p.coincident(b, c);
            if (ab && ac)
                lines.push_back(all + " sont confondus");
            else if (!ab && !ac && !bc)
                lines.push_back(all + " sont strictement parallèles");
            else {
                const int i = bc ? b : a, j = ab ? b : c, k = ab ? c : bc ? a : b;
                lines.push_back(plane(i) + " et " + plane(j) + " sont confondus, " + plane(k) +
                                " leur est strictement parallèle");
            }
        }
    }
    return lines;
}

std::vector<std::string> relationOfPlanes(const TypedBoxes &typed, const std::vector<int> &rows)
{
    const Planes p(typed);
    for (int row : rows)
        if (!p.known(row))
            return {quantityLine("position des plans", std::nullopt)};
    return relationOfPlanes(static_cast<const PlaneFacts &>(p), rows);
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
        return {plane(i) + " et " + plane(j) +
                (p.coincident(i, j) ? " ne définissent pas une droite : ils sont confondus"
                                    : " n'ont pas de droite commune : ils sont strictement "
                                      "parallèles")};
    if (!p.determinantVanishes())
        return {"la droite perce " + plane(k) +
                " (det ≠ 0), mais |det| ne dépasse pas 0.0000001 : le point n'est pas marqué"};
    // The line lies in the plane when the three equations have a common line: the augmented
    // matrix has the rank of the matrix, 2.
    // Three planes through one line form a sheaf; three planes two by two secant along
    // parallel lines, a prism.
    if (p.augmentedRank() == 2) {
        const std::string in = "la droite est contenue dans " + plane(k);
        // A plane that is one of the two planes of the line holds it as a matter of course.
        for (int row : {i, j})
            if (p.coincident(k, row))
                return {in + " : " + plane(std::min(k, row)) + " et " + plane(std::max(k, row)) +
                        " sont confondus"};
        return {in + " : les trois plans ont cette droite en commun (faisceau de plans)"};
    }
    const bool prism = !p.parallel(i, k) && !p.parallel(j, k);
    return {"la droite est strictement parallèle à " + plane(k) +
            (prism ? " : les trois plans forment un prisme, sans point commun"
                   : " : les trois plans n'ont aucun point commun")};
}

std::vector<std::string> relationOfLine(const TypedBoxes &typed, int i, int j, int k)
{
    const Planes p(typed);
    if (!p.known(i) || !p.known(j) || !p.known(k))
        return {quantityLine("position de la droite", std::nullopt)};
    return relationOfLine(static_cast<const PlaneFacts &>(p), i, j, k);
}

namespace
{

// The relation that settles a verdict leaving two cases open, asked of the typed boxes (which
// may hold a number that cannot be computed) or of planes known exactly.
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

std::vector<std::string> explainRun(const TypedBoxes &typed,
                                    const std::vector<ExactQuantity> &quantities)
{
    const System s(typed);
    std::vector<std::string> lines;
    for (ExactQuantity quantity : quantities) {
        switch (quantity) {
        case ExactQuantity::Cross12:
        case ExactQuantity::Cross13:
        case ExactQuantity::Cross23: {
            const int i = quantity == ExactQuantity::Cross23 ? 1 : 0;
            const int j = quantity == ExactQuantity::Cross12 ? 1 : 2;
            const Vector v = cross(s, i, j);
            const std::string name = "n" + std::to_string(i + 1) + " × n" + std::to_string(j + 1);
            lines.push_back(quantityLine(name, v.known() ? std::optional<std::string>(vectorText(v))
                                                         : std::nullopt));
            break;
        }
        case ExactQuantity::Determinant: {
            const Value det = determinant(s);
            lines.push_back(
                quantityLine("det(n1, n2, n3)",
                             det ? std::optional<std::string>(fractionText(*det)) : std::nullopt));
            break;
        }
        case ExactQuantity::Point: {
            const Value det = determinant(s);
            std::optional<std::string> text;
            if (det && sgn(*det) != 0 && s.known(4)) {
                const Reduced r = reduce(s);
                text = "(" + fractionText(r.solution[0]) + ", " + fractionText(r.solution[1]) +
                       ", " + fractionText(r.solution[2]) + ")";
            }
            lines.push_back(quantityLine("point de percée", text));
            break;
        }
        }
    }
    return lines;
}

std::vector<std::string> explainVerdict(const TypedBoxes &typed, const Analysis &analysis)
{
    // A verdict that leaves two cases open ("parallèles ou confondus", "parallèle à P1 ou
    // appartient à P1") is settled first, then come the quantities that decided it.
    std::vector<std::string> lines = settle(typed, analysis.outcome);
    for (std::string &line : explainRun(typed, analysis.quantities))
        lines.push_back(std::move(line));
    return lines;
}

std::optional<bool> haveCommonPoint(const TypedBoxes &typed, const std::vector<int> &rows)
{
    const Planes p(typed);
    System kept = p.s;
    for (int r = 0; r < 3; ++r) {
        const bool asked = std::find(rows.begin(), rows.end(), r + 1) != rows.end();
        if (asked && !p.known(r + 1))
            return std::nullopt;
        if (!asked)
            kept.cell[r] = {mpq_class(0), mpq_class(0), mpq_class(0), mpq_class(0)};
    }
    const Reduced r = reduce(kept);
    return r.rank == r.augmentedRank;
}

LineAgainstPlane positionOfLine(const TypedBoxes &typed, int i, int j, int k)
{
    const Planes p(typed);
    if (!p.known(i) || !p.known(j) || !p.known(k))
        return {};
    for (int row : {i, j, k})
        if (p.zeroNormal(row))
            return {};
    if (p.parallel(i, j))
        return {};
    if (sgn(*determinant(p.s)) != 0)
        return {LinePosition::Pierces, {}};
    if (reduce(p.s).augmentedRank == 2) {
        for (int row : {i, j})
            if (p.coincident(k, row))
                return {LinePosition::SamePlane, {std::min(k, row), std::max(k, row)}};
        return {LinePosition::Sheaf, {}};
    }
    for (int row : {i, j})
        if (p.parallel(k, row))
            return {LinePosition::NoCommonPoint, {std::min(k, row), std::max(k, row)}};
    return {LinePosition::Prism, {}};
}

std::optional<ExactVector> exactCross(const TypedBoxes &typed, int i, int j)
{
    const Vector v = cross(System(typed), i - 1, j - 1);
    if (!v.known())
        return std::nullopt;
    return ExactVector{*v.x, *v.y, *v.z};
}

std::optional<ExactVector> exactPoint(const TypedBoxes &typed)
{
    const System s(typed);
    const Value det = determinant(s);
    if (!det || sgn(*det) == 0 || !s.known(4))
        return std::nullopt;
    const Reduced r = reduce(s);
    return ExactVector{r.solution[0], r.solution[1], r.solution[2]};
}

} // namespace talvenor
