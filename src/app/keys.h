#pragma once
// The program's own keys, each defined here once: its key, and the windows it reaches.
//
//     F9    Discussion suivant m   from every window of the program while the main window shows
//     F12   Vue 3D                 from every window of the program while the main window shows
//     F11   the window's large view: the projector view of the main window and of the echelon
//           window, the 3D view full screen; in the window where it is pressed only
//     F8    Pourquoi: a screen reader speaks the why of the verdict shown; in the main window
//
// F9 and F12 open views of the main window's run, so they reach it from the views it opened as
// well as from itself: pressed in the 3D view F9 opens the discussion, pressed in the discussion
// F12 opens the 3D view. They do nothing while the echelon window stands in for the main window,
// nor from a view shown full screen, which a window opened behind it could not be seen through;
// nor under a modal box. F11 means a different view in each window, so it stays in its window.

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace talvenor
{

enum class ProgramKey { Discussion, SpaceView, LargeView, Why };

// The key of a use.
QKeySequence keyOf(ProgramKey key);

// An action of `widget` called `text` (a context menu of the widget may list it) that runs `run`
// when its key is pressed where the table above says.
QAction *addKey(QWidget *widget, ProgramKey key, const QString &text, std::function<void()> run);

} // namespace talvenor
