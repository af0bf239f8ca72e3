#include "analysis/description.h"

#include "analysis/case_line.h"
#include "numbers/boxes.h"
#include "numbers/formats.h"

#include <vector>

namespace talvenor
{

namespace
{

// "P1", "P1 et P2", "P1, P2 et P3".
std::string names(const std::vector<int> &planes)
{
    std::string list;
    for (std::size_t k = 0; k < planes.size(); ++k) {
        if (k > 0)
            list += k + 1 == planes.size() ? " et " : ", ";
        list += "P" + std::to_string(planes[k]);
    }
    return list;
}

// Replaces each "%" in the pattern by the next argument.
std::string fill(const char *pattern, const std::vector<std::string> &arguments)
{
    std::string text;
    std::size_t next = 0;
    for (const char *c = pattern; *c; ++c) {
        if (*c == '%' && next < arguments.size())
            text += arguments[next++];
        else
            text += *c;
    }
    return text;
}

} // namespace

ResultTexts resultTexts(const Analysis &analysis)
{
    ResultTexts texts;
    texts.verdict = outcomeText(analysis.outcome);
    if (analysis.pierces) {
        const Vec3 p = analysis.point();
        texts.point = {formatOneDecimal(p.x), formatOneDecimal(p.y), formatOneDecimal(p.z)};
        const Vec3 &w = analysis.meet.w;
        texts.direction = {formatDouble(w.x), formatDouble(w.y), formatDouble(w.z)};
    }
    return texts;
}

std::string spokenResult(const Analysis &analysis)
{
    const ResultTexts texts = resultTexts(analysis);
    std::string said = texts.verdict;
    if (analysis.pierces) {
        const auto &p = texts.point;
        if (p[0].empty() || p[1].empty() || p[2].empty())
            said += ". Point de percée incalculable.";
        else
            said += fill(". Point de percée : x = %, y = %, z = %.", {p[0], p[1], p[2]});
    }
    return said;
}

std::string describeFigure(int scale, const Analysis *analysis)
{
    std::vector<std::string> parts;
    parts.push_back(fill("Vue oblique de l'espace à l'échelle % : axe des y vers la droite, axe "
                         "des z vers le haut, axe des x vers le bas à gauche.",
                         {std::to_string(scale)}));
    if (!analysis) {
        parts.push_back("Aucun plan n'est tracé.");
    } else {
        const Analysis &run = *analysis;
        std::vector<int> drawn, skipped;
        for (int k : run.black)
            (run.zeroNormal[k - 1] ? skipped : drawn).push_back(k);
        if (drawn.size() == 1)
            parts.push_back(fill("Le plan % est tracé en noir par ses traces sur les plans des "
                                 "axes.",
                                 {names(drawn)}));
        else if (drawn.size() > 1)
            parts.push_back(fill("Les plans % sont tracés en noir par leurs traces sur les plans "
                                 "des axes.",
                                 {names(drawn)}));
        for (int k : skipped)
            parts.push_back(fill("P% n'est pas tracé : ses coefficients de x, y et z sont nuls.",
                                 {std::to_string(k)}));

        if (run.blackLine && run.outcome == Outcome::TwoSecant && !run.zeroNormal[0] &&
            !run.zeroNormal[1])
            parts.push_back("Leur droite commune est tracée en noir.");

        const int noNormal = !run.blueLine                     ? 0
                             : run.zeroNormal[run.blue[0] - 1] ? run.blue[0]
                             : run.zeroNormal[run.blue[1] - 1] ? run.blue[1]
                                                               : 0;
        const std::string line = names({run.blue[0], run.blue[1]});
        if (noNormal) {
            parts.push_back(fill("La droite bleue, commune à %, n'est pas tracée : les "
                                 "coefficients de x, y et z de P% sont nuls.",
                                 {line, std::to_string(noNormal)}));
        } else if (run.blueLine) {
            const Vec3 &d = run.meet.w;
            const std::string w[3] = {formatDouble(d.x), formatDouble(d.y), formatDouble(d.z)};
            if (w[0].empty() || w[1].empty() || w[2].empty())
                parts.push_back(fill("La droite bleue est commune à % ; son vecteur directeur "
                                     "est incalculable.",
                                     {line}));
            else
                parts.push_back(fill("La droite bleue est commune à %, de vecteur directeur (%, "
                                     "%, %).",
                                     {line, w[0], w[1], w[2]}));
        }

        const ResultTexts texts = resultTexts(run);
        if (run.pierces) {
            const auto &p = texts.point;
            if (p[0].empty() || p[1].empty() || p[2].empty())
                parts.push_back("Le point de percée est incalculable : il n'est pas marqué.");
            else
                parts.push_back(fill("Point de percée (%, %, %), marqué d'un disque rouge.",
                                     {p[0], p[1], p[2]}));
        }
        parts.push_back("Verdict : " + texts.verdict);
    }
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

std::string scaleText(int scale)
{
    return "Échelle : " + std::to_string(scale);
}

ProjectorTexts projectorTexts(const Analysis &analysis)
{
    const ResultTexts texts = resultTexts(analysis);
    ProjectorTexts said;
    said.verdict = texts.verdict;
    said.spoken = spokenResult(analysis);
    if (analysis.pierces) {
        const auto &p = texts.point;
        said.point = fill("Point de percée :  x = %   y = %   z = %", {p[0], p[1], p[2]});
    }
    return said;
}

ProjectorTexts projectorTexts(const TypedRun &run)
{
    const Analysis &analysis = run.analysis;
    ProjectorTexts said = projectorTexts(analysis);
    said.caseLine = caseLine(*run.exact);
    const char last = said.spoken.empty() ? '.' : said.spoken.back();
    said.spoken += (last == '.' || last == '!' ? " " : ". ") + said.caseLine;
    if (analysis.pierces) {
        said.point = "Point de percée :  " + exactPointText(*run.exact, analysis);
        said.direction = "Vecteur directeur :  " + exactDirectionText(*run.exact, analysis);
    }
    return said;
}

RunWords runWords(const ShownRun &shown)
{
    RunWords words;
    if (!shown.run)
        return words;
    const TypedRun &run = *shown.run;
    std::vector<std::string> why = boxWarnings(run.texts);
    for (std::string &line : explainVerdict(*run.exact, run.analysis))
        why.push_back(std::move(line));
    for (std::size_t k = 0; k < why.size(); ++k)
        words.why += (k ? "\n" : "") + why[k];
    ProjectorTexts said = projectorTexts(run);
    words.spoken = shown.m ? fill("% : %", {shown.m->text, said.spoken}) : std::move(said.spoken);
    words.caseLine = std::move(said.caseLine);
    words.results = resultTexts(run.analysis);
    return words;
}

std::vector<std::string> printedLegend(const Analysis *analysis)
{
    std::vector<std::string> lines = {
        "Axes : trait continu du côté positif, pointillés du côté négatif."};
    if (!analysis)
        return lines;
    std::vector<int> rows;
    for (int row : analysis->black)
        if (!analysis->zeroNormal[row - 1])
            rows.push_back(row);
    if (!rows.empty()) {
        std::string names;
        for (std::size_t k = 0; k < rows.size(); ++k)
            names += (k == 0                 ? ""
                      : k + 1 == rows.size() ? " et "
                                             : ", ") +
                     ("P" + std::to_string(rows[k]));
        const bool one = rows.size() == 1;
        lines.push_back((one ? "Plan " : "Plans ") + names + (one ? " : ses" : " : leurs") +
                        " traces sur les plans des axes, en points espacés, en trait épais dans "
                        "le premier octant" +
                        (analysis->blackLine ? " ; leur droite commune de même." : "."));
    }
    if (analysis->blueLine)
        lines.push_back("Droite commune à P" + std::to_string(analysis->blue[0]) + " et P" +
                        std::to_string(analysis->blue[1]) +
                        " (la droite bleue) : la ligne de points serrés, en trait épais dans le "
                        "premier octant ; en pointillés, ses verticales jusqu'au plan z = 0 et "
                        "son ombre sur ce plan.");
    if (analysis->pierces)
        lines.push_back("Point de percée : le disque cerclé, construit depuis l'origine par le "
                        "chemin en pointillés.");
    return lines;
}

} // namespace talvenor
