#pragma once
// The run the main window shows, held as one value: the boxes as typed and as read, the
// planes, their analysis and their exact case, and the scale the figure is drawn at. RUN sets it
// once the run is drawn; RESET clears the run and keeps the scale of the axes it draws. The tooltip
// of the verdict, what a screen reader says, the projector view, the printed page and the SVG read
// only this value, never a widget.

#include "analysis/analysis.h"
#include "analysis/exact_case.h"
#include "numbers/lire.h"
#include "numbers/roots.h"

#include <gmpxx.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace talvenor
{

struct SpecialCase; // analysis/discussion.h

// A RUN of the twelve boxes.
struct TypedRun {
    BoxTexts texts;                // the boxes as typed, UTF-8
    TypedBoxes typed;              // as read (readBoxes)
    std::array<Plane, 3> planes{}; // in double precision (planesOf)
    Analysis analysis;             // analyse(planes)
    // What the numbers as typed say of the planes, exactly (exactCaseOf), made once and shared
    // by the copies of the run (a step of the scale bar keeps the run shown): every text and
    // view of the run takes the case it names from here.
    std::shared_ptr<const ExactCase> exact;
};

// The value of m substituted into the boxes that hold it: exact, and as the slider says it
// ("m = 0.5", "m = √2", "m ≈ 1.324717957").
struct ParameterValue {
    mpq_class value;
    std::string text;
    // At a special value of the family's discussion: the case the discussion gives there. At an
    // irrational value the boxes hold the rational kept, and only the discussion knows the
    // case at the value itself.
    std::shared_ptr<const SpecialCase> special{};
};

// Reads the boxes, analyses their planes and settles their case exactly: from the numbers as
// typed, or at a special value of m (the boxes at that value) the discussion's case there. The
// verdict stays the run's, decided in double precision.
TypedRun runOf(const BoxTexts &texts, const ParameterValue *m = nullptr);

// What the main window shows.
struct ShownRun {
    int scale = 0;               // the figure's scale: its axes, and the run drawn at it
    std::optional<TypedRun> run; // none before the first RUN and after RESET
    // When boxes hold m: the value the run was made at; its texts are the boxes at that value.
    std::optional<ParameterValue> m;
    // When boxes hold m: the boxes as typed, the family's.
    BoxTexts family{};
};

// At a special value of m that no box can hold exactly (an irrational root): that root.
const RealRoot *irrationalValue(const ShownRun &shown);

} // namespace talvenor
