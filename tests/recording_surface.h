#pragma once
// Tests read exactly what was drawn, and in which order, from the drawing log: every call
// since the last clear, with the pen in force at the time. For a line, (a, b)-(c, d) are its
// ends; for a point or a circle, (a, b) is its centre.

#include "app/picture.h"
#include "drawing/figure.h"

#include <cmath>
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

// The pixel of the picture under a user point (rounded to the nearest pixel centre).
inline QPoint pixelOf(talvenor::Picture &picture, double u, double v)
{
    const QPointF p = picture.toPixel(u, v);
    return {int(std::lround(p.x())), int(std::lround(p.y()))};
}

// The colour of that pixel, or of one a few pixels away from it.
inline QRgb colourAt(talvenor::Picture &picture, double u, double v, QPoint offset = {})
{
    return picture.image().pixel(pixelOf(picture, u, v) + offset) | 0xff000000;
}
