#pragma once
// What a screen reader is told beyond the accessible names: the picture is exposed as a
// graphic, and a label that announces a result has a notification of its own that is shown
// again after each run, so that the screen reader speaks it without the focus moving; a text
// that no label shows (a why asked for, a window going full screen) is spoken the same way. A
// ValueSlider (app/value_slider.h) is read by its name, "m = 0.5", and has no numeric value: a
// screen reader would speak that value as a decimal and a percentage of the range.
//
// The factory is installed by the windows' constructors, once the QApplication exists and
// before any of their controls has an accessible interface.

#include <QRgb>

#include <functional>

class QAccessibleEvent;
class QLabel;
class QString;
class QWidget;

namespace talvenor
{

// Installs the program's accessibility factory; a second call does nothing.
void installAccessibility();

// Exposes the widget as a graphic, as Picture1 is: named and described by its accessible name
// and description (the projector view's figure).
void makeGraphic(QWidget *widget);

// Gives the label a notification of its own, through which announce() speaks it. The label
// stays a label: a screen reader's review of the window (Orca's flat review) reads it with the
// other texts, which it does not do for a notification. The notification is a hidden child of
// the label: it is in no review, and showing the window again does not speak it again.
void makeNotification(QLabel *label);

// Tells a screen reader that the label has something new to say: its notification, named and
// described as the label is now (its accessible name, or its text when it has none), is shown
// with an ObjectShow event. A label hidden or with nothing to say is not announced. Qt sends
// accessibility events only while a screen reader listens, so a test that wants to see them
// listens here.
void announce(QLabel *label);

// The notification that speaks the label, or none.
QWidget *notificationOf(QLabel *label);
void setAnnouncementListener(std::function<void(QLabel *)> listener);

// Tells a screen reader a text that no label shows, where the focus stays: a notification of
// the window's own (a hidden child of `window`), named by the text, is shown with an
// ObjectShow event. An empty text is not spoken.
void speak(QWidget *window, const QString &text);

// Tells a screen reader that the line `row` of the list has the focus, as Qt tells it only
// when the current line changes while the list has the focus.
void tellCurrentLine(QWidget *list, int row);

// The events that speak() and tellCurrentLine() send, which a test listens to: Qt sends none
// while no screen reader listens.
void setEventListener(std::function<void(QAccessibleEvent *)> listener);

// A label that a screen reader does not read: its text is said by a label beside it (the
// layout's "Scale", whose label beside it reads "Échelle 20").
void makeUnread(QLabel *label);

// Shift+F10 opens the widget's context menu, as a right click and the Menu key do. A menu
// opened from the keyboard, by either key, opens with its first entry current, so that a
// screen reader says at once which menu opened and where the keys stand in it.
void addContextMenuKey(QWidget *widget);

// The focus ring's colour: a plain green that no figure draws with, so that a ring around the
// picture is never taken for a line of the figure (blue, red, black, magenta) nor for a plane of
// the 3D view (orange, bluish green, reddish purple).
inline constexpr QRgb kFocusRingColour = 0xff008000;

// Where the ring stands: on the widget's outer two pixels (on Picture1 it covers its frame), or
// just around the widget, so that a frame the widget draws itself stays in sight (the red frame
// of a box a run could not read whole).
enum class FocusRingPlace { OnEdges, Around };

// Marks the widget with a visible ring while it has the keyboard focus: two pixels wide, drawn
// by a small transparent widget laid over it, so that neither the layout nor anything the widget
// draws changes.
void showFocusRing(QWidget *widget, FocusRingPlace place = FocusRingPlace::OnEdges);

} // namespace talvenor
