#pragma once
// Test helpers for modal message boxes: ModalCloser closes every real box as soon as it
// opens and keeps what it said; RecordingAlerts (recording_alerts.h) stands in for the boxes
// altogether.

#include "app/message_boxes.h"

#include "recording_alerts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <vector>

struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QString parent; // the object name of the window it stands over
};

class ModalCloser : public QObject
{
public:
    ModalCloser()
    {
        connect(&timer_, &QTimer::timeout, this, [this] { closeOpenBox(); });
        timer_.start(5);
    }

    std::vector<SeenBox> seen;

private:
    void closeOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen.push_back({box->windowTitle(), box->text(), box->icon(),
                        static_cast<int>(box->buttons().size()),
                        box->parentWidget() ? box->parentWidget()->objectName() : QString()});
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    QTimer timer_;
};

// Closes every other modal dialog (a print dialog, say) as soon as it opens, keeping its title.
class DialogCloser : public QObject
{
public:
    DialogCloser()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            titles << dialog->windowTitle();
            dialog->reject();
        });
        timer_.start(5);
    }

    QStringList titles;

private:
    QTimer timer_;
};

// The top-level windows still shown; a window test leaves none behind.
inline QStringList visibleTopLevels()
{
    QStringList shown;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown << (widget->objectName().isEmpty()
                          ? QString::fromUtf8(widget->metaObject()->className())
                          : widget->objectName());
    return shown;
}
