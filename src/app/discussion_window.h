#pragma once
// "Discussion suivant m": the discussion of the family in the boxes (analysis/discussion.h),
// one line of it to a row, as a teacher writes the answer. A line about a value of m is
// chosen by a click, or with the arrows and Enter, and sets the main window's slider to that
// value. Ctrl+P prints it as a worked answer under the program's heading.

#include "analysis/discussion.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPagedPaintDevice;

namespace talvenor
{

class DiscussionWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DiscussionWindow(QWidget *parent = nullptr);

    // Shows this discussion of the family whose equations are given ("P1 :  x + m y + z = 1").
    void setDiscussion(const Discussion &discussion, const QStringList &equations);
    // The lines as shown; `chosen` gives the index of one.
    const Discussion &discussion() const { return discussion_; }
    QListWidget *lines() const { return list_; }

    // Prints the worked answer on the device (a printer, a PDF writer): drawing/discussion_page.h.
    void print(QPagedPaintDevice &device);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A line about a value of m was clicked or chosen with Enter: its index in the lines.
    void chosen(int line);

private:
    void printWithDialog();

    QLabel *heading_ = nullptr;
    QLabel *equations_ = nullptr;
    QListWidget *list_ = nullptr;
    Discussion discussion_;
    QStringList equationTexts_;
};

} // namespace talvenor
