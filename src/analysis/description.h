#pragma once
// What the program says of a run in French (UTF-8): the texts of the result labels, what a
// screen reader says about the figure and the results, the why of the verdict, and what the
// projector view and the printed page write under the figure. The results come from the run's
// Analysis, the case and the exact numbers from its exact case (exact_case.h).

#include "analysis/analysis.h"
#include "analysis/shown_run.h"

#include <string>
#include <vector>

namespace talvenor
{

// The texts of the result labels after a run: empty where the run writes nothing.
struct ResultTexts {
    std::string verdict;
    std::array<std::string, 3> point;     // x, y, z of the piercing point, "0.0"
    std::array<std::string, 3> direction; // of the blue line, general form
};
ResultTexts resultTexts(const Analysis &analysis);

// What a screen reader says as soon as a run is shown: the verdict, and the piercing point
// where there is one, "Point de percée : x = 1.0, y = 2.0, z = 3.0". Short, to be heard whole.
std::string spokenResult(const Analysis &analysis);

// The description of the figure at the given scale; `analysis` is null when no plane has
// been drawn (after RESET).
std::string describeFigure(int scale, const Analysis *analysis);

// The scale under the figure on the projector and the printed page: "Échelle : 20".
std::string scaleText(int scale);

// What the projector view writes of a run under its figure, besides the equations and the
// scale: the verdict as the window shows it and as a screen reader says it (spokenResult),
// and where there is one the piercing point, "Point de percée :  x = 1.0   y = 2.0   z = 3.0".
struct ProjectorTexts {
    std::string verdict;
    std::string spoken;
    std::string point;
    std::string caseLine;  // with the numbers as typed: the case (case_line.h)
    std::string direction; // with them, "Vecteur directeur :  (4, 4, 2)" beside a point
};
ProjectorTexts projectorTexts(const Analysis &analysis);
// The same with the run's exact case: the case line under the verdict, the point and the
// direction exactly, "Point de percée :  (2/9, 2/9, 1/9) ≈ (0.22, 0.22, 0.11)"; the point
// spoken exactly too, "Point de percée : x = 2/9, y = 2/9, z = 1/9", and the case line after
// it.
ProjectorTexts projectorTexts(const TypedRun &run);

// What the main window says of the run it shows, in words. They depend on the run and the
// value of m alone, not on the scale.
struct RunWords {
    // The why of the verdict, one line each: the boxes not read whole ("P1, coefficient de x :
    // « 2a » lu comme 2"), then explainVerdict. Shown in the verdict's tooltip, and spoken
    // only when asked for, being long.
    std::string why;
    // What a screen reader says as soon as the run is shown: with m in the boxes, its value
    // first ("m = 0.5 : "), then the verdict, the point exactly and the case (projectorTexts),
    // without the why.
    std::string spoken;
    std::string caseLine; // caseLine
    ResultTexts results;  // resultTexts
};
// The words of the run shown; none before the first RUN and after RESET.
RunWords runWords(const ShownRun &shown);

// The printed page's legend, without colour: what each style of the drawing stands for (the
// axes; the planes' traces, dotted and thick in the first octant; the line common to two
// planes, close-set dots, with its dotted drops and shadow; the piercing point), one sentence
// per line; `analysis` null after RESET, the axes alone.
std::vector<std::string> printedLegend(const Analysis *analysis);

} // namespace talvenor
