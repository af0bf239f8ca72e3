/*
 * Builds the French words the program shows and speaks for a run, from its Analysis and, for a
 * typed run, from its exact case as well. resultTexts formats the label numbers. spokenResult,
 * describeFigure and both projectorTexts overloads start from those labels. The TypedRun overload
 * of projectorTexts takes the approximate texts, then replaces the spoken point with exact
 * components and appends the case line. runWords gathers, for the run shown, the why lines, the
 * spoken text, the case line and the labels. describeFigure and printedLegend name as drawn only
 * the rows whose normal is not zero.
 */
#include "analysis/description.h"

#include "analysis/case_line.h"
#include "analysis/discussion.h"
#include "analysis/words.h"
#include "numbers/boxes.h"
#include "numbers/exact_text.h"
#include "numbers/formats.h"

#include <vector>

namespace talvenor
{

namespace
{

// "P1", "P1 et P2", "P1, P2 et P3".
std::string names(const std::vector<int> &planes)
{
    std::vector<std::string> list;
    for (int row : planes)
        list.push_back(words::plane(row));
    return words::nameList(list);
}

} // namespace

ResultTexts resultTexts(const Analysis &analysis)
{
    ResultTexts texts;
    texts.verdict = outcomeText(analysis.outcome, analysis.zeroNormal);
    if (analysis.pierces) {
        const Vec3 p = analysis.point();
        // The point gets one decimal and the direction the general form; a component that formats
        // to an empty string is later treated as a number that cannot be computed.
        texts.point = {formatOneDecimal(p.x), formatOneDecimal(p.y), formatOneDecimal(p.z)};
        const Vec3 &w = analysis.meet.w;
        texts.direction = {formatDouble(w.x), formatDouble(w.y), formatDouble(w.z)};
    }
    return texts;
}

std::string spokenResult(const Analysis &analysis)
{
    const ResultTexts texts = resultTexts(analysis);
    if (!analysis.pierces)
        return texts.verdict;
    const auto &p = texts.point;
    // If any coordinate text is empty, the point is spoken as incalculable rather than with a
    // missing number.
    if (p[0].empty() || p[1].empty() || p[2].empty())
        return words::spokenPointIncalculable(texts.verdict);
    return words::spokenPoint(texts.verdict, p[0], p[1], p[2]);
}

std::string describeFigure(int scale, const Analysis *analysis)
{
    std::vector<std::string> parts;
    parts.push_back(words::obliqueView(std::to_string(scale)));
    if (!analysis) {
        parts.push_back(words::noPlaneDrawn());
    } else {
        const Analysis &run = *analysis;
        std::vector<int> drawn, skipped;
        // Rows in black are split by their normal: rows with a zero normal are said not drawn, one
        // each, and the rest are named together. Rows are numbered from 1, hence k - 1.
        for (int k : run.black)
            (run.zeroNormal[k - 1] ? skipped : drawn).push_back(k);
        if (drawn.size() == 1)
            parts.push_back(words::planeDrawnBlack(names(drawn)));
        else if (drawn.size() > 1)
            parts.push_back(words::planesDrawnBlack(names(drawn)));
        for (int k : skipped)
            parts.push_back(words::notDrawnZeroNormal(words::plane(k)));

        // The black common line is mentioned only for two secant planes, and only when neither P1
        // nor P2 has a zero normal.
        if (run.blackLine && run.outcome == Outcome::TwoSecant && !run.zeroNormal[0] &&
            !run.zeroNormal[1])
            parts.push_back(words::commonLineDrawnBlack());

        // Holds the first of the two blue-line rows whose normal is zero, or 0 when there is no
        // blue line or both rows have a normal. For example, blue {2, 3} with zeroNormal[2] true
        // gives 3, so the line is said not drawn because of P3.
        const int noNormal = !run.blueLine                     ? 0
                             : run.zeroNormal[run.blue[0] - 1] ? run.blue[0]
                             : run.zeroNormal[run.blue[1] - 1] ? run.blue[1]
                                                               : 0;
        const std::string line = names({run.blue[0], run.blue[1]});
        if (noNormal) {
            parts.push_back(words::blueLineNotDrawn(line, words::plane(noNormal)));
        } else if (run.blueLine) {
            const Vec3 &d = run.meet.w;
            const std::string w[3] = {formatDouble(d.x), formatDouble(d.y), formatDouble(d.z)};
            if (w[0].empty() || w[1].empty() || w[2].empty())
                parts.push_back(words::blueLineNoDirection(line));
            else
                parts.push_back(words::blueLineDirection(line, w[0], w[1], w[2]));
        }

        const ResultTexts texts = resultTexts(run);
        if (run.pierces) {
            const auto &p = texts.point;
            if (p[0].empty() || p[1].empty() || p[2].empty())
                parts.push_back(words::pointNotMarked());
            else
                parts.push_back(words::pointMarked(p[0], p[1], p[2]));
        }
        parts.push_back(words::verdictIs(texts.verdict));
    }
    // Parts are joined by single spaces, with none before the first.
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

std::string scaleText(int scale)
{
    return words::scaleIs(std::to_string(scale));
}

ProjectorTexts projectorTexts(const Analysis &analysis)
{
    const ResultTexts texts = resultTexts(analysis);
    ProjectorTexts said;
    said.verdict = texts.verdict;
    said.spoken = spokenResult(analysis);
    if (analysis.pierces) {
        const auto &p = texts.point;
        said.point = words::projectorPoint(p[0], p[1], p[2]);
    }
    return said;
}

ProjectorTexts projectorTexts(const TypedRun &run)
{
    const Analysis &analysis = run.analysis;
    ProjectorTexts said = projectorTexts(analysis);
    said.caseLine = caseLine(*run.exact);
    // The point is spoken exactly, as the projector writes it.
    if (analysis.pierces) {
        // Without an exact point, the spoken text says the point is incalculable; otherwise each
        // component is spoken exactly, e.g. 2/9.
        const std::optional<ExactVector> &p = run.exact->point;
        said.spoken =
            p ? words::spokenPoint(said.verdict, exactComponentText((*p)[0]),
                                   exactComponentText((*p)[1]), exactComponentText((*p)[2]))
              : words::spokenPointIncalculable(said.verdict);
    }
    // An empty spoken text counts as ending in '.'. After '.' or '!' only a space is added before
    // the case line, otherwise ". ", so "… sécants" becomes "… sécants. Faisceau : …".
    const char last = said.spoken.empty() ? '.' : said.spoken.back();
    said.spoken += (last == '.' || last == '!' ? " " : ". ") + said.caseLine;
    if (analysis.pierces) {
        said.point = words::exactPoint(exactPointText(*run.exact, analysis));
        said.direction = words::exactDirection(exactDirectionText(*run.exact, analysis));
    }
    return said;
}

RunWords runWords(const ShownRun &shown)
{
    RunWords result;
    if (!shown.run)
        return result;
    const TypedRun &run = *shown.run;
    // Box warnings come first, then the verdict's why lines. They are joined by newlines with none
    // at the end.
    std::vector<std::string> why = boxWarnings(run.texts);
    // At an irrational special value of m, the discussion's why: the numbers of the boxes are
    // those of the rational kept, not of m.
    const std::vector<std::string> verdict =
        irrationalValue(shown) ? shown.m->special->why : explainVerdict(*run.exact, run.analysis);
    why.insert(why.end(), verdict.begin(), verdict.end());
    for (std::size_t k = 0; k < why.size(); ++k)
        result.why += (k ? "\n" : "") + why[k];
    ProjectorTexts said = projectorTexts(run);
    // With m in the boxes, its typed value prefixes the spoken text.
    result.spoken =
        shown.m ? words::atValueOfM(shown.m->text, said.spoken) : std::move(said.spoken);
    result.caseLine = std::move(said.caseLine);
    // The labels stay the approximate ones from the Analysis, not the exact numbers.
    result.results = resultTexts(run.analysis);
    return result;
}

std::vector<std::string> printedLegend(const Analysis *analysis)
{
    std::vector<std::string> lines = {words::legendAxes()};
    if (!analysis)
        return lines;
    std::vector<int> rows;
    // Rows with a zero normal get no legend line; the singular or plural sentence follows how many
    // rows remain.
    for (int row : analysis->black)
        if (!analysis->zeroNormal[row - 1])
            rows.push_back(row);
    if (rows.size() == 1)
        lines.push_back(words::legendPlane(names(rows), analysis->blackLine));
    else if (rows.size() > 1)
        lines.push_back(words::legendPlanes(names(rows), analysis->blackLine));
    // The blue line of a row that is no plane does not exist and is not drawn.
    if (analysis->blueLine && !analysis->zeroNormal[analysis->blue[0] - 1] &&
        !analysis->zeroNormal[analysis->blue[1] - 1])
        lines.push_back(words::legendBlueLine(words::plane(analysis->blue[0]),
                                              words::plane(analysis->blue[1])));
    // The point line is added whenever the run pierces, even when its coordinates could not be
    // computed.
    if (analysis->pierces)
        lines.push_back(words::legendPoint());
    return lines;
}

} // namespace talvenor
