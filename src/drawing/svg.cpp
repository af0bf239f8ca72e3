#include "drawing/svg.h"

#include "drawing/painter_surface.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace talvenor
{

QByteArray svgDrawing(QSize size, const QString &title, const QString &description,
                      const std::function<void(QPainter &)> &paint)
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
    paint(painter);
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
