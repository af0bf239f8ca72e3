#pragma once
// From user coordinates to pixels, shared by the picture and the vector figure: the mapping
// of the edges, and the clipping of segments before they reach a painter (the raster engine
// works in fixed point and misbehaves far from the device, so lines are cut to the drawing
// plus a margin first).

namespace talvenor
{

// The user coordinates of a drawing's edges. The left edge maps onto the centre of the
// first pixel column (0) and the right edge onto that of the last (columns - 1), likewise
// top and bottom, so nothing drawn on an edge falls outside. Extended precision keeps user
// coordinates near the double range finite in pixels.
struct UserScale {
    double left = 0, top = 0, right = 1, bottom = 1;

    // Takes new edges, unless one is not finite or the two of a pair coincide.
    void set(double newLeft, double newTop, double newRight, double newBottom);
    long double x(double u, int columns) const
    {
        return (static_cast<long double>(u) - left) / (right - left) * (columns - 1);
    }
    long double y(double v, int rows) const
    {
        return (static_cast<long double>(v) - top) / (bottom - top) * (rows - 1);
    }
    // A length across, in pixels.
    double across(double length, int columns) const
    {
        const double pixels = length / (right - left) * (columns - 1);
        return pixels < 0 ? -pixels : pixels;
    }
};

// Clips the segment (x1, y1)-(x2, y2) to [lo, hiX] x [lo, hiY] (Cohen-Sutherland). An end
// outside is moved onto the edge it crosses, its coordinate along that edge set exactly, so
// a horizontal or vertical line with far-away ends stays exact. Extended precision keeps
// products of coordinates near the double range finite. Returns false when nothing of the
// segment is left.
bool clipSegment(long double &x1, long double &y1, long double &x2, long double &y2, long double lo,
                 long double hiX, long double hiY);

// How far past the drawing (in pixels) a clipped line may still run, so that a thick pen's
// end is drawn the same whether or not the line was clipped.
inline constexpr long double kClipMargin = 4;

} // namespace talvenor
