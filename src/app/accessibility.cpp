#include "app/accessibility.h"

#include "app/picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QShortcut>

namespace talvenor
{

namespace
{

constexpr char kNotification[] = "talvenorNotification";

std::function<void(QLabel *)> &listener()
{
    static std::function<void(QLabel *)> listening;
    return listening;
}

// Picture1: a graphic, named and described by the widget's accessible name and description.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

// A label that a screen reader speaks when it is shown.
class NotificationAccessible : public QAccessibleWidget
{
public:
    explicit NotificationAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const auto *label = static_cast<const QLabel *>(widget());
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *picture = qobject_cast<Picture *>(object))
        return new PictureAccessible(picture);
    if (auto *label = qobject_cast<QLabel *>(object))
        if (label->property(kNotification).toBool())
            return new NotificationAccessible(label);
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

void makeNotification(QLabel *label)
{
    label->setProperty(kNotification, true);
}

void announce(QLabel *label)
{
    if (listener())
        listener()(label);
    QAccessibleEvent shown(label, QAccessible::ObjectShow);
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

} // namespace talvenor
