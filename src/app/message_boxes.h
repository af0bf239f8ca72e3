#pragma once
// The real message boxes: each alert is a modal QMessageBox with one OK button.

#include "drawing/alerts.h"

class QWidget;

namespace talvenor
{

class MessageBoxAlerts : public Alerts
{
public:
    explicit MessageBoxAlerts(QWidget *parent) : parent_(parent) {}
    void alert(const QString &title, const QString &text, AlertIcon icon) override;

private:
    QWidget *parent_;
};

} // namespace talvenor
