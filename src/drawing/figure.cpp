#include "drawing/figure.h"

#include "drawing/clip.h"
#include "drawing/pens.h"

#include <QBuffer>
#include <QPainter>
#include <QPen>
#include <QSvgGenerator>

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

// ---- DrawingLog ----

void DrawingLog::add(DrawingOp op)
{
    op.style = style_;
    op.width = width_;
    ops_.push_back(op);
}

void DrawingLog::clear(QRgb colour)
{
    ops_.clear();
    DrawingOp op;
    op.kind = DrawingOp::Clear;
    op.colour = colour;
    add(op);
}

void DrawingLog::setScale(double left, double top, double right, double bottom)
{
    add({DrawingOp::Scale, left, top, right, bottom});
}

void DrawingLog::line(double u1, double v1, double u2, double v2, QRgb colour)
{
    add({DrawingOp::Line, u1, v1, u2, v2, 0, colour});
}

void DrawingLog::point(double u, double v, QRgb colour)
{
    add({DrawingOp::Point, u, v, 0, 0, 0, colour});
}

void DrawingLog::points(const UserPoint *at, std::size_t count, QRgb colour)
{
    for (std::size_t k = 0; k < count; ++k)
        add({DrawingOp::Point, at[k].u, at[k].v, 0, 0, 0, colour});
}

void DrawingLog::circle(double u, double v, double radius, QRgb colour)
{
    add({DrawingOp::Circle, u, v, 0, 0, radius, colour});
}

void DrawingLog::replay(Surface &surface) const
{
    LineStyle style = LineStyle::Solid;
    int width = 1;
    surface.setStyle(style);
    surface.setWidth(width);
    for (const DrawingOp &op : ops_) {
        if (op.style != style)
            surface.setStyle(style = op.style);
        if (op.width != width)
            surface.setWidth(width = op.width);
        switch (op.kind) {
        case DrawingOp::Clear:
            surface.clear(op.colour);
            break;
        case DrawingOp::Scale:
            surface.setScale(op.a, op.b, op.c, op.d);
            break;
        case DrawingOp::Line:
            surface.line(op.a, op.b, op.c, op.d, op.colour);
            break;
        case DrawingOp::Point:
            surface.point(op.a, op.b, op.colour);
            break;
        case DrawingOp::Circle:
            surface.circle(op.a, op.b, op.radius, op.colour);
            break;
        }
    }
}

// ---- TeeSurface ----

void TeeSurface::clear(QRgb colour)
{
    if (first_)
        first_->clear(colour);
    if (second_)
        second_->clear(colour);
}

void TeeSurface::setScale(double left, double top, double right, double bottom)
{
    if (first_)
        first_->setScale(left, top, right, bottom);
    if (second_)
        second_->setScale(left, top, right, bottom);
}

void TeeSurface::setStyle(LineStyle style)
{
    if (first_)
        first_->setStyle(style);
    if (second_)
        second_->setStyle(style);
}

void TeeSurface::setWidth(int pixels)
{
    if (first_)
        first_->setWidth(pixels);
    if (second_)
        second_->setWidth(pixels);
}

void TeeSurface::line(double u1, double v1, double u2, double v2, QRgb colour)
{
    if (first_)
        first_->line(u1, v1, u2, v2, colour);
    if (second_)
        second_->line(u1, v1, u2, v2, colour);
}

void TeeSurface::point(double u, double v, QRgb colour)
{
    if (first_)
        first_->point(u, v, colour);
    if (second_)
        second_->point(u, v, colour);
}

void TeeSurface::points(const UserPoint *at, std::size_t count, QRgb colour)
{
    if (first_)
        first_->points(at, count, colour);
    if (second_)
        second_->points(at, count, colour);
}

void TeeSurface::circle(double u, double v, double radius, QRgb colour)
{
    if (first_)
        first_->circle(u, v, radius, colour);
    if (second_)
        second_->circle(u, v, radius, colour);
}

// ---- PainterSurface ----

PainterSurface::PainterSurface(QPainter &painter, QSize size)
    : painter_(painter), size_(size.expandedTo(QSize(1, 1)))
{
}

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
    if (!clipSegment(x1, y1, x2, y2, -width_, size_.width() + width_, size_.height() + width_))
        return;
    const QPointF p(static_cast<double>(x1), static_cast<double>(y1));
    const QPointF q(static_cast<double>(x2), static_cast<double>(y2));
    if (std::abs(p.x() - q.x()) < 0.5 && std::abs(p.y() - q.y()) < 0.5) {
        // A line of zero length shows as a dot as wide as the pen, as in the picture.
        fillWith(colour);
        painter_.drawRect(QRectF(p - QPointF(0.5, 0.5), QSizeF(width_, width_)));
        return;
    }
    QPen pen(QColor::fromRgb(colour), width_, Qt::SolidLine, Qt::SquareCap);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    filling_ = false;
    painter_.drawLine(p, q);
}

// A dotted line is drawn as the squares of the pixels that the picture lights for it. A
// dashed stroke would start each dot on a pixel centre, and a viewer at 100 % would smear it
// over two pixels at half strength; squares on whole pixels stay as sharp as on screen.
void PainterSurface::dottedLine(double u1, double v1, double u2, double v2, QRgb colour)
{
    const int width = size_.width(), height = size_.height();
    long double x1 = scale_.x(u1, width), y1 = scale_.y(v1, height);
    long double x2 = scale_.x(u2, width), y2 = scale_.y(v2, height);
    if (!(finite(x1, y1) && finite(x2, y2)))
        return;
    // Clipped and rounded to pixels as the picture does it, so that the dots fall alike.
    if (!clipSegment(x1, y1, x2, y2, -kClipMargin, width - 1 + kClipMargin,
                     height - 1 + kClipMargin))
        return;
    const QPoint p(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
    const QPoint q(static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2)));
    const std::vector<QPoint> dots = p == q ? std::vector<QPoint>{p} : dottedLinePixels(p, q);
    for (const QPoint &dot : dots) {
        if (dot.x() < 0 || dot.x() >= width || dot.y() < 0 || dot.y() >= height)
            continue;
        fillWith(colour);
        painter_.drawRect(QRectF(dot, QSizeF(1, 1)));
    }
}

void PainterSurface::point(double u, double v, QRgb colour)
{
    const long double px = x(u), py = y(v);
    if (!(px >= 0 && px < size_.width() && py >= 0 && py < size_.height()))
        return; // also rejects NaN
    fillWith(colour);
    painter_.drawRect(
        QRectF(std::floor(static_cast<double>(px)), std::floor(static_cast<double>(py)), 1, 1));
}

void PainterSurface::circle(double u, double v, double radius, QRgb colour)
{
    const long double cx = x(u), cy = y(v);
    const long double r = scale_.across(radius, size_.width());
    const long double limit = 4.0L * (size_.width() + size_.height());
    if (!(finite(cx, cy) && std::isfinite(r)) || r > limit || std::abs(cx) > limit + r ||
        std::abs(cy) > limit + r)
        return;
    QPen pen(QColor::fromRgb(colour), width_, Qt::SolidLine);
    painter_.setPen(pen);
    painter_.setBrush(QColor::fromRgb(colours::red));
    filling_ = false;
    painter_.drawEllipse(QPointF(static_cast<double>(cx), static_cast<double>(cy)),
                         static_cast<double>(r), static_cast<double>(r));
}

// ---- The figure ----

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
                 const std::vector<FigureLabel> &labels)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    PainterSurface surface(painter, size);
    if (log.ops().empty())
        surface.clear(colours::white); // nothing drawn yet: a blank figure, as on screen
    log.replay(surface);
    painter.restore();
    paintFigureLabels(painter, labels);
}

QByteArray figureSvg(const DrawingLog &log, QSize size, const std::vector<FigureLabel> &labels,
                     const QString &title, const QString &description)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kFigurePixelsPerInch);
    generator.setTitle(title);
    generator.setDescription(description);
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    paintFigure(painter, log, size, labels);
    painter.end();
    // The generator writes the size in millimetres, rounded to a thousandth, and a viewer
    // turns that back into a fraction of a pixel less than the figure: 100 % then adds a
    // transparent row and column. Written in pixels, 100 % is the picture's size exactly.
    QByteArray svg = buffer.data();
    const int open = svg.indexOf("<svg ");
    const int end = svg.indexOf(" viewBox=", open);
    if (open >= 0 && end > open) {
        const QByteArray pixels = QStringLiteral("<svg width=\"%1\" height=\"%2\"\n")
                                      .arg(size.width())
                                      .arg(size.height())
                                      .toLatin1();
        svg.replace(open, end - open, pixels);
    }
    return svg;
}

} // namespace talvenor
