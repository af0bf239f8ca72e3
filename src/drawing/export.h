#pragma once
// The figure as it leaves the program: an image with its axis letters, an SVG drawing, the
// clipboard's data, the bytes of a file of the kind its name asks for, and the printed page.
// Everything is made from a Figure, taken from the window once, and the run shown; nothing
// here reads a widget or writes a file (app/files.h writes them).

#include "analysis/shown_run.h"
#include "drawing/drawing_log.h"
#include "drawing/painter_surface.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QMimeData;
class QPagedPaintDevice;
class QPainter;

namespace talvenor
{

// What every export of a run is made from.
struct Figure {
    QImage picture;                  // the picture's image as drawn
    DrawingLog log;                  // what was drawn into it, for the vector replay
    std::vector<FigureLabel> labels; // the axis letters shown over it
    QString title;                   // the SVG's title
    QString description;             // the SVG's description: the figure in words
};

// The figure's size in its own pixels, the picture's on screen: its image may have more, the
// device's pixels at 150 % or 200 %.
QSize figureSize(const Figure &figure);
// The picture with its axis letters.
QImage figureImage(const Figure &figure);
// The figure as an SVG drawing, replayed from its log.
QByteArray figureSvgData(const Figure &figure);
// The clipboard's data: the image and the SVG drawing. The caller owns it.
QMimeData *figureMimeData(const Figure &figure);

// Any drawing as it leaves the program (the figure of a run, the space view): its image and
// its SVG document, each made only when asked for.
struct DrawingExport {
    std::function<QImage()> image;
    std::function<QByteArray()> svg;
};
QMimeData *drawingMimeData(const DrawingExport &drawing);

// A file of the figure: the name asked, with ".png" added when its ending asks for none of the
// kinds offered, and its bytes.
struct FigureFile {
    QString path;
    QByteArray data; // empty when the figure could not be encoded
};

// The figure in the kind its name asks for: a PNG image (.png), a JPEG image (.jpg, .jpeg) or
// an SVG drawing (.svg); a name with any other ending, or none, is a PNG with ".png" added.
FigureFile figureFile(const Figure &figure, const QString &asked);
// The same for any drawing.
FigureFile drawingFile(const DrawingExport &drawing, const QString &asked);

// The heading of the printed page, also the document's title.
QString printedTitle();

// Prints the figure as vectors as wide as the page between margins of at least 15 mm
// (smaller only when the page is too short), its marks twice as thick as on screen, under the
// heading printedTitle(), with the scale of the run shown, and after a run the equations of
// its boxes as typed (exercise/equation.h, rowEquations), its verdict, the case, the piercing
// point and direction exactly (description.h, projectorTexts), then a legend that names each
// style of the drawing without its colour (printedLegend); the texts in 12 points. Returns
// false when the device cannot start or finish the page.
bool printFigure(QPagedPaintDevice &device, const Figure &figure, const ShownRun &shown);
// The figure's marks on paper: twice as thick as on screen, so that a dot of a dotted line
// (a pixel square on screen, a quarter of a millimetre at the page's width) survives a
// photocopy.
inline constexpr int kPrintedWidthFactor = 2;

// The same page for any drawing `size` figure pixels large, which `paint` paints into
// (0, 0)-(size) of the painter it is given, with the legend's lines under the texts (the
// picture's printedLegend; none for a drawing that holds its own).
bool printDrawing(QPagedPaintDevice &device, QSize size, const ShownRun &shown,
                  const std::function<void(QPainter &)> &paint,
                  const std::vector<std::string> &legend);

} // namespace talvenor
