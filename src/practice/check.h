#pragma once
// A student's answers checked exactly against the run's exact case (analysis/exact_case.h)
// and, for a family in m, against its discussion (analysis/discussion.h). Every comparison is
// made on rationals: a point is right when it is the common point, a line when its direction
// is not zero, its point lies on every plane and its direction is parallel to every plane
// (whatever point of the line and multiple of the direction were given), a plane when its four
// coefficients are proportional to those of the rows. A wrong answer is told where it is
// wrong: the planes a point misses and what its equation gives there, the planes a direction
// is not parallel to; a wrong position is told the exact quantity that rules it out, never the
// answer. Each verdict is one whole French sentence starting with ✓ or ✗ (practice/words.h).
//
// A case is practised when its exact solution set is known: every box holds a number that can
// be computed, and the system is not 0 = 0 three times.

#include "analysis/discussion.h"
#include "analysis/exact_case.h"
#include "analysis/shown_run.h"
#include "practice/answer.h"

#include <gmpxx.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace talvenor
{

// The points common to the planes.
enum class SolutionShape { Point, Line, Plane, None };

// How the planes lie, when the solution set leaves more than one possibility: three planes
// with a line, three planes with no point, or two planes (the third row 0 = 0).
enum class Configuration {
    Sheaf,                      // three distinct planes through one line
    TwoCoincidentThirdSecant,   // a line
    Prism,                      // secant two by two along three parallel lines
    TwoParallelThirdSecant,     // two strictly parallel, the third cuts both
    ThreeParallel,              // three strictly parallel
    TwoCoincidentThirdParallel, // two coincident, the third strictly parallel to them
    TwoSecant,                  // two planes
    TwoParallel,                // two planes, strictly parallel
    TwoCoincident,              // two planes, the same
};

// The name of a choice, as the list of positions writes it: "un seul point", "prisme : …".
std::string shapeName(SolutionShape shape);
std::string configurationName(Configuration configuration);

// A case to practise on: the exact rows, and the run's exact case.
struct PracticeCase {
    RationalRows rows;
    std::shared_ptr<const ExactCase> exact;
    SolutionShape shape = SolutionShape::None;
    // None when the solution set says it all: a single point, a plane, a row 0 = d with d not 0.
    std::optional<Configuration> configuration;
    // The rows that are a plane (a normal not zero); the others are 0 = d.
    std::array<bool, 3> plane{};
    // The corrigé: the verdict, its why and the solutions, as the run says them.
    std::vector<std::string> corrige;
};

// The case of a run, none when it cannot be practised (see above).
std::optional<PracticeCase> practiceCase(const TypedRun &run);

// The choices of configuration offered with a shape, for this case's number of planes; empty
// when the shape has none to choose (a single point, a plane). Two planes are told apart
// (sécants, strictement parallèles, confondus) when they have a line or no point in common.
std::vector<Configuration> configurationsFor(SolutionShape shape, bool twoPlanes);
// The case has two planes, its third row 0 = 0.
bool twoPlanes(const PracticeCase &c);

// One answer checked.
struct Verdict {
    bool right = false;
    std::string sentence; // "✓ …" or "✗ …"
};

// The position: the solution set, and, when `configuration` is asked and the case has one, the
// configuration chosen (none not chosen yet).
Verdict checkPosition(const PracticeCase &c, SolutionShape shape,
                      std::optional<Configuration> configuration, bool configurationAsked);
Verdict checkPoint(const PracticeCase &c, const TypedTriple &point);
Verdict checkLine(const PracticeCase &c, const TypedLine &line);
Verdict checkPlane(const PracticeCase &c, const PlaneRow &plane);
// With no point: the pairs of planes the student says are parallel, pairs (1, 2), (1, 3),
// (2, 3) at index i + j − 3, against the exact relations.
Verdict checkParallelPairs(const PracticeCase &c, const std::array<bool, 3> &parallel);

// ---- A family in m ----
// Whether its discussion can be practised: it is discussed, and every special value is
// rational. Otherwise the sentence that says why, for the teacher.
std::optional<std::string> discussionRefusal(const Discussion &d);
// The special values, as a set: repeats and order do not matter.
Verdict checkSpecialValues(const Discussion &d, const std::vector<TypedNumber> &values);
// The case at one rational special value of m, to practise the position there (the
// discussion's exact case, the run of the boxes at that value); none when m is not one.
std::optional<PracticeCase> caseAt(const Discussion &d, const mpq_class &m);
// The corrigé of the discussion: its lines as shown.
std::vector<std::string> discussionCorrige(const Discussion &d);

// ---- Attempts ----
// When "Voir le corrigé" is offered for a part: at once, once answered (right or wrong), after
// a number of wrong tries, or never; and whether a part may still be answered, `tries` being
// the number of answers allowed (0 for unlimited).
enum class CorrigeWhen { AtOnce, AfterAnswer, AfterWrongTries, Never };
struct AttemptRule {
    CorrigeWhen corrige = CorrigeWhen::AfterAnswer;
    int wrongTriesBeforeCorrige = 0; // for AfterWrongTries
    int tries = 0;                   // 0: unlimited
};
struct Attempts {
    int answered = 0;
    int wrong = 0;
    bool right = false;
};
bool corrigeAvailable(const AttemptRule &rule, const Attempts &attempts);
bool mayAnswer(const AttemptRule &rule, const Attempts &attempts);

} // namespace talvenor
