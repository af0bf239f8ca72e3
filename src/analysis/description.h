#pragma once
// What a screen reader says about the figure and the results of a run, in French (UTF-8),
// computed from the run's Analysis alone.

#include "analysis/analysis.h"

#include <string>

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

} // namespace talvenor
