#pragma once
// The drawing operations the oblique view needs. Picture implements them over a persistent
// image; a test may implement them as a recorder.

#include <QRgb>

#include <cstddef>

namespace talvenor
{

namespace colours
{
inline constexpr QRgb white = 0xffffffff;
inline constexpr QRgb red = 0xffff0000;
inline constexpr QRgb blue = 0xff0000ff;
inline constexpr QRgb black = 0xff000000;
inline constexpr QRgb magenta = 0xffff00ff;
} // namespace colours

enum class LineStyle { Solid, Dotted };

// A point in user coordinates.
struct UserPoint {
    double u = 0, v = 0;
};

class Surface
{
public:
    virtual ~Surface() = default;

    // Sets the background to the colour and erases everything drawn.
    virtual void clear(QRgb colour) = 0;
    // User coordinates of the surface's edges for all later drawing.
    virtual void setScale(double left, double top, double right, double bottom) = 0;
    // Applies to later lines. Dotted lines are drawn 1 pixel wide.
    virtual void setStyle(LineStyle style) = 0;
    // Pixels; applies to later lines.
    virtual void setWidth(int pixels) = 0;
    virtual void line(double u1, double v1, double u2, double v2, QRgb colour) = 0;
    // The single pixel under the point.
    virtual void point(double u, double v, QRgb colour) = 0;
    // The points in turn, as point would draw them one by one; a line of samples comes as
    // one call.
    virtual void points(const UserPoint *at, std::size_t count, QRgb colour)
    {
        for (std::size_t k = 0; k < count; ++k)
            point(at[k].u, at[k].v, colour);
    }
    // Outline in the colour, inside filled with solid red; the radius is in user units.
    virtual void circle(double u, double v, double radius, QRgb colour) = 0;
};

} // namespace talvenor
