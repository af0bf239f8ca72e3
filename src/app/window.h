#pragma once
// What the program's windows share: their design size, the builders of their buttons,
// labels and fonts, their placement on the screen, the texts of the pure libraries brought to
// Qt, and the showing of a label's text.

#include <QEvent>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace talvenor
{

// The inside of either window as laid out, in twips.
inline constexpr double kDesignWidth = 11880, kDesignHeight = 8595;

// The main window's font: bold Arial of the given size in points.
QFont arial(double points);

// The echelon window's font: bold MS Sans Serif where it is installed; elsewhere a sans serif
// of Arial's widths, as in the main window, rather than the system's default sans serif, which
// is wider and leaves less of a long number visible in its cell.
QFont sansSerif(double points);

// A push button of the given name, text and font, placed in twips on its parent. It never
// becomes the default button of the window.
QPushButton *button(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                    double left, double top, double width, double height);

// A label of the given name, text and font, placed in twips on its parent, its text at the
// top left, its background filled.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QFont &font,
              double left, double top, double width, double height);

// The margins of a window's frame around its inside, both in screen coordinates; nothing
// while they are not known: no frame yet (the frame is the inside), or a frame that does not
// hold the inside, or margins too wide for any frame, as Qt may report for a moment while a
// window manager takes the window.
std::optional<QMargins> frameMargins(const QRect &frame, const QRect &inside);

// A window's frame moved onto the free area of its screen (the available geometry): as it is
// when it stands inside, otherwise moved as little as needed; a frame larger than the area has
// its top left corner, and so its title bar, in it.
QRect frameOnScreen(const QRect &frame, const QRect &available);

// The size and place of a top-level window, by its frame: a window laid out w x h is w x h
// with its title bar and borders, and it is centred by its frame on the free area of its
// screen. The margins of the frame are known only once a window manager has framed the
// window, some time after it is first shown; until then the window takes a guess (none, or
// the margins of another window of the program), and when the real margins arrive, once,
// its inside is sized and the window centred again, or placed where setPlace says. Without a
// window manager the frame is the inside. Later moves and resizes, the user's, are left alone,
// but a title bar moved above the free area, which no user can drag there, is put back.
class FrameFit
{
public:
    // Where the frame stands, and how large it is, on the free area of the screen, asked when
    // the window is placed; nothing to centre it at the size set.
    using Place = std::function<std::optional<QRect>(const QRect &available)>;

    // The frame is to be this many pixels.
    void setFrame(QWidget &window, QSize frame, QMargins guess = {});
    void setPlace(Place place) { place_ = std::move(place); }
    // Called with every event of the window, after the window has handled it: the window's
    // first showing, and the moves, resizes, activations and paints that follow until the
    // frame is known.
    void watch(QWidget &window, QEvent::Type type);
    // The margins of the frame, as known or guessed.
    QMargins margins() const { return margins_; }

private:
    void update(QWidget &window, bool showing);
    void apply(QWidget &window);
    void keepTitleBar(QWidget &window);

    // How often, and how long apart, a frame Qt reports wrong is looked at again.
    static constexpr int kFrameRetries = 20, kFrameRetryMs = 50;
    // How often a title bar moved above the screen is put back.
    static constexpr int kCorrections = 3;

    QSize frame_;
    Place place_;
    QMargins margins_;
    bool shown_ = false;
    bool known_ = false;
    int retries_ = 0;
    int corrections_ = 0;
};

// A page on which a window's controls stand, filling the window and scrolling when the
// window is smaller than the controls need (a small screen, or large text scaling). The
// page's background is the window's.
QWidget *scrollingPage(QWidget &window);

// Once the controls are placed: the page needs room for all of them. Controls placed above
// or left of the page's corner (a screen smaller than the layout) move down and right
// together, so that every one can be scrolled to.
void fitPage(QWidget &page);

// A UTF-8 text of the pure libraries as Qt's.
inline QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Lines of the pure libraries (the why of a verdict) as one text, one line per line.
QString linesText(const std::vector<std::string> &lines);

// Puts a text into a label where it changes: QLabel repaints on every setText. Returns whether
// the text changed.
bool showText(QLabel *label, const QString &text);

// Shows the one-line text of a label that holds a number whole. The label keeps its top-left
// corner. A text that fits the label as laid out leaves it at its laid-out width and font; a
// wider text widens it into the free room to its right, up to a small gap before the nearest
// control beside it or the edge of its parent; a text wider still is written in a font just
// small enough. The laid-out width and font are those the label had the first time it was
// fitted; call this after each change of its text.
void showWhole(QLabel &label);

} // namespace talvenor
