#include "app/accessibility.h"

#include "app/picture.h"
#include "app/value_slider.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>

#include <cmath>

namespace talvenor
{

namespace
{

constexpr char kNotification[] = "talvenorNotification";
constexpr char kGraphic[] = "talvenorGraphic";

std::function<void(QLabel *)> &listener()
{
    static std::function<void(QLabel *)> listening;
    return listening;
}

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

// A ValueSlider: its value is the value at its position.
class ValueSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ValueSliderAccessible(ValueSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return slider()->valueAt(slider()->value()); }
    void setCurrentValue(const QVariant &value) override
    {
        const double asked = value.toDouble();
        int nearest = slider()->minimum();
        for (int k = slider()->minimum(); k <= slider()->maximum(); ++k)
            if (std::abs(slider()->valueAt(k) - asked) <
                std::abs(slider()->valueAt(nearest) - asked))
                nearest = k;
        slider()->setValue(nearest);
    }
    QVariant maximumValue() const override { return slider()->valueAt(slider()->maximum()); }
    QVariant minimumValue() const override { return slider()->valueAt(slider()->minimum()); }
    QVariant minimumStepSize() const override { return slider()->step(); }

private:
    ValueSlider *slider() const { return static_cast<ValueSlider *>(widget()); }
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
    if (auto *slider = qobject_cast<ValueSlider *>(object))
        return new ValueSliderAccessible(slider);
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
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void setAnnouncementListener(std::function<void(QLabel *)> listening)
{
    listener() = std::move(listening);
}

void addContextMenuKey(QWidget *widget)
{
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
