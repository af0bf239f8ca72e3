/*
 * Shows an echelon board full screen: open() keeps a copy of the board, gives a screen reader its
 * spoken text as the view's description, then shows the view; each paint draws that copy inside a
 * margin.
 */
#include "app/echelon_projector.h"

#include <QPainter>

#include <algorithm>

namespace talvenor
{

EchelonProjector::EchelonProjector(QWidget *window) : FullScreenView(window)
{
    setObjectName(QStringLiteral("EchelonProjector"));
    setWindowTitle(QString::fromUtf8("TALVENOR — Élimination, vue projecteur"));
    setAccessibleName(QString::fromUtf8("Élimination"));
}

void EchelonProjector::open(const EchelonBoard &board)
{
    takeScreen();
    board_ = board;
    setAccessibleDescription(board_.spoken());
    showTo(this);
    update();
}

void EchelonProjector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A thirtieth of the height, never under 12 pixels: a 1080-pixel screen gets 36, a 300-pixel
    // view gets 12 rather than 10.
    const int margin = std::max(12, height() / 30);
    paintEchelonBoard(painter, QRectF(rect().adjusted(margin, margin, -margin, -margin)), board_);
}

} // namespace talvenor
