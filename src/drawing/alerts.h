#pragma once
// Where the program shows a modal message box. The windows use MessageBoxAlerts
// (app/message_boxes.h); tests may substitute a recorder.

#include <QString>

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

} // namespace talvenor
