#pragma once
// The drawing log: every operation drawn since the last clear, with the pen in force when it
// was made, so that the figure can be drawn again elsewhere (an SVG drawing, a printed page)
// and tests can read exactly what was drawn, in order.

#include "drawing/surface.h"

#include <variant>
#include <vector>

namespace talvenor
{

// One recorded drawing operation: what it draws, in its own named terms, and the pen in
// force when it was made.
struct DrawingOp {
    struct Clear {
        QRgb colour = 0;
    };
    struct Scale {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    struct Line {
        double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
        QRgb colour = 0;
    };
    struct Point {
        double u = 0, v = 0;
        QRgb colour = 0;
    };
    struct Circle {
        double u = 0, v = 0, radius = 0;
        QRgb colour = 0;
    };
    using Shape = std::variant<Clear, Scale, Line, Point, Circle>;

    Shape shape;
    LineStyle style = LineStyle::Solid;
    int width = 1;

    // The operation as the kind asked, or null when it is another kind.
    template <typename Kind> const Kind *as() const { return std::get_if<Kind>(&shape); }
};

// Records what is drawn; clear starts the record afresh, so it always holds one figure.
// Two operations are the same when they are of one kind with equal fields, drawn with the
// same pen: what a test compares to tell that two runs drew alike.
bool operator==(const DrawingOp &a, const DrawingOp &b);
inline bool operator!=(const DrawingOp &a, const DrawingOp &b)
{
    return !(a == b);
}

class DrawingLog : public Surface
{
public:
    void clear(QRgb colour) override;
    void setScale(double left, double top, double right, double bottom) override;
    void setStyle(LineStyle style) override { style_ = style; }
    void setWidth(int pixels) override { width_ = pixels; }
    void line(double u1, double v1, double u2, double v2, QRgb colour) override;
    void point(double u, double v, QRgb colour) override;
    void points(const UserPoint *at, std::size_t count, QRgb colour) override;
    void circle(double u, double v, double radius, QRgb colour) override;

    const std::vector<DrawingOp> &ops() const { return ops_; }
    // The pen in force now.
    LineStyle style() const { return style_; }
    int width() const { return width_; }
    // Draws the record again, in order, on another surface.
    void replay(Surface &surface) const;

private:
    void add(DrawingOp::Shape shape);

    std::vector<DrawingOp> ops_;
    LineStyle style_ = LineStyle::Solid;
    int width_ = 1;
};

} // namespace talvenor
