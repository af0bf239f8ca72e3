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

SpaceView::SpaceView(QWidget *window) : QWidget(window, Qt::Window), camera_(startCamera())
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
    // from the figure, which keeps the focus.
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
    for (const Button &b : buttons) {
        auto *button =
            new QPushButton(QString::fromStdString(words::viewButton(b.named, b.key)), bar);
        button->setObjectName(QString::fromUtf8(b.name));
        button->setToolTip(QString::fromUtf8(b.tip));
        button->setAccessibleDescription(button->toolTip());
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        const View view = b.view;
        connect(button, &QPushButton::clicked, this, [this, view] { showView(view); });
        row->addWidget(button);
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
        // Most of the screen, centred on it by its frame.
        sized_ = true;
        const QScreen *screen = window && window->screen() ? window->screen() : this->screen();
        const QSize free = screen ? screen->availableSize() : QSize(1024, 768);
        frame_.setFrame(*this, QSize(std::min(1100, free.width() * 4 / 5),
                                     std::min(860, free.height() * 17 / 20)));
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
    shown_ = shown;
    scene_ = spaceSceneOf(shown_);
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
    figure_->setAccessibleDescription(QString::fromStdString(describeSpace(scene_, camera_)));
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
    figure_->setAccessibleDescription(QString::fromStdString(describeSpace(scene_, camera_)));
    const QString said = QString::fromStdString(spokenView(scene_, camera_));
    spoken_->setText(said);
    if (said != said_) {
        said_ = said;
        announce(spoken_);
    }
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
