#pragma once
// A drawing as an SVG document (drawing/export.h makes one of any Drawing).

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace talvenor
{

// A vector drawing painted by `paint` into (0, 0)-(size), size pixels at 96 to the inch, with
// a title and a description.
QByteArray svgDrawing(QSize size, const QString &title, const QString &description,
                      const std::function<void(QPainter &)> &paint);

} // namespace talvenor
