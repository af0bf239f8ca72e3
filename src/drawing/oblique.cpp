#include "drawing/oblique.h"

namespace talvenor
{

void drawAxes(Surface &surface, int S)
{
    surface.clear(colours::white);
    surface.setScale(-S, S, S, -S);

    // Positive half-axes: y to the right, z upward, x toward the lower left.
    surface.setStyle(LineStyle::Solid);
    surface.line(0, 0, S, 0, colours::red);
    surface.line(0, 0, 0, S, colours::red);
    surface.line(0, 0, -S, -S, colours::red);

    surface.setStyle(LineStyle::Dotted);
    surface.line(0, 0, -S, 0, colours::red);
    surface.line(0, 0, 0, -S, colours::red);
    surface.line(0, 0, S, S, colours::red);

    // The unit vectors of y, z and x.
    surface.setStyle(LineStyle::Solid);
    surface.setWidth(2);
    surface.line(0, 0, 1, 0, colours::blue);
    surface.line(0, 0, 0, 1, colours::blue);
    surface.line(0, 0, -0.5, -0.5, colours::blue);
    surface.setWidth(1);
}

} // namespace talvenor
