/*
 * Forwards every surface operation to the two surfaces given at construction, with the same
 * arguments, the first before the second, so both receive one sequence of calls and keep the same
 * scale, style and width.
 */
#include "drawing/tee_surface.h"

namespace talvenor
{

void TeeSurface::clear(QRgb colour)
{
    first_.clear(colour);
    second_.clear(colour);
}

void TeeSurface::setScale(double left, double top, double right, double bottom)
{
    first_.setScale(left, top, right, bottom);
    second_.setScale(left, top, right, bottom);
}

void TeeSurface::setStyle(LineStyle style)
{
    first_.setStyle(style);
    second_.setStyle(style);
}

void TeeSurface::setWidth(int pixels)
{
    first_.setWidth(pixels);
    second_.setWidth(pixels);
}

void TeeSurface::line(double u1, double v1, double u2, double v2, QRgb colour)
{
    first_.line(u1, v1, u2, v2, colour);
    second_.line(u1, v1, u2, v2, colour);
}

void TeeSurface::point(double u, double v, QRgb colour)
{
    first_.point(u, v, colour);
    second_.point(u, v, colour);
}

// Forwarded as one call rather than left to the default loop of points, so each surface draws a
// line of samples in its own way.
void TeeSurface::points(const UserPoint *at, std::size_t count, QRgb colour)
{
    first_.points(at, count, colour);
    second_.points(at, count, colour);
}

void TeeSurface::circle(double u, double v, double radius, QRgb colour)
{
    first_.circle(u, v, radius, colour);
    second_.circle(u, v, radius, colour);
}

} // namespace talvenor
