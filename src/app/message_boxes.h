#pragma once
// The real message boxes: each alert is a modal QMessageBox with one OK button. A box opens
// over the parent's full-screen window when one is shown (the projector view), so that the
// window manager keeps it above that window and gives that window the keys back after it.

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
