#pragma once
// Window placement and label fitting shared by the program's two windows.

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

class QLabel;

namespace talvenor
{

// Centres a top-level window on the free area of its screen; a window larger than that area
// keeps its top-left corner (and so its title bar) on the screen.
inline void centreOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(available.center());
    window.move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

// Shows the one-line text of a label that holds a number whole. The label keeps its top-left
// corner. A text that fits the label as laid out leaves it at its laid-out width and font; a
// wider text widens it into the free room to its right, up to a small gap before the nearest
// control beside it or the edge of its parent; a text wider still is written in a font just
// small enough. The laid-out width and font are those the label had the first time it was
// fitted; call this after each change of its text.
void showWhole(QLabel &label);

} // namespace talvenor
