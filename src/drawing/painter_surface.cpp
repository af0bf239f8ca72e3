#include "drawing/painter_surface.h"

#include "drawing/clip.h"
#include "drawing/pens.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace talvenor
{

namespace
{

bool finite(long double a, long double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

} // namespace

PainterSurface::PainterSurface(QPainter &painter, QSize size, double widthFactor)
    : painter_(painter), size_(size.expandedTo(QSize(1, 1))),
      factor_(std::isfinite(widthFactor) && widthFactor > 1 ? widthFactor : 1)
{
}

namespace
{

// The rectangle grown by the factor about its centre.
QRectF grown(const QRectF &rect, double factor)
{
    if (factor == 1)
        return rect;
    const QSizeF size = rect.size() * factor;
    return {rect.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

// A pen as wide as the factor asks.
QPen widened(QPen pen, double factor)
{
    if (factor != 1)
        pen.setWidthF(pen.widthF() * factor);
    return pen;
}

} // namespace

// The centre of pixel k lies at k + 0.5; the edges of the user range fall on the centres
// of the first and the last pixel, as in the picture.
long double PainterSurface::x(double u) const
{
    return 0.5L + scale_.x(u, size_.width());
}

long double PainterSurface::y(double v) const
{
    return 0.5L + scale_.y(v, size_.height());
}

void PainterSurface::fillWith(QRgb colour)
{
    if (filling_ && fill_ == colour)
        return;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QColor::fromRgb(colour));
    filling_ = true;
    fill_ = colour;
}

void PainterSurface::clear(QRgb colour)
{
    fillWith(colour);
    painter_.drawRect(QRectF(0, 0, size_.width(), size_.height()));
}

void PainterSurface::setScale(double left, double top, double right, double bottom)
{
    scale_.set(left, top, right, bottom);
}

void PainterSurface::line(double u1, double v1, double u2, double v2, QRgb colour)
{
    if (style_ == LineStyle::Dotted) {
        dottedLine(u1, v1, u2, v2, colour);
        return;
    }
    long double x1 = x(u1), y1 = y(v1), x2 = x(u2), y2 = y(v2);
    if (!(finite(x1, y1) && finite(x2, y2)))
        return;
    const long double margin = width_ * factor_;
    if (!clipSegment(x1, y1, x2, y2, -margin, size_.width() + margin, size_.height() + margin))
        return;
    const QPointF p(static_cast<double>(x1), static_cast<double>(y1));
    const QPointF q(static_cast<double>(x2), static_cast<double>(y2));
    if (std::abs(p.x() - q.x()) < 0.5 && std::abs(p.y() - q.y()) < 0.5) {
        fillWith(colour);
        painter_.drawRect(grown(zeroLengthDot(p - QPointF(0.5, 0.5), style_, width_), factor_));
        return;
    }
    painter_.setPen(widened(linePen(style_, width_, colour, PenUnits::FigurePixels), factor_));
    painter_.setBrush(Qt::NoBrush);
    filling_ = false;
    painter_.drawLine(p, q);
}

// A dotted line is drawn as the squares of the pixels that the picture lights for it. A
// dashed stroke would start each dot on a pixel centre, and a viewer at 100 % would smear it
// over two pixels at half strength; squares on whole pixels stay as sharp as on screen. With
// a width factor the dots are laid out on a grid that many times coarser, each a square of
// the factor's side centred on its place.
void PainterSurface::dottedLine(double u1, double v1, double u2, double v2, QRgb colour)
{
    const int width = size_.width(), height = size_.height();
    const long double f = factor_;
    long double x1 = scale_.x(u1, width) / f, y1 = scale_.y(v1, height) / f;
    long double x2 = scale_.x(u2, width) / f, y2 = scale_.y(v2, height) / f;
    if (!(finite(x1, y1) && finite(x2, y2)))
        return;
    // Clipped and rounded to pixels as the picture does it, so that the dots fall alike.
    if (!clipSegment(x1, y1, x2, y2, -kClipMargin, (width - 1) / f + kClipMargin,
                     (height - 1) / f + kClipMargin))
        return;
    const QPoint p(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
    const QPoint q(static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2)));
    const std::vector<QPoint> dots = p == q ? std::vector<QPoint>{p} : dottedLinePixels(p, q);
    for (const QPoint &dot : dots) {
        // The pixel at the dot's centre.
        const double cx = std::floor(dot.x() * factor_ + 0.5),
                     cy = std::floor(dot.y() * factor_ + 0.5);
        if (cx < 0 || cx >= width || cy < 0 || cy >= height)
            continue;
        fillWith(colour);
        painter_.drawRect(grown(QRectF(cx, cy, 1, 1), factor_));
    }
}

void PainterSurface::point(double u, double v, QRgb colour)
{
    const long double px = x(u), py = y(v);
    if (!(px >= 0 && px < size_.width() && py >= 0 && py < size_.height()))
        return; // also rejects NaN
    fillWith(colour);
    painter_.drawRect(grown(
        QRectF(std::floor(static_cast<double>(px)), std::floor(static_cast<double>(py)), 1, 1),
        factor_));
}

void PainterSurface::circle(double u, double v, double radius, QRgb colour)
{
    const long double cx = x(u), cy = y(v);
    const long double r = scale_.across(radius, size_.width()) * factor_;
    if (!circleInReach(cx, cy, r, size_))
        return;
    painter_.setPen(widened(circlePen(width_, colour, PenUnits::FigurePixels), factor_));
    painter_.setBrush(QColor::fromRgb(kCircleFill));
    filling_ = false;
    painter_.drawEllipse(QPointF(static_cast<double>(cx), static_cast<double>(cy)),
                         static_cast<double>(r), static_cast<double>(r));
}

void paintFigureLabels(QPainter &painter, const std::vector<FigureLabel> &labels)
{
    painter.save();
    for (const FigureLabel &label : labels) {
        // Sized in figure pixels, so that the painter's transform scales the letters with
        // the drawing whatever the device's resolution.
        QFont font = label.font;
        font.setPixelSize(std::max(
            1, static_cast<int>(std::lround(font.pointSizeF() * kFigurePixelsPerInch / 72))));
        painter.setFont(font);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(label.rect);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignTop, label.text);
    }
    painter.restore();
}

void paintFigure(QPainter &painter, const DrawingLog &log, QSize size,
                 const std::vector<FigureLabel> &labels, double widthFactor)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    PainterSurface surface(painter, size, widthFactor);
    if (log.ops().empty())
        surface.clear(colours::white); // nothing drawn yet: a blank figure, as on screen
    log.replay(surface);
    painter.restore();
    paintFigureLabels(painter, labels);
}

} // namespace talvenor
