#pragma once
// A Surface that keeps every call, with the pen in force at the time, so tests can read
// exactly what was drawn and in which order.

#include "drawing/surface.h"

#include <vector>

struct DrawOp {
    enum Kind { Clear, Scale, Line, Point, Circle } kind;
    double u1 = 0, v1 = 0, u2 = 0, v2 = 0; // Line: both ends; Point, Circle: (u1, v1)
    double radius = 0;
    QRgb colour = 0;
    talvenor::LineStyle style = talvenor::LineStyle::Solid;
    int width = 1;
};

class RecordingSurface : public talvenor::Surface
{
public:
    void clear(QRgb colour) override { add({DrawOp::Clear, 0, 0, 0, 0, 0, colour}); }
    void setScale(double left, double top, double right, double bottom) override
    {
        add({DrawOp::Scale, left, top, right, bottom});
    }
    void setStyle(talvenor::LineStyle style) override { style_ = style; }
    void setWidth(int pixels) override { width_ = pixels; }
    void line(double u1, double v1, double u2, double v2, QRgb colour) override
    {
        add({DrawOp::Line, u1, v1, u2, v2, 0, colour});
    }
    void point(double u, double v, QRgb colour) override
    {
        add({DrawOp::Point, u, v, 0, 0, 0, colour});
    }
    void circle(double u, double v, double radius, QRgb colour) override
    {
        add({DrawOp::Circle, u, v, 0, 0, radius, colour});
    }

    std::vector<DrawOp> ops;
    talvenor::LineStyle style() const { return style_; }
    int width() const { return width_; }

    std::vector<DrawOp> of(DrawOp::Kind kind) const
    {
        std::vector<DrawOp> found;
        for (const DrawOp &op : ops)
            if (op.kind == kind)
                found.push_back(op);
        return found;
    }

private:
    void add(DrawOp op)
    {
        op.style = style_;
        op.width = width_;
        ops.push_back(op);
    }
    talvenor::LineStyle style_ = talvenor::LineStyle::Solid;
    int width_ = 1;
};
