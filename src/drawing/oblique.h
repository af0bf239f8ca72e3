#pragma once
// The oblique (cavalier) view: the point (x, y, z) of space is drawn at u = y - x/2,
// v = z - x/2. The y axis runs to the right, z upward, and x toward the lower left at 45
// degrees, its unit drawn as the step (-0.5, -0.5).

#include "drawing/surface.h"

namespace talvenor
{

// The place of the point (x, y, z) on the surface, (u, v), and the height v of its foot on
// the plane z = 0, which is drawn at (u, foot). Written once for the samples of a line
// (single precision) and the piercing point (double precision).
template <typename T> struct Oblique {
    T u, v, foot;
};
template <typename T> Oblique<T> oblique(T x, T y, T z)
{
    return {y - x / 2, z - x / 2, -x / 2};
}

// Clears the surface to white, sets the user coordinates -S..S across and down, and draws
// the axes: solid red positive half-axes, dotted red negative half-axes, and the three unit
// vectors in blue, 2 pixels wide. Leaves the pen solid, 1 pixel wide.
void drawAxes(Surface &surface, int S);

} // namespace talvenor
