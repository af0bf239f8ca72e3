// The exercises of the main window: opening and saving files, the examples, undoing RESET.
// Message boxes are recorded (one test shows the real box).

#include "app/exercises.h"
#include "app/form1.h"
#include "drawing/oblique.h"
#include "exercise/examples.h"

#include "form1_window.h"
#include "french_quotes.h"
#include "modal.h"
#include "recording_surface.h"

#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace talvenor;

namespace
{

// Decodes a source literal as UTF-8, so that expectations with accented letters and « » compare
// equal to the window's QString text.
QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

// True only when the file opens and every byte is written. The callers wrap it in QVERIFY, so a
// short write fails the test instead of feeding a partial file to the code under test. The file
// closes when `file` goes out of scope.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// An unreadable or missing file gives an empty array, so a comparison against it fails unless the
// expectation is empty too.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Texts of the twelve boxes in index order, four per equation: x, y, z, then the right side. "2x -
// y + 3z = 4" fills boxes 0 to 3 with 2, -1, 3, 4.
QStringList boxTexts(Window &w)
{
    QStringList texts;
    for (int i = 0; i < 12; ++i)
        texts << w.box(i)->text();
    return texts;
}

// Boxes that an exercise must not touch when it is refused.
const QStringList kTyped = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

// Exact text match, including the "…" character of some entries. Gives nullptr when no action of
// Frame1 carries that text.
QAction *frameAction(Window &w, const QString &text)
{
    for (QAction *action : w.get(QStringLiteral("Frame1"))->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

// Each test builds its own Window. Only dir_ is shared, so a test that reuses a file name writes
// the file again before it reads it.
class TestForm1Exercises : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and data row. Any top-level window still visible, such as a
    // box or dialog left open, fails the test that left it.
    void cleanup() { QCOMPARE(visibleTopLevels(), QStringList()); }
    void open_data();
    void open();
    void refused_data();
    void refused();
    void refusedInARealBox();
    void failedSaveInARealBox();
    void saveAndOpenAgain();
    void failedSaveLeavesTheFile();
    void frameMenu();
    void saveKey_data();
    void saveKey();
    void example();
    void undoReset_data();
    void undoReset();
    void undoIsForgottenByTyping();
    void fractionsInTheBoxes();
    void zeroDivisorInABox();
    void typesetMinusPasted();
    void saveKeepsTheTeachersText();
    void staleResults_data();
    void staleResults();

private:
    // Removed with the test object. Rows that reuse a name, such as open.plans or ctrl-s.plans,
    // overwrite the file first.
    QTemporaryDir dir_;
};

// In the first row, the first comment line gives the title suffix, and both comment lines, joined
// by a newline, give the frame's tooltip. "0.5x + y = 1/3" keeps the fraction as typed: 0.5, 1, 0,
// 1/3.
void TestForm1Exercises::open_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("three equations as written")
        << QByteArray("# Lundi\n# Exercice 3\n2x - y + 3z = 4\nz = 2\n0.5x + y = 1/3\n")
        << QStringList{"2", "-1", "3", "4", "0", "0", "1", "2", "0.5", "1", "0", "1/3"}
        << fromUtf8("TALVENOR — Lundi") << "Lundi\nExercice 3";
    // The literal is split before "2" because a \x escape swallows every hex digit that follows,
    // and "2" is one. Two equations leave boxes 8 to 11 empty, not "0". With no comment line, the
    // title is the bare name and the tooltip is empty.
    QTest::newRow("two equations empty the third row")
        << QByteArray("x + y + z = 1\n\xe2\x88\x92x + y = \xe2\x88\x92"
                      "2\n")
        << QStringList{"1", "1", "1", "1", "-1", "1", "0", "-2", "", "", "", ""} << "TALVENOR"
        << "";
}

// Opening fills the boxes and runs nothing.
void TestForm1Exercises::open()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, boxes);
    QFETCH(QString, title);
    QFETCH(QString, tooltip);

    // The path is the same for every row. writeFile replaces what the previous row left.
    const QString path = dir_.filePath(QStringLiteral("open.plans"));
    QVERIFY(writeFile(path, file));
    Window w;
    // Typing distinct values first shows that open replaces every box, including the third row it
    // empties.
    w.type(kTyped);
    QVERIFY(w.form.exercises()->open(path));
    QCOMPARE(boxTexts(w), boxes);
    QCOMPARE(w.form.windowTitle(), title);
    QCOMPARE(w.get(QStringLiteral("Frame1"))->toolTip(), tooltip);
    QVERIFY(w.alerts.alerts.empty());
    // Label 8 shown and label 9 hidden: the state of new boxes that have not been run, as
    // staleResults also checks.
    QVERIFY(w.label(8)->isVisible());
    QVERIFY(!w.label(9)->isVisible());
    // Opening draws nothing, so the log stays empty.
    QVERIFY(w.form.drawingLog().ops().empty());
}

// The rows cover a bad unknown, a fourth equation, an overflowing number, control bytes, invalid
// UTF-8, the size limit, and two files that cannot be opened. The parse errors name the line at
// fault.
void TestForm1Exercises::refused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // not written when null
    QTest::addColumn<QString>("message");

    QTest::newRow("not an equation")
        << "w.plans" << QByteArray("# t\nx = 1\n2x + w = 1\n")
        << fromUtf8("Le fichier « w.plans » n'est pas un exercice.\nLigne 3 : « 2x + w = 1 » "
                    "n'est pas une équation en x, y, z : « w » n'est pas une inconnue : les "
                    "inconnues sont x, y et z.");
    QTest::newRow("more than three equations")
        << "four.plans" << QByteArray("x = 1\ny = 2\nz = 3\nx + y = 4\n")
        << fromUtf8("Le fichier « four.plans » n'est pas un exercice.\nLigne 4 : Plus de trois "
                    "équations : un exercice en a deux ou trois.");
    // 1e999 exceeds the largest double (about 1.8e308), so it cannot be read as a finite number.
    QTest::newRow("overflow") << "big-number.plans" << QByteArray("x = 1e999\ny = 0\n")
                              << fromUtf8("Le fichier « big-number.plans » n'est pas un "
                                          "exercice.\nLigne 1 : « x = 1e999 » n'est pas une "
                                          "équation en x, y, z : le nombre « 1e999 » est trop "
                                          "grand.");
    // The explicit length 10 keeps the two trailing NUL bytes. Without it, the constructor stops
    // at the first \0.
    QTest::newRow("binary") << "image.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)
                            << fromUtf8("Le fichier « image.png » n'est pas un exercice.\nCe "
                                        "n'est pas un fichier texte (il contient des octets de "
                                        "contrôle).");
    QTest::newRow("invalid UTF-8") << "latin1.plans" << QByteArray("# caf\xe9\nx = 1\ny = 2\n")
                                   << fromUtf8("Le fichier « latin1.plans » n'est pas un "
                                               "exercice.\nLigne 1 : Le texte n'est pas en UTF-8.");
    // 12 bytes of equations plus 70000 '#' make 70012 bytes, above 64 KiB = 65536.
    QTest::newRow("over 64 KiB") << "large.plans"
                                 << "x = 1\ny = 2\n" + QByteArray(70000, '#')
                                 << fromUtf8("Le fichier « large.plans » n'est pas un "
                                             "exercice.\nLe fichier dépasse 64 Kio.");
    // Null content: refused() writes nothing, so the path does not exist.
    QTest::newRow("missing") << "missing.plans" << QByteArray()
                             << fromUtf8("Le fichier « missing.plans » n'a pas pu être ouvert "
                                         "(fichier introuvable).");
    // Null content too, but refused() makes a directory of that name instead.
    QTest::newRow("a folder") << "folder.plans" << QByteArray()
                              << fromUtf8("Le fichier « folder.plans » n'a pas pu être ouvert "
                                          "(c'est un dossier).");
}

// A refused file says why, names the file and the line, and leaves the boxes as they were.
void TestForm1Exercises::refused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    const QString path = dir_.filePath(name);
    // The folder row is matched by name, because its content column is null like the missing
    // row's.
    if (name == QLatin1String("folder.plans"))
        QVERIFY(QDir(dir_.path()).mkpath(name));
    else if (!content.isNull())
        QVERIFY(writeFile(path, content));

    Window w;
    w.type(kTyped);
    QVERIFY(!w.form.exercises()->open(path));
    // Exactly one alert per refusal, never one per error found.
    QCOMPARE(w.alerts.alerts.size(), size_t(1));
    QCOMPARE(w.alerts.alerts[0].title, QStringLiteral("Ouvrir un exercice"));
    // The expected message goes through noBreakInQuotes before the comparison with the window's
    // text.
    QCOMPARE(w.alerts.alerts[0].text, noBreakInQuotes(message));
    QCOMPARE(w.alerts.alerts[0].icon, AlertIcon::Error);
    QCOMPARE(boxTexts(w), kTyped);
    // The title keeps the bare name: a refused file names nothing.
    QCOMPARE(w.form.windowTitle(), QStringLiteral("TALVENOR"));
}

// MessageBoxAlerts makes the window show a real QMessageBox instead of recording the alert. The
// ModalCloser exists before open() is called, so it can record and close the box that open()
// shows.
void TestForm1Exercises::refusedInARealBox()
{
    const QString path = dir_.filePath(QStringLiteral("prose.txt"));
    QVERIFY(writeFile(path, "Bonjour\n"));
    Window w;
    MessageBoxAlerts boxes(&w.form);
    w.form.setAlerts(&boxes);
    ModalCloser closer;
    QVERIFY(!w.form.exercises()->open(path));
    QCOMPARE(closer.seen.size(), size_t(1));
    QCOMPARE(closer.seen[0].title, QStringLiteral("Ouvrir un exercice"));
    QCOMPARE(closer.seen[0].text,
             noBreakInQuotes(fromUtf8("Le fichier « prose.txt » n'est pas un exercice.\nLigne 1 "
                                      ": « Bonjour » n'est pas une équation en x, y, z : il "
                                      "manque le signe =.")));
    // The real box's icon for what the recording alerts report as AlertIcon::Error.
    QCOMPARE(closer.seen[0].icon, QMessageBox::Critical);
    // The closer must leave no modal widget behind. cleanup() then checks that nothing is visible.
    QVERIFY(!QApplication::activeModalWidget());
}

// Saving onto a path that is a directory must fail with a real box, naming the path in native
// separators.
void TestForm1Exercises::failedSaveInARealBox()
{
    Window w;
    MessageBoxAlerts boxes(&w.form);
    w.form.setAlerts(&boxes);
    w.type(kTyped);
    const QString folder = dir_.filePath(QStringLiteral("a-folder"));
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("a-folder")));
    ModalCloser closer;
    QVERIFY(!w.form.exercises()->save(folder));
    QCOMPARE(closer.seen.size(), size_t(1));
    QCOMPARE(closer.seen[0].title, QStringLiteral("Enregistrer l'exercice"));
    // Only the text up to the opening parenthesis is compared. On failure, QVERIFY2 prints the
    // whole text.
    QVERIFY2(
        closer.seen[0].text.startsWith(fromUtf8("L'exercice n'a pas pu être enregistré dans\n%1\n(")
                                           .arg(QDir::toNativeSeparators(folder))),
        qPrintable(closer.seen[0].text));
    QCOMPARE(closer.seen[0].icon, QMessageBox::Critical);
    // The failed save leaves the directory in place.
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(!QApplication::activeModalWidget());
}

// Saved as a teacher writes the equations, the title line kept as it was, and read back into
// the same boxes.
void TestForm1Exercises::saveAndOpenAgain()
{
    // The opened file gives the title line "# Séance 2"; its equations are replaced by what is
    // typed next.
    const QString opened = dir_.filePath(QStringLiteral("titled.plans"));
    QVERIFY(writeFile(opened, "# Séance 2\nx = 0\ny = 0\n"));
    const QString path = dir_.filePath(QStringLiteral("saved.plans"));
    Window w;
    QVERIFY(w.form.exercises()->open(opened));
    // Row 1 (1, -1, 1, 2) is saved as "x - y + z = 2": a coefficient of 1 is written bare, -1 as
    // "- y". Row 2 drops its zero z term and the space before 1/3. The empty third row writes no
    // line.
    const QStringList typed = {"1", "-1", "1", "2", "0.5", " 1/3", "0", "-2/7", "", "", "", ""};
    w.type(typed);
    QVERIFY(w.form.exercises()->save(path));
    QCOMPARE(QString::fromUtf8(readFile(path)),
             fromUtf8("# Séance 2\nx - y + z = 2\n0.5x + 1/3y = -2/7\n"));

    // RESET empties the boxes, so the second open() must fill them from the saved file alone.
    w.click("Command1"); // RESET
    QVERIFY(w.form.exercises()->open(path));
    QStringList expected = typed;
    // Read back from the file, box 5 has lost the leading space it was typed with.
    expected[5] = QStringLiteral("1/3");
    QCOMPARE(boxTexts(w), expected);
    QCOMPARE(w.form.windowTitle(), fromUtf8("TALVENOR — Séance 2"));
    QVERIFY(w.alerts.alerts.empty());
}

void TestForm1Exercises::failedSaveLeavesTheFile()
{
    // The file must keep these bytes through the refused save.
    const QString path = dir_.filePath(QStringLiteral("kept.plans"));
    const QByteArray before = "x = 1\ny = 2\n";
    QVERIFY(writeFile(path, before));
    Window w;
    // "1/0" is in box 1, the y coefficient of P1, which is why the message names P1.
    w.type({"1", "1/0", "0", "1", "0", "1", "0", "2"});
    QVERIFY(!w.form.exercises()->save(path));
    QCOMPARE(w.alerts.alerts.size(), size_t(1));
    QCOMPARE(w.alerts.alerts[0].title, QStringLiteral("Enregistrer l'exercice"));
    QCOMPARE(w.alerts.alerts[0].text,
             fromUtf8("L'exercice n'est pas enregistré : L'équation de P1 a un coefficient qui "
                      "ne peut pas être calculé (un nombre trop grand ou une division par "
                      "zéro)."));
    // The save was refused before anything was written, so the old content remains.
    QCOMPARE(readFile(path), before);

    // A folder that does not exist.
    w.type(kTyped);
    // Its parent folder "nowhere" is never created, so the save cannot open the file.
    const QString nowhere = dir_.filePath(QStringLiteral("nowhere/ex.plans"));
    QVERIFY(!w.form.exercises()->save(nowhere));
    // A second alert, appended after the first.
    QCOMPARE(w.alerts.alerts.size(), size_t(2));
    QCOMPARE(w.alerts.alerts[1].text,
             fromUtf8("L'exercice n'a pas pu être enregistré dans\n%1\n(dossier introuvable).")
                 .arg(QDir::toNativeSeparators(nowhere)));
    QVERIFY(!QFile::exists(nowhere));
}

// The frame's context menu and the window's shortcuts.
void TestForm1Exercises::frameMenu()
{
    // The context menu is made from the frame's own actions, so the order of those actions is the
    // menu's order. Separators are skipped in the comparison.
    Window w;
    auto *frame = w.get<QGroupBox>(QStringLiteral("Frame1"));
    QCOMPARE(frame->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList texts;
    for (QAction *action : frame->actions())
        if (!action->isSeparator())
            texts << action->text();
    QCOMPARE(texts,
             (QStringList{fromUtf8("Ouvrir un exercice…"), fromUtf8("Enregistrer l'exercice"),
                          fromUtf8("Enregistrer sous…"), QStringLiteral("Exemples"),
                          fromUtf8("Annuler la remise à zéro")}));
    QCOMPARE(frameAction(w, fromUtf8("Ouvrir un exercice…"))->shortcut(),
             QKeySequence(QKeySequence::Open));
    QCOMPARE(frameAction(w, fromUtf8("Enregistrer l'exercice"))->shortcut(),
             QKeySequence(QKeySequence::Save));
    // Save As has no standard key here, so an explicit Ctrl+Shift+S is expected.
    QCOMPARE(frameAction(w, fromUtf8("Enregistrer sous…"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(frameAction(w, fromUtf8("Annuler la remise à zéro"))->shortcut(),
             QKeySequence(QKeySequence::Undo));
    // Disabled before any RESET, since nothing has been put aside.
    QVERIFY(!frameAction(w, fromUtf8("Annuler la remise à zéro"))->isEnabled());
    QMenu *menu = frameAction(w, QStringLiteral("Exemples"))->menu();
    QVERIFY(menu);
    // One submenu entry per example. The cast gives QCOMPARE two operands of the same type.
    QCOMPARE(menu->actions().size(), qsizetype(examples().size()));
}

// Ctrl+S writes to the exercise's own file without a dialog once there is one (opened, or
// saved to through the dialog); the dialog asks where when there is none (new boxes, an
// example, boxes after RESET), and always for Ctrl+Shift+S.
void TestForm1Exercises::saveKey_data()
{
    QTest::addColumn<QString>("before"); // opened, example, reset, none
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<bool>("dialog");

    QTest::newRow("Ctrl+S, an exercise opened") << "opened" << false << false;
    // Save As always opens the dialog, even when a file is known.
    QTest::newRow("Ctrl+Shift+S, an exercise opened") << "opened" << true << true;
    QTest::newRow("Ctrl+S, no file") << "none" << false << true;
    QTest::newRow("Ctrl+S, an example") << "example" << false << true;
    QTest::newRow("Ctrl+S after RESET") << "reset" << false << true;
    // Undoing RESET brings back the link to the opened file along with the boxes.
    QTest::newRow("Ctrl+S after RESET undone") << "undone" << false << false;
}

void TestForm1Exercises::saveKey()
{
    QFETCH(QString, before);
    QFETCH(bool, saveAs);
    QFETCH(bool, dialog);

    const QString path = dir_.filePath(QStringLiteral("ctrl-s.plans"));
    const QByteArray original = "# Séance 3\nx = 1\ny = 2\nz = 3\n";
    QVERIFY(writeFile(path, original));
    Window w;
    // Every case but "none" starts from the opened file. The example, RESET and undo steps then
    // change which file, if any, Ctrl+S writes to.
    if (before != QLatin1String("none"))
        QVERIFY(w.form.exercises()->open(path));
    if (before == QLatin1String("example"))
        w.form.exercises()->openExample(0);
    if (before == QLatin1String("reset") || before == QLatin1String("undone"))
        w.click("Command1"); // RESET
    if (before == QLatin1String("undone"))
        QVERIFY(w.form.exercises()->undoReset());
    // P1 becomes 2x = 4, the other boxes as the file has them.
    const QStringList file = {"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"};
    // All twelve boxes are set directly, whatever the earlier steps left: box 0 becomes 2 and box
    // 3 becomes 4, the rest match the file.
    for (int i = 0; i < 12; ++i)
        w.box(i)->setText(i == 0 ? QStringLiteral("2") : i == 3 ? QStringLiteral("4") : file[i]);

    // Created before the key press, since a modal dialog would block until closed.
    DialogCloser closer;
    QTest::keyClick(&w.form, Qt::Key_S,
                    saveAs ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QCOMPARE(closer.titles,
             dialog ? QStringList{fromUtf8("Enregistrer l'exercice")} : QStringList());
    // When the dialog was shown and closed, ctrl-s.plans is untouched. Otherwise only the first
    // equation's line is rewritten and the title line is kept.
    QCOMPARE(readFile(path),
             dialog ? original : fromUtf8("# Séance 3\n2x = 4\ny = 2\nz = 3\n").toUtf8());
    QVERIFY(w.alerts.alerts.empty());
}

// An example fills the boxes and names the window; nothing is run.
void TestForm1Exercises::example()
{
    // Typed boxes show that the example replaces all twelve, emptying the third row.
    Window w;
    w.type(kTyped);
    QMenu *menu = frameAction(w, QStringLiteral("Exemples"))->menu();
    QAction *pair = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == fromUtf8("Deux plans sécants"))
            pair = action;
    QVERIFY(pair);
    pair->trigger();
    // x + y + z = 1 and x - y = 0, with no third equation.
    QCOMPARE(boxTexts(w), (QStringList{"1", "1", "1", "1", "1", "-1", "0", "0", "", "", "", ""}));
    QCOMPARE(w.form.windowTitle(), fromUtf8("TALVENOR — Deux plans sécants"));
    // The verdict label stays hidden, because choosing an example runs nothing.
    QVERIFY(!w.label(9)->isVisible());
}

void TestForm1Exercises::undoReset_data()
{
    // Ctrl+Z must undo RESET from both places focus can be after the reset.
    QTest::addColumn<QString>("where"); // where Ctrl+Z is pressed
    QTest::newRow("in the first box, where RESET leaves focus") << "Text1(0)";
    QTest::newRow("on RESET") << "Command1";
}

// RESET by Space on a focused RESET, then Ctrl+Z: the boxes come back, once.
void TestForm1Exercises::undoReset()
{
    QFETCH(QString, where);
    Window w;
    w.type(kTyped);
    QWidget *reset = w.get(QStringLiteral("Command1"));
    reset->setFocus();
    // Space on a focused button clicks it, as QAbstractButton does.
    QTest::keyClick(reset, Qt::Key_Space);
    // QVector<QString>(12) gives twelve empty strings: every box cleared.
    QCOMPARE(boxTexts(w), QStringList(QVector<QString>(12)));
    QVERIFY(frameAction(w, fromUtf8("Annuler la remise à zéro"))->isEnabled());

    QWidget *target = w.get(where);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(boxTexts(w), kTyped);
    // The undo is spent, so the action is disabled again.
    QVERIFY(!frameAction(w, fromUtf8("Annuler la remise à zéro"))->isEnabled());

    // Once: a second Ctrl+Z changes nothing.
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(boxTexts(w), kTyped);
    QVERIFY(w.alerts.alerts.empty());
}

// Typing after RESET is the user's new work: Ctrl+Z is then the box's own.
void TestForm1Exercises::undoIsForgottenByTyping()
{
    Window w;
    w.type(kTyped);
    w.click("Command1");
    w.click("Command1"); // a second RESET of empty boxes keeps what the first put aside
    QVERIFY(w.form.exercises()->canUndoReset());
    // Typing in any box drops the boxes put aside.
    QTest::keyClicks(w.box(0), "5");
    QVERIFY(!w.form.exercises()->canUndoReset());
    // Ctrl+Z now goes to the line edit's own undo, which removes the "5". Box 1 stays empty,
    // showing that RESET was not undone.
    QTest::keyClick(w.box(0), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.box(0)->text(), QString());
    QCOMPARE(w.box(1)->text(), QString());
}

// A run on fractions is the run on the same numbers typed as decimals: the same figure and
// the same results; the why of the verdict has the exact values.
void TestForm1Exercises::fractionsInTheBoxes()
{
    // Labels compared between the two runs: the solution labels 5 to 7, the verdict 9, and 16 to
    // 18.
    const auto results = [](Window &w) {
        QStringList texts;
        for (int i : {5, 6, 7, 9, 16, 17, 18})
            texts << w.label(i)->text();
        return texts;
    };
    Window decimals;
    decimals.run({"1", "0", "0", "0.5", "0", "1", "0", "0.25", "1", "1", "1", "-2"});
    Window fractions;
    // The fractions equal the decimals: 2/2 = 1, 1/2 = 0.5, 3/3 = 1, −1/−4 = 0.25, −4/2 = -2.
    fractions.run({"2/2", "0", "0", "1/2", "0", "3/3", "0", QString::fromUtf8("−1/−4"), "1", "1",
                   "1", QString::fromUtf8("−4/2")});
    QCOMPARE(results(fractions), results(decimals));
    const auto &drawn = fractions.form.drawingLog().ops();
    const auto &expected = decimals.form.drawingLog().ops();
    QCOMPARE(drawn.size(), expected.size());
    // More than ten operations, so an op-by-op comparison is not trivially true.
    QVERIFY(drawn.size() > 10);
    for (std::size_t k = 0; k < drawn.size(); ++k)
        QVERIFY2(drawn[k] == expected[k], qPrintable(QString::number(k)));
    // x = 1/2 and y = 1/4 come from the first two equations. Then x + y + z = -2 gives z = -2 -
    // 3/4 = −11/4, kept as a fraction in the tooltip.
    QVERIFY2(fractions.label(9)->toolTip().contains(QString::fromUtf8("(1/2, 1/4, −11/4)")),
             qPrintable(fractions.label(9)->toolTip()));
}

// 1/0 cannot be computed: the run stops before it draws anything, with a message that names
// the box, and its results are left empty.
void TestForm1Exercises::zeroDivisorInABox()
{
    Window w;
    w.run({"1/0", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"});
    QCOMPARE(w.alerts.alerts.size(), size_t(1));
    // The message names the equation, the coefficient and the reason.
    QCOMPARE(w.alerts.alerts[0].text, fromUtf8("P1, coefficient de x : 1/0 — division par zéro"));
    QVERIFY(!w.label(9)->isVisible());
    for (int i : {5, 6, 7})
        QCOMPARE(w.label(i)->text(), QString());
    // The box keeps what was typed; it is not cleared.
    QCOMPARE(w.box(0)->text(), QStringLiteral("1/0"));
    // Whatever is in the log must pass finiteOp.
    for (const DrawingOp &op : w.form.drawingLog().ops())
        QVERIFY(finiteOp(op));
}

// The minus sign U+2212, typed or pasted, reads as a minus, silently.
void TestForm1Exercises::typesetMinusPasted()
{
    Window w;
    QLineEdit *box = w.box(3);
    box->setFocus();
    // Key_unknown with text sends the character as typed text, not as a key with its own meaning.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUtf8("−"), {});
    QCOMPARE(box->text(), QString::fromUtf8("−"));
    QVERIFY(w.alerts.alerts.empty());

    box->clear();
    QApplication::clipboard()->setText(QString::fromUtf8("−2"));
    box->paste();
    QVERIFY(w.alerts.alerts.empty());
    QCOMPARE(box->text(), QString::fromUtf8("−2"));
    // With box 0 at 1, P1 reads 1x = −2. Boxes 5 and 10 give y and z a coefficient of 1 in P2 and
    // P3.
    w.box(0)->setText(QStringLiteral("1"));
    for (int i : {5, 10})
        w.box(i)->setText(QStringLiteral("1"));
    w.click("Command2");
    // RUN reads the typeset minus as '-', so x comes out -2.0.
    QCOMPARE(w.label(5)->text(), QStringLiteral("-2.0")); // x = -2
}

// A teacher's file saved again: byte for byte while no box changed; with one equation changed,
// that line alone written anew, its comment kept.
void TestForm1Exercises::saveKeepsTheTeachersText()
{
    // The file has a comma decimal, a trailing comment, blank lines, an indented line and a final
    // comment. Each must survive a save.
    const QByteArray teacher = "# Séance 3\n# Trois plans\n\n0,5x + y = 1/3   # P1\n"
                               "x - y = 0\n\n  z = 2 # le plan horizontal\n# à rendre lundi\n";
    const QString opened = dir_.filePath(QStringLiteral("teacher.plans"));
    QVERIFY(writeFile(opened, teacher));
    Window w;
    QVERIFY(w.form.exercises()->open(opened));
    const QString same = dir_.filePath(QStringLiteral("same.plans"));
    QVERIFY(w.form.exercises()->save(same));
    // No box changed, so the bytes are identical.
    QCOMPARE(readFile(same), teacher);

    // Box 11 is the right side of the third equation, "z = 2". End and then "5" make it "25".
    QTest::keyClick(w.box(11), Qt::Key_End);
    QTest::keyClicks(w.box(11), "5"); // z = 25
    const QString changed = dir_.filePath(QStringLiteral("changed.plans"));
    QVERIFY(w.form.exercises()->save(changed));
    // Only that line is rewritten: it loses its indentation but keeps its comment. "0,5x" and the
    // other lines stay as the teacher wrote them.
    QCOMPARE(readFile(changed),
             QByteArray("# Séance 3\n# Trois plans\n\n0,5x + y = 1/3   # P1\nx - y = 0\n\n"
                        "z = 25 # le plan horizontal\n# à rendre lundi\n"));
    // Saved again unchanged, the file is kept as it now is.
    QVERIFY(w.form.exercises()->save(changed));
    // A third save leaves a single copy of the rewritten line.
    QCOMPARE(readFile(changed).count("z = 25 # le plan horizontal"), 1);
    QVERIFY(w.alerts.alerts.empty());
}

// Boxes filled anew take the results of the old ones away, as RESET does: the axes alone at
// the bar's scale, the explanation back, every result empty, until the next RUN.
void TestForm1Exercises::staleResults_data()
{
    // Three ways of filling the boxes anew, each checked against the same cleared state.
    QTest::addColumn<QString>("how");
    QTest::newRow("an example opened") << "example";
    QTest::newRow("an exercise file opened") << "file";
    QTest::newRow("RESET undone") << "undo";
}

void TestForm1Exercises::staleResults()
{
    QFETCH(QString, how);
    Window w;
    if (how == QLatin1String("undo")) {
        // RESET, then RUN on the empty boxes: a verdict stands beside them.
        w.type(kPiercing);
        w.click("Command1");
        w.click("Command2");
    } else {
        w.run(kPiercing);
    }
    w.bar()->setValue(30); // a run at another scale
    QVERIFY(w.label(9)->isVisible());
    // A verdict is showing before the boxes change, so the checks below test that it goes away.
    QVERIFY(!w.label(9)->text().isEmpty());

    if (how == QLatin1String("example")) {
        w.form.exercises()->openExample(0);
    } else if (how == QLatin1String("file")) {
        const QString path = dir_.filePath(QStringLiteral("next.plans"));
        QVERIFY(writeFile(path, "x + y = 1\nz = 2\n"));
        QVERIFY(w.form.exercises()->open(path));
    } else {
        QVERIFY(w.form.exercises()->undoReset());
        // Undo brings back the typed boxes, not the empty ones that were run.
        QCOMPARE(boxTexts(w), kPiercing);
    }
    QVERIFY(w.label(8)->isVisible());
    QVERIFY(!w.label(9)->isVisible());
    QVERIFY(w.label(9)->toolTip().isEmpty());
    // Labels 4 and 15 are hidden, with the verdict.
    for (int i : {4, 15})
        QVERIFY(!w.label(i)->isVisible());
    for (int i : {5, 6, 7, 16, 17, 18})
        QCOMPARE(w.label(i)->text(), QString());
    // A log with only the axes drawn at 30 must equal the window's whole log.
    DrawingLog axes;
    drawAxes(axes, 30);
    QVERIFY(w.form.drawingLog().ops() == axes.ops());
    // Label 11 shows the bar's value.
    QCOMPARE(w.label(11)->text(), QStringLiteral("30"));

    // The next RUN shows the results of the new boxes.
    w.click("Command2");
    QVERIFY(w.label(9)->isVisible());
}

// QTEST_MAIN provides main() with the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestForm1Exercises)
#include "tst_form1_exercises.moc"
