#pragma once
// Form1, the main window: the twelve coefficient boxes of three plane equations, the
// buttons RESET, RUN, QUIT and GAUSS >>, the oblique view Picture1 with its scale bar, and
// the labels in which the analysis of the three planes writes its verdict and results.
//
// Positions and sizes are written in twips, as laid out, and turned into pixels by px().

#include "analysis/description.h"
#include "analysis/shown_run.h"
#include "app/message_boxes.h"
#include "app/picture.h"
#include "app/scale_bar.h"
#include "app/window.h"
#include "drawing/drawing_log.h"
#include "drawing/export.h"
#include "drawing/tee_surface.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvenor
{

struct BoxRefusal;
class Exercises;
class FigureMenu;
class Form2;
class Parameter;
class Projector;
class SpaceView;

// Where the load step puts the window and the scale row, all in twips.
struct Form1Layout {
    long long width = 0, height = 0; // the window
    long long pictureLeft = 0, pictureTop = 0;
    long long scaleTop = 0; // Label10, Label11 and HScroll1
    long long label10Left = 0, label11Left = 0, hscrollLeft = 0;
};

// The load step for a screen of the given size in twips. Differences are rounded to the
// nearest whole twip (halves to even) and then halved, truncating toward zero.
Form1Layout form1Layout(double screenWidth, double screenHeight);

class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // The load step: sizes the window to a screen of this many twips and places the
    // picture and its scale row. Nothing is drawn.
    void load(double screenWidth, double screenHeight);

    // RESET: shows the explanation, empties the boxes and draws the axes.
    void Command1_Click();
    // RUN.
    void Command2_Click();
    // QUIT: ends the program at once, closing both windows.
    void Command3_Click();
    // GAUSS >>: hides this window and shows the echelon window.
    void Command4_Click();
    // A change of the scale bar by the user.
    void HScroll1_Change();
    // A move of the slider of m: the boxes run at the new value; the focus stays on it.
    void SliderM_Change();

    // Clears the picture, draws the axes at the bar's scale, resets the result labels.
    void repere();
    // Analyses the three planes of the boxes, draws them and shows the results; focus then
    // goes to `focus`, or where the run puts it when null. When boxes hold m, it runs the
    // boxes as if the slider's value of m had been typed in them (boxesAt); a box with m that
    // is no polynomial of degree 2 at most is refused with a message naming it, and nothing
    // is drawn. A step of the scale bar (`rescaled`) draws the run shown again at the new
    // scale when the boxes and m still make it, without analysing and wording it again.
    void calcul(QWidget *focus = nullptr, bool rescaled = false);

    int echelle() const { return shown_.scale; }
    bool bleu() const { return bleu_; }
    Form2 *form2() const { return form2_; }
    // Exercise files, the examples and the undoing of a RESET (app/exercises.h).
    Exercises *exercises() const { return exercises_; }

    // Tests substitute a recorder for the message boxes.
    void setAlerts(Alerts *alerts) { alerts_ = alerts; }

    // What the exports are made from: the picture as it shows, its log and its letters.
    Figure figure();
    // The figure leaves the program through the picture's context menu (app/figure_menu.h):
    // copied, saved, or printed with the boxes as typed, the scale and the verdict of the run
    // shown.
    FigureMenu *figureMenu() const { return figureMenu_; }
    // What has been drawn since the last clear.
    const DrawingLog &drawingLog() const { return log_; }

    // The projector view (F11, a double click on the picture, "Vue projecteur" in its menu):
    // the figure of the last run alone, full screen, with its texts (app/projector.h).
    void showProjector();
    Projector *projector() const { return projector_; }

    // The family in m: the slider of m, shown while a box holds m, and the discussion.
    Parameter *parameter() const { return parameter_; }
    // The shown run: its texts, its value of m.
    const ShownRun &shownRun() const { return shown_; }

    // The space view (F12, "Vue 3D" in the picture's menu): the planes of the run shown in a
    // window of their own, turning, following every later RUN and scale step while open
    // (app/space_view.h).
    void showSpace();
    SpaceView *spaceView() const { return space_; }

signals:
    // The run shown changed: a RUN, a step of the scale or of m, a RESET. The views of the run
    // (the projector, the space view) follow it while they are open.
    void shownRunChanged(const ShownRun &shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    class FormAlerts;

    void build();
    // Shows the explanation again and clears the picture and the results, as RESET does,
    // leaving the boxes as they are.
    void clearResults();
    // The texts of the twelve boxes as typed.
    BoxTexts boxTexts() const;
    // The texts a run reads: the boxes as typed, or at the slider's value of m when boxes hold
    // it; or, when a box cannot be read (a fraction over zero, a box with m refused), nothing
    // and the message that names the box.
    std::optional<BoxTexts> readableTexts(BoxRefusal *refusal) const;
    // The result labels: the scale, the verdict, the piercing point and the direction, with
    // the titles of the last two shown when there is a point, and the axis letters.
    void showResults(int scale, const ResultTexts &texts, bool point);
    // The case line of the run shown, under the verdict's last line; hidden without a run.
    void showCase();
    // The SVG's description of the figure: what is drawn, the case and the exact results.
    QString figureDescription() const;
    // The labels of a run once it is drawn, or as they stand while it is drawn.
    void showRun(const ShownRun &shown, bool drawn);
    // No run shown, the figure at this scale: the case line, the words of the run before and
    // what the views show of it go, as when a message box opens while a run draws.
    void forgetShownRun(int scale);
    // The tooltip of the verdict and the accessible descriptions of the run shown, or of the
    // axes after a reset.
    void describe();
    // What the run shown says in words (analysis/description.h, runWords), as the labels
    // show them. They depend on the run alone, so a step of the scale bar, which draws the
    // same run at another scale, finds them made.
    struct RunWords {
        BoxTexts texts;                  // the run they were made for
        std::optional<ParameterValue> m; // and the value of m it was made at
        QString why, spoken, caseLine;
        ResultTexts results;
    };
    const RunWords &runWords();
    // Whether the boxes as read now, and the value of m, make the run shown.
    bool isShownRun(const BoxTexts &texts, const std::optional<ParameterValue> &m) const;
    // Where the run draws: the picture and the log, together.
    Surface &drawing();
    // Clears the surface and draws the axes at the scale bar's scale; returns that scale.
    int drawAxesAtBarScale(Surface &surface) const;
    // The axis letters shown over the picture, or all three, shown or not.
    std::vector<FigureLabel> figureLabels(bool hidden = false) const;
    // What the views show of the run shown: the figure and the run, or before anything is
    // drawn the axes at the bar's scale, with their letters, as RESET draws them.
    Figure viewedFigure();
    ShownRun viewedRun() const;

    std::array<QLineEdit *, 12> Text1{};
    std::array<QLabel *, 9> Label19{};
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr,
           *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
           *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr;
    // The case of the run, under the verdict's text, in the free room of the left column.
    QLabel *LabelCase = nullptr;
    Picture *Picture1 = nullptr;
    ScaleBar *HScroll1 = nullptr;

    bool bleu_ = false;
    QWidget *page_ = nullptr; // where the controls stand; it scrolls in a small window
    FrameFit frame_;
    double layoutWidth_ = 11880; // twips, the frame's width as laid out
    Form2 *form2_ = nullptr;
    Exercises *exercises_ = nullptr;

    std::unique_ptr<Alerts> ownAlerts_;
    Alerts *alerts_ = nullptr;           // where message boxes go: real boxes or a recorder
    std::unique_ptr<Alerts> formAlerts_; // what the window calls: shows the run so far first

    ShownRun shown_;                    // the scale and the run shown: set by calcul and repere
    const ShownRun *drawing_ = nullptr; // the run being drawn, until a message box shows it
    QString description_;               // of the figure, for a screen reader and the SVG
    std::optional<RunWords> words_;     // of the last run described
    // What the case line was last laid out for: its text and the room the verdict leaves it.
    struct CaseRoom {
        QString text, verdict;
        QRect verdictGeometry;
        const QWidget *below = nullptr;
        int belowTop = 0;
        bool operator==(const CaseRoom &other) const;
    };
    CaseRoom caseRoom_;
    DrawingLog log_;
    std::unique_ptr<TeeSurface> tee_; // Picture1 and log_
    FigureMenu *figureMenu_ = nullptr;
    Projector *projector_ = nullptr; // made when first opened
    Parameter *parameter_ = nullptr;
    SpaceView *space_ = nullptr; // made when first opened
};

} // namespace talvenor
