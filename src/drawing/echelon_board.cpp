/*
 * Lays out and paints an elimination board: each stage an optional header line and three rows of
 * four right-aligned bold cells with a note beside each row, then the verdict and the solution.
 * layOut measures the whole board for a font size, and paintEchelonBoard uses it twice: once at
 * 100 pixels to scale, then again at the chosen size, shrinking until the board fits before
 * drawing it centred. spoken gives the same texts in reading order. printEchelonBoard puts a
 * heading, the system and an EchelonBoardDrawing on one page through Document, whose begin must
 * succeed before blocks are added.
 */
#include "drawing/echelon_board.h"

#include "drawing/page.h"
#include "drawing/words.h"
#include "echelon/words.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace talvenor
{

namespace
{

// Column names over the four cell columns, drawn only when details is set.
const char *const kColumns[4] = {"x", "y", "z", "d"};
// kNames colours the column names and stage titles; kChalk colours the notes and the solution.
const QColor kNames(90, 90, 90);
const QColor kChalk(0, 0, 150);

// The board laid out for a font of `pixels` pixels: how much room it takes.
struct Layout {
    double cellWidth = 0;  // every cell column as wide as the widest cell
    double notesWidth = 0; // the widest note
    double gap = 0;        // between columns
    double line = 0;       // a line's height
    double width = 0, height = 0;
};

QFont boardFont(double pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// layOut and paintEchelonBoard both call this, so the measured height and the painted lines always
// agree.
int headerLines(const EchelonBoard &board, const EchelonBoard::Stage &stage)
{
    return board.details || !stage.title.isEmpty() ? 1 : 0;
}

Layout layOut(const EchelonBoard &board, double pixels)
{
    Layout l;
    const QFontMetricsF metrics(boardFont(pixels));
    const QFontMetricsF bold(boardFont(pixels, true));
    l.line = metrics.lineSpacing() * 1.15;
    l.gap = metrics.horizontalAdvance(QStringLiteral("MM"));
    for (const EchelonBoard::Stage &stage : board.stages) {
        for (const QString &cell : stage.cells)
            l.cellWidth = std::max(l.cellWidth, bold.horizontalAdvance(cell));
        for (const QString &note : stage.notes)
            l.notesWidth = std::max(l.notesWidth, metrics.horizontalAdvance(note));
        l.notesWidth = std::max(l.notesWidth, metrics.horizontalAdvance(stage.title));
    }
    // The width of "-00" is the floor for a cell column, so cells left empty still get a column.
    l.cellWidth = std::max(l.cellWidth, bold.horizontalAdvance(QStringLiteral("-00")));
    // Four cells and the three gaps between them, plus one more gap and the notes column when any
    // note or title has width. For example, cells 50 wide, gap 20 and no notes give 260.
    l.width = 4 * l.cellWidth + 3 * l.gap + (l.notesWidth > 0 ? l.gap + l.notesWidth : 0);
    for (const QString &text : {board.verdict, board.solution})
        l.width = std::max(l.width, bold.horizontalAdvance(text));
    int lines = 0;
    for (const EchelonBoard::Stage &stage : board.stages)
        lines += headerLines(board, stage) + 3;
    // Each stage is followed by 0.6 of a line, as the painting does after every stage.
    const double stageGap = 0.6 * static_cast<double>(board.stages.size());
    const int closing = (board.verdict.isEmpty() ? 0 : 1) + (board.solution.isEmpty() ? 0 : 1);
    // Two titled stages with both verdict and solution give 8 lines, 1.2 of stage gaps, and 0.6 +
    // 2 closing, so 11.8 lines.
    l.height = l.line * (lines + stageGap + (closing ? 0.6 + closing : 0));
    return l;
}

} // namespace

QString EchelonBoard::spoken() const
{
    QStringList parts;
    for (std::size_t s = 0; s < stages.size(); ++s) {
        const Stage &stage = stages[s];
        if (!stage.title.isEmpty())
            parts << stage.title;
        // Rows and stages are numbered from 1 for words::stageRow. Empty cells are dropped, so a
        // row is spoken only when some cell holds text.
        for (int r = 0; r < 3; ++r) {
            QStringList row;
            for (int k = 0; k < 4; ++k)
                if (!stage.cells[4 * r + k].isEmpty())
                    row << stage.cells[4 * r + k];
            if (!row.isEmpty())
                parts << QString::fromStdString(words::stageRow(
                    static_cast<int>(s) + 1, r + 1, row.join(QLatin1Char(' ')).toStdString()));
            if (!stage.notes[r].isEmpty())
                parts << stage.notes[r];
        }
    }
    for (const QString &text : {verdict, solution})
        if (!text.isEmpty())
            parts << text;
    return parts.join(QStringLiteral(". "));
}

void paintEchelonBoard(QPainter &painter, const QRectF &area, const EchelonBoard &board)
{
    if (area.width() <= 0 || area.height() <= 0)
        return;
    // Measured at 100 pixels, then the size that fits, no larger than a twelfth of the height.
    const Layout reference = layOut(board, 100);
    // Example: a reference of 400 by 600 in an area of 800 by 900 scales by min(2, 1.5) to 150
    // pixels. The cap below then lowers it to 900 / 12 = 75.
    double pixels = 100 * std::min(area.width() / std::max(1.0, reference.width),
                                   area.height() / std::max(1.0, reference.height));
    pixels = std::min(pixels, area.height() / 12);
    Layout l = layOut(board, pixels);
    // Font metrics do not scale exactly: smaller until it fits.
    for (int step = 0; step < 20 && (l.width > area.width() || l.height > area.height()); ++step) {
        pixels *= 0.97;
        l = layOut(board, pixels);
    }

    // Saved so that the fonts and pens set below leave the caller's painter as it was.
    painter.save();
    const QFont plain = boardFont(pixels), bold = boardFont(pixels, true);
    QFont small = boardFont(pixels * 0.8);
    QFont italic = small;
    italic.setItalic(true);
    const double left = area.left() + (area.width() - l.width) / 2;
    double y = area.top() + (area.height() - l.height) / 2;
    // One gap to the right of the fourth cell column: four cell widths and four gaps, three
    // between cells and one before the notes.
    const double notesLeft = left + 4 * l.cellWidth + 4 * l.gap;
    // Captures y by reference, so each call draws in the line y currently points at.
    auto text = [&](double x, double width, const QString &s, const QFont &font,
                    const QColor &colour, Qt::Alignment align) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRectF(x, y, width, l.line), align | Qt::AlignVCenter, s);
    };
    for (const EchelonBoard::Stage &stage : board.stages) {
        if (headerLines(board, stage)) {
            if (board.details)
                for (int k = 0; k < 4; ++k)
                    text(left + k * (l.cellWidth + l.gap), l.cellWidth,
                         QString::fromUtf8(kColumns[k]), small, kNames, Qt::AlignRight);
            text(notesLeft, l.notesWidth, stage.title, italic, kNames, Qt::AlignLeft);
            y += l.line;
        }
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 4; ++k)
                text(left + k * (l.cellWidth + l.gap), l.cellWidth, stage.cells[4 * r + k], bold,
                     Qt::black, Qt::AlignRight);
            text(notesLeft, l.notesWidth, stage.notes[r], plain, kChalk, Qt::AlignLeft);
            y += l.line;
        }
        y += 0.6 * l.line;
    }
    // The same 0.6 line before the closing texts that layOut counts.
    if (!board.verdict.isEmpty() || !board.solution.isEmpty())
        y += 0.6 * l.line;
    if (!board.verdict.isEmpty()) {
        text(left, l.width, board.verdict, bold, Qt::black, Qt::AlignLeft);
        y += l.line;
    }
    // The last line, so y is not advanced after it.
    if (!board.solution.isEmpty())
        text(left, l.width, board.solution, plain, kChalk, Qt::AlignLeft);
    painter.restore();
}

QString echelonTitle()
{
    return QString::fromStdString(words::eliminationTitle());
}

void EchelonBoardDrawing::paint(QPainter &painter, Medium) const
{
    // Paints the whole stored size from the origin; the medium makes no difference.
    paintEchelonBoard(painter, QRectF(QPointF(0, 0), size_), board_);
}

bool printEchelonBoard(QPagedPaintDevice &device, const EchelonBoard &board)
{
    Document document(device, Document::Setup{15, false});
    // When the device cannot start the page, nothing is added and false is returned.
    if (!document.begin())
        return false;
    // In the device's pixels, the fonts in points; each line in a box of 1.2 line spacings,
    // 1.3 apart.
    const double perPoint = device.logicalDpiY() / 72.0;
    auto line = [&document](const QString &text, const QFont &font) {
        const double h = lineSpacing(font, document.device());
        document.add(
            Block::text(text, {font, Qt::AlignLeft | Qt::AlignVCenter, 0, 0.1 * h, 0, 1.2}));
    };
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(16);
    heading.setBold(true);
    line(echelonTitle(), heading);
    document.add(Block::space(6 * perPoint));
    QFont equations(QStringLiteral("Arial"));
    equations.setPointSizeF(12);
    for (const QString &equation : board.system)
        line(equation, equations);
    document.add(Block::space(12 * perPoint));
    // The board as large as the rest of the page lets it, its type at most 28 points.
    const QSizeF room(document.page().width(), std::min(document.room(), 28.0 * perPoint * 12));
    document.add(Block::drawing(std::make_shared<EchelonBoardDrawing>(board, room)));
    return document.end();
}

} // namespace talvenor
