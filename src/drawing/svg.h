#pragma once
// The figure as an SVG drawing, replayed from the drawing log.

#include "drawing/drawing_log.h"
#include "drawing/painter_surface.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace talvenor
{

// The figure as an SVG document: a vector drawing, size pixels at 96 to the inch, with a
// title and a description.
QByteArray figureSvg(const DrawingLog &log, QSize size, const std::vector<FigureLabel> &labels,
                     const QString &title, const QString &description);

// Any drawing as an SVG document, painted by `paint` into (0, 0)-(size).
QByteArray svgDrawing(QSize size, const QString &title, const QString &description,
                      const std::function<void(QPainter &)> &paint);

} // namespace talvenor
