/*
 * Copies a system's twelve cells into three augmented rows, reduces them, and reads the solution
 * set off the pivot columns. signedText and magnitudeBefore feed affineText, which solutionText
 * uses for each unknown of a parametric answer.
 */
#include "numbers/solution_set.h"
#include "numbers/words.h"

namespace talvenor
{

namespace
{

const char *const kMinus = "\u2212"; // −
const char *const kNames[3] = {"x", "y", "z"};

} // namespace

std::string signedText(const mpq_class &q)
{
    if (sgn(q) < 0)
        return kMinus + fractionText(abs(q));
    return fractionText(q);
}

std::string magnitudeBefore(const mpq_class &q, const char *times)
{
    const mpq_class magnitude = abs(q);
    // A coefficient of 1 or −1 is written as the bare name. A fraction goes in parentheses, so 1/3
    // before t reads "(1/3)·t" and not "1/3·t".
    if (magnitude == 1)
        return "";
    if (magnitude.get_den() == 1)
        return fractionText(magnitude) + times;
    return "(" + fractionText(magnitude) + ")" + times;
}

std::string affineText(const mpq_class &constant,
                       const std::vector<std::pair<mpq_class, std::string>> &terms,
                       const char *times)
{
    std::string text;
    if (sgn(constant) != 0)
        text = signedText(constant);
    for (const auto &[coefficient, name] : terms) {
        if (sgn(coefficient) == 0)
            continue;
        const std::string term = magnitudeBefore(coefficient, times) + name;
        // The first term written carries its sign attached ("−t"), and later ones a spaced " − "
        // or " + ". Zero coefficients were skipped, so constant 1 with −1·t gives "1 − t"; with
        // nothing written at all the result is "0".
        if (text.empty())
            text = (sgn(coefficient) < 0 ? kMinus : "") + term;
        else
            text += (sgn(coefficient) < 0 ? std::string(" ") + kMinus + " " : " + ") + term;
    }
    return text.empty() ? "0" : text;
}

SolutionSet solutionSet(const ExactCells &system)
{
    RationalRows m;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k)
            m[r][k] = system[4 * r + k];
    const std::vector<int> pivotColumn = reduceRows(m, 3);
    const int row = static_cast<int>(pivotColumn.size());

    SolutionSet set;
    set.rank = row;
    set.augmentedRank = row;
    // Rows past the rank have no pivot among x, y, z. A nonzero last cell there reads 0 = c, which
    // makes the augmented rank one more than the rank.
    for (int r = row; r < 3; ++r)
        if (sgn(m[r][3]) != 0)
            set.augmentedRank = row + 1;
    if (set.augmentedRank > set.rank) {
        set.kind = SolutionSet::Kind::None;
        return set;
    }
    set.kind = set.rank == 3 ? SolutionSet::Kind::Single : SolutionSet::Kind::Infinite;

    std::array<bool, 3> isPivot{};
    for (int r = 0; r < set.rank; ++r) {
        isPivot[pivotColumn[r]] = true;
        // With every free unknown at 0, each pivot unknown equals its row's constant, because the
        // other pivot columns are zero in that row.
        set.point[pivotColumn[r]] = m[r][3];
    }
    for (int f = 0; f < 3; ++f) {
        if (isPivot[f])
            continue;
        std::array<mpq_class, 3> direction;
        // Setting free unknown f to 1 moves each pivot unknown by −m[r][f]. Rows x + 2z = 1 and y
        // = 3 give point (1, 3, 0) and direction (−2, 0, 1), which is written x = 1 − 2·t, y = 3,
        // z = t.
        direction[f] = 1;
        for (int r = 0; r < set.rank; ++r)
            direction[pivotColumn[r]] = -m[r][f];
        set.freeUnknowns.push_back(f);
        set.directions.push_back(direction);
    }
    return set;
}

std::string solutionText(const SolutionSet &set)
{
    switch (set.kind) {
    case SolutionSet::Kind::None:
        return "";
    case SolutionSet::Kind::Single: {
        std::string text;
        for (int k = 0; k < 3; ++k)
            text += (k ? "   " : "") + std::string(kNames[k]) + " = " + signedText(set.point[k]);
        return text;
    }
    case SolutionSet::Kind::Infinite:
        break;
    }
    // Three directions means rank 0 with a consistent system, where every equation is 0 = 0.
    if (set.directions.size() == 3)
        return words::anyXYZ();
    const std::vector<std::string> parameters = set.directions.size() == 1
                                                    ? std::vector<std::string>{"t"}
                                                    : std::vector<std::string>{"s", "t"};
    std::string text;
    for (int k = 0; k < 3; ++k) {
        std::vector<std::pair<mpq_class, std::string>> terms;
        for (std::size_t i = 0; i < set.directions.size(); ++i)
            terms.emplace_back(set.directions[i][k], parameters[i]);
        text += (k ? ", " : "") + std::string(kNames[k]) + " = " + affineText(set.point[k], terms);
    }
    return parameters.size() == 1 ? words::oneParameter(text) : words::twoParameters(text);
}

} // namespace talvenor
