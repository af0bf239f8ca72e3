#include "analysis/case_line.h"

#include "analysis/words.h"
#include "numbers/exact_text.h"

#include <string>
#include <vector>

namespace talvenor
{

namespace
{

using words::plane;

// Sentences of the exact why as one line that starts with a capital: "P3 s'écrit 0 = 1 : le
// système n'a aucune solution ; P1 et P2 sont sécants selon une droite de direction (1, 1, −2)".
std::string sentences(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += (text.empty() ? "" : " ; ") + line;
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// Planes whose normals the run found parallel: how they lie, and whether that leaves them
// without a common point.
std::string parallelPlanes(const ExactCase &exact, const std::vector<int> &rows)
{
    const std::string line = sentences(relationOfPlanes(exact, rows));
    return exact.commonPoint && !*exact.commonPoint ? words::noCommonPoint(line) : line;
}

std::string lineAgainstPlane(const ExactCase &exact, int i, int j, int k)
{
    const LineAgainstPlane &where = exact.line;
    const std::string a = plane(where.pair[0]), b = plane(where.pair[1]);
    switch (where.position) {
    case LinePosition::Pierces:
        return words::caseUnmarkedPoint();
    case LinePosition::Sheaf: {
        // The line common to the three planes is the one of rows i and j.
        const std::optional<ExactVector> &w = exact.cross(i, j);
        return w ? words::caseSheafDirection(exactVectorText(*w)) : words::caseSheaf();
    }
    case LinePosition::SamePlane:
        return words::twoCoincident(a, b);
    case LinePosition::Prism:
        return words::casePrism();
    case LinePosition::NoCommonPoint:
        return words::caseNoCommonPointParallel(a, b);
    case LinePosition::Unsettled:
        break;
    }
    return sentences(relationOfLine(exact, i, j, k));
}

} // namespace

std::string caseLine(const ExactCase &exact)
{
    // A row that is no plane is said first, and what follows for the system.
    if (const std::vector<std::string> rows = relationOfRows(exact, true); !rows.empty())
        return sentences(rows);
    switch (exact.outcome) {
    case Outcome::TwoParallel:
        return parallelPlanes(exact, {1, 2});
    case Outcome::TwoSecant: {
        const std::optional<ExactVector> &w = exact.cross(1, 2);
        return words::caseCommonLine(w ? exactVectorText(*w) : words::incalculable());
    }
    case Outcome::ThreeParallel:
        return parallelPlanes(exact, {1, 2, 3});
    case Outcome::Pierces:
        return words::caseOnePoint();
    case Outcome::LineParallel:
        return lineAgainstPlane(exact, 2, 3, 1);
    case Outcome::Exchanged:
        return lineAgainstPlane(exact, 1, 3, 2);
    }
    return {};
}

std::string exactPointText(const ExactCase &exact, const Analysis &analysis)
{
    if (!analysis.pierces)
        return {};
    return exact.point ? exactVectorText(*exact.point) : words::incalculable();
}

std::string exactDirectionText(const ExactCase &exact, const Analysis &analysis)
{
    if (!analysis.pierces)
        return {};
    const std::optional<ExactVector> &w = exact.cross(analysis.blue[0], analysis.blue[1]);
    return w ? exactVectorText(*w) : words::incalculable();
}

} // namespace talvenor
