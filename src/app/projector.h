#pragma once
// The projector view: the figure of the last run alone, full screen on white, for a class to
// read from the back of the room, with the run's verdict, its equations, its piercing point
// and its scale under it in large type.
//
// The figure is replayed as vectors from the run's drawing log at the size of the screen: a
// square as large as fits above the texts, centred. Its lines, dots, points and piercing
// mark are drawn at least twice as thick as in the picture (a width factor on the replay,
// whatever the screen's size), its axis letters twice as large.
//
// Escape, F11 or a mouse click closes the view and gives the window that opened it back its
// focus, where it was. The scale bar's keys (arrows, Page Up/Down, Home/End) go to the bar
// as if it had the focus: the window re-runs at the new scale and shows the view the new
// figure, whose verdict the window announces to a screen reader. The view opens with the
// focus on its figure, a graphic that a screen reader reads with the run's description.
//
// While it is open, the view follows the window's run shown (Form1::shownRunChanged): every
// RUN, step of the scale or of m, and RESET shows there at once.

#include "analysis/shown_run.h"
#include "app/full_screen_view.h"
#include "drawing/export.h"

#include <QAbstractSlider>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;

namespace talvenor
{

// What the view shows: the figure and the texts under it (analysis/description.h,
// projectorTexts; drawing/export.h, namedEquations and familyTexts).
struct ProjectorContent {
    Figure figure;         // the log replayed, its axis letters, its description
    QString verdict;       // as the window shows it; empty after a reset
    QString spoken;        // the verdict as a screen reader says it, point included
    QStringList equations; // "P1 :  x − y + z = 2", the empty rows left out
    // With m in the boxes: the family as typed under its heading, "Les plans suivant m :",
    // "P1 :  m x + y = 1", and the value the equations above are at, "Pour m = 1.6 :".
    QStringList family;
    QString atValue;
    QString caseLine;  // the case, under the verdict
    QString point;     // "Point de percée :  (2/9, 2/9, 1/9) ≈ (0.22, 0.22, 0.11)", or empty
    QString direction; // "Vecteur directeur :  (4, 4, 2)", beside a point
    int scale = 0;
};

// What the view shows of a run: its figure, and the run's texts and scale.
ProjectorContent projectorContent(Figure figure, const ShownRun &shown);

class ProjectedFigure;

class Projector : public FullScreenView
{
    Q_OBJECT

public:
    // A window of its own that belongs to `window`, hidden until opened; `figure` gives the
    // figure of the window's run as the window shows it.
    Projector(QWidget *window, std::function<Figure()> figure);

    // Where the scale keys go.
    void setScaleBar(QAbstractSlider *bar) { bar_ = bar; }
    // Shows the run full screen on the window's screen, remembering where the window's focus
    // was.
    void open(const ShownRun &shown);
    // The window's run shown changed: the view shows it while it is open.
    void follow(const ShownRun &shown);
    // Shows another content: a new scale, a new run.
    void setContent(const ProjectorContent &content);
    const ProjectorContent &content() const { return content_; }

    // The figure as the view draws it, and where it stands in the view.
    const QImage &figureImage();
    QRect figureRect() const;
    int widthFactor() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places the texts at the bottom and the figure above them.
    void layOut();

    std::function<Figure()> windowFigure_;
    ProjectorContent content_;
    ProjectedFigure *figure_ = nullptr;
    QLabel *verdict_ = nullptr, *equations_ = nullptr, *point_ = nullptr, *scale_ = nullptr;
    QLabel *case_ = nullptr, *direction_ = nullptr, *family_ = nullptr;
    QPointer<QAbstractSlider> bar_;
    bool laidOut_ = false;
};

} // namespace talvenor
