#include "app/keys.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace talvenor
{

namespace
{

struct KeyUse {
    ProgramKey key;
    Qt::Key sequence;
    // From every window of the program, or from the window of the widget that holds the action.
    bool everyWindow;
};

constexpr KeyUse kKeys[] = {
    {ProgramKey::Discussion, Qt::Key_F9, true},
    {ProgramKey::SpaceView, Qt::Key_F12, true},
    {ProgramKey::LargeView, Qt::Key_F11, false},
    {ProgramKey::Why, Qt::Key_F8, false},
};

const KeyUse &useOf(ProgramKey key)
{
    for (const KeyUse &use : kKeys)
        if (use.key == key)
            return use;
    return kKeys[0];
}

} // namespace

QKeySequence keyOf(ProgramKey key)
{
    return QKeySequence(useOf(key).sequence);
}

QAction *addKey(QWidget *widget, ProgramKey key, const QString &text, std::function<void()> run)
{
    const KeyUse &use = useOf(key);
    auto *action = new QAction(text, widget);
    action->setShortcut(QKeySequence(use.sequence));
    // Qt takes an application's shortcut only while the widget holding it shows, and never under
    // a modal box.
    action->setShortcutContext(use.everyWindow ? Qt::ApplicationShortcut : Qt::WindowShortcut);
    widget->addAction(action);
    QObject::connect(action, &QAction::triggered, widget, [everyWindow = use.everyWindow, run] {
        const QWidget *active = QApplication::activeWindow();
        if (everyWindow && active && active->isFullScreen())
            return;
        run();
    });
    return action;
}

} // namespace talvenor
