#include "analysis/shown_run.h"

namespace talvenor
{

TypedRun runOf(const BoxTexts &texts)
{
    TypedRun run;
    run.texts = texts;
    run.typed = readBoxes(texts);
    run.planes = planesOf(run.typed);
    run.analysis = analyse(run.planes);
    run.exact = std::make_shared<const ExactCase>(exactCaseOf(run.typed, run.analysis.outcome));
    return run;
}

} // namespace talvenor
