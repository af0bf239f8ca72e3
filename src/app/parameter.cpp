/*
 * Drives the slider of m, whose integer value indexes stops_: every tenth between the two bound
 * boxes plus the discussion's special values. Editing the boxes reads the family once per text,
 * discusses it and resets the special stops, and a run asks runTexts for the boxes at the current
 * stop. Every change of stops goes through rebuild, which keeps the position nearest the old value
 * without emitting `changed`, so each caller emits it only when the value really moved.
 */
#include "app/parameter.h"

#include "analysis/words.h"
#include "app/discussion_window.h"
#include "app/keys.h"
#include "app/twips.h"
#include "app/value_slider.h"
#include "app/window.h"
#include "exercise/equation.h"
#include "numbers/polynomial.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace talvenor
{

namespace
{

// The bounds the slider starts with, and the widest it may be given, in tenths of m.
constexpr int kLow = -50, kHigh = 50, kWidest = 10000;

// The fraction k/10 in lowest terms: gmpxx comparisons and equality expect canonical values, so
// 5/10 must become 1/2 before sliderStops compares it with a special value.
mpq_class tenths(int k)
{
    mpq_class q(k, 10);
    q.canonicalize();
    return q;
}

// The tenth at or below m, and at or above it.
int floorTenths(const mpq_class &m)
{
    mpz_class t;
    const mpq_class scaled = m * 10;
    // Floor division of numerator by denominator of 10m: m = −0.25 gives −5/2, floored to −3, so
    // −0.3; ceilTenths rounds up instead and gives −2, so −0.2.
    mpz_fdiv_q(t.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    return static_cast<int>(t.get_si());
}

int ceilTenths(const mpq_class &m)
{
    mpz_class t;
    const mpq_class scaled = m * 10;
    mpz_cdiv_q(t.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    return static_cast<int>(t.get_si());
}

} // namespace

std::string parameterText(const mpq_class &m)
{
    std::string text = typedText(m);
    // The ASCII minus becomes U+2212, three bytes in UTF-8 replacing one.
    if (!text.empty() && text.front() == '-')
        text.replace(0, 1, "\u2212");
    return words::mEquals(text);
}

std::vector<ParameterValue> specialStops(const Discussion &discussion)
{
    std::vector<ParameterValue> stops;
    for (const SpecialCase &s : discussion.specials)
        stops.push_back({s.root.value, valueOfM(s.root), std::make_shared<const SpecialCase>(s)});
    return stops;
}

std::vector<ParameterValue> sliderStops(int lowTenths, int highTenths,
                                        const std::vector<ParameterValue> &specials)
{
    const mpq_class low = tenths(lowTenths), high = tenths(highTenths);
    std::vector<ParameterValue> stops;
    for (const ParameterValue &s : specials)
        if (s.value >= low && s.value <= high)
            stops.push_back(s);
    // Only the specials, counted before any tenth is appended, are searched for a matching tenth.
    const std::size_t special = stops.size();
    for (int k = lowTenths; k <= highTenths; ++k) {
        const mpq_class tenth = tenths(k);
        const auto same = [&tenth](const ParameterValue &s) { return s.value == tenth; };
        // A tenth equal to a special is dropped, so that value appears once, with the special's
        // text.
        if (std::none_of(stops.begin(), stops.begin() + static_cast<std::ptrdiff_t>(special), same))
            stops.push_back({tenth, parameterText(tenth)});
    }
    // Ties can then only be specials of equal value; the stable sort keeps them in discussion
    // order.
    std::stable_sort(
        stops.begin(), stops.end(),
        [](const ParameterValue &a, const ParameterValue &b) { return a.value < b.value; });
    return stops;
}

Parameter::Parameter(QWidget *page, double left, double top) : QObject(page)
{
    label_ = label(page, QStringLiteral("LabelM"), QString(), arial(9.75), left, top, 1575, 285);
    button_ = button(page, QStringLiteral("CommandM"), QStringLiteral("Discussion suivant m"),
                     arial(8.25), left + 1575, top - 45, 1920, 345);
    button_->setToolTip(QStringLiteral("Discussion suivant m (%1)")
                            .arg(keyOf(ProgramKey::Discussion).toString(QKeySequence::NativeText)));

    // Makes a bound box in tenths of m within ±1000; without keyboard tracking it reports a value
    // only when editing ends, not at each key.
    auto bound = [page](const char *name, double x, double y, int tenthsValue, const char *what) {
        auto *box = new BoundBox(page); // written as m is
        box->setObjectName(QString::fromUtf8(name));
        box->setFont(arial(9.75));
        box->setDecimals(1);
        box->setSingleStep(1);
        box->setRange(-kWidest / 10.0, kWidest / 10.0);
        box->setValue(tenthsValue / 10.0);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setAlignment(Qt::AlignRight);
        box->setKeyboardTracking(false);
        box->setAccessibleName(QString::fromUtf8(what));
        place(box, x, y, 615, 315);
        return box;
    };
    low_ = bound("MinM", left, top + 390, kLow, "Plus petite valeur de m");
    // A screen reader reads m at each position as the label writes it (app/value_slider.h).
    slider_ = new ValueSlider(page);
    slider_->setObjectName(QStringLiteral("SliderM"));
    slider_->setFocusPolicy(Qt::StrongFocus);
    slider_->setTracking(true); // a drag runs at every position it passes
    slider_->setSingleStep(1);
    slider_->setPageStep(10);
    place(slider_, left + 660, top + 390, 2175, 315);
    high_ = bound("MaxM", left + 2880, top + 390, kHigh, "Plus grande valeur de m");

    // Inside rebuild, setRange and setValue move the position; rebuilding_ keeps that silent,
    // since the callers of rebuild decide whether the value moved.
    connect(slider_, &QSlider::valueChanged, this, [this] {
        showValue();
        if (!rebuilding_)
            emit changed();
    });
    connect(low_, &QDoubleSpinBox::valueChanged, this, &Parameter::boundsChanged);
    connect(high_, &QDoubleSpinBox::valueChanged, this, &Parameter::boundsChanged);
    connect(button_, &QPushButton::clicked, this, &Parameter::showDiscussion);

    // stops_ must be filled before anything calls value(), which indexes it.
    rebuild(0);
    setVisible(false);
}

std::vector<QWidget *> Parameter::tabOrder() const
{
    return {low_, slider_, high_, button_};
}

void Parameter::setVisible(bool visible)
{
    for (QWidget *w : std::initializer_list<QWidget *>{label_, slider_, low_, high_, button_})
        if (w->isHidden() == visible)
            w->setVisible(visible);
}

bool Parameter::isVisible() const
{
    return !slider_->isHidden();
}

ParameterValue Parameter::value() const
{
    // rebuild keeps the slider's range equal to the indices of stops_, so this index is in bounds.
    return stops_[static_cast<std::size_t>(slider_->value())];
}

const FamilyReading &Parameter::family(const BoxTexts &typed)
{
    if (!reading_ || reading_->typed != typed)
        reading_ = Reading{typed, readFamily(typed)};
    return reading_->family;
}

void Parameter::setBoxes(const BoxTexts &typed)
{
    const bool holds = anyBoxHoldsM(typed);
    setVisible(holds);
    if (!holds)
        return;
    const FamilyReading &reading = family(typed);
    if (!reading.family)
        return;
    discussion_ = discuss(*reading.family);
    setSpecials(specialStops(discussion_));
    // An open discussion window follows the new family; a closed one is left alone until shown.
    if (window_ && window_->isVisible())
        showDiscussion();
}

std::optional<BoxTexts> Parameter::runTexts(const BoxTexts &typed, BoxRefusal *refusal)
{
    if (!anyBoxHoldsM(typed))
        return typed;
    const FamilyReading &reading = family(typed);
    if (!reading.family) {
        *refusal = reading.refusal;
        return std::nullopt;
    }
    return boxesAt(*reading.family, value().value);
}

void Parameter::showDiscussion()
{
    if (!isVisible())
        return;
    // The window is made once, as a child of the page's top-level window, and reused afterwards.
    if (!window_) {
        QWidget *window = label_->window();
        window_ = new DiscussionWindow(window);
        connect(window_, &DiscussionWindow::chosen, this, [this](int line) {
            const auto &lines = window_->discussion().lines;
            // Lines that carry no value of m, or an index out of range, are ignored.
            if (line >= 0 && static_cast<std::size_t>(line) < lines.size() &&
                lines[static_cast<std::size_t>(line)].m)
                setValue(*lines[static_cast<std::size_t>(line)].m);
        });
        // At the right of the screen, where it leaves the boxes, the verdict and the slider
        // in sight.
        const QRect area = window->screen()->availableGeometry();
        // On a small screen, or at 200 %, it shrinks to stay whole on the screen; its list
        // scrolls.
        window_->resize(window_->size().boundedTo(area.size() - QSize(40, 80)));
        window_->move(std::max(area.left(), area.right() - window_->width() - 40), area.top() + 40);
    }
    QStringList equations;
    for (const std::string &equation : rowEquations(reading_->typed))
        equations << fromUtf8(equation);
    window_->setDiscussion(discussion_, equations);
    // Show, raise and activate only when closed; an open window just receives the new discussion.
    if (!window_->isVisible()) {
        window_->show();
        window_->raise();
        window_->activateWindow();
    }
}

void Parameter::setSpecials(std::vector<ParameterValue> specials)
{
    // The old value is taken while stops_ still holds the old positions.
    const mpq_class keep = value().value;
    specials_ = std::move(specials);
    rebuild(keep);
}

void Parameter::boundsChanged()
{
    const mpq_class keep = value().value;
    rebuild(keep);
    // Lowering high from 5 to 2 while m is 3 lands on 2, so `changed` is emitted; a bound moved
    // elsewhere keeps m silently.
    if (value().value != keep)
        emit changed();
}

void Parameter::setValue(const mpq_class &m)
{
    const int low = std::lround(low_->value() * 10), high = std::lround(high_->value() * 10);
    if (m < tenths(low) || m > tenths(high)) {
        // Blocked so that setting the boxes does not run boundsChanged, which would rebuild and
        // emit before this call does; with high 5 and m = 7.25, high becomes 7.3.
        const QSignalBlocker a(low_), b(high_);
        low_->setValue(std::min(low, floorTenths(m)) / 10.0);
        high_->setValue(std::max(high, ceilTenths(m)) / 10.0);
    }
    const mpq_class before = value().value;
    rebuild(m);
    if (value().value != before)
        emit changed();
}

void Parameter::rebuild(const mpq_class &keep)
{
    int low = std::lround(low_->value() * 10), high = std::lround(high_->value() * 10);
    // Reversed bounds are used swapped; the boxes themselves keep what was typed.
    if (low > high)
        std::swap(low, high);
    stops_ = sliderStops(low, high, specials_);
    // The position of `keep`, or the nearest one.
    std::size_t index = 0;
    for (std::size_t k = 0; k < stops_.size(); ++k)
        if (abs(stops_[k].value - keep) < abs(stops_[index].value - keep))
            index = k;
    // Its bounds, written as the label writes m.
    slider_->setAccessibleDescription(
        QString::fromStdString(words::sliderOfM(stops_.front().text, stops_.back().text)));
    rebuilding_ = true;
    slider_->setRange(0, static_cast<int>(stops_.size()) - 1);
    slider_->setValue(static_cast<int>(index));
    rebuilding_ = false;
    // QSlider emits nothing when the index is unchanged, yet the stop there may be new, so the
    // label is refreshed here.
    showValue();
}

void Parameter::showValue()
{
    const QString text = QString::fromStdString(value().text);
    label_->setText(text);
    // Its name is its value, "m = 0.5": a screen reader speaks it at each move, and its
    // where-am-I says it with the bounds.
    slider_->setAccessibleName(text);
}

} // namespace talvenor
