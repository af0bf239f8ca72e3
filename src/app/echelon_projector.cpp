#include "app/echelon_projector.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace talvenor
{

EchelonProjector::EchelonProjector(QWidget *window) : QWidget(window, Qt::Window)
{
    setObjectName(QStringLiteral("EchelonProjector"));
    setWindowTitle(QString::fromUtf8("TALVENOR — Élimination, vue projecteur"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QString::fromUtf8("Élimination"));
}

void EchelonProjector::open(const EchelonBoard &board)
{
    QWidget *window = parentWidget();
    returnFocus_ = window->focusWidget();
    board_ = board;
    setAccessibleDescription(board_.spoken());
    if (QScreen *screen = window->screen())
        setGeometry(screen->geometry());
    showFullScreen();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    update();
}

void EchelonProjector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int margin = std::max(12, height() / 30);
    paintEchelonBoard(painter, QRectF(rect().adjusted(margin, margin, -margin, -margin)), board_);
}

void EchelonProjector::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EchelonProjector::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    close();
}

void EchelonProjector::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    QWidget *window = parentWidget();
    window->raise();
    window->activateWindow();
    if (returnFocus_)
        returnFocus_->setFocus(Qt::OtherFocusReason);
}

} // namespace talvenor
