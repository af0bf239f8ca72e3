/*
 * Shows each alert as a modal OK-only message box, parented to the first visible full-screen
 * window among the parent's direct children, or else to the parent itself.
 */
#include "app/message_boxes.h"

#include <QMessageBox>
#include <QWidget>

namespace talvenor
{

namespace
{

// The parent's own window shown full screen, or the parent.
QWidget *over(QWidget *parent)
{
    if (parent)
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isWindow() && child->isVisible() && child->isFullScreen())
                return child;
    return parent;
}

} // namespace

void MessageBoxAlerts::alert(const QString &title, const QString &text, AlertIcon icon)
{
    // Errors get the critical icon; every other icon shows as information.
    QMessageBox box(icon == AlertIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    title, text, QMessageBox::Ok, over(parent_));
    box.exec();
}

} // namespace talvenor
