#include "app/form2.h"

#include "app/accessibility.h"
#include "app/echelon_projector.h"
#include "app/figure_dialogs.h"
#include "app/keys.h"
#include "app/message_boxes.h"
#include "app/twips.h"
#include "echelon/words.h"
#include "exercise/equation.h"
#include "numbers/words.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace talvenor
{

namespace
{

// Sizes of the layout, in twips.
constexpr double kCommand1Width = 1815, kCommand2Width = 3975, kButtonHeight = 495;
constexpr double kCellWidth = 855, kCellHeight = 375;

// The details. Détails stands under BACK, as wide. The headings stand in the gap above each
// stage, over its columns; the stage titles in the same gap, and the notes beside the rows,
// start at kNotesLeft: right of the widest text a cell of column d shows without Détails
// ("-3.402823E+38" reaches about 5400), so that such a cell, widened to show its number whole,
// meets no note: without Détails the window is exactly as it was. The solution set stands
// under the verdict, at its left.
constexpr double kDetailsTop = 1920;
constexpr double kHeadingHeight = 240;
constexpr double kNotesLeft = 5640, kNotesWidth = 2880;
constexpr double kSolutionLeft = 960, kSolutionTop = 6840, kSolutionWidth = 6000;

const QColor kPaper(255, 255, 192);
const QColor kYellow(255, 255, 0);
// The details in the colours of a teacher's chalk: the operations and the solutions in dark
// blue, the names of the columns and stages in grey.
const QColor kChalk(0, 0, 150);
const QColor kNames(90, 90, 90);

// A cell's text; the tooltip repeats it. The cell shows it whole, wider or in a smaller font
// when the number is long. The details are written so too.
void setCell(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setToolTip(text);
    showWhole(*label);
}

// What a cell shows of a value. A value beyond single precision (from a box such as 1e39, or
// grown so during the elimination) says so, with its sign; one that the elimination could not
// compute (infinity less infinity, or times zero) says that.
QString cellText(float value)
{
    return QString::fromStdString(singleCellText(value));
}

} // namespace

Form2::Form2(Boxes boxes, QWidget *parent) : QWidget(parent), boxes_(std::move(boxes))
{
    installAccessibility();
    build();
}

void Form2::build()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("SYSTEME ECHELONNE"));
    setFont(sansSerif(12));
    QPalette paper = palette();
    paper.setColor(QPalette::Window, kPaper);
    setPalette(paper);
    setAutoFillBackground(true);
    move(px(60), px(345));
    resize(px(kDesignWidth), px(kDesignHeight));
    page_ = scrollingPage(*this);

    // The two buttons are yellow in any style: the palette gives the colour the style paints
    // the button face with, and the filled background shows it where the style leaves the
    // face to the widget.
    auto command = [this](const char *name, const char *text, double left, double top,
                          double width) {
        QPushButton *b = button(page_, QString::fromUtf8(name), QString::fromUtf8(text),
                                sansSerif(13.5), left, top, width, kButtonHeight);
        QPalette yellow = b->palette();
        yellow.setColor(QPalette::Button, kYellow);
        yellow.setColor(QPalette::Window, kYellow);
        yellow.setColor(QPalette::ButtonText, Qt::black);
        b->setPalette(yellow);
        b->setAutoFillBackground(true);
        return b;
    };
    Command2 = command("Command2", "SYSTEME ECHELONNE", 7440, 720, kCommand2Width);
    Command1 = command("Command1", "<   BACK", 8640, 1320, kCommand1Width);
    CommandDetails = command("CommandDetails", "Détails", 8640, kDetailsTop, kCommand1Width);
    CommandDetails->setCheckable(true);
    // Beside BACK, at its left: the board full screen for the class.
    CommandProjector = command("CommandProjector", "Vue projecteur", 8640 - kCommand1Width - 120,
                               1320, kCommand1Width);
    // Its text is longer than BACK's: it is as wide as its text needs, and load places it by
    // its width.
    CommandProjector->resize(
        std::max(CommandProjector->width(), CommandProjector->sizeHint().width()),
        CommandProjector->height());
    showFocusRing(CommandProjector);
    CommandDetails->setToolTip(QString::fromUtf8(
        "Fractions exactes, opérations sur les lignes et ensemble des solutions"));
    showFocusRing(Command2);
    showFocusRing(Command1);
    showFocusRing(CommandDetails);

    // The cells and the verdict: black on the window's paper.
    auto cell = [this](const QString &name, double left, double top, double width, double height) {
        QLabel *l = label(page_, name, QString(), sansSerif(12), left, top, width, height);
        l->setFrameShape(QFrame::NoFrame);
        QPalette palette = l->palette();
        palette.setColor(QPalette::Window, kPaper);
        palette.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(palette);
        return l;
    };

    // Label1(12*s + 4*r + k): stage s, row r, column k (a, b, c, d). The three stages stand
    // one below the other, each a block of three rows.
    for (int s = 0; s < 3; ++s) {
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 4; ++k) {
                const int i = 12 * s + 4 * r + k;
                Label1[i] = cell(QStringLiteral("Label1(%1)").arg(i), 480 + 1080 * k,
                                 240 + 2040 * s + 600 * r, kCellWidth, kCellHeight);
            }
        }
    }
    nameRows(0);
    // Read as its text, and spoken when SYSTEME ECHELONNE shows it.
    Label2 = cell(QStringLiteral("Label2"), 960, 6240, 3255, 495);
    makeNotification(Label2);
    Label2->hide(); // shown with a verdict: an empty notification would be announced

    // The details, hidden until Détails shows them.
    auto detail = [&](const QString &name, double left, double top, double width, double height,
                      const QFont &font, const QColor &colour) {
        QLabel *l = cell(name, left, top, width, height);
        l->setFont(font);
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, colour);
        l->setPalette(palette);
        l->hide();
        return l;
    };
    const QFont headingFont = sansSerif(9);
    QFont titleFont = sansSerif(9);
    titleFont.setItalic(true);
    const char *const columns[4] = {"x", "y", "z", "d"};
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 4; ++k) {
            QLabel *heading =
                detail(QStringLiteral("DetailsHeading(%1)").arg(4 * s + k), 480 + 1080 * k,
                       2040 * s, kCellWidth, kHeadingHeight, headingFont, kNames);
            heading->setText(QString::fromUtf8(columns[k]));
            headings_[4 * s + k] = heading;
        }
        titles_[s] = detail(QStringLiteral("DetailsTitle(%1)").arg(s), kNotesLeft, 2040 * s,
                            kNotesWidth, kHeadingHeight, titleFont, kNames);
        titles_[s]->setText(fromUtf8(stageTitle(s)));
    }
    for (int s = 1; s < 3; ++s)
        for (int r = 0; r < 3; ++r)
            notes_[3 * (s - 1) + r] =
                detail(QStringLiteral("DetailsOperation(%1)").arg(3 * (s - 1) + r), kNotesLeft,
                       240 + 2040 * s + 600 * r, kNotesWidth, kCellHeight, sansSerif(11), kChalk);
    solution_ = detail(QStringLiteral("DetailsSolution"), kSolutionLeft, kSolutionTop,
                       kSolutionWidth, kCellHeight, sansSerif(12), kChalk);
    makeNotification(solution_);

    setTabOrder(Command2, Command1);
    setTabOrder(Command1, CommandDetails);
    setTabOrder(CommandDetails, CommandProjector);

    // F11 and Ctrl+P from anywhere in the window, and a right click on it.
    addKey(page_, ProgramKey::LargeView, QStringLiteral("Vue projecteur"),
           [this] { showProjector(); });
    auto *print = new QAction(QString::fromUtf8("Imprimer…"), page_);
    print->setShortcut(QKeySequence::Print);
    print->setShortcutContext(Qt::WindowShortcut);
    page_->addAction(print);
    page_->setContextMenuPolicy(Qt::ActionsContextMenu);
    addContextMenuKey(page_);
    connect(print, &QAction::triggered, this, &Form2::printWithDialog);
    connect(CommandProjector, &QPushButton::clicked, this, &Form2::showProjector);
    Command2->setFocus(); // where the window opens

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    // The system shown is shown again the other way at once.
    connect(CommandDetails, &QPushButton::toggled, this, [this] {
        if (!shown_)
            return;
        showStages();
        // The solution line Détails now shows is spoken once; released, there is none.
        if (details())
            announce(solution_);
    });
}

bool Form2::details() const
{
    return CommandDetails->isChecked();
}

void Form2::load(double screenWidth, double screenHeight, double mainWidth, QMargins frameGuess)
{
    // The window's size is that of its frame.
    frame_.setFrame(*this, QSize(px(screenWidth), px(screenHeight)), frameGuess);
    Command1->move(px(mainWidth - kCommand1Width - 200), Command1->y());
    Command2->move(px(mainWidth - kCommand2Width - 200), Command2->y());
    CommandDetails->move(Command1->x(), CommandDetails->y());
    CommandProjector->move(Command1->x() - CommandProjector->width() - px(120),
                           CommandProjector->y());
    fitPage(*page_);
}

bool Form2::event(QEvent *event)
{
    const bool done = QWidget::event(event);
    frame_.watch(*this, event->type());
    return done;
}

void Form2::closeEvent(QCloseEvent *event)
{
    // Closing this window returns to the main window, as BACK does: the program never goes
    // on running with no window to be seen.
    event->accept();
    Command1_Click();
}

void Form2::Command2_Click()
{
    // A box that RUN refuses is not read as its start here either: the same message, and the
    // window as it was.
    std::string refusal;
    const std::optional<BoxTexts> texts = boxes_(&refusal);
    if (!texts) {
        MessageBoxAlerts(this).alert(fromUtf8(words::checkTheBoxes()), fromUtf8(refusal),
                                     AlertIcon::Error);
        return;
    }
    typed_ = readBoxes(*texts);
    coef_ = cellsOf(typed_);
    Gauss();
    Command1->setFocus();
    // In a window smaller than its layout (a small screen, 200 %) the page scrolls: what ends
    // the elimination, the verdict and the solution line under it, is brought into view. A
    // screen reader's review of the window (Orca's flat review) reads only what shows: below
    // the view it would stop at the rows and never reach the verdict.
    if (auto *area = findChild<QScrollArea *>(QStringLiteral("scrollArea"))) {
        for (QLabel *last : {Label2, solution_})
            if (!last->isHidden())
                area->ensureWidgetVisible(last, 0, px(120));
    }
}

void Form2::Gauss()
{
    given_ = coef_;
    // The steps are recorded only when Détails shows them: without it the elimination costs
    // what it always has.
    last_ = eliminate(coef_, typed_, details() ? &steps_ : nullptr);
    stepsKnown_ = details();
    shown_ = true;
    for (int s = 0; s < last_.stages; ++s)
        written_[s] = last_.stage[s];
    writtenStages_ = std::max(writtenStages_, last_.stages);
    // A single solution, or a first column of zeros, has no verdict and leaves Label2 as it
    // was.
    if (last_.verdict != Verdict::None)
        verdict_ = fromUtf8(verdictText(last_.verdict));

    // The why, computed exactly from the numbers as typed: on the verdict, and on the window
    // itself when no verdict shows, so that it can be found.
    why_ = linesText(explainSystem(typed_));

    showStages();
    // A single solution leaves the verdict empty: nothing is announced rather than an empty
    // notification.
    if (!Label2->text().isEmpty())
        announce(Label2);
}

void Form2::knowSteps()
{
    if (stepsKnown_)
        return;
    // The same elimination again, recording.
    Cells cells = given_;
    eliminate(cells, typed_, &steps_);
    stepsKnown_ = true;
}

std::array<QString, 36> Form2::stageTexts(bool on) const
{
    // Without Détails, each stage ever reached shows the cells last written to it. With it,
    // only the stages of the system eliminated, as exact fractions where the elimination
    // carried them.
    std::array<QString, 36> texts;
    for (int s = 0; s < 3; ++s) {
        for (int i = 0; i < 12; ++i) {
            QString &text = texts[12 * s + i];
            if (!on && s < writtenStages_)
                text = cellText(written_[s][i]);
            else if (on && s < last_.stages)
                text = steps_.exact ? fromUtf8(fractionText(steps_.stage[s][i]))
                                    : cellText(last_.stage[s][i]);
        }
    }
    return texts;
}

void Form2::showStages()
{
    const bool on = details();
    if (on)
        knowSteps(); // Détails pressed after the elimination
    const std::array<QString, 36> texts = stageTexts(on);
    for (int i = 0; i < 36; ++i)
        setCell(Label1[i], texts[i]);
    nameRows(last_.stages, &texts);

    // Shown before its text is written: a screen reader takes a label shown again, with no
    // change to it after, for one still hidden, and leaves it out of a review of the window.
    const QString verdict = on ? fromUtf8(verdictText(last_.verdict)) : verdict_;
    Label2->setVisible(!verdict.isEmpty());
    Label2->setText(verdict);
    Label2->setToolTip(why_);
    Label2->setAccessibleDescription(why_); // spoken after the verdict
    setToolTip(Label2->text().isEmpty() ? why_ : QString());

    showDetails(on);
}

void Form2::showDetails(bool on)
{
    if (!on) {
        for (QLabel *label : headings_)
            label->hide();
        for (QLabel *label : titles_)
            label->hide();
        // Emptied, and back at their laid-out width: hidden, they are as before any system.
        for (QLabel *label : notes_)
            setCell(label, QString());
        setCell(solution_, QString());
        for (QLabel *label : notes_)
            label->hide();
        solution_->hide();
        return;
    }

    // The names of the stages reached.
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 4; ++k)
            headings_[4 * s + k]->setVisible(s < last_.stages);
        titles_[s]->setVisible(s < last_.stages);
    }

    // Beside the rows of stages 2 and 3: the operations that made them; beside the first row
    // of the first stage not reached, why.
    for (int s = 1; s < 3; ++s) {
        const std::array<std::string, 3> notes = stageNotes(steps_, last_.stages, s);
        for (int r = 0; r < 3; ++r) {
            QLabel *label = notes_[3 * (s - 1) + r];
            setCell(label, fromUtf8(notes[r]));
            label->setVisible(!notes[r].empty());
        }
    }
    const std::string single = singleSolutionText(steps_, last_);
    setCell(solution_, fromUtf8(single.empty() ? resultText(steps_, last_) : single));
    solution_->show();
}

EchelonBoard Form2::board()
{
    EchelonBoard board;
    // The system as the boxes read now; none when a box cannot be read.
    for (const std::string &equation :
         rowEquations(boxes_(nullptr).value_or(BoxTexts{}), "(E", ")   "))
        board.system << QString::fromStdString(equation);
    if (!shown_)
        return board;
    knowSteps();
    const bool on = details();
    board.details = on;
    const std::array<QString, 36> texts = stageTexts(on);
    for (int s = 0; s < 3; ++s) {
        EchelonBoard::Stage stage;
        bool any = false;
        for (int i = 0; i < 12; ++i) {
            stage.cells[i] = texts[12 * s + i];
            any = any || !stage.cells[i].isEmpty();
        }
        if (on) {
            stage.title = fromUtf8(stageTitle(s));
            if (s > 0) {
                const std::array<std::string, 3> notes = stageNotes(steps_, last_.stages, s);
                for (int r = 0; r < 3; ++r) {
                    stage.notes[r] = fromUtf8(notes[r]);
                    any = any || !notes[r].empty();
                }
            }
        }
        if (any)
            board.stages.push_back(stage);
    }
    const std::string single = singleSolutionText(steps_, last_);
    board.verdict = on ? fromUtf8(verdictText(last_.verdict)) : verdict_;
    if (!single.empty())
        board.verdict = fromUtf8(single);
    else if (on)
        board.solution = fromUtf8(resultText(steps_, last_));
    return board;
}

void Form2::showProjector()
{
    if (!projector_)
        projector_ = new EchelonProjector(this);
    projector_->open(board());
}

bool Form2::printBoard(QPrinter &printer)
{
    printer.setDocName(echelonTitle());
    return printEchelonBoard(printer, board()) && printer.printerState() != QPrinter::Error;
}

void Form2::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!askPrinter(this, printer, QStringLiteral("talvenor-elimination.pdf"),
                    QString::fromUtf8("Imprimer l'élimination")))
        return;
    if (!printBoard(printer))
        MessageBoxAlerts(this).alert(QStringLiteral("Imprimer"),
                                     QString::fromUtf8("L'élimination n'a pas pu être imprimée."),
                                     AlertIcon::Error);
}

void Form2::nameRows(int stages, const std::array<QString, 36> *texts)
{
    // A screen reader reads the stages line by line: the first cell of a row is named by its
    // stage and row with its number, and the other cells by their numbers, "Étape 2, ligne 2
    // : 0 -2 -1 -3". A stage not computed says so once, on its first cell.
    for (int s = 0; s < 3; ++s) {
        for (int r = 0; r < 3; ++r) {
            QString name;
            if (s < stages)
                name =
                    fromUtf8(words::stageRow(s + 1, r + 1, (*texts)[12 * s + 4 * r].toStdString()));
            else if (r == 0)
                name = fromUtf8(words::stageNotComputed(s + 1));
            Label1[12 * s + 4 * r]->setAccessibleName(name);
        }
    }
}

void Form2::Command1_Click()
{
    for (QLabel *cell : Label1)
        setCell(cell, QString());
    nameRows(0);
    Label2->clear();
    Label2->hide();
    Label2->setToolTip(QString());
    Label2->setAccessibleDescription(QString());
    setToolTip(QString());
    shown_ = false;
    writtenStages_ = 0;
    verdict_.clear();
    why_.clear();
    showDetails(false);
    // The window opens again as it first opened, its focus where the student starts.
    Command2->setFocus();
    hide();
    emit back();
}

} // namespace talvenor
