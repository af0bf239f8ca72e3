#include "drawing/tee_surface.h"

namespace talvenor
{

void TeeSurface::clear(QRgb colour)
{
    if (first_)
        first_->clear(colour);
    if (second_)
        second_->clear(colour);
}

void TeeSurface::setScale(double left, double top, double right, double bottom)
{
    if (first_)
        first_->setScale(left, top, right, bottom);
    if (second_)
        second_->setScale(left, top, right, bottom);
}

void TeeSurface::setStyle(LineStyle style)
{
    if (first_)
        first_->setStyle(style);
    if (second_)
        second_->setStyle(style);
}

void TeeSurface::setWidth(int pixels)
{
    if (first_)
        first_->setWidth(pixels);
    if (second_)
        second_->setWidth(pixels);
}

void TeeSurface::line(double u1, double v1, double u2, double v2, QRgb colour)
{
    if (first_)
        first_->line(u1, v1, u2, v2, colour);
    if (second_)
        second_->line(u1, v1, u2, v2, colour);
}

void TeeSurface::point(double u, double v, QRgb colour)
{
    if (first_)
        first_->point(u, v, colour);
    if (second_)
        second_->point(u, v, colour);
}

void TeeSurface::points(const UserPoint *at, std::size_t count, QRgb colour)
{
    if (first_)
        first_->points(at, count, colour);
    if (second_)
        second_->points(at, count, colour);
}

void TeeSurface::circle(double u, double v, double radius, QRgb colour)
{
    if (first_)
        first_->circle(u, v, radius, colour);
    if (second_)
        second_->circle(u, v, radius, colour);
}

} // namespace talvenor
