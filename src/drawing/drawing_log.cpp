/*
 * Records each drawing call as a DrawingOp stamped with the style and width in force, draws the
 * record again on another Surface in the same order, and compares two operations field by field,
 * so a test can tell whether two runs drew alike.
 */
#include "drawing/drawing_log.h"

#include <utility>

namespace talvenor
{

void DrawingLog::add(DrawingOp::Shape shape)
{
    // The pen is copied at the moment of the call, so a later setStyle or setWidth changes only
    // the operations recorded after it.
    ops_.push_back({std::move(shape), style_, width_});
}

void DrawingLog::clear(QRgb colour)
{
    // The old figure is dropped, then the Clear itself is recorded, so a replay starts by painting
    // the background.
    ops_.clear();
    add(DrawingOp::Clear{colour});
}

void DrawingLog::setScale(double left, double top, double right, double bottom)
{
    add(DrawingOp::Scale{left, top, right, bottom});
}

void DrawingLog::line(double u1, double v1, double u2, double v2, QRgb colour)
{
    add(DrawingOp::Line{u1, v1, u2, v2, colour});
}

void DrawingLog::point(double u, double v, QRgb colour)
{
    add(DrawingOp::Point{u, v, colour});
}

void DrawingLog::points(const UserPoint *at, std::size_t count, QRgb colour)
{
    // Each point becomes its own Point operation (three points give three operations), so a replay
    // draws them through point, not points.
    for (std::size_t k = 0; k < count; ++k)
        ops_.push_back({DrawingOp::Point{at[k].u, at[k].v, colour}, style_, width_});
}

void DrawingLog::circle(double u, double v, double radius, QRgb colour)
{
    add(DrawingOp::Circle{u, v, radius, colour});
}

namespace
{

// Draws one recorded shape on a surface.
struct Draw {
    Surface &surface;
    void operator()(const DrawingOp::Clear &op) const { surface.clear(op.colour); }
    void operator()(const DrawingOp::Scale &op) const
    {
        surface.setScale(op.left, op.top, op.right, op.bottom);
    }
    void operator()(const DrawingOp::Line &op) const
    {
        surface.line(op.u1, op.v1, op.u2, op.v2, op.colour);
    }
    void operator()(const DrawingOp::Point &op) const { surface.point(op.u, op.v, op.colour); }
    void operator()(const DrawingOp::Circle &op) const
    {
        surface.circle(op.u, op.v, op.radius, op.colour);
    }
};

} // namespace

void DrawingLog::replay(Surface &surface) const
{
    // The log starts with a solid pen of width 1, so the surface is set to the same pen first;
    // after that, only changes of pen are sent to it.
    LineStyle style = LineStyle::Solid;
    int width = 1;
    surface.setStyle(style);
    surface.setWidth(width);
    for (const DrawingOp &op : ops_) {
        if (op.style != style)
            surface.setStyle(style = op.style);
        if (op.width != width)
            surface.setWidth(width = op.width);
        std::visit(Draw{surface}, op.shape);
    }
}

bool operator==(const DrawingOp &a, const DrawingOp &b)
{
    // Matching variant indices mean that each b.as<> below yields a non-null pointer of the same
    // kind as a's.
    if (a.shape.index() != b.shape.index() || a.style != b.style || a.width != b.width)
        return false;
    using Op = DrawingOp;
    if (const auto *x = a.as<Op::Clear>())
        return x->colour == b.as<Op::Clear>()->colour;
    if (const auto *x = a.as<Op::Scale>()) {
        const auto *y = b.as<Op::Scale>();
        return x->left == y->left && x->top == y->top && x->right == y->right &&
               x->bottom == y->bottom;
    }
    if (const auto *x = a.as<Op::Line>()) {
        const auto *y = b.as<Op::Line>();
        return x->u1 == y->u1 && x->v1 == y->v1 && x->u2 == y->u2 && x->v2 == y->v2 &&
               x->colour == y->colour;
    }
    if (const auto *x = a.as<Op::Point>()) {
        const auto *y = b.as<Op::Point>();
        return x->u == y->u && x->v == y->v && x->colour == y->colour;
    }
    // Four kinds have been handled above, so only Circle is left of the five.
    const auto *x = a.as<Op::Circle>(), *y = b.as<Op::Circle>();
    return x->u == y->u && x->v == y->v && x->radius == y->radius && x->colour == y->colour;
}

} // namespace talvenor
