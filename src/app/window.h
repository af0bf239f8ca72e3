#pragma once
// Window placement shared by the program's two windows.

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

} // namespace talvenor
