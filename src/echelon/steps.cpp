/*
 * Turns the recorded steps of a three-by-three elimination into the French texts of the Détails.
 * These texts are the note beside each row, the stage titles, why the elimination stopped, and the
 * line giving the exact solution set. Exact cells are read as rows of four values a b c d, cell
 * 4·r+k for row r and column k. An operation is written from its exact factor when one is known,
 * else from its float factor formatted as a cell shows it. For a system with no solution,
 * contradictionText looks for an equation 0 = d in three passes: a single row, then two
 * proportional rows, then a Gauss-Jordan reduction that tracks each row as a combination of the
 * given rows.
 */
#include "echelon/steps.h"

#include "echelon/words.h"

#include "numbers/formats.h"
#include "numbers/rational.h"
#include "numbers/words.h"

#include <cmath>
#include <optional>
#include <utility>

namespace talvenor
{

namespace
{

const char *const kMinus = "\u2212"; // −
const char *const kTimes = "\u00b7"; // ·
const char *const kNames[3] = {"x", "y", "z"};

// A row's name, rows counted from 0.
std::string rowName(int row)
{
    // words::rowName counts from 1, so row 0 here is "L1".
    return words::rowName(row + 1);
}

using Row = std::array<mpq_class, 4>;

Row rowOf(const ExactCells &cells, int r)
{
    // Row r takes cells 4r to 4r+3, so row 1 is cells 4 to 7.
    return {cells[4 * r], cells[4 * r + 1], cells[4 * r + 2], cells[4 * r + 3]};
}

bool noUnknown(const Row &row)
{
    // Holds whatever the right side is; a row with no unknown and a nonzero right side is a
    // contradiction.
    return sgn(row[0]) == 0 && sgn(row[1]) == 0 && sgn(row[2]) == 0;
}

// The combination "L3 − 2·L2 : 0 = 1": lambda[r] times row r, the last row taken with
// coefficient 1 written first, the others after it in order.
std::string combinationText(std::array<mpq_class, 3> lambda, const mpq_class &value)
{
    // The loop needs at least one nonzero lambda. Both callers guarantee it: one passes lambda[s]
    // = 1, the other scales so the last nonzero coefficient is 1.
    int last = 2;
    while (sgn(lambda[last]) == 0)
        --last;
    std::string text = rowName(last);
    for (int r = 0; r < 3; ++r) {
        if (r == last || sgn(lambda[r]) == 0)
            continue;
        // For lambda {0, −2, 1}, last is 2, so "L3" comes first. Row 1 is negative, so it adds " −
        // ", then the size of −2 written by magnitudeBefore, then "L2". Row 0 is skipped because
        // its lambda is 0.
        text += (sgn(lambda[r]) < 0 ? std::string(" ") + kMinus + " " : " + ") +
                magnitudeBefore(lambda[r]) + rowName(r);
    }
    return words::combinationReadsZeroIs(text, signedText(value));
}

} // namespace

std::string singleCellText(float value)
{
    // NaN is tested first because std::isinf is false for it; only finite values reach
    // formatSingle.
    if (std::isnan(value))
        return words::incalculable();
    if (std::isinf(value))
        return value > 0 ? words::tooLarge() : words::tooLargeNegative();
    return formatSingle(value);
}

std::string operationText(const RowOperation &operation)
{
    const std::string target = rowName(operation.target);
    const std::string source = rowName(operation.source);
    if (operation.kind == RowOperation::Kind::Exchange)
        return words::rowsExchanged(target, source);

    bool negative;
    std::string factor;
    if (operation.known) {
        negative = sgn(operation.exact) < 0;
        factor = magnitudeBefore(operation.exact);
    } else {
        const float f = operation.factor;
        // A NaN factor also counts as positive, so it is written after "+" as "(incalculable)·",
        // because its text is not plain.
        negative = !std::isnan(f) && f < 0; // a factor -0 is written 0
        const std::string magnitude = singleCellText(std::fabs(f));
        // Only digits and a point go bare before "·". Any other text, such as "trop grand", is put
        // in brackets so the product reads as one factor: "(trop grand)·L1".
        bool plain = true; // digits and a point only
        for (char ch : magnitude)
            plain = plain && ((ch >= '0' && ch <= '9') || ch == '.');
        // A factor of size 1 is left out, giving "L2 ← L2 + L1".
        if (magnitude == "1")
            factor.clear();
        else if (plain)
            factor = magnitude + kTimes;
        else
            factor = "(" + magnitude + ")" + kTimes;
    }
    return negative ? words::rowTaken(target, factor, source)
                    : words::rowAdded(target, factor, source);
}

std::array<std::string, 3> operationNotes(const std::vector<RowOperation> &operations)
{
    std::array<std::string, 3> notes;
    for (const RowOperation &operation : operations) {
        // An exchange of rows 2 and 0 is noted beside row 0, the first of its two rows.
        const int row = operation.kind == RowOperation::Kind::Exchange
                            ? std::min(operation.target, operation.source)
                            : operation.target;
        std::string &note = notes[row];
        // Operations on one row are chained in order: a third one gives "A, puis B, puis C".
        note = note.empty() ? operationText(operation)
                            : words::thenOperation(note, operationText(operation));
    }
    return notes;
}

std::array<std::string, 3> stageNotes(const Steps &steps, int stages, int stage)
{
    std::array<std::string, 3> notes;
    // operations[stage − 1] is the transition that led into this stage, so `stage` must be at
    // least 1 here.
    if (stage < stages) {
        notes = operationNotes(steps.operations[stage - 1]);
        // No operation recorded means nothing was needed. After stage 1 the note goes beside row
        // 2, the first row x was removed from. After stage 2 it goes beside row 3.
        if (notes[0].empty() && notes[1].empty() && notes[2].empty()) {
            if (stage == 1)
                notes[1] = words::xAlreadyAbsent();
            else
                notes[2] = words::yAlreadyAbsent();
        }
    } else if (stage == stages) {
        // Only the first stage not reached gets a note; stages beyond it get none.
        notes[0] = stopText(steps);
    }
    return notes;
}

std::string stageTitle(int stage)
{
    // Any stage other than 0 and 1 gets the title for y.
    switch (stage) {
    case 0:
        return words::systemTitle();
    case 1:
        return words::afterEliminatingX();
    default:
        return words::afterEliminatingY();
    }
}

std::string stopText(const Steps &steps)
{
    switch (steps.stop) {
    case Stop::None:
        break;
    case Stop::NoFirstPivot:
        return words::noFirstPivot();
    case Stop::NoSecondPivot:
        // Cells 5 and 9 are the y coefficients of rows 2 and 3 after stage 1. Both must be exactly
        // 0 to say y is absent. Without exact values the tiny-coefficient text is given.
        if (steps.exact && sgn(steps.stage[1][5]) == 0 && sgn(steps.stage[1][9]) == 0)
            return words::noSecondPivot();
        // Tiny coefficients of y, which the float test takes for none.
        return words::tinySecondPivot();
    }
    // Stop::None falls through to "", since nothing stopped the elimination.
    return "";
}

std::string contradictionText(const ExactCells &stage)
{
    // The three passes go from the simplest equation to the most general; the first one that finds
    // an equation returns it.
    const std::array<Row, 3> rows = {rowOf(stage, 0), rowOf(stage, 1), rowOf(stage, 2)};
    // A row that reads 0 = d.
    for (int r = 0; r < 3; ++r)
        if (noUnknown(rows[r]) && sgn(rows[r][3]) != 0)
            return words::rowReadsZeroIs(r + 1, signedText(rows[r][3]));

    // Two rows whose unknowns are proportional, their right sides not: row s less nu times
    // row r.
    for (int r = 0; r < 3; ++r) {
        if (noUnknown(rows[r]))
            continue;
        // k is the first nonzero unknown of row r, so the division by rows[r][k] below is never by
        // zero.
        int k = 0;
        while (sgn(rows[r][k]) == 0)
            ++k;
        for (int s = r + 1; s < 3; ++s) {
            // Worked case: row r = (1, 2, 0, 3) and row s = (2, 4, 0, 5). Then k = 0 and nu = 2,
            // the unknowns are proportional, and the value is 5 − 6 = −1. The text is "L2 − 2·L1 :
            // 0 = −1" when r = 0 and s = 1.
            const mpq_class nu = rows[s][k] / rows[r][k];
            bool proportional = true;
            for (int j = 0; j < 3; ++j)
                proportional = proportional && rows[s][j] == nu * rows[r][j];
            const mpq_class value = rows[s][3] - nu * rows[r][3];
            if (proportional && sgn(value) != 0) {
                // mpq_class starts at 0, so the third row's lambda stays 0 and is not written.
                std::array<mpq_class, 3> lambda;
                lambda[s] = 1;
                lambda[r] = -nu;
                return combinationText(lambda, value);
            }
        }
    }

    // The three rows: Gauss-Jordan on the unknowns, each row carrying the combination of the
    // given rows it is; a row left without unknowns and with a right side is the combination.
    std::array<std::array<mpq_class, 7>, 3> m; // a b c d, then the combination
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 4; ++k)
            m[r][k] = rows[r][k];
        // Columns 4 to 6 start as the identity, so after reduction they hold the coefficients of
        // the given rows that each row equals.
        m[r][4 + r] = 1;
    }
    // The size of reduceRows' result is taken as the count of rows that kept a pivot. Only the
    // rows after it are searched for a nonzero right side.
    const int row = static_cast<int>(reduceRows(m, 3).size());
    for (int r = row; r < 3; ++r) {
        if (sgn(m[r][3]) == 0)
            continue;
        // Scaled so that the last row it takes counts once.
        int last = 2;
        while (sgn(m[r][4 + last]) == 0)
            --last;
        // Dividing by the last nonzero coefficient makes it 1, as combinationText writes that row
        // first without a factor. For example, combination (2, −4, 2) with d = 1 becomes (1, −2,
        // 1) with d = 1/2.
        const mpq_class scale = m[r][4 + last];
        std::array<mpq_class, 3> combination;
        for (int k = 0; k < 3; ++k)
            combination[k] = m[r][4 + k] / scale;
        return combinationText(combination, m[r][3] / scale);
    }
    // No row of the form 0 = d was found, so the stage has solutions.
    return "";
}

std::string resultText(const Steps &steps, const Elimination &elimination)
{
    if (!steps.exact)
        return words::noExactCalculation();
    const SolutionSet set = solutionSet(steps.stage[0]);
    // The kind of set starts the line when no verdict names it (the first column all 0), or
    // when the verdict the float test of the second pivot reached differs from the exact one.
    const bool noVerdict = elimination.verdict == Verdict::None;
    switch (set.kind) {
    case SolutionSet::Kind::None: {
        // The equation is sought in the last stage reached, steps.stage[stages − 1].
        const std::string why = contradictionText(steps.stage[elimination.stages - 1]);
        // When the verdict already says no solution, the line is the equation alone.
        if (elimination.verdict == Verdict::NoSolution)
            return why;
        return noVerdict ? words::noSolutionBecause(why) : words::exactlyNoSolution(why);
    }
    case SolutionSet::Kind::Infinite: {
        const std::string text = solutionText(set);
        if (elimination.verdict == Verdict::Infinite)
            return text;
        return noVerdict ? words::infiniteSolutionsAre(text)
                         : words::exactlyInfiniteSolutions(text);
    }
    case SolutionSet::Kind::Single:
        break;
    }
    const std::string text = solutionText(set);
    // No verdict with stage 3 reached gives the point alone. Fewer stages add "Solution unique —",
    // and a verdict adds "Calcul exact : …".
    if (noVerdict && elimination.stages == 3)
        return text;
    return noVerdict ? words::singleSolutionIs(text) : words::exactlySingleSolution(text);
}

std::vector<std::string> explainSystem(const TypedBoxes &typed)
{
    ExactCells cells;
    bool knownMatrix = true, knownAll = true; // the three columns of the unknowns, all four
    for (int k = 0; k < 12; ++k) {
        // Each of the 12 boxes is read in single precision, as the window reads it.
        if (const std::optional<mpq_class> value = exactValue(typed[k], Reading::Single)) {
            cells[k] = *value;
        } else {
            // knownMatrix stays true only while every unreadable box is a right side, column 3 of
            // its row.
            knownMatrix = knownMatrix && k % 4 == 3;
            knownAll = false;
        }
    }
    const auto number = [](auto n) { return std::optional<std::string>(std::to_string(n)); };
    std::vector<std::string> lines;
    if (!knownAll) {
        // The rank of the matrix needs only its three columns.
        std::optional<std::string> rank;
        if (knownMatrix) {
            // With the right sides set to 0, the rank solutionSet gives depends only on the
            // matrix. The augmented rank stays unknown and goes out as nullopt.
            for (int r = 0; r < 3; ++r)
                cells[4 * r + 3] = 0;
            rank = number(solutionSet(cells).rank);
        }
        lines.push_back(quantityLine(words::matrixRank(), rank));
        lines.push_back(quantityLine(words::augmentedMatrixRank(), std::nullopt));
        return lines;
    }
    const SolutionSet set = solutionSet(cells);
    lines.push_back(quantityLine(words::matrixRank(), number(set.rank)));
    lines.push_back(quantityLine(words::augmentedMatrixRank(), number(set.augmentedRank)));
    // x, y and z are listed only when the solution is single.
    if (set.kind == SolutionSet::Kind::Single)
        for (int k = 0; k < 3; ++k)
            lines.push_back(quantityLine(kNames[k], fractionText(set.point[k])));
    return lines;
}

std::string singleSolutionText(const Steps &steps, const Elimination &elimination)
{
    // Any verdict, or a stop before stage 3, gives no line.
    if (elimination.verdict != Verdict::None || elimination.stages != 3)
        return "";
    // Without exact values the line says there is a single solution but gives no point.
    if (!steps.exact)
        return words::singleSolution();
    const SolutionSet set = solutionSet(steps.stage[0]);
    return set.kind == SolutionSet::Kind::Single ? words::singleSolutionAt(solutionText(set)) : "";
}

} // namespace talvenor
