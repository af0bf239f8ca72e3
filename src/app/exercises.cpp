#include "app/exercises.h"

#include "app/files.h"
#include "app/window.h"
#include "exercise/examples.h"
#include "exercise/words.h"
#include "numbers/boxes.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QWidget>

#include <cerrno>

namespace talvenor
{

namespace
{

const char *const kOpenTitle = "Ouvrir un exercice";
const char *const kSaveTitle = "Enregistrer l'exercice";
const char *const kFilter = "Exercices (*.plans)";
const char *const kAllFiles = "Tous les fichiers (*)";

// A message of the exercise library as a sentence: a capital first, a full stop last.
QString sentence(const std::string &text)
{
    QString s = fromUtf8(text);
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s + QLatin1Char('.');
}

bool isUndoKey(QEvent *event)
{
    return static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo);
}

} // namespace

Exercises::Exercises(QWidget *window, QWidget *frame, const std::array<QLineEdit *, 12> &boxes,
                     Alerts &alerts)
    : QObject(window), window_(window), frame_(frame), boxes_(boxes), alerts_(alerts)
{
    open_ = new QAction(QString::fromUtf8("Ouvrir un exercice…"), window);
    open_->setShortcut(QKeySequence::Open);
    // Ctrl+S writes the exercise back to the file it came from, or was last saved to, with no
    // dialog; the dialog asks where only for an exercise that has no file yet, and always for
    // Ctrl+Shift+S.
    save_ = new QAction(QString::fromUtf8(kSaveTitle), window);
    save_->setShortcut(QKeySequence::Save);
    saveAs_ = new QAction(QString::fromUtf8("Enregistrer sous…"), window);
    // Written out: not every desktop binds the standard "save as" key.
    saveAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    undoReset_ = new QAction(QString::fromUtf8("Annuler la remise à zéro"), window);
    undoReset_->setShortcut(QKeySequence::Undo);
    undoReset_->setEnabled(false);
    for (QAction *action : {open_, save_, saveAs_, undoReset_})
        action->setShortcutContext(Qt::WindowShortcut);
    window->addActions({open_, save_, saveAs_, undoReset_});
    connect(open_, &QAction::triggered, this, &Exercises::openWithDialog);
    connect(save_, &QAction::triggered, this, &Exercises::saveToFile);
    connect(saveAs_, &QAction::triggered, this, &Exercises::saveWithDialog);
    connect(undoReset_, &QAction::triggered, this, &Exercises::undoReset);

    examples_ = new QMenu(QStringLiteral("Exemples"), window);
    examples_->setObjectName(QStringLiteral("Exemples"));
    const std::vector<Example> &gallery = examples();
    for (int i = 0; i < static_cast<int>(gallery.size()); ++i) {
        QAction *example = examples_->addAction(QString::fromUtf8(gallery[i].name));
        connect(example, &QAction::triggered, this, [this, i] { openExample(i); });
    }

    // The frame's context menu: the labels and the frame itself; a box keeps its own menu.
    frame->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *separator = new QAction(frame);
    separator->setSeparator(true);
    frame->addActions({open_, save_, saveAs_, examples_->menuAction(), separator, undoReset_});

    // A box keeps Ctrl+Z for its own typing, except right after a RESET: then it puts the
    // boxes back. An edit by the user forgets the boxes put aside.
    for (QLineEdit *box : boxes_) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, &Exercises::forgetUndo);
    }
}

bool Exercises::eventFilter(QObject *watched, QEvent *event)
{
    if (undo_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        isUndoKey(event)) {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // the key comes to the box, and here
            return true;
        }
        undoReset();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool Exercises::open(const QString &path)
{
    const QFileInfo info(path);
    // Refused before anything is read: what is not a regular file (a folder, a device, a
    // pipe that would wait for a writer) and what is too large to be an exercise.
    if (!info.exists()) {
        refuse(path, -1, readFailure(ENOENT));
        return false;
    }
    if (info.isDir()) {
        refuse(path, -1, readFailure(EISDIR));
        return false;
    }
    if (!info.isFile()) {
        refuse(path, -1, QStringLiteral("ce n'est pas un fichier ordinaire"));
        return false;
    }
    if (info.size() > static_cast<qint64>(kExerciseMaxBytes)) {
        refuse(path, 0, sentence(words::fileTooLarge()));
        return false;
    }

    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(path, -1, readFailure(errno));
        return false;
    }
    // One byte more than allowed: a file that grew since it was measured is still refused.
    errno = 0;
    const QByteArray data = file.read(static_cast<qint64>(kExerciseMaxBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        refuse(path, -1, readFailure(errno));
        return false;
    }

    const ExerciseReading reading =
        readExercise(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    if (!reading.exercise) {
        refuse(path, reading.error.line, sentence(reading.error.message));
        return false;
    }
    show(*reading.exercise);
    file_ = info.absoluteFilePath();
    return true;
}

bool Exercises::save(const QString &path)
{
    Exercise exercise = exercise_;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        exercise.boxes[i] = boxes_[i]->text().toStdString();
    const ExerciseWriting writing = writeExercise(exercise);
    if (!writing.error.empty()) {
        alerts_.alert(
            QString::fromUtf8(kSaveTitle),
            QString::fromUtf8("L'exercice n'est pas enregistré : %1").arg(sentence(writing.error)),
            AlertIcon::Error);
        return false;
    }

    const QString failure = writeWholeFile(
        path, QByteArray(writing.text.data(), static_cast<qsizetype>(writing.text.size())));
    if (!failure.isEmpty()) {
        alerts_.alert(QString::fromUtf8(kSaveTitle),
                      QString::fromUtf8("L'exercice n'a pas pu être enregistré dans\n%1\n(%2).")
                          .arg(QDir::toNativeSeparators(path), failure),
                      AlertIcon::Error);
        return false;
    }
    file_ = QFileInfo(path).absoluteFilePath();
    // The file as written is now the teacher's text: a later save keeps it, equations
    // included, where their boxes do not change.
    if (const ExerciseReading written = readExercise(writing.text); written.exercise)
        exercise_ = *written.exercise;
    return true;
}

QString Exercises::startDirectory()
{
    if (directory_.isEmpty())
        directory_ = folderOrHome(QStandardPaths::DocumentsLocation);
    return directory_;
}

void Exercises::openWithDialog()
{
    QFileDialog dialog(window_, QString::fromUtf8(kOpenTitle));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QString::fromUtf8(kFilter), QString::fromUtf8(kAllFiles)});
    dialog.setDirectory(startDirectory());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    directory_ = QFileInfo(path).absolutePath();
    open(path);
}

void Exercises::saveToFile()
{
    if (file_.isEmpty())
        saveWithDialog();
    else
        save(file_);
}

void Exercises::saveWithDialog()
{
    QFileDialog dialog(window_, QString::fromUtf8(kSaveTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QString::fromUtf8(kFilter), QString::fromUtf8(kAllFiles)});
    dialog.setDefaultSuffix(QStringLiteral("plans"));
    if (!file_.isEmpty()) {
        dialog.setDirectory(QFileInfo(file_).absolutePath());
        dialog.selectFile(QFileInfo(file_).fileName());
    } else {
        dialog.setDirectory(startDirectory());
        dialog.selectFile(QStringLiteral("exercice.plans"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    directory_ = QFileInfo(path).absolutePath();
    save(path);
}

void Exercises::openExample(int index)
{
    const std::vector<Example> &gallery = examples();
    if (index < 0 || index >= static_cast<int>(gallery.size()))
        return;
    const ExerciseReading reading = readExercise(gallery[static_cast<std::size_t>(index)].text);
    if (reading.exercise) {
        show(*reading.exercise);
        file_.clear();
    }
}

void Exercises::rememberBeforeReset()
{
    Exercise before = exercise_;
    bool empty = true;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        before.boxes[i] = boxes_[i]->text().toStdString();
        empty = empty && before.boxes[i].empty();
    }
    if (!empty) {
        undo_ = before;
        undoFile_ = file_;
        undoReset_->setEnabled(true);
    }
    // The boxes are about to be emptied: the exercise they held goes with them, and its file,
    // so that Ctrl+S never writes what is typed next over it.
    exercise_ = Exercise{};
    file_.clear();
    window_->setWindowTitle(QStringLiteral("TALVENOR"));
    frame_->setToolTip(QString());
}

bool Exercises::undoReset()
{
    if (!undo_)
        return false;
    const Exercise before = *undo_;
    const QString file = undoFile_;
    show(before); // forgets the undo
    file_ = file;
    return true;
}

void Exercises::forgetUndo()
{
    undo_.reset();
    undoReset_->setEnabled(false);
}

void Exercises::show(const Exercise &exercise)
{
    forgetUndo();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->setText(fromUtf8(exercise.boxes[i]));
        boxes_[i]->setCursorPosition(0);
    }
    exercise_ = exercise;
    const QString title = fromUtf8(exercise.title);
    window_->setWindowTitle(title.isEmpty() ? QStringLiteral("TALVENOR")
                                            : QString::fromUtf8("TALVENOR — %1").arg(title));
    QStringList tip;
    if (!title.isEmpty())
        tip << title;
    for (const std::string &comment : exercise.comments)
        tip << fromUtf8(comment);
    frame_->setToolTip(tip.join(QLatin1Char('\n')));
    emit boxesReplaced();
}

void Exercises::refuse(const QString &path, int line, const QString &why)
{
    // The name between quotation marks that no line break parts from it.
    const QString name =
        QString::fromStdString(guillemets(QFileInfo(path).fileName().toStdString()));
    QString text;
    if (line < 0) // the file could not be read at all
        text = QString::fromUtf8("Le fichier %1 n'a pas pu être ouvert (%2).").arg(name, why);
    else if (line == 0)
        text = QString::fromUtf8("Le fichier %1 n'est pas un exercice.\n%2").arg(name, why);
    else
        text = QString::fromUtf8("Le fichier %1 n'est pas un exercice.\nLigne %2 : %3")
                   .arg(name, QString::number(line), why);
    alerts_.alert(QString::fromUtf8(kOpenTitle), text, AlertIcon::Error);
}

} // namespace talvenor
