/*
 * Builds a run by reading the boxes, forming and analysing their planes and attaching an exact
 * case, and finds the irrational special root that a shown run sits at.
 */
#include "analysis/shown_run.h"

#include "analysis/discussion.h"

namespace talvenor
{

TypedRun runOf(const BoxTexts &texts, const ParameterValue *m)
{
    TypedRun run;
    run.texts = texts;
    run.typed = readBoxes(texts);
    run.planes = planesOf(run.typed);
    run.analysis = analyse(run.planes);
    // At a special value of m, the discussion's case is shared instead of one computed from the
    // boxes.
    if (m && m->special)
        run.exact = m->special->exact;
    else
        run.exact = std::make_shared<const ExactCase>(exactCaseOf(run.typed, run.analysis.outcome));
    return run;
}

const RealRoot *irrationalValue(const ShownRun &shown)
{
    if (!shown.m || !shown.m->special || shown.m->special->root.form == RealRoot::Form::Rational)
        return nullptr;
    return &shown.m->special->root;
}

} // namespace talvenor
