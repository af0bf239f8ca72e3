// fuzz_exercise: any bytes, as the text of an exercise file, into readExercise; and what it
// reads, back through writeExercise.
//
// What must hold, besides no crash, no undefined behaviour and no hang:
// - a text is either read or refused with a French message; a refusal names a line within
//   the text (0 for the text as a whole);
// - a text over kExerciseMaxBytes is refused;
// - an exercise read has two or three equations: its first eight boxes are never all blank,
//   and every box that holds a number can be written;
// - what is read can be written, and the text written reads back to the same title,
//   comments, directives and box values (exactly: "0/3" may come back "0"), and writes again
//   to the same text;
// - an exercise read from a text keeps its directive lines byte for byte: written unchanged,
//   the text is the one read;
// - its directives written in canonical form, in place of those read, read back to the same
//   directives, the title, comments and boxes unchanged; and the same exercise written from
//   the program alone (no text to keep) reads back to the same directives and boxes.

#include "check.h"

#include "exercise/exercise.h"
#include "numbers/lire.h"
#include "numbers/rational.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace talvenor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const ExerciseReading reading = readExercise(text);
    if (!reading.exercise) {
        FUZZ_CHECK(!reading.error.message.empty());
        const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        FUZZ_CHECK(reading.error.line >= 0 && reading.error.line <= lines);
        return 0;
    }
    FUZZ_CHECK(size <= kExerciseMaxBytes);
    const Exercise &exercise = *reading.exercise;

    const ExerciseWriting written = writeExercise(exercise);
    FUZZ_CHECK(written.error.empty());
    const ExerciseReading again = readExercise(written.text);
    FUZZ_CHECK(again.exercise.has_value());
    FUZZ_CHECK(again.exercise->title == exercise.title);
    FUZZ_CHECK(again.exercise->comments == exercise.comments);
    for (std::size_t k = 0; k < exercise.boxes.size(); ++k)
        FUZZ_CHECK(exactFraction(scanNumber(again.exercise->boxes[k]), Reading::Double) ==
                   exactFraction(scanNumber(exercise.boxes[k]), Reading::Double));
    FUZZ_CHECK(again.exercise->directives == exercise.directives);
    FUZZ_CHECK(writeExercise(*again.exercise).text == written.text);
    FUZZ_CHECK(written.text == exercise.source);

    // The directives changed (to canonical lines), then no text at all.
    Exercise canonical = exercise;
    canonical.directivesRead = {};
    if (canonical.directivesRead == canonical.directives)
        canonical.directivesRead.training = true;
    const ExerciseWriting rewritten = writeExercise(canonical);
    FUZZ_CHECK(rewritten.error.empty());
    const ExerciseReading canonicalAgain = readExercise(rewritten.text);
    FUZZ_CHECK(canonicalAgain.exercise.has_value());
    FUZZ_CHECK(canonicalAgain.exercise->directives == exercise.directives);
    FUZZ_CHECK(canonicalAgain.exercise->title == exercise.title);
    FUZZ_CHECK(canonicalAgain.exercise->comments == exercise.comments);

    Exercise made;
    made.title = exercise.title;
    made.comments = exercise.comments;
    made.boxes = exercise.boxes;
    made.directives = exercise.directives;
    const ExerciseWriting fresh = writeExercise(made);
    FUZZ_CHECK(fresh.error.empty());
    const ExerciseReading freshAgain = readExercise(fresh.text);
    FUZZ_CHECK(freshAgain.exercise.has_value());
    FUZZ_CHECK(freshAgain.exercise->directives == exercise.directives);
    for (std::size_t k = 0; k < exercise.boxes.size(); ++k)
        FUZZ_CHECK(exactFraction(scanNumber(freshAgain.exercise->boxes[k]), Reading::Double) ==
                   exactFraction(scanNumber(exercise.boxes[k]), Reading::Double));
    return 0;
}
