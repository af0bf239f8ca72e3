#include "echelon/elimination.h"

#include "echelon/steps.h"
#include "echelon/words.h"
#include "geometry/kernel.h"
#include "numbers/rational.h"
#include "numbers/single.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace talvenor
{

namespace
{

// Columns of a row of four cells.
constexpr int A = 0, B = 1, C = 2, D = 3;

// Index of a cell: row 0, 1 or 2, column A, B, C or D.
constexpr int cell(int row, int column)
{
    return 4 * row + column;
}

// A second pivot smaller than this in magnitude counts as absent.
constexpr float kPivotFloor = 0.000001f;

// The elimination itself, on the float cells and, when there are exact values, on those too.
//
// With exact values every test for 0 reads the exact value, and after every step a cell whose
// exact value is 0 is stored as 0 in the floats: the float cells then hold the values the
// program has always shown, without rounding residue where the answer is 0. Without them (a
// cell that is not finite) the tests read the floats, NaN never being 0.
//
// Divisions: a1 is only divided by when it is not 0, and it is a cell as given, whose float
// is 0 exactly when its exact value is. b2 is only divided by when its float is at least
// kPivotFloor in magnitude, or NaN; its exact value is then not 0, since a cell whose exact
// value is 0 has been stored as 0.
template <bool Recording> class Eliminator
{
public:
    // With Recording, `steps` records the exact stages and the operations as they are made;
    // without, the elimination is compiled as if there were nothing to record.
    Eliminator(Cells &cells, bool withExact, Steps *steps = nullptr)
        : c(cells), exact(withExact), steps_(steps)
    {
    }

    // The exact values, set by the caller before run() when `exact`.
    std::array<mpq_class, 12> q;

    Elimination run()
    {
        Elimination e;

        // Stage 1: the system as given.
        settle();
        e.stages = 1;
        e.stage[0] = c;
        record(0);

        // A first pivot: row 2, failing that row 3, is brought up when a1 is 0.
        if (isZero(cell(0, A)))
            exchange(0, 1);
        if (isZero(cell(0, A)))
            exchange(0, 2);
        if (isZero(cell(0, A))) {
            if constexpr (Recording)
                steps_->stop = Stop::NoFirstPivot;
            return e;
        }

        // Stage 2: the first column cleared below a1. Both factors are taken before either
        // row changes.
        const float f2 = -c[cell(1, A)] / c[cell(0, A)];
        const float f3 = -c[cell(2, A)] / c[cell(0, A)];
        if (exact) {
            g2 = q[cell(1, A)] / q[cell(0, A)];
            mpq_neg(g2.get_mpq_t(), g2.get_mpq_t());
            g3 = q[cell(2, A)] / q[cell(0, A)];
            mpq_neg(g3.get_mpq_t(), g3.get_mpq_t());
        }
        addRow(f2, g2, 0, 1);
        addRow(f3, g3, 0, 2);
        settle();
        e.stages = 2;
        e.stage[1] = c;
        record(1);

        // A second pivot: row 3 is brought up when b2 is too small to divide by.
        if (std::fabs(c[cell(1, B)]) < kPivotFloor)
            exchange(1, 2);
        if (std::fabs(c[cell(1, B)]) < kPivotFloor) {
            e.verdict = withoutSecondPivot();
            if constexpr (Recording)
                steps_->stop = Stop::NoSecondPivot;
            return e;
        }

        // Stage 3: b3 cleared below b2; the last row decides.
        const float f = -c[cell(2, B)] / c[cell(1, B)];
        if (exact) {
            g2 = q[cell(2, B)] / q[cell(1, B)];
            mpq_neg(g2.get_mpq_t(), g2.get_mpq_t());
        }
        addRow(f, g2, 1, 2);
        settle();
        e.stages = 3;
        e.stage[2] = c;
        record(2);

        if (isZero(cell(2, C)) && isZero(cell(2, D)))
            e.verdict = Verdict::Infinite; // 0 = 0
        else if (isZero(cell(2, C)))
            e.verdict = Verdict::NoSolution; // 0 = d3
        return e;
    }

private:
    Cells &c;
    const bool exact;
    mpq_class g2, g3, product; // factors and a product, reused to spare allocations
    Steps *steps_;
    int transition_ = 0; // the stage the operations lead to, less 1: 0, then 1 after stage 2

    // Stage s reached: its exact cells, and the operations that follow lead to stage s + 1.
    void record(int s)
    {
        if constexpr (Recording) {
            if (exact)
                steps_->stage[s] = q;
            transition_ = std::min(s, 1);
        }
    }

    bool isZero(int k) const { return exact ? sgn(q[k]) == 0 : c[k] == 0.0f; }

    // Stores as 0 every float cell whose exact value is 0.
    void settle()
    {
        if (!exact)
            return;
        for (int k = 0; k < 12; ++k)
            if (sgn(q[k]) == 0)
                c[k] = 0.0f;
    }

    void exchange(int r, int s)
    {
        echange(&c[cell(r, A)], &c[cell(s, A)]);
        if (exact)
            echange(&q[cell(r, A)], &q[cell(s, A)]);
        if constexpr (Recording) {
            RowOperation op;
            op.kind = RowOperation::Kind::Exchange;
            op.target = r;
            op.source = s;
            steps_->operations[transition_].push_back(std::move(op));
        }
    }

    // Adds f times row i to row j, column by column from a to d. The product is rounded to
    // float before the sum is formed. The exact rows take the exact factor g.
    void addRow(float f, const mpq_class &g, int i, int j)
    {
        if constexpr (Recording)
            recordAdd(f, g, i, j);
        for (int k = 0; k < 4; ++k) {
            const float p = f * c[cell(i, k)];
            c[cell(j, k)] = c[cell(j, k)] + p;
        }
        if (!exact || sgn(g) == 0)
            return;
        for (int k = 0; k < 4; ++k) {
            product = g * q[cell(i, k)];
            q[cell(j, k)] += product;
        }
    }

    // An addition changes the row when its exact factor is not 0; without exact values, when
    // its float factor is not 0 or the row added holds a value that is not finite (0 times
    // infinity is NaN).
    void recordAdd(float f, const mpq_class &g, int i, int j)
    {
        bool changes = exact ? sgn(g) != 0 : f != 0.0f;
        for (int k = 0; !exact && k < 4; ++k)
            changes = changes || !std::isfinite(c[cell(i, k)]);
        if (!changes)
            return;
        RowOperation op;
        op.kind = RowOperation::Kind::Add;
        op.target = j;
        op.source = i;
        op.factor = f;
        if (exact) {
            op.exact = g;
            op.known = true;
        }
        steps_->operations[transition_].push_back(std::move(op));
    }

    // b2 and b3 both too small to divide by: rows 2 and 3 read c z = d, and they decide.
    Verdict withoutSecondPivot()
    {
        const int c2 = cell(1, C), d2 = cell(1, D), c3 = cell(2, C), d3 = cell(2, D);
        if (isZero(c2) && isZero(d2) && isZero(c3) && isZero(d3))
            return Verdict::Infinite; // 0 = 0 twice
        if (isZero(c2) && isZero(c3) && isZero(d3))
            return Verdict::NoSolution; // 0 = d2
        if (isZero(c3) && isZero(d3))
            return Verdict::Infinite; // row 2 alone
        if (isZero(c3))
            return Verdict::NoSolution; // 0 = d3
        // Two equations c z = d in z: they agree when c2 d3 = c3 d2.
        bool differ;
        if (exact) {
            product = q[c2] * q[d3];
            g3 = q[c3] * q[d2];
            differ = product != g3;
        } else {
            const float left = c[c2] * c[d3];
            const float right = c[c3] * c[d2];
            differ = left != right;
        }
        return differ ? Verdict::NoSolution : Verdict::Infinite;
    }
};

bool allFinite(const Cells &coef)
{
    for (float v : coef)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The exact values of the cells: each decimal as typed, unless its float is 0 (an underflow
// such as 1e-50) or it is too long: then the float itself, which is what the cell holds.
template <bool Recording>
void setExact(Eliminator<Recording> &eliminator, const Cells &coef, const TypedBoxes &typed)
{
    for (int k = 0; k < 12; ++k)
        if (coef[k] == 0.0f || !setDecimal(eliminator.q[k], typed[k]))
            mpq_set_d(eliminator.q[k].get_mpq_t(), static_cast<double>(coef[k]));
}

} // namespace

Cells cellsOf(const TypedBoxes &typed)
{
    Cells cells;
    for (std::size_t k = 0; k < cells.size(); ++k)
        cells[k] = toSingle(toDouble(typed[k]));
    return cells;
}

Elimination eliminate(Cells &coef)
{
    const bool exact = allFinite(coef);
    Eliminator<false> eliminator(coef, exact);
    if (exact)
        for (int k = 0; k < 12; ++k)
            mpq_set_d(eliminator.q[k].get_mpq_t(), static_cast<double>(coef[k]));
    return eliminator.run();
}

Elimination eliminate(Cells &coef, const std::array<Decimal, 12> &typed)
{
    const bool exact = allFinite(coef);
    Eliminator<false> eliminator(coef, exact);
    if (exact)
        setExact(eliminator, coef, typed);
    return eliminator.run();
}

Elimination eliminate(Cells &coef, const TypedBoxes &typed, Steps *steps)
{
    if (!steps)
        return eliminate(coef, typed);
    *steps = Steps{};
    const bool exact = allFinite(coef);
    steps->exact = exact;
    Eliminator<true> eliminator(coef, exact, steps);
    if (exact)
        setExact(eliminator, coef, typed);
    return eliminator.run();
}

std::string verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Infinite:
        return words::infiniteSolutions();
    case Verdict::NoSolution:
        return words::noSolution();
    case Verdict::None:
        break;
    }
    return "";
}

} // namespace talvenor
