#pragma once
// The pens of the picture's lines, written once for the picture and the vector figure.

#include "drawing/surface.h"

#include <QPen>
#include <QPoint>

#include <vector>

namespace talvenor
{

// The pen of a line in the picture: cosmetic, so that its width is in pixels; a solid line
// has square ends, a dotted one is 1 pixel wide with flat ends.
QPen linePen(LineStyle style, int width, QRgb colour);

// The pixels that the picture lights for a dotted line between the centres of pixels p and
// q: the raster engine's own dot pattern, one pixel lit and two left, restarting at p.
std::vector<QPoint> dottedLinePixels(QPoint p, QPoint q);

} // namespace talvenor
