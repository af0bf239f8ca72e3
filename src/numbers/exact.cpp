#include "numbers/exact.h"

#include "numbers/rational.h"
#include "numbers/single.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace talvenor
{

namespace
{

const char *const kCannot = "incalculable";

using Value = std::optional<mpq_class>;

Value valueOf(const Decimal &number, Reading reading)
{
    const double asDouble = toDouble(number);
    const double read =
        reading == Reading::Double ? asDouble : static_cast<double>(toSingle(asDouble));
    if (!std::isfinite(read))
        return std::nullopt;
    if (read == 0)
        return mpq_class(0);
    mpq_class q;
    if (!setDecimal(q, number))
        return std::nullopt; // too long to carry
    return q;
}

struct Vector {
    Value x, y, z;
    bool known() const { return x && y && z; }
};

std::string vectorText(const Vector &v)
{
    return "(" + fractionText(*v.x) + ", " + fractionText(*v.y) + ", " + fractionText(*v.z) + ")";
}

// A line "name = value", or "name : incalculable".
std::string lineOf(const std::string &name, bool known, const std::string &value)
{
    return known ? name + " = " + value : name + " : " + kCannot;
}

// The rows of the boxes: a b c d for each plane.
struct System {
    std::array<std::array<Value, 4>, 3> cell;

    System(const std::array<Decimal, 12> &typed, Reading reading)
    {
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 4; ++k)
                cell[r][k] = valueOf(typed[4 * r + k], reading);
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
struct Planes {
    System s;

    bool known(int row) const
    {
        for (const Value &cell : s.cell[row - 1])
            if (!cell)
                return false;
        return true;
    }

    bool zeroNormal(int row) const
    {
        const auto &p = s.cell[row - 1];
        return sgn(*p[0]) == 0 && sgn(*p[1]) == 0 && sgn(*p[2]) == 0;
    }

    bool parallel(int i, int j) const
    {
        const Vector v = cross(s, i - 1, j - 1);
        return sgn(*v.x) == 0 && sgn(*v.y) == 0 && sgn(*v.z) == 0;
    }

    // The same plane: the rows (a, b, c, d) are proportional, every 2 x 2 minor is 0.
    bool coincident(int i, int j) const
    {
        const auto &p = s.cell[i - 1];
        const auto &q = s.cell[j - 1];
        for (int m = 0; m < 4; ++m)
            for (int n = m + 1; n < 4; ++n)
                if (*p[m] * *q[n] != *p[n] * *q[m])
                    return false;
        return true;
    }

    // "P2 n'est pas un plan : 0 = 5 (aucun point)", "… : 0 = 0 (tout l'espace)".
    std::string notAPlane(int row) const
    {
        const mpq_class &d = *s.cell[row - 1][3];
        return plane(row) + " n'est pas un plan : 0 = " + fractionText(d) +
               (sgn(d) == 0 ? " (tout l'espace)" : " (aucun point)");
    }

    std::string pair(int i, int j) const
    {
        const std::string both = plane(i) + " et " + plane(j);
        if (!parallel(i, j))
            return both + " sont sécants";
        return both + (coincident(i, j) ? " sont confondus" : " sont strictement parallèles");
    }
};

} // namespace

std::vector<std::string> relationOfPlanes(const std::array<Decimal, 12> &typed,
                                          const std::vector<int> &rows)
{
    const Planes p{System(typed, Reading::Double)};
    for (int row : rows)
        if (!p.known(row))
            return {std::string("position des plans : ") + kCannot};
    std::vector<std::string> lines;
    std::vector<int> planes;
    for (int row : rows) {
        if (p.zeroNormal(row))
            lines.push_back(p.notAPlane(row));
        else
            planes.push_back(row);
    }
    if (planes.size() == 2) {
        lines.push_back(p.pair(planes[0], planes[1]));
    } else if (planes.size() == 3) {
        const int a = planes[0], b = planes[1], c = planes[2];
        if (!p.parallel(a, b) || !p.parallel(a, c) || !p.parallel(b, c)) {
            lines.push_back(p.pair(a, b));
            lines.push_back(p.pair(a, c));
            lines.push_back(p.pair(b, c));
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

std::vector<std::string> relationOfLine(const std::array<Decimal, 12> &typed, int i, int j, int k)
{
    const Planes p{System(typed, Reading::Double)};
    if (!p.known(i) || !p.known(j) || !p.known(k))
        return {std::string("position de la droite : ") + kCannot};
    std::vector<std::string> lines;
    for (int row : {i, j, k})
        if (p.zeroNormal(row))
            lines.push_back(p.notAPlane(row));
    if (!lines.empty())
        return lines;
    if (p.parallel(i, j))
        return {plane(i) + " et " + plane(j) +
                (p.coincident(i, j) ? " ne définissent pas une droite : ils sont confondus"
                                    : " n'ont pas de droite commune : ils sont strictement "
                                      "parallèles")};
    if (sgn(*determinant(p.s)) != 0)
        return {"la droite perce " + plane(k) +
                " (det ≠ 0), mais |det| ne dépasse pas 0.0000001 : le point n'est pas marqué"};
    // The line lies in the plane when the three equations have a common line: the augmented
    // matrix has the rank of the matrix, 2.
    // Three planes through one line form a sheaf; three planes two by two secant along
    // parallel lines, a prism.
    if (reduce(p.s).augmentedRank == 2) {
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

std::string exactFraction(const Decimal &number, Reading reading)
{
    const Value value = valueOf(number, reading);
    return value ? fractionText(*value) : kCannot;
}

std::vector<std::string> explainRun(const std::array<Decimal, 12> &typed,
                                    const std::vector<ExactQuantity> &quantities)
{
    const System s(typed, Reading::Double);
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
            lines.push_back(lineOf(name, v.known(), v.known() ? vectorText(v) : ""));
            break;
        }
        case ExactQuantity::Determinant: {
            const Value det = determinant(s);
            lines.push_back(
                lineOf("det(n1, n2, n3)", det.has_value(), det ? fractionText(*det) : ""));
            break;
        }
        case ExactQuantity::Point: {
            const Value det = determinant(s);
            const bool known = det && sgn(*det) != 0 && s.known(4);
            std::string text;
            if (known) {
                const Reduced r = reduce(s);
                text = "(" + fractionText(r.solution[0]) + ", " + fractionText(r.solution[1]) +
                       ", " + fractionText(r.solution[2]) + ")";
            }
            lines.push_back(lineOf("point de percée", known, text));
            break;
        }
        }
    }
    return lines;
}

std::vector<std::string> explainSystem(const std::array<Decimal, 12> &typed)
{
    const System s(typed, Reading::Single);
    std::vector<std::string> lines;
    if (!s.known(4)) {
        // The rank of the matrix needs only its three columns.
        std::string rank;
        if (s.known(3)) {
            System left = s;
            for (auto &row : left.cell)
                row[3] = mpq_class(0);
            rank = std::to_string(reduce(left).rank);
        }
        lines.push_back(lineOf("rang de la matrice", s.known(3), rank));
        lines.push_back(lineOf("rang de la matrice augmentée", false, ""));
        return lines;
    }
    const Reduced r = reduce(s);
    lines.push_back(lineOf("rang de la matrice", true, std::to_string(r.rank)));
    lines.push_back(lineOf("rang de la matrice augmentée", true, std::to_string(r.augmentedRank)));
    if (r.rank == 3) {
        const char *names[3] = {"x", "y", "z"};
        for (int k = 0; k < 3; ++k)
            lines.push_back(lineOf(names[k], true, fractionText(r.solution[k])));
    }
    return lines;
}

} // namespace talvenor
