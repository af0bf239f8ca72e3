#pragma once
// The rules of drawing, written once for the picture and the vector figure: the pens of
// lines and circles, the dot a line of zero length shows as, and how far off a circle may
// stand and still be drawn.

#include "drawing/surface.h"

#include <QPen>
#include <QPoint>
#include <QRectF>
#include <QSize>

#include <vector>

namespace talvenor
{

// What a pen's width is measured in: the pixels of the device (the picture's image), or the
// figure's own pixels, which the painter's transform scales (an SVG drawing, a page).
enum class PenUnits { DevicePixels, FigurePixels };

// The width a line is drawn with: a dotted line is 1 pixel wide whatever the width set.
int lineWidth(LineStyle style, int width);

// The pen of a line: a solid line has square ends, a dotted one is 1 pixel wide with flat
// ends.
QPen linePen(LineStyle style, int width, QRgb colour, PenUnits units = PenUnits::DevicePixels);

// A line of zero length shows as a dot as wide as its pen: the square of that width whose
// top left corner is the top left corner of the pixel under the line.
QRectF zeroLengthDot(QPointF pixelCorner, LineStyle style, int width);

// A circle is outlined with this pen, in its colour, and filled with kCircleFill.
QPen circlePen(int width, QRgb colour, PenUnits units = PenUnits::DevicePixels);
inline constexpr QRgb kCircleFill = colours::red;

// Whether a circle, its centre and radius in pixels, is drawn on a figure of the given
// size: it must be finite, its radius no more than four times the figure's width and height
// together, and its centre no further than that plus the radius from the figure's corner.
// A circle beyond shows nothing of interest and would only cost the painter time.
bool circleInReach(long double x, long double y, long double radius, QSize size);

// The pixels that the picture lights for a dotted line between the centres of pixels p and
// q: the raster engine's own dot pattern, one pixel lit and two left, restarting at p.
std::vector<QPoint> dottedLinePixels(QPoint p, QPoint q);

} // namespace talvenor
