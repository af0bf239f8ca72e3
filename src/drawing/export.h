#pragma once
// A drawing as it leaves the program: an image, an SVG drawing, the clipboard's data, the
// bytes of a file of the kind its name asks for, and the printed page of a run (a PDF file is
// a printed page, written by the printer the dialog chose). Every one is painted by the
// drawing's one paint() for its medium (drawing/drawing.h); the figure of a run is made from
// a Figure, taken from the window once, and the run shown. Nothing here reads a widget or
// writes a file (app/files.h writes them).

#include "analysis/shown_run.h"
#include "drawing/drawing.h"
#include "drawing/drawing_log.h"
#include "drawing/painter_surface.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <optional>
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

// The figure of a run as a drawing: on screen and as an image, the picture's pixels as drawn
// with the axis letters over them; as an SVG drawing and on paper, the drawing log replayed
// as vectors, the marks on paper twice as thick (kPrintedWidthFactor).
class FigureDrawing : public Drawing
{
public:
    explicit FigureDrawing(Figure figure) : figure_(std::move(figure)) {}

    QSizeF size() const override { return figureSize(figure_); }
    void paint(QPainter &painter, Medium medium) const override;
    double pixelRatio() const override { return figure_.picture.devicePixelRatio(); }
    QString title() const override { return figure_.title; }
    QString description() const override { return figure_.description; }

private:
    Figure figure_;
};

// Each medium a drawing leaves the program by, painted by its paint().
// The drawing as an image, its size times its pixel ratio in pixels, on white.
QImage drawingImage(const Drawing &drawing);
// The drawing as an SVG document: vectors, a unit of the drawing a pixel at 96 to the inch,
// with its title and description.
QByteArray drawingSvg(const Drawing &drawing);
// The clipboard's data: the image and the SVG drawing. The caller owns it.
QMimeData *drawingMimeData(const Drawing &drawing);

// A file of a drawing: the name asked, with ".png" added when its ending asks for none of the
// kinds offered, and its bytes.
struct FigureFile {
    QString path;
    QByteArray data; // empty when the drawing could not be encoded
};

// The drawing in the kind its name asks for: a PNG image (.png), a JPEG image (.jpg, .jpeg) or
// an SVG drawing (.svg); a name with any other ending, or none, is a PNG with ".png" added.
FigureFile drawingFile(const Drawing &drawing, const QString &asked);

// The heading of the printed page of a run, also the document's title.
QString printedTitle();

// The equations of the run shown as the page, the projector and the space view write them
// (exercise/equation.h, kPageEquation), one per row, none for a row left blank: the boxes as
// run, or at an irrational special value of m the family's boxes at m itself, "(1 + √5)/2 x +
// y = 1", which boxes holding the rational kept for m cannot say. Nothing before a run.
std::array<std::optional<std::string>, 3> shownEquations(const ShownRun &shown);
// The same named by their rows, "P1 :  x − y + z = 2", the blank rows left out.
std::vector<std::string> namedEquations(const ShownRun &shown);

// A run made at a value of m: the family as typed, "P1 :  m x + y = 1", under its heading, and
// the value, "Pour m = 1.6 :", that the equations of the run are written at. Empty when no box
// holds m.
struct FamilyTexts {
    std::string heading; // "Les plans suivant m :"
    std::vector<std::string> equations;
    std::string atValue; // "Pour m = 1.6 :"
};
FamilyTexts familyTexts(const ShownRun &shown);

// Prints the page of a run: the drawing (the figure of the run, the space view), its units
// figure pixels at 96 to the inch, as vectors as wide as the page between margins of at least 15 mm
// (smaller only when the page is too short), framed, under the heading printedTitle(), with
// the scale of the run shown, and after a run the equations of its boxes as typed
// (exercise/equation.h, rowEquations), its verdict, the case, the piercing point and
// direction exactly (description.h, projectorTexts), then the legend's lines (the picture's
// printedLegend; none for a drawing that holds its own); the texts in 12 points. A drawing
// that can be drawn again for the page (Drawing::fitted, the space view) is drawn as wide as
// the page, as high as the room the texts leave it. Returns false when the device cannot start
// or finish the page.
bool printRunPage(QPagedPaintDevice &device, const Drawing &drawing, const ShownRun &shown,
                  const std::vector<std::string> &legend);

} // namespace talvenor
