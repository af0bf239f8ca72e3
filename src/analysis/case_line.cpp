#include "analysis/case_line.h"

#include "numbers/exact_text.h"

#include <string>
#include <vector>

namespace talvenor
{

namespace
{

const char *const kCannot = "incalculable";

std::string plane(int row)
{
    return "P" + std::to_string(row);
}

// Sentences of the exact why as one line that starts with a capital: "P1 n'est pas un plan :
// 0 = 5 (aucun point) ; P2 et P3 sont sécants".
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
    return exact.commonPoint && !*exact.commonPoint ? "Aucun point commun : " + line : line;
}

std::string lineAgainstPlane(const ExactCase &exact, int i, int j, int k)
{
    const LineAgainstPlane &where = exact.line;
    const std::string pair = plane(where.pair[0]) + " et " + plane(where.pair[1]);
    switch (where.position) {
    case LinePosition::Pierces:
        return "Un seul point commun, non marqué : |det| ne dépasse pas 0.0000001";
    case LinePosition::Sheaf:
        return "Faisceau : les trois plans contiennent la droite";
    case LinePosition::SamePlane:
        return pair + " sont confondus";
    case LinePosition::Prism:
        return "Prisme : les plans se coupent deux à deux selon trois droites parallèles";
    case LinePosition::NoCommonPoint:
        return "Aucun point commun : " + pair + " sont strictement parallèles";
    case LinePosition::Unsettled:
        break;
    }
    return sentences(relationOfLine(exact, i, j, k));
}

} // namespace

std::string caseLine(const ExactCase &exact)
{
    switch (exact.outcome) {
    case Outcome::TwoParallel:
        return parallelPlanes(exact, {1, 2});
    case Outcome::TwoSecant: {
        const std::optional<ExactVector> &w = exact.cross(1, 2);
        return "Droite commune, de direction " + (w ? exactVectorText(*w) : kCannot);
    }
    case Outcome::ThreeParallel:
        return parallelPlanes(exact, {1, 2, 3});
    case Outcome::Pierces:
        return "Un seul point commun";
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
    return exact.point ? exactVectorText(*exact.point) : kCannot;
}

std::string exactDirectionText(const ExactCase &exact, const Analysis &analysis)
{
    if (!analysis.pierces)
        return {};
    const std::optional<ExactVector> &w = exact.cross(analysis.blue[0], analysis.blue[1]);
    return w ? exactVectorText(*w) : kCannot;
}

} // namespace talvenor
