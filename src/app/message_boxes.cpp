#include "app/message_boxes.h"

#include <QMessageBox>

namespace talvenor
{

void MessageBoxAlerts::alert(const QString &title, const QString &text, AlertIcon icon)
{
    QMessageBox box(icon == AlertIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    title, text, QMessageBox::Ok, parent_);
    box.exec();
}

} // namespace talvenor
