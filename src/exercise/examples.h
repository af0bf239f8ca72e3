#pragma once
// The gallery of examples: built-in exercises, each an exercise text (exercise/exercise.h).

#include <vector>

namespace talvenor
{

// A built-in exercise, named in French; its text is an exercise text (readExercise).
struct Example {
    const char *name;
    const char *text;
};

// The gallery: one example at least for each case the analysis and the elimination tell
// apart.
const std::vector<Example> &examples();

} // namespace talvenor
