#pragma once
// The figure of a run, drawn from its Analysis over the axes that repere drew: the black
// traces of the rows it names, the black line of two planes, the blue line with its drops
// and shadow, and the piercing point, a circle of radius scale/100 outlined in magenta and
// filled red, built from the origin by three dotted magenta lines: down from the point to
// its foot on z = 0, along the x axis to the foot's x, and across to the foot.

#include "analysis/analysis.h"
#include "drawing/alerts.h"
#include "drawing/surface.h"

#include <array>

namespace talvenor
{

// Draws the run; a row without normal is reported through `alerts`, once for each line
// that meets it, as droite does.
void drawRun(Surface &surface, Alerts &alerts, const std::array<Plane, 3> &planes,
             const Analysis &analysis, int scale);

} // namespace talvenor
