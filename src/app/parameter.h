#pragma once
// The family in m, on the main window: its boxes read, its discussion, the slider of m and the
// discussion's window. The slider shows while a box holds m; it says "m = …" and moves m by
// tenths between two bounds the user may change (−5 and 5 at first), stopping also on each
// special value of the discussion, so that dragging across one shows the case there. Beside
// it, "Discussion suivant m" (F9) opens the discussion (app/discussion_window.h).
//
// Each position of the slider is one exact value of m; the slider's integer value is its
// index. Moving it (a drag, a click, a key) reports `changed` at every position it passes;
// the window then runs the boxes at that value, which it asks of runTexts.
//
// The family is read once for each text of the boxes: when they are edited, for the slider's
// special values, and a run at any value of m takes that reading.

#include "analysis/discussion.h"
#include "analysis/shown_run.h"
#include "numbers/boxes.h"

#include <QObject>

#include <optional>
#include <vector>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QWidget;

namespace talvenor
{

class DiscussionWindow;
class ValueSlider;

// The positions of the slider between low and high (in tenths of m): every tenth, and the
// special values between the bounds, in increasing order; a special value that is a tenth
// takes that tenth's place with its own text.
std::vector<ParameterValue> sliderStops(int lowTenths, int highTenths,
                                        const std::vector<ParameterValue> &specials);

// The special values of a discussion as the slider says them: "m = −2", "m = √2",
// "m ≈ 1.324717957".
std::vector<ParameterValue> specialStops(const Discussion &discussion);

// "m = 0.5", "m = −1/3": a value of m written with the minus sign U+2212.
std::string parameterText(const mpq_class &m);

class Parameter : public QObject
{
    Q_OBJECT

public:
    // The controls are made on `page`, hidden, with their top-left corner at (left, top)
    // twips: "m = …" and the button on one line, the slider between its bounds on the next.
    Parameter(QWidget *page, double left, double top);

    // Whether the slider shows: a box holds m.
    bool isVisible() const;

    // The boxes as typed, after an edit: the slider shows while a box holds m, and the special
    // values it stops at, and the discussion when open, follow the family. While a box is
    // being typed ("m^") and cannot be read, they stay as they were.
    void setBoxes(const BoxTexts &typed);
    // The texts a run of these boxes reads: the boxes as typed when none holds m, else the
    // boxes at the slider's value (boxesAt); nothing when a box with m is no polynomial of
    // degree 2 at most, the refusal then naming it.
    std::optional<BoxTexts> runTexts(const BoxTexts &typed, BoxRefusal *refusal);

    // The value the slider shows.
    ParameterValue value() const;
    // Moves the slider to m, widening its bounds to the tenths around m when m lies outside;
    // reports `changed` when the value moves.
    void setValue(const mpq_class &m);

    // "Discussion suivant m": the discussion of the family in the boxes, in its own window at
    // the right of the screen; nothing when no box holds m. A line about a value of m chosen
    // there moves the slider to it.
    void showDiscussion();
    DiscussionWindow *discussionWindow() const { return window_; }

    ValueSlider *slider() const { return slider_; }
    QPushButton *discussionButton() const { return button_; }
    // The controls, in the order Tab visits them.
    std::vector<QWidget *> tabOrder() const;

signals:
    void changed();

private:
    void setVisible(bool visible);
    // The family in these boxes, read when they differ from those last read.
    const FamilyReading &family(const BoxTexts &typed);
    // The special values changed: the slider keeps its value, or the nearest position.
    void setSpecials(std::vector<ParameterValue> specials);
    void rebuild(const mpq_class &keep);
    void showValue();
    void boundsChanged();

    QLabel *label_ = nullptr;
    ValueSlider *slider_ = nullptr;
    QDoubleSpinBox *low_ = nullptr, *high_ = nullptr;
    QPushButton *button_ = nullptr;
    std::vector<ParameterValue> specials_;
    std::vector<ParameterValue> stops_;
    bool rebuilding_ = false;

    struct Reading {
        BoxTexts typed;
        FamilyReading family;
    };
    std::optional<Reading> reading_;     // the boxes last read, and their family
    Discussion discussion_;              // of the last family that could be read
    DiscussionWindow *window_ = nullptr; // made when first opened
};

} // namespace talvenor
