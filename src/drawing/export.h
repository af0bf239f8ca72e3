#pragma once
// The figure as it leaves the program: an image with its axis letters, an SVG drawing, the
// clipboard's data, a file of the kind its name asks for, and the printed page. Everything
// is made from a Figure, taken from the window once; nothing here reads a widget.

#include "analysis/analysis.h"
#include "drawing/drawing_log.h"
#include "drawing/painter_surface.h"

#include <QByteArray>
#include <QFileDevice>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QMimeData;
class QPagedPaintDevice;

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

// The picture with its axis letters.
QImage figureImage(const Figure &figure);
// The figure as an SVG drawing, replayed from its log.
QByteArray figureSvgData(const Figure &figure);
// The clipboard's data: the image and the SVG drawing. The caller owns it.
QMimeData *figureMimeData(const Figure &figure);

// How a save went: the file written (the name asked, with ".png" added when its ending asks
// for none of the kinds offered) and, when it failed, why, in French.
struct SavedFigure {
    bool written = false;
    QString path;
    QString reason;
};

// Writes the figure in the kind its name asks for: a PNG image (.png), a JPEG image (.jpg,
// .jpeg) or an SVG drawing (.svg); a name with any other ending, or none, is written as PNG
// with ".png" added to it. The file is replaced only once it is written in full.
SavedFigure saveFigure(const Figure &figure, const QString &asked);
// The message that tells a failed save: where, and why.
QString saveFailureText(const SavedFigure &saved);
// Why a file could not be written, in French ("permission refusée", "disque plein"), from
// the error number the failing call left, then from what Qt says went wrong.
QString writeFailure(int error, QFileDevice::FileError kind);

// A plane's equation as a teacher writes it, from the four boxes a, b, c, d as typed:
// "x − y + z = 2". A coefficient 1 is left out and −1 is written "−"; zero terms are left
// out, and a left side with none left is "0"; numbers are written as typed, with the minus
// sign U+2212 and spaces around the operators.
QString printedEquation(const QStringList &boxes);

// The equations of the rows as the printed page writes them, "P1 :  x − y + z = 2"
// (printedEquation), from the twelve boxes as typed; a row left empty is no plane and is left
// out.
QStringList printedEquations(const std::array<QString, 12> &boxes);

// The heading of the printed page, also the document's title.
QString printedTitle();

// What the printed page says around the figure.
struct PrintedText {
    std::array<QString, 12> boxes; // the twelve boxes as typed; an empty row is no plane
    int scale = 0;                 // the scale of the figure
    const Analysis *run = nullptr; // the run shown, for its verdict; none after a reset
};

// Prints the figure as vectors at its size on screen (96 pixels to the inch), smaller only
// when the page is too small, inside margins of at least 15 mm, under the heading
// printedTitle(), with its scale, the equations (printedEquation) and the verdict under it.
// Returns false when the device cannot start or finish the page.
bool printFigure(QPagedPaintDevice &device, const Figure &figure, const PrintedText &text);

} // namespace talvenor
