#include "app/form1.h"

#include "analysis/description.h"
#include "analysis/words.h"
#include "app/accessibility.h"
#include "app/exercises.h"
#include "app/figure_menu.h"
#include "app/form2.h"
#include "app/keys.h"
#include "app/parameter.h"
#include "app/projector.h"
#include "app/space_view.h"
#include "app/twips.h"
#include "app/value_slider.h"
#include "drawing/oblique.h"
#include "drawing/run.h"
#include "numbers/boxes.h"
#include "numbers/words.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace talvenor
{

namespace
{

// The parts of the layout that the load step works from.
constexpr double kPictureSize = 8000, kScaleHeight = 200;
constexpr double kLabel10Width = 615, kLabel11Width = 615, kHScrollWidth = 6375;

// Rounds to the nearest whole number, halves to the even neighbour, then halves the
// result, truncating toward zero.
long long halfOfRounded(double value)
{
    return static_cast<long long>(std::nearbyint(value)) / 2;
}

// Marks a box with a red frame, and says in its tooltip and accessible description how it
// was read; an empty note takes the mark away.
void markBox(QLineEdit *box, const QString &note)
{
    if (box->toolTip() == note)
        return;
    box->setToolTip(note);
    box->setAccessibleDescription(note);
    box->setStyleSheet(note.isEmpty()
                           ? QString()
                           : QStringLiteral("QLineEdit { border: 2px solid rgb(204, 0, 0); }"));
}

} // namespace

Form1Layout form1Layout(double screenWidth, double screenHeight)
{
    Form1Layout layout;
    layout.height = static_cast<long long>(std::nearbyint(screenHeight));
    layout.width = static_cast<long long>(std::nearbyint(screenWidth));
    layout.pictureTop = halfOfRounded(screenHeight - kPictureSize - kScaleHeight);
    layout.pictureLeft = 3800 + halfOfRounded(screenWidth - 11800);
    layout.scaleTop = layout.pictureTop + static_cast<long long>(kPictureSize);
    layout.label10Left = layout.pictureLeft;
    layout.label11Left = layout.pictureLeft + static_cast<long long>(kLabel10Width) + 50;
    layout.hscrollLeft = layout.label11Left + static_cast<long long>(kLabel11Width);
    return layout;
}

// What the window's message boxes go through: a box takes the mouse, so the scale bar's
// auto-repeat ends before it shows; a box that opens while a run draws shows over the window
// as the run has left it so far, with nothing left of the run before it.
class Form1::FormAlerts : public Alerts
{
public:
    explicit FormAlerts(Form1 *form) : form_(form) {}
    void alert(const QString &title, const QString &text, AlertIcon icon) override
    {
        if (const ShownRun *run = std::exchange(form_->drawing_, nullptr)) {
            form_->showRun(*run, false);
            form_->forgetShownRun(run->scale);
        }
        form_->HScroll1->stopRepeat();
        form_->alerts_->alert(title, text, icon);
    }

private:
    Form1 *form_;
};

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    installAccessibility();
    build();
    ownAlerts_ = std::make_unique<MessageBoxAlerts>(this);
    alerts_ = ownAlerts_.get();
    formAlerts_ = std::make_unique<FormAlerts>(this);
    tee_ = std::make_unique<TeeSurface>(*Picture1, log_);
    exercises_ = new Exercises(this, Frame1, Text1, *formAlerts_);
    // Boxes filled anew take away the results of those they replace, as RESET does, until the
    // next RUN; before anything is drawn there is nothing to take away.
    connect(exercises_, &Exercises::boxesReplaced, this, [this] {
        if (log_.ops().empty())
            return;
        clearResults();
    });
}

Form1::~Form1()
{
    delete form2_;
}

void Form1::build()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("TALVENOR"));
    setFont(arial(9.75));
    resize(px(kDesignWidth), px(kDesignHeight));
    page_ = scrollingPage(*this);

    auto command = [this](const char *name, const char *text, double left, double top,
                          double width) {
        return button(page_, QString::fromUtf8(name), QString::fromUtf8(text), arial(12), left, top,
                      width, 495);
    };
    Command1 = command("Command1", "RESET", 120, 120, 1215);
    Command2 = command("Command2", "RUN", 1320, 120, 1215);
    Command3 = command("Command3", "QUIT", 2520, 120, 1215);
    Command4 = command("Command4", "GAUSS >>", 840, 7800, 1815);

    // The labels' texts wrap at their width.
    auto caption = [](QWidget *parent, const QString &name, const char *text, double left,
                      double top, double width, double height, double points) {
        QLabel *l =
            label(parent, name, QString::fromUtf8(text), arial(points), left, top, width, height);
        l->setWordWrap(true);
        return l;
    };

    Frame1 = new QGroupBox(QStringLiteral("Plans P1, P2, P3 (éq. cartésiennes)"), page_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(arial(9.75));
    place(Frame1, 0, 720, 3735, 1935);

    // Row r holds plane r + 1: [a] x + [b] y + [c] z = [d].
    const double columns[4] = {70, 1020, 2040, 3100};
    const double rows[3] = {360, 840, 1320};
    const double labelLefts[3] = {690, 1660, 2680};
    const double labelTops[3] = {450, 900, 1350};
    const char *labelTexts[3] = {"x +", "y +", "z ="};
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 4; ++k) {
            const int i = 4 * r + k;
            auto *box = new QLineEdit(Frame1);
            box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
            box->setFont(arial(9.75));
            place(box, columns[k], rows[r], 580, 375);
            box->installEventFilter(this);
            box->setAccessibleName(QString::fromStdString(boxName(i)));
            // A box never focused reports its caret as the focus first reaches it, and Orca then
            // takes the box as focused without speaking its name; its caret is placed once here.
            box->setCursorPosition(0);
            // What a run said of the box's text is no longer true once it changes.
            connect(box, &QLineEdit::textChanged, this, [box] { markBox(box, QString()); });
            // Enter in a box runs, as RUN does.
            connect(box, &QLineEdit::returnPressed, this, &Form1::Command2_Click);
            Text1[i] = box;
        }
    }
    for (int column = 0; column < 3; ++column) {
        for (int r = 0; r < 3; ++r) {
            const int i = 3 * column + r;
            auto *l = caption(Frame1, QStringLiteral("Label19(%1)").arg(i), labelTexts[column],
                              labelLefts[column], labelTops[r], 330, 285, 12);
            l->setWordWrap(false);
            l->adjustSize(); // sized to its text
            Label19[i] = l;
        }
    }

    Label8 = caption(page_, QStringLiteral("Label8"),
                     "Deux plans sécants forment une droite. On détermine la position de cette "
                     "droite par rapport au troisième plan.",
                     120, 3000, 3495, 1095, 9.75);
    Label9 = caption(page_, QStringLiteral("Label9"), "", 120, 3240, 3615, 1335, 12);
    Label9->hide();
    // Placed under the verdict's text when a run shows it (showCase).
    LabelCase = caption(page_, QStringLiteral("LabelCase"), "", 120, 3240, 3615, 255, 9.75);
    LabelCase->hide();
    Label4 = caption(page_, QStringLiteral("Label4"), "Point de percée", 120, 4800, 2055, 255, 12);
    Label4->hide();
    Label5 = caption(page_, QStringLiteral("Label5"), "", 120, 5280, 615, 375, 12);
    Label6 = caption(page_, QStringLiteral("Label6"), "", 960, 5280, 615, 375, 12);
    Label7 = caption(page_, QStringLiteral("Label7"), "", 1800, 5280, 615, 375, 12);
    Label15 = caption(page_, QStringLiteral("Label15"), "Vecteur directeur de la droite", 120, 5880,
                      3495, 255, 12);
    Label15->hide();
    Label16 = caption(page_, QStringLiteral("Label16"), "", 120, 6360, 615, 375, 12);
    Label17 = caption(page_, QStringLiteral("Label17"), "", 960, 6360, 615, 375, 12);
    Label18 = caption(page_, QStringLiteral("Label18"), "", 1800, 6360, 615, 375, 12);

    Picture1 = new Picture(page_);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFont(arial(9.75));
    place(Picture1, 3840, 240, kPictureSize, kPictureSize);

    // The axis letters stand inside the picture, on white, in its corners and edges.
    const int inside = Picture1->frameWidth();
    auto letter = [&](const char *name, const char *text, double left, double top, double width,
                      double height) {
        auto *l = caption(Picture1, QString::fromUtf8(name), text, left, top, width, height, 9.75);
        l->move(l->pos() + QPoint(inside, inside));
        QPalette palette = l->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(palette);
        l->hide();
        return l;
    };
    Label12 = letter("Label12", "X", 360, 7560, 255, 375);
    Label13 = letter("Label13", "Y", 7560, 3960, 255, 255);
    Label14 = letter("Label14", "Z", 4080, 120, 255, 255);

    Label10 =
        caption(page_, QStringLiteral("Label10"), "Scale", 3840, 8280, kLabel10Width, 200, 9.75);
    // Label11 reads the scale whole, "Échelle 20": the layout's "Scale" is not read beside it.
    makeUnread(Label10);
    Label11 = caption(page_, QStringLiteral("Label11"), "", 4560, 8280, kLabel11Width, 195, 9.75);

    HScroll1 = new ScaleBar(Qt::Horizontal, page_);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(5, 55);
    HScroll1->setSingleStep(2);
    HScroll1->setPageStep(5);
    HScroll1->setValue(20);
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    HScroll1->setInvertedControls(false); // the right arrow key moves the thumb right
    place(HScroll1, 5400, 8280, kHScrollWidth, kScaleHeight);

    // The slider of m stands in the free room between the results and GAUSS >>; it shows only
    // while a box holds m.
    parameter_ = new Parameter(page_, 120, 6840);

    // The verdict is spoken when a run shows it (describe() names the result labels).
    makeNotification(Label9);
    HScroll1->setAccessibleName(QString::fromUtf8("Réglage de l'échelle"));
    showFocusRing(Picture1); // on its frame, two pixels wide like the frame itself
    showFocusRing(HScroll1);
    Picture1->setAccessibleName(QStringLiteral("Figure"));
    description_ = fromUtf8(words::nothingDrawnYet());
    Picture1->setAccessibleDescription(description_);

    // The picture's context menu: the figure leaves the program through its first three
    // actions, then the views.
    figureMenu_ = new FigureMenu(
        Picture1, {[this] { return std::make_unique<FigureDrawing>(figure()); },
                   [this]() -> const ShownRun & { return shown_; },
                   [this] { return printedLegend(shown_.run ? &shown_.run->analysis : nullptr); },
                   [this]() -> Alerts & { return *formAlerts_; }});
    // The views at their keys (app/keys.h): F11 the projector view, as a double click on the
    // picture, and F12 the space view, both in the picture's menu; F9 the discussion of the
    // family in m.
    addKey(Picture1, ProgramKey::LargeView, QStringLiteral("Vue projecteur"),
           [this] { showProjector(); });
    addKey(Picture1, ProgramKey::SpaceView, QStringLiteral("Vue 3D"), [this] { showSpace(); });
    addKey(this, ProgramKey::Discussion, QStringLiteral("Discussion suivant m"),
           [this] { parameter_->showDiscussion(); });
    addContextMenuKey(Picture1);
    connect(Picture1, &Picture::doubleClicked, this, &Form1::showProjector);
    // F8 speaks the why of the verdict shown (the cross products, the determinant), where the
    // focus stays: a run speaks its verdict and point, and the why only when asked.
    addKey(this, ProgramKey::Why, QStringLiteral("Pourquoi"), [this] {
        speak(this, shown_.run ? runWords().why : fromUtf8(words::nothingDrawnYet()));
    });

    for (QLineEdit *box : Text1) {
        box->setFocusPolicy(Qt::StrongFocus);
        // Around the box: the red frame of a box not read whole stays in sight beside it.
        showFocusRing(box, FocusRingPlace::Around);
    }
    std::vector<QWidget *> order = {Text1[0], Text1[1], Text1[2], Text1[3], Text1[4],  Text1[5],
                                    Text1[6], Text1[7], Text1[8], Text1[9], Text1[10], Text1[11],
                                    Command2, Command1, Command3, Picture1, HScroll1};
    for (QWidget *w : parameter_->tabOrder())
        order.push_back(w);
    order.push_back(Command4);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(HScroll1, &ScaleBar::changed, this, &Form1::HScroll1_Change);
    connect(parameter_, &Parameter::changed, this, &Form1::SliderM_Change);
    // The slider shows while a box holds m, and follows the family in the boxes.
    for (QLineEdit *box : Text1)
        connect(box, &QLineEdit::textChanged, this, [this] { parameter_->setBoxes(boxTexts()); });

    Text1[0]->setFocus();
}

void Form1::load(double screenWidth, double screenHeight)
{
    // The window's width and height are those of its frame. The picture and the scale row
    // are placed from them too, as the layout reckons: measured from the window's outer
    // edges they stand where they would in a window without a frame, and they need nothing
    // from the window manager, so nothing moves once the frame is known.
    const Form1Layout layout = form1Layout(screenWidth, screenHeight);
    layoutWidth_ = static_cast<double>(layout.width);
    frame_.setFrame(*this, QSize(px(layout.width), px(layout.height)));
    Picture1->move(px(layout.pictureLeft), px(layout.pictureTop));
    Label10->move(px(layout.label10Left), px(layout.scaleTop));
    Label11->move(px(layout.label11Left), px(layout.scaleTop));
    HScroll1->move(px(layout.hscrollLeft), px(layout.scaleTop));
    fitPage(*page_);
}

bool Form1::event(QEvent *event)
{
    const bool done = QWidget::event(event);
    frame_.watch(*this, event->type());
    return done;
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // A box left for another control shows the start of its text, so that the sign of a
        // long number stays in sight; typing scrolls a box to its end. When only the window
        // loses focus (a message box, another window, a context menu), the box keeps its
        // cursor, as it keeps its selection, for the typing that follows.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            for (QLineEdit *box : Text1)
                if (watched == box)
                    box->setCursorPosition(0);
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        for (int i = 0; i < 12; ++i) {
            if (watched == Text1[i]) {
                auto *key = static_cast<QKeyEvent *>(event);
                // Only keys that type a character; shortcuts (Ctrl+C, Ctrl+V ...) and
                // navigation keys pass untouched.
                if (key->text().isEmpty() ||
                    (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
                    return false;
                switch (typedKey(key->text().at(0).unicode())) {
                case TypedKey::FullStop:
                    // In place and at once, so that fast typing keeps its order.
                    Text1[i]->insert(QStringLiteral("."));
                    return true;
                case TypedKey::Unexpected:
                    formAlerts_->alert(QStringLiteral("CHECK INPUT !"),
                                       QStringLiteral("Input: only numbers!!!"),
                                       AlertIcon::Information);
                    Text1[i]->setFocus();
                    break;
                case TypedKey::Taken:
                    break;
                }
                return false; // the character still reaches the box
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program: no window may stay alive unseen.
    event->accept();
    Command3_Click();
}

void Form1::clearResults()
{
    Label8->show();
    Label9->hide();
    repere();
}

void Form1::Command1_Click()
{
    exercises_->rememberBeforeReset(); // for Ctrl+Z
    Label8->show();
    Label9->hide();
    for (QLineEdit *box : Text1)
        box->clear();
    repere();
}

void Form1::Command2_Click()
{
    calcul();
}

void Form1::Command3_Click()
{
    if (form2_)
        form2_->hide();
    hide();
    QCoreApplication::quit();
}

void Form1::Command4_Click()
{
    if (!form2_) {
        // The echelon window reads the boxes as RUN does: at the slider's value when boxes hold
        // m, and not at all when RUN refuses one.
        form2_ = new Form2([this](std::string *refusal) {
            BoxRefusal why;
            const std::optional<BoxTexts> texts = readableTexts(&why);
            if (!texts && refusal)
                *refusal = why.message;
            return texts;
        });
        const QSize screen = this->screen() ? this->screen()->availableSize() : QSize(800, 600);
        // The window manager frames the echelon window as it framed this one.
        form2_->load(twipsOf(screen.width()), twipsOf(screen.height()), layoutWidth_,
                     frame_.margins());
        connect(form2_, &Form2::back, this, [this] {
            show();
            raise();
            activateWindow();
            Command1->setFocus();
        });
    }
    hide();
    // The window shown takes the keys at once, with or without a window manager.
    form2_->show();
    form2_->raise();
    form2_->activateWindow();
}

void Form1::HScroll1_Change()
{
    // It takes the bar's scale and writes it. After a change made with the mouse the
    // focus goes to RESET; after a key pressed on the bar it stays there, so that the next key
    // steps the scale again instead of moving the focus.
    calcul(HScroll1->steppedByKey() ? static_cast<QWidget *>(HScroll1) : Command1, true);
}

void Form1::SliderM_Change()
{
    calcul(parameter_->slider()); // the keys stay on the slider
}

std::optional<BoxTexts> Form1::readableTexts(BoxRefusal *refusal) const
{
    const BoxTexts texts = boxTexts();
    if (std::optional<BoxRefusal> zero = boxRefusal(texts)) {
        *refusal = *zero;
        return std::nullopt;
    }
    return parameter_->runTexts(texts, refusal);
}

Surface &Form1::drawing()
{
    return *tee_;
}

int Form1::drawAxesAtBarScale(Surface &surface) const
{
    const int scale = HScroll1->value();
    drawAxes(surface, scale);
    return scale;
}

BoxTexts Form1::boxTexts() const
{
    BoxTexts texts;
    for (int i = 0; i < 12; ++i)
        texts[i] = Text1[i]->text().toStdString();
    return texts;
}

namespace
{

// QLabel repaints on every setVisible; a label is touched only where it changes.
void setShown(QLabel *label, bool shown)
{
    if (label->isHidden() == shown)
        label->setVisible(shown);
}

} // namespace

void Form1::showResults(int scale, const ResultTexts &texts, bool point)
{
    // A number is shown whole, however long.
    const auto showNumber = [](QLabel *label, const QString &text) {
        if (showText(label, text))
            showWhole(*label);
    };
    showNumber(Label11, QString::number(scale));
    setShown(Label4, point);
    setShown(Label15, point);
    for (QLabel *letter : {Label12, Label13, Label14})
        setShown(letter, true);
    QLabel *const pointLabels[3] = {Label5, Label6, Label7};
    QLabel *const directionLabels[3] = {Label16, Label17, Label18};
    for (int k = 0; k < 3; ++k) {
        showNumber(pointLabels[k], fromUtf8(texts.point[k]));
        showNumber(directionLabels[k], fromUtf8(texts.direction[k]));
    }
    showText(Label9, fromUtf8(texts.verdict));
}

bool Form1::CaseRoom::operator==(const CaseRoom &other) const
{
    return text == other.text && verdict == other.verdict &&
           verdictGeometry == other.verdictGeometry && below == other.below &&
           belowTop == other.belowTop;
}

void Form1::showCase()
{
    const QString text = shown_.run ? runWords().caseLine : QString();
    if (text.isEmpty()) {
        setShown(LabelCase, false);
        return;
    }
    // The verdict's text stands at the top of its label; the room under it runs to the point's
    // title when it shows, else to GAUSS >>. Measuring wrapped text takes time, so the line is
    // laid out again only when its text or that room has changed.
    const QWidget *below = Label4->isHidden() ? static_cast<QWidget *>(Command4) : Label4;
    const CaseRoom room{text, Label9->text(), Label9->geometry(), below, below->y()};
    if (room == caseRoom_) {
        setShown(LabelCase, true);
        return;
    }
    caseRoom_ = room;
    showText(LabelCase, text);
    constexpr int kGap = 6;
    const int top = Label9->y() + Label9->heightForWidth(Label9->width()) + kGap;
    const int space = std::max(0, below->y() - kGap - top);
    QFont font = arial(9.75);
    LabelCase->setFont(font);
    for (int step = 0; step < 4 && LabelCase->heightForWidth(Label9->width()) > space; ++step) {
        font.setPointSizeF(font.pointSizeF() - 1);
        LabelCase->setFont(font);
    }
    LabelCase->setGeometry(Label9->x(), top, Label9->width(),
                           std::min(space, LabelCase->heightForWidth(Label9->width())));
    setShown(LabelCase, true);
}

QString Form1::figureDescription() const
{
    if (!shown_.run)
        return description_;
    const ProjectorTexts texts = projectorTexts(*shown_.run);
    QStringList parts{description_, fromUtf8(texts.caseLine)};
    for (const std::string &text : {texts.point, texts.direction})
        if (!text.empty())
            parts << fromUtf8(text).simplified();
    return parts.join(QStringLiteral(". "));
}

void Form1::showRun(const ShownRun &shown, bool drawn)
{
    setShown(Label8, false);
    setShown(Label9, true);
    const Analysis &run = shown.run->analysis;
    if (drawn) {
        showResults(shown.scale, resultTexts(run), run.pierces);
        return;
    }
    // While the figure is drawn: the results emptied, and the verdict only where it is said
    // before the drawing.
    ResultTexts texts;
    if (run.outcomeWhileDrawing)
        texts.verdict = outcomeText(*run.outcomeWhileDrawing, run.zeroNormal);
    showResults(shown.scale, texts, false);
}

void Form1::forgetShownRun(int scale)
{
    shown_ = ShownRun{scale, std::nullopt, std::nullopt};
    showCase();
    describe();
    emit shownRunChanged(shown_);
}

void Form1::repere()
{
    shown_ = ShownRun{drawAxesAtBarScale(drawing()), std::nullopt, std::nullopt};
    showResults(shown_.scale, {}, false);
    showCase();
    describe();
    emit shownRunChanged(shown_);
    Text1[0]->setFocus();
}

void Form1::calcul(QWidget *focus, bool rescaled)
{
    // A box that cannot be read stops the run before anything is drawn: the results go as
    // RESET clears them, the boxes stay as typed, and the message names the box, which then
    // has the focus. A box without m cannot be read when its fraction divides by zero; a box
    // with m when it is no polynomial of degree 2 at most.
    BoxRefusal refusal;
    const std::optional<BoxTexts> texts = readableTexts(&refusal);
    if (!texts) {
        clearResults();
        formAlerts_->alert(fromUtf8(words::checkTheBoxes()), fromUtf8(refusal.message),
                           AlertIcon::Error);
        Text1[refusal.box]->setFocus();
        return;
    }
    std::optional<ParameterValue> m;
    if (parameter_->isVisible())
        m = parameter_->value();
    // The same boxes and m make the same run: a step of the scale bar draws the run shown
    // without reading, analysing and wording it again. RUN always does all three, so that
    // what it costs is what a RUN of new boxes costs.
    // At a special value of m the case is the discussion's (runOf).
    std::optional<TypedRun> typed =
        rescaled && isShownRun(*texts, m) ? shown_.run : runOf(*texts, m ? &*m : nullptr);
    if (!rescaled)
        words_.reset();
    ShownRun next{drawAxesAtBarScale(drawing()), std::move(typed), std::move(m)};
    if (next.m)
        next.family = boxTexts();
    const TypedRun &run = *next.run;

    bleu_ = run.analysis.blueLine;
    drawing_ = &next; // a message box shows the labels as the run has left them (FormAlerts)
    drawRun(drawing(), *formAlerts_, run.planes, run.analysis, next.scale);
    drawing_ = nullptr;

    showRun(next, true);
    shown_ = std::move(next);
    showCase();
    describe();
    emit shownRunChanged(shown_);
    if (!focus)
        focus = shown_.run->analysis.kind == Case::LineAndPlane ? static_cast<QWidget *>(Text1[0])
                                                                : Command1;
    focus->setFocus();
    announce(Label9); // spoken where the focus stays
}

// ---- The why of a verdict, and what a screen reader says ----

bool Form1::isShownRun(const BoxTexts &texts, const std::optional<ParameterValue> &m) const
{
    return shown_.run && shown_.run->texts == texts && shown_.m.has_value() == m.has_value() &&
           (!m || (shown_.m->value == m->value && shown_.m->text == m->text));
}

const Form1::RunWords &Form1::runWords()
{
    if (!words_ || !isShownRun(words_->texts, words_->m)) {
        const talvenor::RunWords words = talvenor::runWords(shown_);
        words_ = RunWords{shown_.run->texts,        shown_.m,
                          fromUtf8(words.why),      fromUtf8(words.spoken),
                          fromUtf8(words.caseLine), words.results};
    }
    return *words_;
}

void Form1::describe()
{
    const TypedRun *run = shown_.run ? &*shown_.run : nullptr;
    const RunWords *words = run ? &runWords() : nullptr;
    // A box not read whole is marked after a run, with how it was read, and the verdict's why
    // starts with it; a reset, or an edit of the box, takes the mark away.
    for (int i = 0; i < 12; ++i)
        markBox(Text1[i], run ? QString::fromStdString(readingNote(run->texts[i])) : QString());
    const QString why = words ? words->why : QString();
    Label9->setToolTip(why);
    description_ = fromUtf8(describeFigure(shown_.scale, run ? &run->analysis : nullptr));
    Picture1->setAccessibleDescription(description_);
    // Each result label is read as what it is and its value, "x = 1.0"; one left empty has
    // no name and is not read at all. The verdict label is read as its text and, after a
    // run, says the point too.
    const ResultTexts texts = words ? words->results : ResultTexts{};
    auto name = [](QLabel *label, const char *axis, const std::string &value) {
        label->setAccessibleName(
            value.empty() ? QString() : fromUtf8(talvenor::words::quantityIs(axis, value)));
    };
    static const char *const axes[3] = {"x", "y", "z"};
    for (int k = 0; k < 3; ++k) {
        name((std::array{Label5, Label6, Label7})[k], axes[k], texts.point[k]);
        name((std::array{Label16, Label17, Label18})[k], axes[k], texts.direction[k]);
    }
    Label11->setAccessibleName(fromUtf8(talvenor::words::scaleOf(shown_.scale)));
    // The verdict, the point and the case are spoken when a run shows them; the why, long, is
    // in the tooltip and spoken only when asked for.
    Label9->setAccessibleName(words ? words->spoken : QString());
}

// ---- The figure outside the program ----

std::vector<FigureLabel> Form1::figureLabels(bool hidden) const
{
    std::vector<FigureLabel> labels;
    const QPoint origin = Picture1->contentsRect().topLeft();
    for (QLabel *label : {Label12, Label13, Label14})
        if (hidden || !label->isHidden())
            labels.push_back(
                {label->text(), QRectF(label->geometry().translated(-origin)), label->font()});
    return labels;
}

Figure Form1::figure()
{
    return {Picture1->image(), log_, figureLabels(), windowTitle(), figureDescription()};
}

// ---- The views of the run ----

Figure Form1::viewedFigure()
{
    Figure shown = figure();
    if (log_.ops().empty()) {
        // Nothing drawn yet: the axes at the bar's scale, with their letters, as RESET draws
        // them.
        DrawingLog axes;
        drawAxesAtBarScale(axes);
        shown.log = axes;
        shown.labels = figureLabels(true);
    }
    return shown;
}

ShownRun Form1::viewedRun() const
{
    // Nothing drawn yet: the axes at the bar's scale, as RESET draws them.
    return shown_.scale > 0 ? shown_ : ShownRun{HScroll1->value(), std::nullopt, std::nullopt};
}

void Form1::showProjector()
{
    if (!projector_) {
        projector_ = new Projector(this, [this] { return viewedFigure(); });
        projector_->setScaleBar(HScroll1);
        connect(this, &Form1::shownRunChanged, projector_, &Projector::follow);
    }
    projector_->open(viewedRun());
}

void Form1::showSpace()
{
    if (!space_) {
        space_ = new SpaceView(this);
        // The boxes stay in sight, and RUN above them.
        space_->keepInSight(Frame1);
        connect(this, &Form1::shownRunChanged, space_, &SpaceView::follow);
    }
    space_->open(viewedRun());
}

} // namespace talvenor
