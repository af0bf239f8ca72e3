#pragma once
// Tests read exactly what was drawn, and in which order, from the drawing log: every call
// since the last clear, with the pen in force at the time. For a line, (a, b)-(c, d) are its
// ends; for a point or a circle, (a, b) is its centre.

#include "drawing/figure.h"

#include <vector>

using RecordingSurface = talvenor::DrawingLog;
using DrawOp = talvenor::DrawingOp;

// The recorded operations of one kind, in order.
inline std::vector<DrawOp> opsOf(const RecordingSurface &surface, DrawOp::Kind kind)
{
    std::vector<DrawOp> found;
    for (const DrawOp &op : surface.ops())
        if (op.kind == kind)
            found.push_back(op);
    return found;
}
