#include "app/accessibility.h"

#include "app/picture.h"
#include "app/value_slider.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

namespace talvenor
{

namespace
{

constexpr char kNotification[] = "talvenorNotification";
constexpr char kGraphic[] = "talvenorGraphic";
constexpr char kUnread[] = "talvenorUnread";
constexpr char kSpoken[] = "talvenorSpoken";

std::function<void(QLabel *)> &listener()
{
    static std::function<void(QLabel *)> listening;
    return listening;
}

std::function<void(QAccessibleEvent *)> &eventListener()
{
    static std::function<void(QAccessibleEvent *)> listening;
    return listening;
}

// Sends the event to a screen reader, and to a test listening.
void tell(QAccessibleEvent &event)
{
    if (eventListener())
        eventListener()(&event);
    QAccessible::updateAccessibility(&event);
}

// Shows the notification to a screen reader, which speaks its name and description.
void show(QWidget *notification)
{
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    tell(shown);
}

// A menu opened from the keyboard: once it shows, its first entry is made current, which a
// screen reader speaks as the focus. A right click leaves the menu as it opens.
class KeyboardMenu : public QObject
{
public:
    explicit KeyboardMenu(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard)
            // The menu runs its own event loop from within this event: it is current then.
            QTimer::singleShot(0, this, [] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (menu && !menu->activeAction())
                    for (QAction *action : menu->actions())
                        if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
                            menu->setActiveAction(action);
                            break;
                        }
            });
        return false;
    }
};

// Picture1 and the projector's figure: a graphic, named and described by the widget's
// accessible name and description.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

// What a screen reader speaks when it is shown: a notification, named and described by the
// widget's accessible name and description.
class NotificationAccessible : public QAccessibleWidget
{
public:
    explicit NotificationAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }
};

// The focus ring: a widget on top of its target, of the same geometry, transparent to the mouse,
// that paints only the outer two pixels.
class FocusRing : public QWidget
{
public:
    FocusRing(QWidget *target, FocusRingPlace place)
        : QWidget(target->parentWidget()), target_(target), place_(place)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        setGeometry(ringRect());
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == target_) {
            switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                follow();
                break;
            default:
                break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor ring = QColor::fromRgb(kFocusRingColour);
        const QRect r = rect();
        painter.fillRect(r.left(), r.top(), r.width(), kWidth, ring);
        painter.fillRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth, ring);
        painter.fillRect(r.left(), r.top(), kWidth, r.height(), ring);
        painter.fillRect(r.right() - kWidth + 1, r.top(), kWidth, r.height(), ring);
    }

private:
    void follow()
    {
        // Always where the target is, shown or not: it never stands over another control.
        setGeometry(ringRect());
        const bool shown = target_->hasFocus() && target_->isVisible();
        if (shown)
            raise();
        setVisible(shown);
    }

    QRect ringRect() const
    {
        const QRect edges = target_->geometry();
        return place_ == FocusRingPlace::Around
                   ? edges.marginsAdded(QMargins(kWidth, kWidth, kWidth, kWidth))
                   : edges;
    }

    static constexpr int kWidth = 2;
    QWidget *target_;
    FocusRingPlace place_;
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *picture = qobject_cast<Picture *>(object))
        return new PictureAccessible(picture);
    // A ValueSlider is read by its name alone: no value, which would be spoken as a decimal
    // and a percentage.
    if (auto *slider = qobject_cast<ValueSlider *>(object))
        return new QAccessibleWidget(slider, QAccessible::Slider);
    // Named by its accessible name only, which it does not have: a screen reader's review
    // of the window leaves it out.
    if (object && object->isWidgetType() && object->property(kUnread).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
    if (object && object->isWidgetType() && object->property(kGraphic).toBool())
        return new PictureAccessible(static_cast<QWidget *>(object));
    if (object && object->isWidgetType() && object->property(kNotification).toBool())
        return new NotificationAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

void makeGraphic(QWidget *widget)
{
    widget->setProperty(kGraphic, true);
}

void makeNotification(QLabel *label)
{
    if (notificationOf(label))
        return;
    auto *notification = new QWidget(label);
    notification->setObjectName(QString::fromUtf8(kNotification));
    notification->setProperty(kNotification, true);
    notification->setFocusPolicy(Qt::NoFocus);
    notification->hide();
}

QWidget *notificationOf(QLabel *label)
{
    return label->findChild<QWidget *>(QString::fromUtf8(kNotification),
                                       Qt::FindDirectChildrenOnly);
}

void announce(QLabel *label)
{
    QWidget *notification = notificationOf(label);
    const QString name =
        label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    if (!notification || label->isHidden() || name.isEmpty())
        return;
    if (listener())
        listener()(label);
    notification->setAccessibleName(name);
    notification->setAccessibleDescription(label->accessibleDescription());
    show(notification);
}

void speak(QWidget *window, const QString &text)
{
    if (text.isEmpty())
        return;
    auto *notification =
        window->findChild<QWidget *>(QString::fromUtf8(kSpoken), Qt::FindDirectChildrenOnly);
    if (!notification) {
        notification = new QWidget(window);
        notification->setObjectName(QString::fromUtf8(kSpoken));
        notification->setProperty(kNotification, true);
        notification->setFocusPolicy(Qt::NoFocus);
        notification->hide();
    }
    notification->setAccessibleName(text);
    show(notification);
}

void tellCurrentLine(QWidget *list, int row)
{
    QAccessibleEvent focus(list, QAccessible::Focus);
    focus.setChild(row);
    tell(focus);
}

void setEventListener(std::function<void(QAccessibleEvent *)> listening)
{
    eventListener() = std::move(listening);
}

void makeUnread(QLabel *label)
{
    label->setProperty(kUnread, true);
    // With a screen reader listening, the label's interface was made as the label was: it is
    // made again, by the factory.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(label)));
}

void setAnnouncementListener(std::function<void(QLabel *)> listening)
{
    listener() = std::move(listening);
}

void addContextMenuKey(QWidget *widget)
{
    new KeyboardMenu(widget);
    // The Menu key needs nothing: the platform already sends a keyboard context menu event
    // to the focus widget.
    auto *shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), widget);
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, widget, [widget] {
        // Where a right click in the middle of the widget would open it.
        const QPoint at = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
        QCoreApplication::sendEvent(widget, &event);
    });
}

void showFocusRing(QWidget *widget, FocusRingPlace place)
{
    new FocusRing(widget, place);
}

} // namespace talvenor
