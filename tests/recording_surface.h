#pragma once
// Tests read exactly what was drawn, and in which order, from the drawing log: every call
// since the last clear, with the pen in force at the time.

#include "drawing/drawing_log.h"

#include <cmath>
#include <initializer_list>
#include <vector>

using RecordingSurface = talvenor::DrawingLog;
using DrawOp = talvenor::DrawingOp;

// A recorded operation of one kind, with the pen in force when it was made.
template <typename Kind> struct Drawn : Kind {
    talvenor::LineStyle style = talvenor::LineStyle::Solid;
    int width = 1;
};

// The recorded operations of one kind, in order.
template <typename Kind> std::vector<Drawn<Kind>> opsOf(const RecordingSurface &surface)
{
    std::vector<Drawn<Kind>> found;
    for (const DrawOp &op : surface.ops())
        if (const Kind *drawn = op.as<Kind>())
            found.push_back({*drawn, op.style, op.width});
    return found;
}

// Whether every coordinate and radius of an operation is finite.
inline bool finiteOp(const DrawOp &op)
{
    const auto finite = [](std::initializer_list<double> values) {
        for (double value : values)
            if (!std::isfinite(value))
                return false;
        return true;
    };
    if (const auto *scale = op.as<DrawOp::Scale>())
        return finite({scale->left, scale->top, scale->right, scale->bottom});
    if (const auto *line = op.as<DrawOp::Line>())
        return finite({line->u1, line->v1, line->u2, line->v2});
    if (const auto *point = op.as<DrawOp::Point>())
        return finite({point->u, point->v});
    if (const auto *circle = op.as<DrawOp::Circle>())
        return finite({circle->u, circle->v, circle->radius});
    return true;
}
