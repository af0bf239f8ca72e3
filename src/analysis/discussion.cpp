#include "analysis/discussion.h"

#include "analysis/exact_case.h"
#include "analysis/why.h"
#include "analysis/words.h"

#include "numbers/boxes.h"
#include "numbers/exact_text.h"
#include "numbers/lire.h"
#include "numbers/rational.h"
#include "numbers/read_polynomial.h"
#include "numbers/solution_set.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>

namespace talvenor
{

namespace
{

// The coefficients a b c d of each plane, as polynomials in m.
using Entries = std::array<std::array<Polynomial, 4>, 3>;
using Vanishes = std::function<bool(const Polynomial &)>;
using ValueText = std::function<std::string(const Polynomial &)>;

// Adds the lines not already there, in order.
void addOnce(std::vector<std::string> &lines, std::vector<std::string> more)
{
    for (std::string &line : more)
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.push_back(std::move(line));
}

Entries cellsOf(const Family &family)
{
    Entries cells;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k)
            cells[r][k] = family.box[static_cast<std::size_t>(4 * r + k)];
    return cells;
}

// The 2 x 2 minor of rows i and j on columns p and q.
Polynomial minor(const Entries &c, int i, int j, int p, int q)
{
    return c[i][p] * c[j][q] - c[i][q] * c[j][p];
}

// n_i x n_j.
std::array<Polynomial, 3> cross(const Entries &c, int i, int j)
{
    return {minor(c, i, j, 1, 2), minor(c, i, j, 2, 0), minor(c, i, j, 0, 1)};
}

// The 3 x 3 determinant of columns p, q, r.
Polynomial determinant(const Entries &c, int p, int q, int r)
{
    return c[0][p] * minor(c, 1, 2, q, r) - c[0][q] * minor(c, 1, 2, p, r) +
           c[0][r] * minor(c, 1, 2, p, q);
}

// The decisions of a RUN made on the polynomials at a root of m: a quantity is 0 there when
// `vanishes` says so. Rows are numbered from 1. The sentences of the why are composed from
// these answers by the same functions as a RUN's (analysis/why.h).
class Decisions final : public PlaneFacts
{
public:
    Decisions(const Entries &cells, Vanishes vanishes, ValueText valueText)
        : c_(cells), vanishes_(std::move(vanishes)), valueText_(std::move(valueText))
    {
    }

    bool zeroNormal(int row) const override
    {
        const auto &p = c_[row - 1];
        return vanishes_(p[0]) && vanishes_(p[1]) && vanishes_(p[2]);
    }

    bool parallel(int i, int j) const override
    {
        for (const Polynomial &component : cross(c_, i - 1, j - 1))
            if (!vanishes_(component))
                return false;
        return true;
    }

    bool coincident(int i, int j) const override
    {
        for (int p = 0; p < 4; ++p)
            for (int q = p + 1; q < 4; ++q)
                if (!vanishes_(minor(c_, i - 1, j - 1, p, q)))
                    return false;
        return true;
    }

    bool determinantVanishes() const override { return vanishes_(determinant(c_, 0, 1, 2)); }

    int augmentedRank() const override { return rank(4); }

    bool rightSideVanishes(int row) const override { return vanishes_(c_[row - 1][3]); }

    std::string rightSideText(int row) const override { return valueText_(c_[row - 1][3]); }

    // The ranks of the matrix and of the augmented matrix.
    int rank(int columns) const
    {
        for (int p = 0; p < columns; ++p)
            for (int q = p + 1; q < columns; ++q)
                for (int r = q + 1; r < columns; ++r)
                    if (!vanishes_(determinant(c_, p, q, r)))
                        return 3;
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                for (int p = 0; p < columns; ++p)
                    for (int q = p + 1; q < columns; ++q)
                        if (!vanishes_(minor(c_, i, j, p, q)))
                            return 2;
        for (const auto &row : c_)
            for (int p = 0; p < columns; ++p)
                if (!vanishes_(row[p]))
                    return 1;
        return 0;
    }

    // The verdict of analyse, decided exactly.
    Outcome outcome() const
    {
        if (zeroNormal(3))
            return parallel(1, 2) ? Outcome::TwoParallel : Outcome::TwoSecant;
        if (parallel(1, 2) && parallel(1, 3))
            return Outcome::ThreeParallel;
        const bool exchange = !parallel(1, 2) && !parallel(1, 3) && parallel(3, 2);
        if (!determinantVanishes())
            return Outcome::Pierces;
        return exchange ? Outcome::Exchanged : Outcome::LineParallel;
    }

    // A row that is no plane although it is not left empty (some coefficient or its right
    // side is not 0 for every m).
    bool degenerate(int row) const
    {
        if (!zeroNormal(row))
            return false;
        for (const Polynomial &cell : c_[row - 1])
            if (!cell.isZero())
                return true;
        return false;
    }

private:
    const Entries &c_;
    Vanishes vanishes_;
    ValueText valueText_;
};

const char *const kMinus = "\u2212"; // −

// The value of a polynomial at a root, as the exact why writes a number: exactly as a root is
// written ("−7/2", "(3 + √5)/2", a rational without a surd), else to 10 significant digits
// after "≈", as an approximate root is given.
std::string valueAt(const Polynomial &q, const RealRoot &root)
{
    const RootValue v = valueAtRoot(q, root);
    if (v.exact)
        return v.text();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", std::abs(v.approximate));
    return std::string("≈ ") + (v.approximate < 0 ? kMinus : "") + buffer;
}

std::string solutionsText(const SolutionSet &set)
{
    switch (set.kind) {
    case SolutionSet::Kind::None:
        return words::noCommonPointSet();
    case SolutionSet::Kind::Single:
        return words::onePointSet(solutionText(set));
    case SolutionSet::Kind::Infinite:
        break;
    }
    return words::infinitePointsSet(solutionText(set));
}

// "m ≠ −2 et m ≠ 1", "m ∉ {−2 ; 0 ; 1}".
std::string outside(const std::vector<SpecialCase> &specials)
{
    auto value = [](const RealRoot &r) { return r.text() + (r.exact() ? "" : "…"); };
    if (specials.size() <= 2) {
        std::string text;
        for (const SpecialCase &s : specials)
            text = text.empty() ? words::mIsNot(value(s.root))
                                : words::mIsNotEither(text, value(s.root));
        return text;
    }
    std::string values;
    for (std::size_t k = 0; k < specials.size(); ++k)
        values += (k ? " ; " : "") + value(specials[k].root);
    return words::mOutside(values);
}

Polynomial lcm(const Polynomial &a, const Polynomial &b)
{
    if (a.isZero() || b.isZero())
        return a.isZero() ? b : a;
    return divide(a * b, gcd(a, b)).quotient.monic();
}

// The greatest common divisor of polynomials: they all vanish where it does.
Polynomial gcdOf(const std::vector<Polynomial> &polynomials)
{
    Polynomial g;
    for (const Polynomial &p : polynomials)
        g = gcd(g, p);
    return g;
}

// When the determinant is 0 for every m: the polynomials whose roots change a decision.
Polynomial decisive(const Entries &c)
{
    Polynomial product = 1;
    std::vector<Polynomial> augmented;
    for (int p = 0; p < 4; ++p)
        for (int q = p + 1; q < 4; ++q)
            for (int r = q + 1; r < 4; ++r)
                augmented.push_back(determinant(c, p, q, r));
    std::vector<Polynomial> quantities = {gcdOf(augmented)};
    for (int i = 0; i < 3; ++i) {
        const Polynomial normal = gcdOf({c[i][0], c[i][1], c[i][2]});
        quantities.push_back(normal);
        if (normal.isZero())
            quantities.push_back(c[i][3]);
        for (int j = i + 1; j < 3; ++j) {
            const std::array<Polynomial, 3> n = cross(c, i, j);
            quantities.push_back(gcdOf({n[0], n[1], n[2]}));
            std::vector<Polynomial> minors;
            for (int p = 0; p < 4; ++p)
                for (int q = p + 1; q < 4; ++q)
                    minors.push_back(minor(c, i, j, p, q));
            quantities.push_back(gcdOf(minors));
        }
    }
    for (const Polynomial &q : quantities)
        if (!q.isZero())
            product = lcm(product, q);
    return product;
}

} // namespace

bool anyBoxHoldsM(const BoxTexts &texts)
{
    for (const std::string &text : texts)
        if (holdsParameter(text))
            return true;
    return false;
}

FamilyReading readFamily(const BoxTexts &texts)
{
    FamilyReading reading;
    Family family;
    family.texts = texts;
    for (int i = 0; i < 12; ++i) {
        const std::string &text = texts[static_cast<std::size_t>(i)];
        auto refused = [&](const std::string &reason) {
            return words::familyRefusal(boxName(i), guillemets(text), reason);
        };
        if (holdsParameter(text)) {
            const PolynomialReading p = readPolynomial(text);
            if (!p.value) {
                reading.refusal = {i, refused(p.reason)};
                return reading;
            }
            family.parametric[static_cast<std::size_t>(i)] = true;
            family.box[static_cast<std::size_t>(i)] = *p.value;
            continue;
        }
        // As a RUN counts a typed number: 0 when its double is 0, exact otherwise.
        const Decimal number = scanNumber(text);
        const double read = toDouble(number);
        mpq_class value = 0;
        if (!std::isfinite(read) || (read != 0 && !setDecimal(value, number))) {
            if (family.uncomputable.empty())
                family.uncomputable = refused(words::incalculable());
            value = 0;
        }
        family.box[static_cast<std::size_t>(i)] = Polynomial(value);
    }
    reading.family = std::move(family);
    return reading;
}

BoxTexts boxesAt(const Family &family, const mpq_class &m)
{
    BoxTexts texts = family.texts;
    for (std::size_t i = 0; i < 12; ++i)
        if (family.parametric[i])
            texts[i] = typedText(family.box[i](m));
    return texts;
}

std::vector<mpq_class> Discussion::stops() const
{
    std::vector<mpq_class> values;
    for (const SpecialCase &s : specials)
        values.push_back(s.root.value);
    return values;
}

namespace
{

// The numbers of the case that are rational at the root, as a run would give them: the cross
// products of the normals whose components all are (the direction of a line common to two
// planes that hold no m), and the determinant, 0 at every special value.
ExactCase numbersAt(ExactCase exact, const Entries &cells, const RealRoot &root)
{
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            ExactVector w;
            bool rational = true;
            const std::array<Polynomial, 3> n = cross(cells, i, j);
            for (int k = 0; k < 3 && rational; ++k) {
                const RootValue v = valueAtRoot(n[static_cast<std::size_t>(k)], root);
                rational = v.isRational();
                w[static_cast<std::size_t>(k)] = v.a;
            }
            if (rational)
                exact.crosses[static_cast<std::size_t>(i + j - 1)] = w;
        }
    if (exact.relations.determinantVanishes())
        exact.determinant = 0;
    return exact;
}

// The case at a root, decided on the polynomials.
SpecialCase exactCaseAt(const Family &family, const Entries &cells, const RealRoot &root)
{
    SpecialCase s;
    s.root = root;
    s.boxes = boxesAt(family, root.value);
    // The decisions ask about the same few quantities again and again; each is decided once.
    std::vector<std::pair<Polynomial, bool>> decided;
    const Decisions decide(
        cells,
        [&root, &decided](const Polynomial &q) {
            for (const auto &[p, vanishes] : decided)
                if (p == q)
                    return vanishes;
            decided.emplace_back(q, root.isRootOf(q));
            return decided.back().second;
        },
        [&root](const Polynomial &q) { return valueAt(q, root); });
    s.outcome = decide.outcome();
    s.exact =
        std::make_shared<const ExactCase>(numbersAt(exactCaseOf(decide, s.outcome), cells, root));
    for (int row = 1; row <= 3; ++row)
        s.zeroNormal[row - 1] = decide.zeroNormal(row);
    for (int row = 1; row <= 3; ++row)
        if (decide.degenerate(row))
            addOnce(s.settling, relationOfPlanes(decide, {row}));
    // A row that is no plane settles the case with what the planes do, as for a run.
    const std::vector<std::string> rows = relationOfRows(exactCaseOf(decide, s.outcome));
    addOnce(s.settling, rows.empty() ? settleVerdict(decide, s.outcome) : rows);
    s.why = s.settling;
    s.why.push_back(words::determinantAtRoot(decide.determinantVanishes()));
    s.solutions = words::solutionsAtRoot(decide.rank(4), decide.rank(3));
    return s;
}

// The case at a rational root, as a RUN gives it on the boxes at that value.
SpecialCase runAt(const Family &family, const Entries &cells, const RealRoot &root)
{
    SpecialCase s;
    s.root = root;
    s.byRun = true;
    s.boxes = boxesAt(family, root.value);
    const TypedBoxes typed = readBoxes(s.boxes);
    const Analysis run = analyse(planesOf(typed));
    s.outcome = run.outcome;
    s.zeroNormal = run.zeroNormal;
    // A row that is no plane at this m, said also where the run takes it for an empty row.
    const Decisions decide(
        cells, [&root](const Polynomial &q) { return root.isRootOf(q); },
        [&root](const Polynomial &q) { return valueAt(q, root); });
    s.exact = std::make_shared<const ExactCase>(exactCaseOf(typed, run.outcome));
    const ExactCase &exact = *s.exact;
    for (int row = 1; row <= 3; ++row)
        if (decide.degenerate(row))
            addOnce(s.settling, relationOfPlanes(exact, {row}));
    const std::vector<std::string> rows = relationOfRows(exact);
    addOnce(s.settling, rows.empty() ? settleVerdict(exact) : rows);
    s.why = s.settling;
    addOnce(s.why, explainRun(exact, run.quantities));

    ExactCells system;
    for (std::size_t i = 0; i < 12; ++i)
        system[i] = family.box[i](root.value);
    s.solutions = solutionsText(solutionSet(system));
    return s;
}

} // namespace

SpecialCase exactCase(const Family &family, const RealRoot &root)
{
    return exactCaseAt(family, cellsOf(family), root);
}

Discussion discuss(const Family &family)
{
    Discussion d;
    if (!family.uncomputable.empty()) {
        d.error = family.uncomputable;
        d.lines.push_back({d.error, std::nullopt, 0});
        return d;
    }
    const Entries cells = cellsOf(family);
    d.determinant = determinant(cells, 0, 1, 2);
    d.determinantIsZero = d.determinant.isZero();

    std::vector<RealRoot> roots;
    if (!d.determinantIsZero) {
        d.factored = factorize(d.determinant);
        roots = d.factored.roots;
        for (int k = 0; k < 3; ++k) {
            std::array<int, 3> columns = {0, 1, 2};
            columns[static_cast<std::size_t>(k)] = 3;
            d.point[static_cast<std::size_t>(k)] =
                reduced(determinant(cells, columns[0], columns[1], columns[2]), d.determinant);
        }
    } else {
        const Polynomial critical = decisive(cells);
        roots = factorize(critical).roots;
        for (RealRoot &r : roots)
            r.multiplicity = 1;
        // The case for every other m, at the first small value that is not special.
        for (int k = 0; !d.general; ++k) {
            const mpq_class m = k % 2 ? mpq_class(-(k + 1) / 2) : mpq_class(k / 2);
            if (critical.signAt(m) == 0)
                continue;
            RealRoot r;
            r.value = m;
            r.factor = Polynomial::m() - Polynomial(m);
            r.low = r.high = m;
            d.general = runAt(family, cells, r);
        }
    }
    for (const RealRoot &r : roots)
        d.specials.push_back(r.form == RealRoot::Form::Rational ? runAt(family, cells, r)
                                                                : exactCaseAt(family, cells, r));

    // The lines, as a teacher writes the answer.
    auto line = [&d](std::string text, std::optional<mpq_class> m, int level) {
        d.lines.push_back({std::move(text), std::move(m), level});
    };
    const std::string everyM =
        d.specials.empty() ? words::forEveryM() : words::forM(outside(d.specials));
    if (d.determinantIsZero) {
        line(words::determinantZeroForAll(), std::nullopt, 0);
    } else {
        const std::string polynomial = polynomialText(d.determinant);
        const std::string factored = factorizationText(d.factored);
        line(factored != polynomial ? words::determinantIsFactored(polynomial, factored)
                                    : words::determinantIs(polynomial),
             std::nullopt, 0);
        if (roots.empty()) {
            line(words::determinantNeverZero(), std::nullopt, 1);
        } else {
            std::vector<std::string> zeros;
            for (const RealRoot &root : roots)
                zeros.push_back(valueOfM(root));
            line(words::determinantZeroFor(words::orList(zeros)), std::nullopt, 1);
        }
        line(words::onePointWhen(everyM), std::nullopt, 0);
        line(words::pointOfFamily(rationalFunctionText(d.point[0]),
                                  rationalFunctionText(d.point[1]),
                                  rationalFunctionText(d.point[2])),
             std::nullopt, 1);
    }
    auto caseLines = [&line](const SpecialCase &s, const std::string &heading) {
        // The verdict as the main window gives it, the word "parallèles" written out.
        const std::string verdict = s.outcome == Outcome::ThreeParallel
                                        ? words::verdictThreeParallelWritten()
                                        : outcomeText(s.outcome, s.zeroNormal);
        line(words::caseHeading(heading, verdict), s.root.value, 0);
        for (const std::string &why : s.why)
            line(why, s.root.value, 1);
        line(s.solutions, s.root.value, 1);
    };
    if (d.general)
        caseLines(*d.general, words::generalCase(everyM, d.general->root.text()));
    for (const SpecialCase &s : d.specials)
        caseLines(s, words::forM(valueOfM(s.root)));
    return d;
}

std::string valueOfM(const RealRoot &root)
{
    return root.exact() ? words::mEquals(root.text()) : words::mNearly(root.text());
}

} // namespace talvenor
