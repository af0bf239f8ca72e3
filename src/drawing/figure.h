#pragma once
// The figure outside the picture: a log of the drawing operations since the last clear,
// a tee that feeds the picture and the log alike, and a surface over any QPainter that
// replays the log as vectors (an SVG drawing, a printed page).
//
// The replay follows the picture's own rules: user coordinates map the left edge onto the
// centre of the first pixel column and the right edge onto the centre of the last one; a
// point is one pixel square; a dotted line is the pixel squares of the dots the picture
// draws for it, solid lines have square ends; a circle is outlined in its colour and filled with
// red. A pixel is the unit of the figure's coordinates (0, 0)-(width, height), so the painter's
// transform sets the size on paper.

#include "drawing/clip.h"
#include "drawing/surface.h"

#include <QByteArray>
#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace talvenor
{

// One recorded drawing operation, with the pen in force when it was made.
struct DrawingOp {
    enum Kind { Clear, Scale, Line, Point, Circle } kind = Clear;
    double a = 0, b = 0, c = 0, d = 0; // Line: u1 v1 u2 v2; Point, Circle: u v; Scale: l t r b
    double radius = 0;
    QRgb colour = 0;
    LineStyle style = LineStyle::Solid;
    int width = 1;
};

// Records what is drawn; clear starts the record afresh, so it always holds one figure.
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
    void add(DrawingOp op);

    std::vector<DrawingOp> ops_;
    LineStyle style_ = LineStyle::Solid;
    int width_ = 1;
};

// Passes every operation to two surfaces, the first one first.
class TeeSurface : public Surface
{
public:
    TeeSurface(Surface *first = nullptr, Surface *second = nullptr) : first_(first), second_(second)
    {
    }

    void clear(QRgb colour) override;
    void setScale(double left, double top, double right, double bottom) override;
    void setStyle(LineStyle style) override;
    void setWidth(int pixels) override;
    void line(double u1, double v1, double u2, double v2, QRgb colour) override;
    void point(double u, double v, QRgb colour) override;
    void points(const UserPoint *at, std::size_t count, QRgb colour) override;
    void circle(double u, double v, double radius, QRgb colour) override;

private:
    Surface *first_;
    Surface *second_;
};

// Draws on a painter as vectors, the figure filling (0, 0)-(size) of the painter's
// coordinates. Lines are clipped to the figure plus the width of a pen, and points outside
// it are left out, so that coordinates near the double range never reach the painter.
class PainterSurface : public Surface
{
public:
    PainterSurface(QPainter &painter, QSize size);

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

// Paints the logged figure of the given size in pixels, then the captions over it on white.
void paintFigure(QPainter &painter, const DrawingLog &log, QSize size,
                 const std::vector<FigureLabel> &labels);

// The figure as an SVG document: a vector drawing, size pixels at 96 to the inch, with a
// title and a description.
QByteArray figureSvg(const DrawingLog &log, QSize size, const std::vector<FigureLabel> &labels,
                     const QString &title, const QString &description);

} // namespace talvenor
