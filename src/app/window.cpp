#include "app/window.h"

#include "app/twips.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace talvenor
{

namespace
{

// Room left between a widened label and the control beside it, in pixels: about half a
// blank, so that two numbers side by side still read as two.
constexpr int kGap = 6;

const char *const kLaidOutWidth = "talvenorLaidOutWidth";
const char *const kLaidOutFont = "talvenorLaidOutFont";

// The width a label needs for its text on one line. Bold faces may reach a pixel past their
// advance.
int neededWidth(const QLabel &label, const QFont &font)
{
    const QMargins margins = label.contentsMargins();
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(label.text()))) + 1 +
           margins.left() + margins.right() + 2 * label.margin();
}

// How far right the label may reach: its parent's edge, or a gap before the nearest control
// that stands to the right of the label as laid out and shares some of its height. Hidden
// controls count too: they may show later.
int roomRight(const QLabel &label, int laidOutWidth)
{
    const QWidget *parent = label.parentWidget();
    if (!parent)
        return laidOutWidth;
    int right = parent->width();
    const int top = label.y(), bottom = label.y() + label.height();
    for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == &label || other->isWindow())
            continue;
        const QRect g = other->geometry();
        if (g.left() >= label.x() + laidOutWidth && g.top() < bottom && g.bottom() >= top)
            right = std::min(right, g.left() - kGap);
    }
    return std::max(laidOutWidth, right - label.x());
}

} // namespace

QFont arial(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QFont sansSerif(double points)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

namespace
{

// Enter and keypad Enter press the focused button, as Space does; held down, they press it
// once.
class EnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        if (!key->isAutoRepeat())
            static_cast<QAbstractButton *>(watched)->click();
        return true;
    }
};

} // namespace

QPushButton *button(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                    double left, double top, double width, double height)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(font);
    b->setAutoDefault(false);
    b->installEventFilter(new EnterPresses(b));
    place(b, left, top, width, height);
    return b;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QFont &font,
              double left, double top, double width, double height)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
    place(l, left, top, width, height);
    return l;
}

std::optional<QMargins> frameMargins(const QRect &frame, const QRect &inside)
{
    if (!frame.contains(inside))
        return std::nullopt;
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    // No window manager's frame takes a quarter of its window: such margins are a frame Qt
    // has not caught up with.
    const bool plausible = margins.left() + margins.right() <= frame.width() / 4 &&
                           margins.top() + margins.bottom() <= frame.height() / 4;
    if (margins.isNull() || !plausible)
        return std::nullopt;
    return margins;
}

QRect frameOnScreen(const QRect &frame, const QRect &available)
{
    QRect kept = frame;
    // Into the area from the right and the bottom, then from the left and the top, so that a
    // frame larger than the area has its top left corner, its title bar, in it.
    kept.moveRight(std::min(kept.right(), available.right()));
    kept.moveBottom(std::min(kept.bottom(), available.bottom()));
    kept.moveLeft(std::max(kept.left(), available.left()));
    kept.moveTop(std::max(kept.top(), available.top()));
    return kept;
}

void FrameFit::setFrame(QWidget &window, QSize frame, QMargins guess)
{
    frame_ = frame;
    margins_ = guess;
    window.resize(frame_.shrunkBy(margins_).expandedTo(QSize(1, 1)));
}

void FrameFit::watch(QWidget &window, QEvent::Type type)
{
    switch (type) {
    case QEvent::Show:
        update(window, true);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        update(window, false);
        keepTitleBar(window);
        break;
    case QEvent::WindowActivate:
    case QEvent::Paint:
        update(window, false);
        break;
    default:
        break;
    }
}

void FrameFit::update(QWidget &window, bool showing)
{
    if (showing ? shown_ : (!shown_ || known_))
        return;
    const bool first = !shown_;
    shown_ = true;
    const QRect frame = window.frameGeometry(), inside = window.geometry();
    if (const std::optional<QMargins> measured = frameMargins(frame, inside)) {
        // Even when the guess was right, the window is placed again: a position asked for
        // before the frame was known may have been taken as that of the inside.
        known_ = true;
        margins_ = *measured;
    } else if (!first) {
        if (frame == inside)
            return; // not framed yet
        // A frame that does not hold the inside: Qt may report one while the window manager
        // takes the window, and keep it. The margins guessed (another window's) stand; with
        // none, look again a little later, as no event may follow.
        if (margins_.isNull()) {
            if (retries_ < kFrameRetries) {
                ++retries_;
                QTimer::singleShot(kFrameRetryMs, &window,
                                   [this, &window] { update(window, false); });
            }
            return;
        }
        known_ = true;
    }
    apply(window);
}

void FrameFit::apply(QWidget &window)
{
    const QScreen *screen = window.screen();
    const std::optional<QRect> placed =
        screen && place_ ? place_(screen->availableGeometry()) : std::nullopt;
    if (placed)
        window.resize(placed->size().shrunkBy(margins_).expandedTo(QSize(1, 1)));
    else if (frame_.isValid())
        window.resize(frame_.shrunkBy(margins_).expandedTo(QSize(1, 1)));
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame(QPoint(), window.size().grownBy(margins_));
    frame.moveCenter(available.center());
    if (placed)
        frame.moveTopLeft(placed->topLeft());
    frame = frameOnScreen(frame, available);
    // The inside is placed, not the frame: Qt places a frame by the margins it knows, and those
    // may be none yet, or wrong, while the window manager takes the window.
    window.setGeometry(frame.marginsRemoved(margins_));
}

void FrameFit::keepTitleBar(QWidget &window)
{
    // Once placed, a window that the window manager moved with its title bar above the free area
    // (a window as large as the screen, at 200 %, may be shown so) is put back below its top
    // edge, a few times at most should the window manager insist. A user cannot drag a title
    // bar there; moves to the sides and the bottom are left alone.
    const QScreen *screen = window.screen();
    if (!known_ || !screen || !window.isVisible() || corrections_ >= kCorrections)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (frame.top() >= available.top())
        return;
    ++corrections_;
    const QRect kept = frameOnScreen(frame, available);
    window.setGeometry(kept.marginsRemoved(margins_));
}

namespace
{

// The page's scroll bars, with a thumb that reads as one: mid grey with a dark edge, darker
// when pressed, on the light groove. The style draws the thumb lighter than its groove, and
// on a page a little taller than the window (a 1920 x 1080 screen at 200 %) the thumb fills
// most of the track: the bit of groove left below it looked like a thumb at the bottom while
// the page showed its top, and dragging that bit up paged down.
class PageScrollBarStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar)
            return;
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        if (thumb.width() < 3 || thumb.height() < 3 || !(option->state & State_Enabled))
            return;
        const bool pressed =
            option->activeSubControls & SC_ScrollBarSlider && option->state & State_Sunken;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QColor(kThumbEdge));
        painter->setBrush(QColor(pressed ? kThumbPressed : kThumb));
        painter->drawRect(thumb.adjusted(1, 1, -2, -2));
        painter->restore();
    }

private:
    static constexpr QRgb kThumb = 0xff9a9a9a, kThumbPressed = 0xff7c7c7c, kThumbEdge = 0xff5e5e5e;
};

} // namespace

QWidget *scrollingPage(QWidget &window)
{
    auto *area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    auto *style = new PageScrollBarStyle;
    style->setParent(area);
    area->verticalScrollBar()->setStyle(style);
    area->horizontalScrollBar()->setStyle(style);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    area->setWidget(page);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return page;
}

void fitPage(QWidget &page)
{
    const QList<QWidget *> controls = page.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QRect extent;
    for (const QWidget *control : controls)
        extent |= control->geometry();
    const QPoint shift(std::max(0, -extent.left()), std::max(0, -extent.top()));
    if (!shift.isNull())
        for (QWidget *control : controls)
            control->move(control->pos() + shift);
    page.setMinimumSize(extent.right() + 1 + shift.x(), extent.bottom() + 1 + shift.y());
}

QString linesText(const std::vector<std::string> &lines)
{
    QStringList list;
    for (const std::string &line : lines)
        list << fromUtf8(line);
    return list.join(QLatin1Char('\n'));
}

bool showText(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return false;
    label->setText(text);
    return true;
}

void showWhole(QLabel &label)
{
    if (!label.property(kLaidOutWidth).isValid()) {
        label.setProperty(kLaidOutWidth, label.width());
        label.setProperty(kLaidOutFont, label.font());
    }
    const int laidOutWidth = label.property(kLaidOutWidth).toInt();
    QFont font = label.property(kLaidOutFont).value<QFont>();

    int needed = neededWidth(label, font);
    // A text within the laid-out width needs no room beyond it (the room is never less).
    const int room = needed <= laidOutWidth ? laidOutWidth : roomRight(label, laidOutWidth);
    // Smaller by steps until it fits; each step is the ratio of the widths, a little under,
    // since a font's widths do not scale exactly with its size.
    for (int step = 0; needed > room && step < 20 && font.pointSizeF() > 1; ++step) {
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * room / needed * 0.98));
        needed = neededWidth(label, font);
    }
    if (label.font() != font)
        label.setFont(font);
    const int width = std::clamp(needed, laidOutWidth, room);
    if (label.width() != width)
        label.resize(width, label.height());
}

} // namespace talvenor
