#pragma once
// The figure replayed as vectors on any QPainter (an SVG drawing, a printed page).
//
// The replay follows the picture's own rules (drawing/pens.h): user coordinates map the left
// edge onto the centre of the first pixel column and the right edge onto the centre of the
// last one; a point is one pixel square; a dotted line is the pixel squares of the dots the
// picture draws for it, solid lines have square ends; a circle is outlined in its colour and
// filled with red. A pixel is the unit of the figure's coordinates (0, 0)-(width, height), so
// the painter's transform sets the size on paper.

#include "drawing/clip.h"
#include "drawing/drawing_log.h"
#include "drawing/surface.h"

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace talvenor
{

// Draws on a painter as vectors, the figure filling (0, 0)-(size) of the painter's
// coordinates. Lines are clipped to the figure plus the width of a pen, and points outside
// it are left out, so that coordinates near the double range never reach the painter.
//
// A width factor thickens every mark by that many figure pixels for each pixel of the
// picture, whatever the painter's transform: a line of width w is w times the factor wide, a
// point and the dot of a zero-length line grow about their centre, a dotted line's dots are
// squares of the factor's side as far apart as the picture's dots times the factor, and the
// circle's ring and radius grow alike. At 1 the figure is drawn exactly as the picture draws
// it (the exports); the projector view draws with 2 or more.
class PainterSurface : public Surface
{
public:
    PainterSurface(QPainter &painter, QSize size, double widthFactor = 1);

    double widthFactor() const { return factor_; }

    void clear(QRgb colour) override;
    void setScale(double left, double top, double right, double bottom) override;
    void setStyle(LineStyle style) override { style_ = style; }
    void setWidth(int pixels) override { width_ = pixels < 1 ? 1 : pixels; }
    void line(double u1, double v1, double u2, double v2, QRgb colour) override;
    void point(double u, double v, QRgb colour) override;
    void circle(double u, double v, double radius, QRgb colour) override;

private:
    long double x(double u) const;
    long double y(double v) const;
    void dottedLine(double u1, double v1, double u2, double v2, QRgb colour);
    // Sets pen and brush only when they change: an SVG drawing then groups the thousands
    // of points of a line under one style.
    void fillWith(QRgb colour);

    QPainter &painter_;
    QSize size_;
    UserScale scale_;
    LineStyle style_ = LineStyle::Solid;
    int width_ = 1;
    double factor_ = 1;
    bool filling_ = false;
    QRgb fill_ = 0;
};

// The figure's unit: a pixel of the picture, 96 to the inch as the window's layout has it.
inline constexpr int kFigurePixelsPerInch = 96;

// A caption that stands over the figure (the axis letters), in figure pixels.
struct FigureLabel {
    QString text;
    QRectF rect;
    QFont font; // its size in points, at 96 pixels to the inch as on the screen
};

// Paints the captions on white, each in its rectangle.
void paintFigureLabels(QPainter &painter, const std::vector<FigureLabel> &labels);

// Paints the logged figure of the given size in pixels, then the captions over it on white;
// the width factor is PainterSurface's.
void paintFigure(QPainter &painter, const DrawingLog &log, QSize size,
                 const std::vector<FigureLabel> &labels, double widthFactor = 1);

} // namespace talvenor
