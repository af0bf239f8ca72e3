#pragma once
// A stand-in for the message boxes: it records each alert instead of showing it.

#include "drawing/alerts.h"

#include <QString>

#include <vector>

class RecordingAlerts : public talvenor::Alerts
{
public:
    struct Alert {
        QString title, text;
        talvenor::AlertIcon icon;
    };
    void alert(const QString &title, const QString &text, talvenor::AlertIcon icon) override
    {
        alerts.push_back({title, text, icon});
    }
    std::vector<Alert> alerts;
};
