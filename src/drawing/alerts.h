#pragma once
// Where the program shows a modal message box. Windows use MessageBoxAlerts; tests may
// substitute a recorder.

#include <QString>

class QWidget;

namespace talvenor
{

enum class AlertIcon { Information, Error };

class Alerts
{
public:
    virtual ~Alerts() = default;
    // Shows a modal box with one OK button and returns once it is closed.
    virtual void alert(const QString &title, const QString &text, AlertIcon icon) = 0;
};

class MessageBoxAlerts : public Alerts
{
public:
    explicit MessageBoxAlerts(QWidget *parent) : parent_(parent) {}
    void alert(const QString &title, const QString &text, AlertIcon icon) override;

private:
    QWidget *parent_;
};

} // namespace talvenor
