#pragma once
// Clipping of segments before they reach a painter: the raster engine works in fixed point
// and misbehaves far from the device, so lines are cut to the drawing plus a margin first.

namespace talvenor
{

// Clips the segment (x1, y1)-(x2, y2) to [lo, hiX] x [lo, hiY] (Cohen-Sutherland). An end
// outside is moved onto the edge it crosses, its coordinate along that edge set exactly, so
// a horizontal or vertical line with far-away ends stays exact. Extended precision keeps
// products of coordinates near the double range finite. Returns false when nothing of the
// segment is left.
bool clipSegment(long double &x1, long double &y1, long double &x2, long double &y2, long double lo,
                 long double hiX, long double hiY);

} // namespace talvenor
