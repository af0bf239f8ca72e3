#include "drawing/run.h"

#include "drawing/lines.h"
#include "drawing/oblique.h"

#include <cmath>

namespace talvenor
{

void drawRun(Surface &surface, Alerts &alerts, const std::array<Plane, 3> &planes,
             const Analysis &analysis, int scale)
{
    const Tracer black{surface, alerts, false};
    for (int row : analysis.black)
        traces(black, planes[row - 1]);
    if (analysis.blackLine)
        droite(black, planes[0], planes[1]);
    if (!analysis.blueLine)
        return;
    droite(Tracer{surface, alerts, true}, planes[analysis.blue[1] - 1],
           planes[analysis.blue[0] - 1]);

    // |det| > 1e-7 always comes with a point. One that cannot be computed (from a box such
    // as 1e999) is not marked.
    const Vec3 p = analysis.point();
    if (!analysis.pierces || !(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)))
        return;
    const Oblique<double> at = oblique(p.x, p.y, p.z);
    surface.circle(at.u, at.v, scale / 100.0, colours::magenta);
    surface.setStyle(LineStyle::Dotted);
    surface.line(at.u, at.v, at.u, at.foot, colours::magenta);
    surface.line(0, 0, at.foot, at.foot, colours::magenta);
    surface.line(at.foot, at.foot, at.u, at.foot, colours::magenta);
    surface.setStyle(LineStyle::Solid);
}

} // namespace talvenor
