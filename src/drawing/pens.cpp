/*
 * Implements the drawing rules declared in pens.h: the pens for lines and circles, the square a
 * zero-length line shows as, the reach test for circles, and the pixels a dotted line lights,
 * found by drawing it on a scratch image.
 */
#include "drawing/pens.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace talvenor
{

int lineWidth(LineStyle style, int width)
{
    return style == LineStyle::Dotted ? 1 : width;
}

QPen linePen(LineStyle style, int width, QRgb colour, PenUnits units)
{
    const bool dotted = style == LineStyle::Dotted;
    QPen pen(QColor::fromRgb(colour), lineWidth(style, width), dotted ? Qt::DotLine : Qt::SolidLine,
             dotted ? Qt::FlatCap : Qt::SquareCap);
    // A cosmetic pen keeps its width in device pixels whatever the painter's transform; otherwise
    // the width scales with the transform.
    pen.setCosmetic(units == PenUnits::DevicePixels);
    return pen;
}

QRectF zeroLengthDot(QPointF pixelCorner, LineStyle style, int width)
{
    const int side = lineWidth(style, width);
    return {pixelCorner, QSizeF(side, side)};
}

QPen circlePen(int width, QRgb colour, PenUnits units)
{
    QPen pen(QColor::fromRgb(colour), width, Qt::SolidLine);
    pen.setCosmetic(units == PenUnits::DevicePixels);
    return pen;
}

bool circleInReach(long double x, long double y, long double radius, QSize size)
{
    // For a 100 by 50 figure the limit is 600, so the radius may be up to 600 and each centre
    // coordinate up to 600 plus the radius.
    const long double limit = 4.0L * (size.width() + size.height());
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(radius) && radius <= limit &&
           std::abs(x) <= limit + radius && std::abs(y) <= limit + radius;
}

std::vector<QPoint> dottedLinePixels(QPoint p, QPoint q)
{
    // Drawn with the picture's own pen on a scratch image that just holds the line, moved
    // by whole pixels, which leaves the raster engine's pattern as it is, and read back.
    const QRect box(QPoint(std::min(p.x(), q.x()), std::min(p.y(), q.y())),
                    QPoint(std::max(p.x(), q.x()), std::max(p.y(), q.y())));
    // The box includes both end pixels, so p (2, 5) and q (6, 5) give a 5 by 1 image.
    QImage scratch(box.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(linePen(LineStyle::Dotted, 1, qRgb(0, 0, 0)));
        painter.drawLine(p - box.topLeft(), q - box.topLeft());
    }
    std::vector<QPoint> lit;
    // Lit pixels come out row by row, left to right, not in order along the line.
    for (int y = 0; y < scratch.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x)
            if (qAlpha(row[x]) != 0)
                lit.push_back(box.topLeft() + QPoint(x, y));
    }
    return lit;
}

} // namespace talvenor
