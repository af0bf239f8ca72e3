#include "app/space_view.h"

#include "analysis/space_scene.h"
#include "analysis/words.h"
#include "app/accessibility.h"
#include "app/figure_menu.h"
#include "app/full_screen_view.h"
#include "app/keys.h"
#include "app/message_boxes.h"
#include "app/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace talvenor
{

namespace
{

constexpr double kKeyStep = 5;         // degrees for an arrow key
constexpr double kDragStep = 0.4;      // degrees for a pixel of a drag
constexpr double kKeyZoom = 1.25;      // for +, -, Page Up and Page Down
constexpr double kWheelZoom = 1.15;    // for a notch of the wheel
constexpr int kAnimationMs = 300;      // to a view at one click
constexpr int kSettleMs = 400;         // after the last key of a turn, before it is spoken
constexpr double kPictureTwips = 8000; // the side of the picture, for the full-screen width
// The least frame worth opening beside the main window: the buttons in a row over a figure.
constexpr QSize kLeastFrame(480, 360);

} // namespace

// The figure: the scene painted straight into the window at each repaint, turned by a drag and
// zoomed by the wheel. A graphic named "Vue 3D" for a screen reader.
class SpaceFigure : public QWidget
{
public:
    explicit SpaceFigure(SpaceView *view) : QWidget(view), view_(view)
    {
        setObjectName(QStringLiteral("figure"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        makeGraphic(this); // before anything asks for its accessible interface
        setAccessibleName(QStringLiteral("Vue 3D"));
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(200, 200);
        setCursor(Qt::OpenHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintSpace(painter, QRectF(rect()), view_->scene_, view_->camera_, view_->widthFactor());
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton) {
            QWidget::mousePressEvent(event);
            return;
        }
        last_ = event->position();
        dragging_ = true;
        setCursor(Qt::ClosedHandCursor);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!dragging_)
            return;
        const QPointF moved = event->position() - last_;
        last_ = event->position();
        // As if the figure were held: dragged to the right, its front turns right (the eye
        // goes left); dragged down, its top comes forward (the eye goes up).
        view_->step(turned(view_->camera_, -moved.x() * kDragStep, moved.y() * kDragStep));
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (!dragging_ || event->button() != Qt::LeftButton)
            return;
        dragging_ = false;
        setCursor(Qt::OpenHandCursor);
        view_->settle();
    }

    void wheelEvent(QWheelEvent *event) override
    {
        const double notches = event->angleDelta().y() / 120.0;
        if (notches != 0)
            view_->step(zoomed(view_->camera_, std::pow(kWheelZoom, notches)));
        event->accept();
    }

private:
    SpaceView *view_;
    QPointF last_;
    bool dragging_ = false;
};

std::optional<QRect> spaceViewPlace(const QRect &available, const QRect &window, const QRect &kept,
                                    QSize wanted, QSize least)
{
    constexpr int kGap = 4; // between the two frames
    const int height = std::min(wanted.height(), available.height());
    if (height < least.height())
        return std::nullopt;
    const int top = std::clamp(window.top(), available.top(), available.bottom() - height + 1);
    // A room of the screen, its columns from left to right; of the rooms right and left of a
    // window, the wider.
    struct Room {
        int left, right;
        int width() const { return right - left + 1; }
    };
    auto placeIn = [&](const std::array<Room, 2> &rooms,
                       bool againstWindow) -> std::optional<QRect> {
        const Room &room = rooms[0].width() >= rooms[1].width() ? rooms[0] : rooms[1];
        const bool onRight = &room == &rooms[0];
        if (room.width() < least.width())
            return std::nullopt;
        const int width = std::min(wanted.width(), room.width());
        // Against the main window beside it; over it, against the edge of the screen.
        const int left = onRight == againstWindow ? room.left : room.right - width + 1;
        return QRect(left, top, width, height);
    };
    const std::array<Room, 2> beside = {Room{window.right() + 1 + kGap, available.right()},
                                        Room{available.left(), window.left() - 1 - kGap}};
    if (std::optional<QRect> place = placeIn(beside, true))
        return place;
    const std::array<Room, 2> besideKept = {Room{kept.right() + 1 + kGap, available.right()},
                                            Room{available.left(), kept.left() - 1 - kGap}};
    return placeIn(besideKept, false);
}

// A dialog's window, not a tool's: it belongs to the main window and stays above it as a tool
// window does, but keeps its own keys while it is active (the keys of a window a tool window
// belongs to act in the tool window too), and it can be maximised.
SpaceView::SpaceView(QWidget *window)
    : QWidget(window, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      camera_(startCamera())
{
    installAccessibility();
    setObjectName(QStringLiteral("SpaceView"));
    setWindowTitle(QString::fromUtf8("TALVENOR — Vue 3D"));
    setAttribute(Qt::WA_QuitOnClose, false);
    ownAlerts_ = std::make_unique<MessageBoxAlerts>(this);
    alerts_ = ownAlerts_.get();

    auto *figure = new SpaceFigure(this);
    figure_ = figure;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(figure_, 1);

    // The views at one click, along the bottom edge, each with its key; the keys reach them
    // from the figure, which keeps the focus when a button is clicked. Tab goes from the figure
    // through the buttons, each read with its key, "Vue de dessus (Z)".
    auto *bar = new QWidget(this);
    auto *rows = new QVBoxLayout(bar);
    rows->setContentsMargins(6, 4, 6, 4);
    rows->setSpacing(2);
    auto *row = new QHBoxLayout;
    rows->addLayout(row);
    struct Button {
        View view;
        NamedView named;
        const char *name, *key, *tip;
    };
    const Button buttons[5] = {
        {View::AlongLine, NamedView::AlongLine, "alongLine", "D",
         "Regarder dans la direction de la droite : les plans qui la contiennent se voient "
         "comme des droites"},
        {View::AlongX, NamedView::AlongX, "alongX", "X",
         "Regarder le long de l'axe des x : y vers la droite, z vers le haut"},
        {View::AlongY, NamedView::AlongY, "alongY", "Y",
         "Regarder le long de l'axe des y : x vers la gauche, z vers le haut"},
        {View::FromAbove, NamedView::FromAbove, "fromAbove", "Z",
         "Regarder d'en haut : y vers la droite, x vers le bas"},
        {View::Start, NamedView::Start, "start", "Origine",
         "Revenir à la vue de départ, dans la direction de la vue oblique"},
    };
    QWidget *previous = figure_;
    for (const Button &b : buttons) {
        auto *button =
            new QPushButton(QString::fromStdString(words::viewButton(b.named, b.key)), bar);
        button->setObjectName(QString::fromUtf8(b.name));
        button->setToolTip(QString::fromUtf8(b.tip));
        button->setAccessibleDescription(button->toolTip());
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(false);
        const View view = b.view;
        connect(button, &QPushButton::clicked, this, [this, view] { showView(view); });
        row->addWidget(button);
        setTabOrder(previous, button);
        previous = button;
        buttons_[static_cast<int>(view)] = button;
    }
    row->addStretch(1);
    // What is spoken once a turn settles, shown as it is said, on a line of its own under the
    // buttons, across the window: a long sentence wraps there and never widens the window,
    // however little room the buttons leave beside them (at 200 % they take the whole width).
    spoken_ = new QLabel(bar);
    spoken_->setObjectName(QStringLiteral("spoken"));
    spoken_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    spoken_->setWordWrap(true);
    spoken_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    makeNotification(spoken_);
    rows->addWidget(spoken_);
    layout->addWidget(bar);

    // The context menu of the figure, as the picture's; the figure holds its own legend.
    figureMenu_ =
        new FigureMenu(figure_, {[this] { return std::make_unique<SpaceDrawing>(drawing()); },
                                 [this]() -> const ShownRun & { return shown_; },
                                 [] { return std::vector<std::string>(); },
                                 [this]() -> Alerts & { return *alerts_; }});
    figureMenu_->setPrintFile(QStringLiteral("talvenor-vue-3d.pdf"));
    addKey(figure_, ProgramKey::LargeView, QString::fromUtf8("Plein écran"),
           [this] { toggleFullScreen(); });
    addContextMenuKey(figure_);
    showFocusRing(figure_);

    animation_ = new QVariantAnimation(this);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(kAnimationMs);
    animation_->setEasingCurve(QEasingCurve::InOutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        camera_ = between(from_, to_, value.toDouble());
        figure_->update();
    });
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        camera_ = to_;
        figure_->update();
        settle();
    });
    settling_ = new QTimer(this);
    settling_->setSingleShot(true);
    settling_->setInterval(kSettleMs);
    connect(settling_, &QTimer::timeout, this, &SpaceView::settle);
}

SpaceView::~SpaceView() = default;

void SpaceView::open(const ShownRun &shown)
{
    if (isVisible()) {
        setShown(shown);
        raise();
        activateWindow();
        return;
    }
    QWidget *window = parentWidget();
    returnFocus_ = window ? window->focusWidget() : nullptr;
    if (!sized_) {
        // Most of the screen, beside the main window or the part of it kept in sight where
        // the screen has room, else centred on it by its frame.
        sized_ = true;
        const QScreen *screen = window && window->screen() ? window->screen() : this->screen();
        const QSize free = screen ? screen->availableSize() : QSize(1024, 768);
        const QSize wanted(std::min(1100, free.width() * 4 / 5),
                           std::min(860, free.height() * 17 / 20));
        frame_.setFrame(*this, wanted);
        if (window)
            frame_.setPlace([this, window, wanted](const QRect &available) {
                const QRect frame = window->frameGeometry();
                const QRect kept =
                    kept_ ? QRect(kept_->mapToGlobal(QPoint(0, 0)), kept_->size()) : frame;
                return spaceViewPlace(available, frame, kept, wanted, kLeastFrame);
            });
    }
    animation_->stop();
    settling_->stop();
    camera_ = startCamera();
    said_.clear();
    setShown(shown);
    show();
    raise();
    activateWindow();
    figure_->setFocus(Qt::ActiveWindowFocusReason);
}

void SpaceView::setShown(const ShownRun &shown)
{
    // A step of the scale bar shows the same run (its exact case is shared by the copies): the
    // student's own framing stays. A new RUN is framed afresh.
    const bool newRun = !shown_.run || !shown.run || shown_.run->exact != shown.run->exact;
    shown_ = shown;
    scene_ = spaceSceneOf(shown_);
    // Along the line of the new figure, its section is framed as the view along it frames it.
    if (newRun && !turning() && namedView(scene_, camera_) == NamedView::AlongLine)
        if (const std::optional<Camera> along = viewAlongLine(scene_, camera_))
            camera_ = *along;
    showScene();
    figure_->update();
}

void SpaceView::follow(const ShownRun &shown)
{
    if (isVisible())
        setShown(shown);
}

void SpaceView::showScene()
{
    QPushButton *along = buttons_[static_cast<int>(View::AlongLine)];
    const bool line = scene_.direction.has_value();
    along->setEnabled(line);
    along->setToolTip(
        QString::fromStdString(line ? words::lookAlongCommonLine(words::plane(scene_.lineRows[0]),
                                                                 words::plane(scene_.lineRows[1]))
                                    : scene_.noLine));
    along->setAccessibleDescription(along->toolTip());
    describeFigure();
    spoken_->setText(QString::fromStdString(spokenView(scene_, camera_)));
}

QPushButton *SpaceView::viewButton(View view) const
{
    return buttons_[static_cast<int>(view)];
}

int SpaceView::widthFactor() const
{
    if (!isFullScreen())
        return 1;
    const QSize size = figure_->size();
    return projectorWidthFactor(std::min(size.width(), size.height()), px(kPictureTwips));
}

bool SpaceView::turning() const
{
    return animation_->state() == QAbstractAnimation::Running;
}

void SpaceView::showView(View view)
{
    std::optional<Camera> target;
    switch (view) {
    case View::Start:
        target = startCamera();
        break;
    case View::AlongLine:
        target = viewAlongLine(scene_, camera_);
        break;
    case View::AlongX:
        target = alongX();
        break;
    case View::AlongY:
        target = alongY();
        break;
    case View::FromAbove:
        target = fromAbove();
        break;
    }
    if (target)
        turnTo(*target, true);
}

void SpaceView::turnTo(const Camera &camera, bool animated)
{
    animation_->stop();
    settling_->stop();
    if (!animated || !isVisible()) {
        camera_ = camera;
        figure_->update();
        settle();
        return;
    }
    from_ = camera_;
    to_ = camera;
    animation_->start();
}

void SpaceView::step(const Camera &camera)
{
    animation_->stop();
    camera_ = camera;
    figure_->update();
    settling_->start();
}

void SpaceView::settle()
{
    settling_->stop();
    describeFigure();
    const QString said = QString::fromStdString(spokenView(scene_, camera_));
    spoken_->setText(said);
    if (said != said_) {
        said_ = said;
        announce(spoken_);
    }
}

void SpaceView::describeFigure()
{
    // What is drawn and from where, then the keys, named once here rather than on each button.
    figure_->setAccessibleDescription(QString::fromStdString(describeSpace(scene_, camera_)) +
                                      QLatin1Char(' ') +
                                      QString::fromStdString(words::spaceViewKeys()));
}

void SpaceView::keyPressEvent(QKeyEvent *event)
{
    const Camera &c = camera_;
    switch (event->key()) {
    case Qt::Key_Left:
        step(turned(c, -kKeyStep, 0));
        return;
    case Qt::Key_Right:
        step(turned(c, kKeyStep, 0));
        return;
    case Qt::Key_Up:
        step(turned(c, 0, kKeyStep));
        return;
    case Qt::Key_Down:
        step(turned(c, 0, -kKeyStep));
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal: // + without Shift on many keyboards
    case Qt::Key_PageUp:
        step(zoomed(c, kKeyZoom));
        return;
    case Qt::Key_Minus:
    case Qt::Key_PageDown:
        step(zoomed(c, 1 / kKeyZoom));
        return;
    case Qt::Key_Home:
        showView(View::Start);
        return;
    case Qt::Key_D:
        showView(View::AlongLine);
        return;
    case Qt::Key_X:
        showView(View::AlongX);
        return;
    case Qt::Key_Y:
        showView(View::AlongY);
        return;
    case Qt::Key_Z:
        showView(View::FromAbove);
        return;
    case Qt::Key_Escape:
        if (isFullScreen())
            toggleFullScreen();
        else
            close();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void SpaceView::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
    figure_->update();
    // Said briefly, where the focus stays.
    speak(this, QString::fromStdString(isFullScreen() ? words::spaceViewFullScreen()
                                                      : words::spaceViewWindowed()));
}

bool SpaceView::event(QEvent *event)
{
    const bool done = QWidget::event(event);
    frame_.watch(*this, event->type());
    return done;
}

void SpaceView::closeEvent(QCloseEvent *event)
{
    animation_->stop();
    settling_->stop();
    if (isFullScreen())
        showNormal();
    QWidget::closeEvent(event);
    // The main window takes the keys again, its focus where it was.
    if (QWidget *window = parentWidget(); window && window->isVisible()) {
        if (returnFocus_)
            returnFocus_->setFocus(Qt::OtherFocusReason);
        window->raise();
        window->activateWindow();
    }
}

// ---- The drawing leaving the program ----

SpaceDrawing SpaceView::drawing() const
{
    return SpaceDrawing(scene_, camera_, figure_->size(), windowTitle());
}

} // namespace talvenor
