#pragma once
// A surface that feeds two others: the window draws into the picture and the log alike.

#include "drawing/surface.h"

namespace talvenor
{

// Passes every operation to two surfaces, the first one first.
class TeeSurface : public Surface
{
public:
    TeeSurface(Surface &first, Surface &second) : first_(first), second_(second) {}

    void clear(QRgb colour) override;
    void setScale(double left, double top, double right, double bottom) override;
    void setStyle(LineStyle style) override;
    void setWidth(int pixels) override;
    void line(double u1, double v1, double u2, double v2, QRgb colour) override;
    void point(double u, double v, QRgb colour) override;
    void points(const UserPoint *at, std::size_t count, QRgb colour) override;
    void circle(double u, double v, double radius, QRgb colour) override;

private:
    Surface &first_;
    Surface &second_;
};

} // namespace talvenor
