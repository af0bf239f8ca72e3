#include "app/form1.h"

#include "drawing/lines.h"
#include "drawing/oblique.h"
#include "echelon/form2.h"
#include "numbers/formats.h"
#include "numbers/lire.h"
#include "numbers/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace talvenor
{

namespace
{

// The window's design size, and the parts of the layout that the load step works from.
constexpr double kDesignWidth = 11880, kDesignHeight = 8595;
constexpr double kPictureSize = 8000, kScaleHeight = 200;
constexpr double kLabel10Width = 615, kLabel11Width = 615, kHScrollWidth = 6375;

QFont arial(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Rounds to the nearest whole number, halves to the even neighbour, then halves the
// result, truncating toward zero.
long long halfOfRounded(double value)
{
    return static_cast<long long>(std::nearbyint(value)) / 2;
}

QString verdict(const char *text)
{
    return QString::fromUtf8(text);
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

// The window's message boxes: a box takes the mouse, so the scale bar's auto-repeat ends
// before it shows.
class Form1::BarAlerts : public MessageBoxAlerts
{
public:
    BarAlerts(Form1 *form) : MessageBoxAlerts(form), form_(form) {}
    void alert(const QString &title, const QString &text, AlertIcon icon) override
    {
        form_->HScroll1->stopRepeat();
        MessageBoxAlerts::alert(title, text, icon);
    }

private:
    Form1 *form_;
};

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    build();
    ownAlerts_ = std::make_unique<BarAlerts>(this);
    alerts_ = ownAlerts_.get();
    surface_ = Picture1;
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

    auto button = [this](const char *name, const char *text, double left, double top,
                         double width) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromUtf8(name));
        b->setFont(arial(12));
        b->setAutoDefault(false);
        place(b, left, top, width, 495);
        return b;
    };
    Command1 = button("Command1", "RESET", 120, 120, 1215);
    Command2 = button("Command2", "RUN", 1320, 120, 1215);
    Command3 = button("Command3", "QUIT", 2520, 120, 1215);
    Command4 = button("Command4", "GAUSS >>", 840, 7800, 1815);

    auto label = [](QWidget *parent, const QString &name, const char *text, double left, double top,
                    double width, double height, double points) {
        auto *l = new QLabel(QString::fromUtf8(text), parent);
        l->setObjectName(name);
        l->setFont(arial(points));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(true);
        l->setAutoFillBackground(true);
        place(l, left, top, width, height);
        return l;
    };

    Frame1 = new QGroupBox(QStringLiteral("Plans P1, P2, P3 (éq. cartésiennes)"), this);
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
            Text1[i] = box;
        }
    }
    for (int column = 0; column < 3; ++column) {
        for (int r = 0; r < 3; ++r) {
            const int i = 3 * column + r;
            auto *l = label(Frame1, QStringLiteral("Label19(%1)").arg(i), labelTexts[column],
                            labelLefts[column], labelTops[r], 330, 285, 12);
            l->setWordWrap(false);
            l->adjustSize(); // sized to its text
            Label19[i] = l;
        }
    }

    Label8 = label(this, QStringLiteral("Label8"),
                   "Deux plans sécants forment une droite. On détermine la position de cette "
                   "droite par rapport au troisième plan.",
                   120, 3000, 3495, 1095, 9.75);
    Label9 = label(this, QStringLiteral("Label9"), "", 120, 3240, 3615, 1335, 12);
    Label9->hide();
    Label4 = label(this, QStringLiteral("Label4"), "Point de percée", 120, 4800, 2055, 255, 12);
    Label4->hide();
    Label5 = label(this, QStringLiteral("Label5"), "", 120, 5280, 615, 375, 12);
    Label6 = label(this, QStringLiteral("Label6"), "", 960, 5280, 615, 375, 12);
    Label7 = label(this, QStringLiteral("Label7"), "", 1800, 5280, 615, 375, 12);
    Label15 = label(this, QStringLiteral("Label15"), "Vecteur directeur de la droite", 120, 5880,
                    3495, 255, 12);
    Label15->hide();
    Label16 = label(this, QStringLiteral("Label16"), "", 120, 6360, 615, 375, 12);
    Label17 = label(this, QStringLiteral("Label17"), "", 960, 6360, 615, 375, 12);
    Label18 = label(this, QStringLiteral("Label18"), "", 1800, 6360, 615, 375, 12);

    Picture1 = new Picture(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFont(arial(9.75));
    place(Picture1, 3840, 240, kPictureSize, kPictureSize);

    // The axis letters stand inside the picture, on white, in its corners and edges.
    const int inside = Picture1->frameWidth();
    auto letter = [&](const char *name, const char *text, double left, double top, double width,
                      double height) {
        auto *l = label(Picture1, QString::fromUtf8(name), text, left, top, width, height, 9.75);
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

    Label10 = label(this, QStringLiteral("Label10"), "Scale", 3840, 8280, kLabel10Width, 200, 9.75);
    Label11 = label(this, QStringLiteral("Label11"), "", 4560, 8280, kLabel11Width, 195, 9.75);

    HScroll1 = new ScaleBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(5, 55);
    HScroll1->setSingleStep(2);
    HScroll1->setPageStep(5);
    HScroll1->setValue(20);
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    HScroll1->setInvertedControls(false); // the right arrow key moves the thumb right
    // valueChanged without tracking: once per arrow, track click or key, and once when a
    // drag of the thumb ends, never in the middle of a drag.
    HScroll1->setTracking(false);
    place(HScroll1, 5400, 8280, kHScrollWidth, kScaleHeight);

    for (QLineEdit *box : Text1)
        box->setFocusPolicy(Qt::StrongFocus);
    QWidget *order[] = {Text1[0], Text1[1], Text1[2], Text1[3], Text1[4],  Text1[5],
                        Text1[6], Text1[7], Text1[8], Text1[9], Text1[10], Text1[11],
                        Command2, Command1, Command3, Picture1, HScroll1,  Command4};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form1::HScroll1_Change);

    Text1[0]->setFocus();
}

void Form1::load(double screenWidth, double screenHeight)
{
    const Form1Layout layout = form1Layout(screenWidth, screenHeight);
    resize(px(layout.width), px(layout.height));
    Picture1->move(px(layout.pictureLeft), px(layout.pictureTop));
    Label10->move(px(layout.label10Left), px(layout.scaleTop));
    Label11->move(px(layout.label11Left), px(layout.scaleTop));
    HScroll1->move(px(layout.hscrollLeft), px(layout.scaleTop));
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(available.center());
        move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
    }
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        for (int i = 0; i < 12; ++i) {
            if (watched == Text1[i]) {
                auto *key = static_cast<QKeyEvent *>(event);
                // Only keys that type a character; shortcuts (Ctrl+C, Ctrl+V ...) and
                // navigation keys pass untouched.
                if (key->text().isEmpty() ||
                    (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
                    return false;
                const char16_t code = key->text().at(0).unicode();
                if (code == u',') {
                    // The comma key types a full stop, in place and at once.
                    Text1[i]->insert(QStringLiteral("."));
                    return true;
                }
                if (code >= 58) {
                    alerts_->alert(QStringLiteral("CHECK INPUT !"),
                                   QStringLiteral("Input: only numbers!!!"),
                                   AlertIcon::Information);
                    Text1[i]->setFocus();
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

void Form1::Command1_Click()
{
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
        form2_ = new Form2([this](int i) { return Text1[i]->text(); });
        const QSize screen = this->screen() ? this->screen()->availableSize() : QSize(800, 600);
        form2_->load(twipsOf(screen.width()), twipsOf(screen.height()), twipsOf(width()));
        connect(form2_, &Form2::back, this, [this] {
            show();
            Command1->setFocus();
        });
    }
    hide();
    form2_->show();
}

void Form1::HScroll1_Change()
{
    echelle_ = HScroll1->value();
    Label11->setText(QString::number(echelle_));
    calcul();
    Command1->setFocus();
}

void Form1::repere()
{
    echelle_ = HScroll1->value();
    drawAxes(*surface_, echelle_);
    Label11->setText(QString::number(echelle_));
    Label4->hide();
    Label15->hide();
    Label12->show();
    Label13->show();
    Label14->show();
    for (QLabel *label : {Label5, Label6, Label7, Label9, Label16, Label17, Label18})
        label->clear();
    Text1[0]->setFocus();
}

void Form1::calcul()
{
    Label8->hide();
    Label9->show();
    repere();

    auto box = [this](int i) { return lire(Text1[i]->text().toStdString()); };
    Plane P[3];
    for (int r = 0; r < 3; ++r)
        P[r] = {box(4 * r), box(4 * r + 1), box(4 * r + 2), box(4 * r + 3)};
    Plane &P1 = P[0], &P2 = P[1], &P3 = P[2];
    bleu_ = false;
    Tracer black{*surface_, *alerts_, false};

    auto parallel = [](const Plane &p, const Plane &q) {
        return prodvec(p.a, p.b, p.c, q.a, q.b, q.c) == 0;
    };

    // Two planes: the third row has no normal.
    if (P3.a == 0 && P3.b == 0 && P3.c == 0) {
        traces(black, P1);
        traces(black, P2);
        droite(black, P1, P2);
        Label9->setText(parallel(P1, P2) ? verdict("Deux plans confondus ou parallèles")
                                         : verdict("Deux plans sécants: droite!"));
        Command1->setFocus();
        return;
    }

    // Three parallel planes.
    if (parallel(P1, P2) && parallel(P1, P3)) {
        Label9->setText(verdict("Les plans sont // ou confondus"));
        traces(black, P1);
        traces(black, P2);
        traces(black, P3);
        Command1->setFocus();
        return;
    }

    // The line common to two planes, against the third. When P2 and P3 are parallel and
    // P1 is parallel to neither, P1 and P2 are exchanged so that the line exists.
    bool kept = false;
    if (!parallel(P1, P2) && !parallel(P1, P3) && parallel(P3, P2)) {
        echange(P1, P2);
        Label9->setText(verdict("La droite formée par P1 et P3 (droite bleue) est parallèle à "
                                "P2 ou appartient à P2"));
        kept = true;
    }
    traces(black, P1);
    bleu_ = true;
    droite(Tracer{*surface_, *alerts_, true}, P3, P2);

    const Meet meet = inter3p(P1, P2, P3);
    if (std::abs(meet.det) > 0.0000001) {
        // |det| > 1e-7 always comes with a point. One that cannot be computed (from a box
        // such as 1e999) is not marked, and a coordinate that cannot be computed leaves its
        // label empty.
        const Vec3 p = meet.point.value_or(Vec3{NAN, NAN, NAN});
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) {
            const double su = p.y - p.x / 2, sv = p.z - p.x / 2, f = -p.x / 2;
            surface_->circle(su, sv, echelle_ / 100.0, colours::magenta);
            surface_->setStyle(LineStyle::Dotted);
            surface_->line(su, sv, su, f, colours::magenta);
            surface_->line(0, 0, f, f, colours::magenta);
            surface_->line(f, f, su, f, colours::magenta);
            surface_->setStyle(LineStyle::Solid);
        }
        Label5->setText(QString::fromStdString(formatOneDecimal(p.x)));
        Label6->setText(QString::fromStdString(formatOneDecimal(p.y)));
        Label7->setText(QString::fromStdString(formatOneDecimal(p.z)));
        Label4->show();
        Label15->show();
        Label16->setText(QString::fromStdString(formatDouble(meet.w.x)));
        Label17->setText(QString::fromStdString(formatDouble(meet.w.y)));
        Label18->setText(QString::fromStdString(formatDouble(meet.w.z)));
        Label9->setText(verdict("La droite formée par P2 et P3 (droite bleue), perce le plan P1"));
    } else if (!kept) {
        Label9->setText(verdict(
            "La droite formée par P2 et P3 (droite bleue) est parallèle à P1 ou appartient à P1"));
    }
    Text1[0]->setFocus();
}

} // namespace talvenor
