#pragma once
// The run the main window shows, held as one value: the boxes as typed and as read, the
// planes, their analysis and their exact case, and the scale the figure is drawn at. RUN sets it
// once the run is drawn; RESET clears the run and keeps the scale of the axes it draws. The tooltip
// of the verdict, what a screen reader says, the projector view, the printed page and the SVG read
// only this value, never a widget.

#include "analysis/analysis.h"
#include "analysis/exact_case.h"
#include "numbers/lire.h"

#include <gmpxx.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace talvenor
{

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

// Reads the boxes, analyses their planes and settles their case exactly.
TypedRun runOf(const BoxTexts &texts);

// The value of m substituted into the boxes that hold it: exact, and as the slider says it
// ("m = 0.5", "m = √2", "m ≈ 1.324717957").
struct ParameterValue {
    mpq_class value;
    std::string text;
};

// What the main window shows.
struct ShownRun {
    int scale = 0;               // the figure's scale: its axes, and the run drawn at it
    std::optional<TypedRun> run; // none before the first RUN and after RESET
    // When boxes hold m: the value the run was made at; its texts are the boxes at that value.
    std::optional<ParameterValue> m;
};

} // namespace talvenor
