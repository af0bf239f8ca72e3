#pragma once
// The figure as an SVG drawing, replayed from the drawing log.

#include "drawing/drawing_log.h"
#include "drawing/painter_surface.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <vector>

namespace talvenor
{

// The figure as an SVG document: a vector drawing, size pixels at 96 to the inch, with a
// title and a description.
QByteArray figureSvg(const DrawingLog &log, QSize size, const std::vector<FigureLabel> &labels,
                     const QString &title, const QString &description);

} // namespace talvenor
