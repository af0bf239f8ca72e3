// talvenor-bench: how long the parts of a RUN take, and a whole RUN with its repaint.
//
// Pure parts: lire (short texts, a megabyte of digits), the kernel (prodvec, inter2p,
// inter3p), eliminate (both overloads, and with the steps and texts of the Détails), the
// discussion of a family in m (its boxes read, the determinant factored, a RUN at each
// special value, every line written), the checks of a VÉRIFIER in practice (a student's
// answers read and checked exactly: the position, a point, a line, the values of m). Drawing:
// the axes, and traces plus a blue droite into the real Picture image. Windows, on a Form1
// laid out for a 1280 x 1024 screen and shown:
// - run: RUN clicked (Form1::Command2_Click) on x = 1, y = 2, z = 3 (three planes, a
//   piercing point: the case that draws and writes the most), then the events processed
//   until the repaint it caused is done;
// - scale step: one arrow step of HScroll1 (triggerAction), which runs calcul and moves
//   the focus to RESET, with its repaint;
// - picture repaint: Picture1 alone repainted with nothing new drawn, the floor of both
//   (picture contents repaint: only its contents, as a RUN invalidates them);
// - result labels: the nine result labels emptied or hidden and filled again as a RUN does,
//   with their repaint, to show what they add to a RUN;
// - run without repaint: calcul alone (likewise a scale step without its repaint, and the
//   repaint of a step alone);
// - against floor: a RUN, or a step, timed in turn with a repaint of Picture1 alone in the
//   same process, reporting floor_us, action_us and their ratio. The state of the machine
//   drifts from one run of the benchmark to the next, so ratios are read from these pairs.
// - at 200 %: the picture's repaint, a RUN, and a RUN and a step against that floor, on a
//   window on the benchmark's second offscreen screen, which Qt scales by 2
//   (QT_SCREEN_SCALE_FACTORS), so that the picture's image has four times the pixels.
// The window benchmarks count what each iteration repaints: paints (paint events) and
// painted_px (the area of their regions, in pixels).
// The projector view, full screen over the same window after the same RUN:
// - projector open: F11's work (Form1::showProjector) until the view has painted its figure
//   and the window system has it; closing it again is not timed;
// - projector scale step: a Right or Left key in the view, in turn, which steps HScroll1,
//   runs calcul and redraws the view, with every repaint it causes;
// - projector figure: the run's log replayed into the view's image alone, thickened.
// The space view, over the same window, on the README's three planes:
// - space turn step / drag step: an arrow key, or a mouse move of a drag, until the figure
//   has repainted and the window system has it; in its window (0) and full screen (1);
// - space open: the view opened again until painted; space first open: with its window made;
// - space scene: the scene of the run computed; space paint: the figure painted alone into
//   an image of 1920 x 1080, thickened as full screen.
//
// Offscreen by default, on a screen of 1920 x 1080; QT_QPA_PLATFORM=xcb under xvfb-run
// measures a real X display, of the size xvfb-run gives it.

#include "analysis/discussion.h"
#include "app/form1.h"
#include "app/picture.h"
#include "app/projector.h"
#include "app/space_view.h"
#include "app/twips.h"
#include "drawing/lines.h"
#include "drawing/oblique.h"
#include "echelon/elimination.h"
#include "echelon/steps.h"
#include "geometry/kernel.h"
#include "numbers/lire.h"
#include "practice/answer.h"
#include "practice/check.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace talvenor;

namespace
{

// ---------------------------------------------------------------------------------------
// Numbers

void BM_lire_short(benchmark::State &state)
{
    const std::vector<std::string> texts = {"1",     "-3.75", "0.1",   " - 2 . 5 e 3",
                                            "1e999", "abc",   "12.5x", "0.3333333333333333"};
    for (auto _ : state)
        for (const std::string &text : texts)
            benchmark::DoNotOptimize(lire(text));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_lire_short);

void BM_lire_megabyte(benchmark::State &state)
{
    std::string text;
    text.reserve(1'000'000);
    while (text.size() < 1'000'000)
        text += "1234567890";
    text[500'000] = '.';
    for (auto _ : state)
        benchmark::DoNotOptimize(lire(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_lire_megabyte)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------
// Kernel

void BM_prodvec(benchmark::State &state)
{
    Plane p{1, 1, 1, 3}, q{1, -1, 0, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(q);
        benchmark::DoNotOptimize(prodvec(p.a, p.b, p.c, q.a, q.b, q.c));
    }
}
BENCHMARK(BM_prodvec);

void BM_inter2p(benchmark::State &state)
{
    Plane p{1, 1, 1, 3}, q{1, -1, 0, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(q);
        benchmark::DoNotOptimize(inter2p(p, q));
    }
}
BENCHMARK(BM_inter2p);

void BM_inter3p(benchmark::State &state)
{
    Plane p1{1, 0, 0, 1}, p2{0, 1, 0, 2}, p3{0, 0, 1, 3};
    for (auto _ : state) {
        benchmark::DoNotOptimize(p1);
        benchmark::DoNotOptimize(p2);
        benchmark::DoNotOptimize(p3);
        benchmark::DoNotOptimize(inter3p(p1, p2, p3));
    }
}
BENCHMARK(BM_inter3p);

// ---------------------------------------------------------------------------------------
// Elimination

std::array<Decimal, 12> scan(const char *const (&texts)[12])
{
    std::array<Decimal, 12> typed;
    for (int k = 0; k < 12; ++k)
        typed[k] = scanNumber(texts[k]);
    return typed;
}

// A single solution, through all three stages.
const char *const kSystem[12] = {"1", "1", "1", "6", "1", "-1", "1", "2", "2", "1", "-1", "1"};
// Decimals whose floats leave rounding residue (the exact elimination decides).
const char *const kDecimals[12] = {"0.1", "0.7", "1.1", "1",   "0.3", "2.1",
                                   "3.3", "3",   "0.7", "0.1", "1.1", "0.5"};

void BM_Gauss_floats(benchmark::State &state)
{
    const Cells given = cellsOf(scan(kSystem));
    for (auto _ : state) {
        Cells cells = given;
        benchmark::DoNotOptimize(eliminate(cells));
    }
}
BENCHMARK(BM_Gauss_floats);

void BM_Gauss_typed(benchmark::State &state)
{
    const std::array<Decimal, 12> typed = scan(kDecimals);
    const Cells given = cellsOf(typed);
    for (auto _ : state) {
        Cells cells = given;
        benchmark::DoNotOptimize(eliminate(cells, typed));
    }
}
BENCHMARK(BM_Gauss_typed);

// The same with its steps recorded, as SYSTEME ECHELONNE does with Détails pressed, and the
// texts of the Détails written: the operations, the exact cells and the solution set.
void BM_Gauss_details(benchmark::State &state)
{
    const std::array<Decimal, 12> typed = scan(kDecimals);
    const Cells given = cellsOf(typed);
    Steps steps;
    for (auto _ : state) {
        Cells cells = given;
        const Elimination e = eliminate(cells, typed, &steps);
        for (const auto &operations : steps.operations)
            benchmark::DoNotOptimize(operationNotes(operations));
        for (int s = 0; s < e.stages; ++s)
            for (const mpq_class &q : steps.stage[s])
                benchmark::DoNotOptimize(fractionText(q));
        benchmark::DoNotOptimize(resultText(steps, e));
    }
}
BENCHMARK(BM_Gauss_details);

// ---------------------------------------------------------------------------------------
// The discussion of a family in m, from the twelve box texts to its last line

void discussion(benchmark::State &state, const BoxTexts &texts)
{
    for (auto _ : state) {
        const FamilyReading reading = readFamily(texts);
        benchmark::DoNotOptimize(discuss(*reading.family));
    }
}

// x + m y + z = 1, m x + y + z = m, x + y + m z = m²: a double and a simple root.
void BM_discussion_classic(benchmark::State &state)
{
    discussion(state, {"1", "m", "1", "1", "m", "1", "1", "m", "1", "1", "m", "m²"});
}
BENCHMARK(BM_discussion_classic)->Unit(benchmark::kMicrosecond);

// Every box of degree 2, fractions, and a determinant of degree 6 with irrational roots.
void BM_discussion_degree_six(benchmark::State &state)
{
    discussion(state,
               {"m²-2", "m/3", "1", "2m+1", "1", "m²", "(1/2)m", "3", "m", "1-m²", "m", "2m²-m+1"});
}
BENCHMARK(BM_discussion_degree_six)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------
// A VÉRIFIER in practice: the answers as typed, read and checked against the run's exact case
// (made once, when practice starts). What the window adds is the repaint of its feedback.

// The position, and a wrong point with fractions: the planes it misses named.
void BM_practice_check_point(benchmark::State &state)
{
    const std::optional<PracticeCase> c =
        practiceCase(runOf({"1", "1", "1", "6", "1", "-1", "1", "2", "2", "1", "-1", "1"}));
    for (auto _ : state) {
        const AnswerReading<TypedTriple> point = readPoint("(7/17 ; −4/17 ; 1/17)", "", "");
        benchmark::DoNotOptimize(checkPosition(*c, SolutionShape::Point, std::nullopt, true));
        benchmark::DoNotOptimize(checkPoint(*c, *point.value));
    }
}
BENCHMARK(BM_practice_check_point)->Unit(benchmark::kMicrosecond);

// The position and configuration of a sheaf, and its line in another parametrization.
void BM_practice_check_line(benchmark::State &state)
{
    const std::optional<PracticeCase> c =
        practiceCase(runOf({"1", "1", "1", "3", "1", "-1", "0", "0", "2", "0", "1", "3"}));
    for (auto _ : state) {
        const AnswerReading<TypedLine> line = readLine("x = 1 + 2s ; y = 1 + 2s ; z = 1 − 4s", "");
        benchmark::DoNotOptimize(
            checkPosition(*c, SolutionShape::Line, Configuration::Sheaf, true));
        benchmark::DoNotOptimize(checkLine(*c, *line.value));
    }
}
BENCHMARK(BM_practice_check_line)->Unit(benchmark::kMicrosecond);

// The special values of the classic family, one of them wrong: the determinant written.
void BM_practice_check_values(benchmark::State &state)
{
    const FamilyReading reading =
        readFamily({"1", "m", "1", "1", "m", "1", "1", "m", "1", "1", "m", "m²"});
    const Discussion d = discuss(*reading.family);
    for (auto _ : state) {
        const AnswerReading<std::vector<TypedNumber>> values = readValuesOfM("3 ; 1 ; −2");
        benchmark::DoNotOptimize(checkSpecialValues(d, *values.value));
    }
}
BENCHMARK(BM_practice_check_values)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------
// Drawing into the real Picture image

class NoAlerts : public Alerts
{
public:
    void alert(const QString &, const QString &, AlertIcon) override {}
};

void BM_picture_axes(benchmark::State &state)
{
    Picture picture;
    picture.resize(533, 533); // Picture1's size, frame included
    for (auto _ : state) {
        drawAxes(picture, 20);
        benchmark::DoNotOptimize(picture.image().constBits()); // pending drawing finished
    }
}
BENCHMARK(BM_picture_axes)->Unit(benchmark::kMicrosecond);

// What case C of calcul draws for x = 1, y = 2, z = 3 after the axes: the traces of P1 in
// black and the line common to P2 and P3 in blue (601 samples, drops and shadow).
void BM_traces_and_blue_droite(benchmark::State &state)
{
    Picture picture;
    picture.resize(533, 533);
    NoAlerts alerts;
    const Plane p1{1, 0, 0, 1}, p2{0, 1, 0, 2}, p3{0, 0, 1, 3};
    for (auto _ : state) {
        state.PauseTiming();
        drawAxes(picture, 20);
        picture.image();
        state.ResumeTiming();
        traces(Tracer{picture, alerts, false}, p1);
        droite(Tracer{picture, alerts, true}, p3, p2);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}
BENCHMARK(BM_traces_and_blue_droite)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------
// The main window

// Counts the paint events of every widget, and the area they cover.
class PaintCounter : public QObject
{
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            ++paints;
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                area += static_cast<std::int64_t>(r.width()) * r.height();
            if (watched->objectName() == QLatin1String("Picture1"))
                ++picturePaints;
        }
        return false;
    }

    std::int64_t paints = 0, area = 0, picturePaints = 0;
};

// The screen at 200 %, offscreen: the second screen of the benchmark's own, scaled by 2.
QScreen *screenAt200()
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == 2)
            return screen;
    return nullptr;
}

// A main window as the program shows it, laid out for a 1280 x 1024 screen; on the screen
// given, else the first.
struct Window {
    Form1 form;
    NoAlerts alerts;

    explicit Window(QScreen *screen = nullptr)
    {
        if (screen) {
            form.setScreen(screen);
            form.move(screen->geometry().topLeft());
        }
        form.setAlerts(&alerts);
        form.load(twipsOf(1280), twipsOf(1024));
        form.show();
        QElapsedTimer timer;
        timer.start();
        while (!(form.windowHandle() && form.windowHandle()->isExposed()) && timer.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        const char *texts[12] = {"1", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"};
        for (int i = 0; i < 12; ++i)
            form.findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(i))
                ->setText(QString::fromLatin1(texts[i]));
        form.Command2_Click();
        settle();
    }

    QWidget *picture() { return form.findChild<QWidget *>(QStringLiteral("Picture1")); }
    QScrollBar *bar() { return form.findChild<QScrollBar *>(QStringLiteral("HScroll1")); }

    // Processes events until the window has repainted what was invalidated, and the window
    // system has taken the result (a round trip on X11).
    void settle()
    {
        QApplication::processEvents();
        QApplication::sync();
    }
};

void reportPaints(benchmark::State &state, const PaintCounter &counter)
{
    const double n = static_cast<double>(state.iterations());
    state.counters["paints"] = static_cast<double>(counter.paints) / n;
    state.counters["painted_px"] = static_cast<double>(counter.area) / n;
    state.counters["picture_paints"] = static_cast<double>(counter.picturePaints) / n;
}

void BM_picture_repaint(benchmark::State &state)
{
    Window w;
    QWidget *picture = w.picture();
    PaintCounter counter;
    for (auto _ : state) {
        picture->update();
        w.settle();
    }
    reportPaints(state, counter);
}
BENCHMARK(BM_picture_repaint)->Unit(benchmark::kMicrosecond);

// What a RUN invalidates of Picture1: its contents, not its frame.
void BM_picture_contents_repaint(benchmark::State &state)
{
    Window w;
    QWidget *picture = w.picture();
    PaintCounter counter;
    for (auto _ : state) {
        picture->update(picture->contentsRect());
        w.settle();
    }
    reportPaints(state, counter);
}
BENCHMARK(BM_picture_contents_repaint)->Unit(benchmark::kMicrosecond);

// The result labels alone, as a RUN treats them (repere empties seven of them and hides
// Label4 and Label15; calcul writes the same texts again and shows the two), with the
// repaint that follows: what the labels add to a RUN beyond Picture1.
void BM_result_labels(benchmark::State &state)
{
    Window w;
    auto label = [&](const char *name) {
        return w.form.findChild<QLabel *>(QString::fromLatin1(name));
    };
    QLabel *const cleared[] = {label("Label5"),  label("Label6"),  label("Label7"), label("Label9"),
                               label("Label16"), label("Label17"), label("Label18")};
    QLabel *const hidden[] = {label("Label4"), label("Label15")};
    QString texts[7];
    for (int k = 0; k < 7; ++k)
        texts[k] = cleared[k]->text();
    PaintCounter counter;
    for (auto _ : state) {
        for (QLabel *l : hidden)
            l->hide();
        for (QLabel *l : cleared)
            l->clear();
        for (int k = 0; k < 7; ++k)
            cleared[k]->setText(texts[k]);
        for (QLabel *l : hidden)
            l->show();
        w.settle();
    }
    reportPaints(state, counter);
}
BENCHMARK(BM_result_labels)->Unit(benchmark::kMicrosecond);

// What a user does (a RUN, a step of the scale bar), timed three ways: with the repaint it
// causes; alone, the repaints left until the end; and its repaint alone.
template <typename Action> void withRepaint(benchmark::State &state, Window &w, Action action)
{
    PaintCounter counter;
    for (auto _ : state) {
        action();
        w.settle();
    }
    reportPaints(state, counter);
}

template <typename Action> void withoutRepaint(benchmark::State &state, Window &w, Action action)
{
    for (auto _ : state)
        action();
    w.settle();
}

template <typename Action> void repaintOnly(benchmark::State &state, Window &w, Action action)
{
    PaintCounter counter;
    for (auto _ : state) {
        state.PauseTiming();
        action();
        state.ResumeTiming();
        w.settle();
    }
    reportPaints(state, counter);
}

void BM_run(benchmark::State &state)
{
    Window w;
    withRepaint(state, w, [&] { w.form.Command2_Click(); });
}
BENCHMARK(BM_run)->Unit(benchmark::kMicrosecond);

void BM_run_without_repaint(benchmark::State &state)
{
    Window w;
    withoutRepaint(state, w, [&] { w.form.Command2_Click(); });
}
BENCHMARK(BM_run_without_repaint)->Unit(benchmark::kMicrosecond);

// calcul alone, each time after the window has repainted (the repaint is not timed).
void BM_run_after_repaint(benchmark::State &state)
{
    Window w;
    for (auto _ : state) {
        w.form.Command2_Click();
        state.PauseTiming();
        w.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_run_after_repaint)->Unit(benchmark::kMicrosecond);

void BM_run_repaint_only(benchmark::State &state)
{
    Window w;
    repaintOnly(state, w, [&] { w.form.Command2_Click(); });
}
BENCHMARK(BM_run_repaint_only)->Unit(benchmark::kMicrosecond);

// One arrow step of the scale bar, up and down in turn, so that the scale stays near 20.
class Stepper
{
public:
    explicit Stepper(QScrollBar *bar) : bar_(bar) {}
    void operator()()
    {
        bar_->triggerAction(up_ ? QAbstractSlider::SliderSingleStepAdd
                                : QAbstractSlider::SliderSingleStepSub);
        up_ = !up_;
    }

private:
    QScrollBar *bar_;
    bool up_ = true;
};

void BM_scale_step(benchmark::State &state)
{
    Window w;
    withRepaint(state, w, Stepper(w.bar()));
}
BENCHMARK(BM_scale_step)->Unit(benchmark::kMicrosecond);

void BM_scale_step_without_repaint(benchmark::State &state)
{
    Window w;
    withoutRepaint(state, w, Stepper(w.bar()));
}
BENCHMARK(BM_scale_step_without_repaint)->Unit(benchmark::kMicrosecond);

void BM_scale_step_repaint_only(benchmark::State &state)
{
    Window w;
    repaintOnly(state, w, Stepper(w.bar()));
}
BENCHMARK(BM_scale_step_repaint_only)->Unit(benchmark::kMicrosecond);

// A scale-bar step and a RUN, each against the floor measured in the same process, in
// turn: a repaint of Picture1 alone with nothing new drawn. The machine's state drifts
// between runs of the benchmark, so the ratio is taken from pairs timed side by side.
template <typename Action, typename Prepare>
void againstFloor(benchmark::State &state, Window &w, Action action, Prepare prepare)
{
    QWidget *picture = w.picture();
    QElapsedTimer timer;
    std::int64_t floorNs = 0, actionNs = 0;
    for (auto _ : state) {
        prepare();
        w.settle();
        timer.start();
        picture->update();
        w.settle();
        floorNs += timer.nsecsElapsed();
        timer.start();
        action();
        w.settle();
        actionNs += timer.nsecsElapsed();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_us"] = static_cast<double>(floorNs) / n / 1000;
    state.counters["action_us"] = static_cast<double>(actionNs) / n / 1000;
    state.counters["ratio"] = static_cast<double>(actionNs) / static_cast<double>(floorNs);
}

template <typename Action> void againstFloor(benchmark::State &state, Window &w, Action action)
{
    againstFloor(state, w, action, [] {});
}

// RUN after a box was changed, so that every RUN reads, analyses and samples a new system:
// x = 1, y = 2, z = 3 and x = 2, y = 1, z = 3 in turn, which draw alike. The change is made
// (and its repaint done) before the floor is timed.
void runNewBoxesAgainstFloor(benchmark::State &state, Window &w)
{
    QLineEdit *first = w.form.findChild<QLineEdit *>(QStringLiteral("Text1(3)"));
    QLineEdit *second = w.form.findChild<QLineEdit *>(QStringLiteral("Text1(7)"));
    bool swapped = false;
    againstFloor(
        state, w, [&] { w.form.Command2_Click(); },
        [&] {
            swapped = !swapped;
            first->setText(QString::number(swapped ? 2 : 1));
            second->setText(QString::number(swapped ? 1 : 2));
        });
}

void BM_scale_step_against_floor(benchmark::State &state)
{
    Window w;
    againstFloor(state, w, Stepper(w.bar()));
}
BENCHMARK(BM_scale_step_against_floor)->Unit(benchmark::kMicrosecond);

void BM_run_against_floor(benchmark::State &state)
{
    Window w;
    againstFloor(state, w, [&] { w.form.Command2_Click(); });
}
BENCHMARK(BM_run_against_floor)->Unit(benchmark::kMicrosecond);

void BM_run_new_boxes_against_floor(benchmark::State &state)
{
    Window w;
    runNewBoxesAgainstFloor(state, w);
}
BENCHMARK(BM_run_new_boxes_against_floor)->Unit(benchmark::kMicrosecond);

// A step of the slider of m against a RUN, timed in turn in the same window on the family
// x + m y + z = 1, m x + y + z = m, x + y + m z = m²: a Right or Left key on the slider (m
// between 0 and 0.1, one common point at both), from the key event to the repainted window,
// and RUN clicked at the value the slider shows. The goal is a ratio within 1.2.
void BM_m_step_against_run(benchmark::State &state)
{
    Window w;
    const char *texts[12] = {"1", "m", "1", "1", "m", "1", "1", "m", "1", "1", "m", "m²"};
    for (int i = 0; i < 12; ++i)
        w.form.findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(i))
            ->setText(QString::fromUtf8(texts[i]));
    auto *slider = w.form.findChild<QSlider *>(QStringLiteral("SliderM"));
    w.form.Command2_Click();
    w.settle();
    QElapsedTimer timer;
    std::int64_t runNs = 0, stepNs = 0;
    bool right = true;
    for (auto _ : state) {
        timer.start();
        w.form.Command2_Click();
        w.settle();
        runNs += timer.nsecsElapsed();
        timer.start();
        const Qt::Key key = right ? Qt::Key_Right : Qt::Key_Left;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(slider, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(slider, &release);
        w.settle();
        stepNs += timer.nsecsElapsed();
        right = !right;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["run_us"] = static_cast<double>(runNs) / n / 1000;
    state.counters["step_us"] = static_cast<double>(stepNs) / n / 1000;
    state.counters["ratio"] = static_cast<double>(stepNs) / static_cast<double>(runNs);
}
BENCHMARK(BM_m_step_against_run)->Unit(benchmark::kMicrosecond);

// The same at 200 %, where Picture1's image has four times the pixels: its repaint alone, a
// RUN and a step, each against that floor. Skipped where no screen is at 200 % (on X, run
// the whole benchmark again with QT_SCALE_FACTOR=2).
bool skipWithout200(benchmark::State &state)
{
    if (screenAt200())
        return false;
    state.SkipWithError("no screen at 200 %");
    return true;
}

void BM_picture_repaint_200(benchmark::State &state)
{
    if (skipWithout200(state))
        return;
    Window w(screenAt200());
    QWidget *picture = w.picture();
    state.counters["ratio_of_device"] = picture->devicePixelRatioF();
    for (auto _ : state) {
        picture->update();
        w.settle();
    }
}
BENCHMARK(BM_picture_repaint_200)->Unit(benchmark::kMicrosecond);

void BM_run_200(benchmark::State &state)
{
    if (skipWithout200(state))
        return;
    Window w(screenAt200());
    withRepaint(state, w, [&] { w.form.Command2_Click(); });
}
BENCHMARK(BM_run_200)->Unit(benchmark::kMicrosecond);

void BM_scale_step_against_floor_200(benchmark::State &state)
{
    if (skipWithout200(state))
        return;
    Window w(screenAt200());
    againstFloor(state, w, Stepper(w.bar()));
}
BENCHMARK(BM_scale_step_against_floor_200)->Unit(benchmark::kMicrosecond);

void BM_run_against_floor_200(benchmark::State &state)
{
    if (skipWithout200(state))
        return;
    Window w(screenAt200());
    againstFloor(state, w, [&] { w.form.Command2_Click(); });
}
BENCHMARK(BM_run_against_floor_200)->Unit(benchmark::kMicrosecond);

void BM_run_new_boxes_against_floor_200(benchmark::State &state)
{
    if (skipWithout200(state))
        return;
    Window w(screenAt200());
    runNewBoxesAgainstFloor(state, w);
}
BENCHMARK(BM_run_new_boxes_against_floor_200)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------
// The projector view

// Counts the paints of one widget.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) : widget_(widget) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget_ && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    // Processes events until the widget has painted once more and the window system has the
    // result, or a second has gone by.
    void waitForPaint(Window &w)
    {
        const std::int64_t before = paints;
        QElapsedTimer timer;
        timer.start();
        while (paints == before && timer.elapsed() < 1000)
            w.settle();
        w.settle();
    }
    std::int64_t paints = 0;

private:
    QWidget *widget_;
};

// The main window after its RUN, with the projector view opened once (its window made) and
// closed again.
struct Projected : Window {
    Projected()
    {
        form.showProjector();
        settle();
        view()->close();
        settle();
    }
    Projector *view() { return form.projector(); }
    QWidget *figure() { return view()->findChild<QWidget *>(QStringLiteral("figure")); }
};

void reportScreen(benchmark::State &state, Projected &w)
{
    state.counters["screen_w"] = w.view()->width();
    state.counters["figure_px"] = w.view()->figureRect().width();
    state.counters["width_factor"] = w.view()->widthFactor();
}

void BM_projector_open(benchmark::State &state)
{
    Projected w;
    PaintWatch watch(w.figure());
    PaintCounter counter;
    std::int64_t closingPaints = 0, closingArea = 0;
    for (auto _ : state) {
        w.form.showProjector();
        watch.waitForPaint(w);
        state.PauseTiming();
        const std::int64_t paints = counter.paints, area = counter.area;
        w.view()->close();
        w.settle();
        closingPaints += counter.paints - paints;
        closingArea += counter.area - area;
        state.ResumeTiming();
    }
    // What opening paints: the window uncovered again on closing is left out.
    counter.paints -= closingPaints;
    counter.area -= closingArea;
    reportPaints(state, counter);
    w.form.showProjector();
    watch.waitForPaint(w);
    reportScreen(state, w);
    w.view()->close();
}
BENCHMARK(BM_projector_open)->Unit(benchmark::kMicrosecond);

// The first opening in a session, which also makes the view's window: a new main window
// each time, after its RUN (not timed).
void BM_projector_first_open(benchmark::State &state)
{
    QElapsedTimer timer;
    std::int64_t showNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>();
        state.ResumeTiming();
        timer.start();
        w->form.showProjector();
        showNs += timer.nsecsElapsed();
        QWidget *figure = w->form.projector()->findChild<QWidget *>(QStringLiteral("figure"));
        PaintWatch watch(figure);
        watch.waitForPaint(*w);
        state.PauseTiming();
        w.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["show_us"] = static_cast<double>(showNs) / state.iterations() / 1000;
}
BENCHMARK(BM_projector_first_open)->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_projector_scale_step(benchmark::State &state)
{
    Projected w;
    w.form.showProjector();
    PaintWatch watch(w.figure());
    watch.waitForPaint(w);
    bool right = true;
    PaintCounter counter;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(w.view(), &key);
        right = !right;
        watch.waitForPaint(w);
    }
    reportPaints(state, counter);
    reportScreen(state, w);
    w.view()->close();
}
BENCHMARK(BM_projector_scale_step)->Unit(benchmark::kMicrosecond);

void BM_projector_figure(benchmark::State &state)
{
    Projected w;
    w.form.showProjector();
    w.settle();
    ProjectorContent content = w.view()->content();
    for (auto _ : state) {
        w.view()->setContent(content); // the figure to draw again
        benchmark::DoNotOptimize(w.view()->figureImage().constBits());
    }
    reportScreen(state, w);
    w.view()->close();
}
BENCHMARK(BM_projector_figure)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------
// The space view

// The README's system, x + y + z = 6, x - y + z = 2, 2x + y - z = 1: three oblique planes,
// each cutting the box in a large polygon, three lines and a piercing point.
ShownRun readmeShown(int scale)
{
    return {scale, runOf({"1", "1", "1", "6", "1", "-1", "1", "2", "2", "1", "-1", "1"}),
            std::nullopt};
}

// A main window shown, and its space view opened once (its window made) and closed again.
struct Spaced : Window {
    SpaceView *view = new SpaceView(&form);
    Spaced()
    {
        view->open(readmeShown(20));
        PaintWatch watch(view->figure());
        watch.waitForPaint(*this);
        view->close();
        settle();
    }
    void open(bool fullScreen)
    {
        view->open(readmeShown(20));
        if (fullScreen)
            view->showFullScreen();
        PaintWatch watch(view->figure());
        watch.waitForPaint(*this);
    }
};

void reportSpace(benchmark::State &state, Spaced &w)
{
    state.counters["figure_w"] = w.view->figure()->width();
    state.counters["figure_h"] = w.view->figure()->height();
    state.counters["width_factor"] = w.view->widthFactor();
}

// A turning step: an arrow key sent to the view (Right and Left in turn), until the figure
// has repainted and the window system has the result. The state's range: 1 full screen.
void BM_space_turn_step(benchmark::State &state)
{
    Spaced w;
    w.open(state.range(0) != 0);
    PaintWatch watch(w.view->figure());
    PaintCounter counter;
    bool right = true;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(w.view->figure(), &key);
        right = !right;
        watch.waitForPaint(w);
    }
    reportPaints(state, counter);
    reportSpace(state, w);
    w.view->close();
}
BENCHMARK(BM_space_turn_step)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A step of a drag: the mouse moved by 3 pixels, right and left in turn, the button held.
void BM_space_drag_step(benchmark::State &state)
{
    Spaced w;
    w.open(state.range(0) != 0);
    QWidget *figure = w.view->figure();
    PaintWatch watch(figure);
    const QPointF at(figure->width() / 2.0, figure->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, figure->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(figure, &press);
    bool right = true;
    PaintCounter counter;
    for (auto _ : state) {
        const QPointF to = at + QPointF(right ? 3 : 0, 0);
        QMouseEvent move(QEvent::MouseMove, to, figure->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(figure, &move);
        right = !right;
        watch.waitForPaint(w);
    }
    reportPaints(state, counter);
    reportSpace(state, w);
    QMouseEvent release(QEvent::MouseButtonRelease, at, figure->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(figure, &release);
    w.view->close();
}
BENCHMARK(BM_space_drag_step)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Opening the view again (its window already made) until its figure has painted; closing it
// is not timed.
void BM_space_open(benchmark::State &state)
{
    Spaced w;
    PaintWatch watch(w.view->figure());
    for (auto _ : state) {
        w.view->open(readmeShown(20));
        watch.waitForPaint(w);
        state.PauseTiming();
        w.view->close();
        w.settle();
        state.ResumeTiming();
    }
    w.open(false);
    reportSpace(state, w);
    w.view->close();
}
BENCHMARK(BM_space_open)->Unit(benchmark::kMicrosecond);

// The first opening in a session, which makes the view's window: a new main window each time
// (not timed).
void BM_space_first_open(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>();
        state.ResumeTiming();
        auto *view = new SpaceView(&w->form);
        view->open(readmeShown(20));
        PaintWatch watch(view->figure());
        watch.waitForPaint(*w);
        state.PauseTiming();
        w.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_space_first_open)->Unit(benchmark::kMicrosecond)->Iterations(20);

// The scene of a run (clipping, lines, partition), and the figure painted alone into an image
// of the screen's size, thickened as full screen.
void BM_space_scene(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(spaceSceneOf(readmeShown(20)).partition.pieces().data());
}
BENCHMARK(BM_space_scene)->Unit(benchmark::kMicrosecond);

void BM_space_paint(benchmark::State &state)
{
    const SpaceScene scene = spaceSceneOf(readmeShown(20));
    QImage image(1920, 1080, QImage::Format_RGB32);
    Camera camera = startCamera();
    for (auto _ : state) {
        camera = turned(camera, 5, 0);
        QPainter painter(&image);
        paintSpace(painter, QRectF(image.rect()), scene, camera, 3);
    }
}
BENCHMARK(BM_space_paint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen, on a screen of the size of a classroom projector's, and beside it another
    // of the same pixels at 200 %.
    QTemporaryDir config;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString path = config.filePath(QStringLiteral("screen.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920,
                           "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96},
                          {"name": "bench200", "x": 1920, "y": 0, "width": 1920,
                           "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS"))
            qputenv("QT_SCREEN_SCALE_FACTORS", "bench=1;bench200=2");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
