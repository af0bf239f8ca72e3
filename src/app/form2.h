#pragma once
// Form2, the echelon window: the system of the twelve boxes of the main window at three
// stages of Gaussian elimination, with a verdict where the last stage allows one.
//
// Détails, a button that stays pressed, shows the elimination as a teacher writes it: the
// cells as exact fractions, the columns and stages named, the row operations beside the rows
// they change, and the solution set under the verdict. Released, the window is exactly as
// without it.

#include "app/window.h"
#include "drawing/echelon_board.h"
#include "echelon/elimination.h"
#include "echelon/steps.h"

#include <QMargins>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPrinter;
class QPushButton;

namespace talvenor
{

class EchelonProjector;

class Form2 : public QWidget
{
    Q_OBJECT

public:
    // The main window's twelve boxes as a run reads them; or, when one cannot be read (a
    // fraction over zero, m written as no polynomial of degree 2 at most), nothing, and in
    // `refusal` (when given) the message RUN shows. SYSTEME ECHELONNE then shows that message
    // and eliminates nothing.
    using Boxes = std::function<std::optional<BoxTexts>(std::string *refusal)>;
    explicit Form2(Boxes boxes, QWidget *parent = nullptr);

    // The load step: sizes the window's frame to a screen of this many twips and puts both
    // buttons 200 twips from the right edge of a window mainWidth twips wide. Until the
    // window manager has framed the window, its frame is taken to be frameGuess.
    void load(double screenWidth, double screenHeight, double mainWidth, QMargins frameGuess = {});

    // SYSTEME ECHELONNE: reads the boxes into coef and runs Gauss.
    void Command2_Click();
    // BACK: empties the stages and the verdict, hides this window and emits back().
    void Command1_Click();

    // Eliminates on coef and writes the stages it reaches and the verdict.
    void Gauss();

    // Détails is pressed.
    bool details() const;

    // The stages as the window shows them, Détails' texts when it is pressed, the verdict (a
    // single solution's line included) and the system, for the projector and the page.
    EchelonBoard board();
    // F11, "Vue projecteur" or the context menu: the board full screen.
    void showProjector();
    EchelonProjector *projector() const { return projector_; }
    // Ctrl+P or the context menu: the board printed on one page, after the print dialog.
    void printWithDialog();
    // The board printed on the printer as it is set; false when it cannot print.
    bool printBoard(QPrinter &printer);

signals:
    // The user asked to return to the main window.
    void back();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void build();
    // The accessible names of the rows: those of the first `stages` stages computed, with the
    // cells' texts `texts`; the others not.
    void nameRows(int stages, const std::array<QString, 36> *texts = nullptr);
    // Shows the system last eliminated, as Détails asks: the cells, the verdict and the
    // details.
    void showStages();
    // Fills the details and shows those that have something to say; with `on` false, hides
    // them all.
    void showDetails(bool on);
    // The texts of the 36 cells, as the window shows them with Détails `on` or without.
    std::array<QString, 36> stageTexts(bool on) const;
    // Records the steps of the last elimination if Détails has not.
    void knowSteps();

    Boxes boxes_;
    Cells coef_{};
    TypedBoxes typed_{};
    std::array<QLabel *, 36> Label1{};
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QPushButton *CommandDetails = nullptr;
    QPushButton *CommandProjector = nullptr;
    EchelonProjector *projector_ = nullptr;

    // The details: headings x, y, z, d of each stage (4 s + k), the stage titles, the notes
    // beside rows 1 to 3 of stages 2 and 3 (3 (s - 1) + r), the solution set.
    std::array<QLabel *, 12> headings_{};
    std::array<QLabel *, 3> titles_{};
    std::array<QLabel *, 6> notes_{};
    QLabel *solution_ = nullptr;

    // What SYSTEME ECHELONNE has shown since BACK: whether anything, the last elimination and
    // the cells it started from, and, as the window shows them without Détails, the cells last
    // written to each stage (a stage not reached keeps those of an earlier system) and the
    // verdict (kept when a system has none).
    bool shown_ = false;
    Cells given_{};
    Elimination last_;
    std::array<Cells, 3> written_{};
    int writtenStages_ = 0;
    QString verdict_;
    QString why_;
    // The steps of the last elimination, recorded only when Détails asks for them.
    Steps steps_;
    bool stepsKnown_ = false;
    QWidget *page_ = nullptr; // where the controls stand; it scrolls in a small window
    FrameFit frame_;
};

} // namespace talvenor
