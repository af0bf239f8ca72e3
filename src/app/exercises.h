#pragma once
// The exercises of the main window: exercise files opened and saved (exercise/exercise.h),
// the gallery of examples, and the undoing of a RESET.
//
// They reach the user through Ctrl+O, Ctrl+S, Ctrl+Shift+S and Ctrl+Z in the window and through
// the context menu of the coefficient frame: "Ouvrir un exercice…", "Enregistrer l'exercice"
// (to the file open, when there is one), "Enregistrer sous…", "Exemples" and "Annuler la remise
// à zéro". Opening fills the twelve boxes and runs
// nothing: the user presses RUN. Every fault is told in a message box through the window's
// alerts, and leaves the boxes as they were.

#include "drawing/alerts.h"
#include "exercise/exercise.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace talvenor
{

class Exercises : public QObject
{
    Q_OBJECT

public:
    // `window` takes the shortcuts and parents the dialogs; `frame` gets the context menu;
    // the title of an exercise shows in the window's title, its comments in the frame's
    // tooltip.
    Exercises(QWidget *window, QWidget *frame, const std::array<QLineEdit *, 12> &boxes,
              Alerts &alerts);

    // Reads an exercise file into the boxes. A file that is too large (over 64 KiB, refused
    // before it is read), not a regular file, unreadable, binary, not UTF-8 or not an
    // exercise is refused with a message naming the file and, where there is one, the line
    // at fault. Returns whether the boxes were filled.
    bool open(const QString &path);
    // Writes the boxes as an exercise file, with the title and comments of the exercise
    // open. The file is replaced only once written in full; a failure says why and leaves
    // any file there as it was. Returns whether it worked.
    bool save(const QString &path);
    // The same through a file dialog.
    void openWithDialog();
    void saveWithDialog();
    // Saves to the file the exercise was opened from or last saved to; through the dialog when
    // there is none (new boxes, an example of the gallery).
    void saveToFile();
    // The file saveToFile() writes; empty when there is none.
    QString file() const { return file_; }
    // Fills the boxes with an example of the gallery (examples()).
    void openExample(int index);

    // RESET calls this before it empties the boxes. A RESET of empty boxes keeps what an
    // earlier one put aside.
    void rememberBeforeReset();
    // Puts back the boxes as the last RESET found them, once. An edit of a box, or an
    // exercise opened, forgets them. Returns whether there was something to put back.
    bool undoReset();
    bool canUndoReset() const { return undo_.has_value(); }

    // The title of the exercise in the boxes; empty when there is none.
    QString title() const { return QString::fromStdString(exercise_.title); }

signals:
    // The boxes were filled anew: an exercise or an example opened, or a RESET undone.
    void boxesReplaced();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const Exercise &exercise);
    void refuse(const QString &path, int line, const QString &why);
    void forgetUndo();
    QString startDirectory();

    QWidget *window_;
    QWidget *frame_;
    std::array<QLineEdit *, 12> boxes_;
    Alerts &alerts_;
    Exercise exercise_; // the title, comments and text shown; its boxes are those it was read
                        // with, not kept up to date
    std::optional<Exercise> undo_;
    QString undoFile_;  // the file of the exercise undo_ holds
    QString directory_; // where the last dialog went
    QString file_;      // the file last opened or saved

    QAction *open_ = nullptr, *save_ = nullptr, *saveAs_ = nullptr, *undoReset_ = nullptr;
    QMenu *examples_ = nullptr;
};

} // namespace talvenor
