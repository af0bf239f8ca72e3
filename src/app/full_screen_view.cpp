#include "app/full_screen_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace talvenor
{

int projectorWidthFactor(int side, int picture)
{
    if (side <= 0 || picture <= 0)
        return 2;
    return std::max(2, static_cast<int>(std::lround(2.0 * side / picture)));
}

FullScreenView::FullScreenView(QWidget *window) : QWidget(window, Qt::Window)
{
    // Black on white, as on a board.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void FullScreenView::takeScreen()
{
    QWidget *window = parentWidget();
    returnFocus_ = window->focusWidget();
    if (QScreen *screen = window->screen())
        setGeometry(screen->geometry());
}

void FullScreenView::showTo(QWidget *focus)
{
    showFullScreen();
    raise();
    activateWindow();
    focus->setFocus(Qt::ActiveWindowFocusReason);
}

void FullScreenView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FullScreenView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    close();
}

void FullScreenView::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // The window takes the keys again, its focus where it was before the view opened (a scale
    // step in the figure's view moved it, as a step of the bar does, while the window was not
    // active).
    QWidget *window = parentWidget();
    if (returnFocus_)
        returnFocus_->setFocus(Qt::OtherFocusReason);
    window->raise();
    window->activateWindow();
}

} // namespace talvenor
