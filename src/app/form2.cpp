#include "app/form2.h"
#include "app/accessibility.h"
#include "app/window.h"

#include "app/twips.h"
#include "numbers/exact.h"
#include "numbers/formats.h"
#include "numbers/single.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace talvenor
{

namespace
{

// Sizes of the layout, in twips.
constexpr double kCommand1Width = 1815, kCommand2Width = 3975, kButtonHeight = 495;
constexpr double kCellWidth = 855, kCellHeight = 375;

const QColor kPaper(255, 255, 192);
const QColor kYellow(255, 255, 0);

// A cell's text; the tooltip repeats it. The cell shows it whole, wider or in a smaller font
// when the number is long.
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
    if (std::isnan(value))
        return QStringLiteral("incalculable");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("trop grand") : QStringLiteral("-trop grand");
    return QString::fromStdString(formatSingle(value));
}

} // namespace

Form2::Form2(std::function<QString(int)> boxText, QWidget *parent)
    : QWidget(parent), boxText_(std::move(boxText))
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
    showFocusRing(Command2);
    showFocusRing(Command1);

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

    setTabOrder(Command2, Command1);
    Command2->setFocus(); // where the window opens

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
}

void Form2::load(double screenWidth, double screenHeight, double mainWidth, QMargins frameGuess)
{
    // The window's size is that of its frame.
    frame_.setFrame(*this, QSize(px(screenWidth), px(screenHeight)), frameGuess);
    Command1->move(px(mainWidth - kCommand1Width - 200), Command1->y());
    Command2->move(px(mainWidth - kCommand2Width - 200), Command2->y());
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
    std::array<std::string, 12> texts;
    for (int i = 0; i < 12; ++i)
        texts[i] = boxText_(i).toStdString();
    typed_ = readBoxes(texts);
    for (int i = 0; i < 12; ++i)
        coef_[i] = toSingle(toDouble(typed_[i]));
    Gauss();
    Command1->setFocus();
}

void Form2::Gauss()
{
    const Elimination e = eliminate(coef_, typed_);
    for (int s = 0; s < e.stages; ++s)
        for (int i = 0; i < 12; ++i)
            setCell(Label1[12 * s + i], cellText(e.stage[s][i]));
    nameRows(e.stages, &e);
    // A single solution, or a first column of zeros, has no verdict and leaves Label2 as it
    // was.
    if (e.verdict != Verdict::None)
        Label2->setText(QString::fromUtf8(verdictText(e.verdict)));
    Label2->setVisible(!Label2->text().isEmpty());

    // The why, computed exactly from the numbers as typed: on the verdict, and on the window
    // itself when no verdict shows, so that it can be found.
    QStringList lines;
    for (const std::string &line : explainSystem(typed_))
        lines << QString::fromStdString(line);
    const QString why = lines.join(QLatin1Char('\n'));
    Label2->setToolTip(why);
    Label2->setAccessibleDescription(why); // spoken after the verdict
    setToolTip(Label2->text().isEmpty() ? why : QString());
    announce(Label2);
}

void Form2::nameRows(int stages, const Elimination *e)
{
    // A screen reader reads the stages line by line: the first cell of a row is named by its
    // stage and row with its number, and the other cells by their numbers, "Étape 2, ligne 2
    // : 0 -2 -1 -3". A stage not computed says so once, on its first cell.
    for (int s = 0; s < 3; ++s) {
        for (int r = 0; r < 3; ++r) {
            QString name;
            if (s < stages)
                name = QString::fromUtf8("Étape %1, ligne %2 : ").arg(s + 1).arg(r + 1) +
                       cellText(e->stage[s][4 * r]);
            else if (r == 0)
                name = QString::fromUtf8("Étape %1 non calculée").arg(s + 1);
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
    hide();
    emit back();
}

} // namespace talvenor
