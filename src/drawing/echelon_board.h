#pragma once
// The elimination as a class reads it on the board: the stages of the echelon window one under
// the other, with Détails their column names, titles and row operations, then the verdict and
// the solution, black on white in type as large as the room allows. The same painting serves
// the projector view and the printed page.

#include "drawing/drawing.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace talvenor
{

struct EchelonBoard {
    struct Stage {
        QString title;                 // "Après élimination de x", with Détails; else empty
        std::array<QString, 12> cells; // row by row, a b c d; empty for a stage not reached
        std::array<QString, 3> notes;  // beside rows 1 to 3: the operations, or why it stopped
    };
    std::vector<Stage> stages;
    bool details = false; // the columns are named x, y, z, d
    QString verdict;      // as the window shows it, or "Une seule solution : x = …"
    QString solution;     // the line under the verdict, with Détails
    QStringList system;   // the equations, "P1 :  x − y + z = 2", for the printed page

    // Every text, in reading order, for a screen reader.
    QString spoken() const;
};

// Paints the board in `area` of the painter's coordinates, its type as large as lets the whole
// board fit, never larger than a twelfth of the area's height.
void paintEchelonBoard(QPainter &painter, const QRectF &area, const EchelonBoard &board);

// The board as a drawing `size` large, for a page or a view: the same painting on every
// medium.
class EchelonBoardDrawing : public Drawing
{
public:
    EchelonBoardDrawing(EchelonBoard board, QSizeF size) : board_(std::move(board)), size_(size) {}

    QSizeF size() const override { return size_; }
    void paint(QPainter &painter, Medium medium) const override;

private:
    EchelonBoard board_;
    QSizeF size_;
};

// Prints the board on one page under the heading "TALVENOR — Élimination de Gauss", the system
// first; false when the device cannot start or finish the page.
bool printEchelonBoard(QPagedPaintDevice &device, const EchelonBoard &board);

// The heading of the printed page, also the document's title.
QString echelonTitle();

} // namespace talvenor
