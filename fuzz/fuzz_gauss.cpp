// fuzz_gauss: the Gaussian elimination, both overloads, on arbitrary cells.
//
// The first byte chooses how the rest is read:
// - even: as text, twelve fields separated by newlines (missing fields empty), each read
//   with scanNumber as SYSTEME ECHELONNE reads a box, and the float cell rounded from it
//   with cellsOf; the elimination runs with the typed decimals, and once
//   more on the floats alone;
// - odd: as twelve floats (fuzz::Input), on the float overload.
//
// What must hold, besides no crash, no undefined behaviour and no hang (the exact
// arithmetic is bounded whatever the length of the text):
// - 1 to 3 stages; stage 1 is the cells as given;
// - the verdict agrees with the stages: none after stage 1; one after stage 2, reached only
//   when b2 and b3 are both below 1e-6; at stage 3 "infinitely many" only on a last row
//   0 0 0 0, and "no solution" only on a last row whose c is 0;
// - with finite cells (the exact elimination), the cleared cells are exactly 0;
// - on small integers, where nothing rounds, both overloads give the same stages and verdict;
// - every cell can be written (formatSingle), empty only when it is not finite;
// - recording the steps (steps.h) changes neither the result nor the cells; the exact cells
//   are 0 where the float cells are 0 after settling, the solution set solves the system
//   exactly, and every text of the Détails can be written.

#include "check.h"

#include "echelon/elimination.h"
#include "echelon/steps.h"
#include "numbers/formats.h"
#include "numbers/lire.h"

#include <array>
#include <string_view>

namespace
{

using namespace talvenor;

bool allFinite(const Cells &cells)
{
    for (float v : cells)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool sameCells(const Cells &a, const Cells &b)
{
    for (int k = 0; k < 12; ++k)
        if (!fuzz::same(a[k], b[k]) && !(a[k] == 0 && b[k] == 0))
            return false;
    return true;
}

void checkElimination(const Cells &given, const Elimination &e, const Cells &after)
{
    FUZZ_CHECK(e.stages >= 1 && e.stages <= 3);
    FUZZ_CHECK(sameCells(e.stage[0], given));
    const bool exact = allFinite(given);

    // A cell at stage s.
    auto at = [&](int s, int row, int column) { return e.stage[s][4 * row + column]; };

    switch (e.stages) {
    case 1:
        FUZZ_CHECK(e.verdict == Verdict::None);
        // The first column was 0 in every row.
        FUZZ_CHECK(given[0] == 0 && given[4] == 0 && given[8] == 0);
        break;
    case 2:
        FUZZ_CHECK(e.verdict != Verdict::None);
        FUZZ_CHECK(std::fabs(at(1, 1, 1)) < 0.000001f && std::fabs(at(1, 2, 1)) < 0.000001f);
        break;
    case 3:
        FUZZ_CHECK(!(std::fabs(at(1, 1, 1)) < 0.000001f && std::fabs(at(1, 2, 1)) < 0.000001f));
        if (e.verdict == Verdict::Infinite)
            FUZZ_CHECK(at(2, 2, 2) == 0 && at(2, 2, 3) == 0);
        if (e.verdict == Verdict::NoSolution)
            FUZZ_CHECK(at(2, 2, 2) == 0);
        if (exact)
            FUZZ_CHECK(at(2, 2, 1) == 0);
        // The cells are left as stage 3 shows them.
        FUZZ_CHECK(sameCells(after, e.stage[2]));
        break;
    }
    if (e.stages >= 2) {
        FUZZ_CHECK(at(1, 0, 0) != 0);
        if (exact)
            FUZZ_CHECK(at(1, 1, 0) == 0 && at(1, 2, 0) == 0);
    }

    for (int s = 0; s < e.stages; ++s)
        for (float v : e.stage[s])
            FUZZ_CHECK(formatSingle(v).empty() == !std::isfinite(v));
    FUZZ_CHECK(verdictText(e.verdict).empty() == (e.verdict == Verdict::None));
}

// The elimination that records its steps is the elimination, and its steps hold together.
void checkSteps(const Elimination &e, const Cells &after, const Elimination &r,
                const Cells &recorded, const Steps &steps)
{
    FUZZ_CHECK(r.stages == e.stages && r.verdict == e.verdict);
    for (int s = 0; s < e.stages; ++s)
        FUZZ_CHECK(sameCells(r.stage[s], e.stage[s]));
    FUZZ_CHECK(sameCells(recorded, after));
    FUZZ_CHECK((steps.stop == Stop::NoFirstPivot) == (e.stages == 1));
    FUZZ_CHECK((steps.stop == Stop::None) == (e.stages == 3));
    for (const auto &operations : steps.operations)
        for (const RowOperation &operation : operations)
            FUZZ_CHECK(!operationText(operation).empty());
    FUZZ_CHECK(!resultText(steps, e).empty());
    if (!steps.exact)
        return;
    for (int s = 0; s < e.stages; ++s)
        for (int k = 0; k < 12; ++k) {
            if (sgn(steps.stage[s][k]) == 0)
                FUZZ_CHECK(e.stage[s][k] == 0);
            FUZZ_CHECK(!fractionText(steps.stage[s][k]).empty());
        }
    const SolutionSet set = solutionSet(steps.stage[0]);
    if (set.kind == SolutionSet::Kind::None) {
        FUZZ_CHECK(!contradictionText(steps.stage[e.stages - 1]).empty());
        return;
    }
    FUZZ_CHECK(set.directions.size() == static_cast<std::size_t>(3 - set.rank));
    // The point, and the point moved along each direction, solve the three equations.
    for (std::size_t moved = 0; moved <= set.directions.size(); ++moved) {
        std::array<mpq_class, 3> point = set.point;
        if (moved > 0)
            for (int k = 0; k < 3; ++k)
                point[k] += set.directions[moved - 1][k];
        for (int row = 0; row < 3; ++row) {
            const ExactCells &m = steps.stage[0];
            const mpq_class left =
                m[4 * row] * point[0] + m[4 * row + 1] * point[1] + m[4 * row + 2] * point[2];
            FUZZ_CHECK(left == m[4 * row + 3]);
        }
    }
}

// A small integer: its float is exact, and the elimination of such cells mostly stays exact.
// A fraction is not one, even when its numerator is.
bool smallInteger(const Decimal &number)
{
    return !number.fraction && number.exponent >= 0 &&
           static_cast<std::int64_t>(number.digits.size()) + number.exponent <= 3;
}

void fromText(std::string_view text)
{
    std::array<Decimal, 12> typed{};
    Cells coef{};
    for (int k = 0; k < 12; ++k) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        typed[k] = scanNumber(text.substr(0, end));
        text.remove_prefix(end < text.size() ? end + 1 : end);
    }
    coef = cellsOf(typed);

    Cells exact = coef;
    const Elimination e = eliminate(exact, typed);
    checkElimination(coef, e, exact);

    Steps steps;
    Cells recorded = coef;
    const Elimination r = eliminate(recorded, typed, &steps);
    checkSteps(e, exact, r, recorded, steps);

    Cells plain = coef;
    const Elimination f = eliminate(plain);
    checkElimination(coef, f, plain);

    bool integers = true;
    for (const Decimal &number : typed)
        integers = integers && smallInteger(number);
    if (integers) {
        FUZZ_CHECK(e.stages == f.stages);
        FUZZ_CHECK(e.verdict == f.verdict);
        for (int s = 0; s < e.stages; ++s)
            FUZZ_CHECK(sameCells(e.stage[s], f.stage[s]));
    }
}

void fromFloats(fuzz::Input &input)
{
    Cells coef{};
    for (float &v : coef)
        v = input.single();
    Cells cells = coef;
    const Elimination e = eliminate(cells);
    checkElimination(coef, e, cells);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0) {
        fromText(std::string_view(reinterpret_cast<const char *>(data) + 1, size - 1));
    } else {
        fuzz::Input input(data + 1, size - 1);
        fromFloats(input);
    }
    return 0;
}
