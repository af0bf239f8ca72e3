/*
 * Judges a student's answers against the exact solution of a system of three equations.
 * practiceCase builds a PracticeCase from a run: it re-reads the twelve typed coefficients, marks
 * which rows are planes, derives the solution shape and any configuration, and gathers the corrigé
 * lines. Every checker then reads that case and returns a Verdict whose sentence either confirms
 * the answer or names one fact that refutes it, such as a plane a point misses or a pair that is
 * not parallel. The discussion functions do the same for the special values of m, and the last two
 * decide from attempt counts whether the corrigé is shown and whether another answer is allowed.
 */
#include "practice/check.h"

#include "analysis/words.h"
#include "numbers/rational.h"
#include "numbers/roots.h"
#include "numbers/solution_set.h"
#include "numbers/words.h"
#include "practice/words.h"

#include <algorithm>

namespace talvenor
{

namespace
{

namespace says = practice::words;

std::string planeName(int row)
{
    return words::plane(row);
}

// Names the given rows (counted from 1), joined by words::nameList in the order given.
std::string planeNames(const std::vector<int> &rows)
{
    std::vector<std::string> names;
    for (int row : rows)
        names.push_back(planeName(row));
    return words::nameList(names);
}

// The rows (from 1) of the pairs (1, 2), (1, 3), (2, 3), by index i + j − 3.
constexpr std::array<std::array<int, 2>, 3> kPairs{{{1, 2}, {1, 3}, {2, 3}}};

// A pair is judged only when both its rows are planes; a row with all three coefficients zero
// takes part in no pair.
bool bothPlanes(const PracticeCase &c, int pair)
{
    return c.plane[kPairs[pair][0] - 1] && c.plane[kPairs[pair][1] - 1];
}

// Returns the first coincident pair in the order (1,2), (1,3), (2,3), or nothing.
std::optional<int> coincidentPair(const PracticeCase &c)
{
    for (int pair = 0; pair < 3; ++pair)
        if (bothPlanes(c, pair) && c.exact->relations.coincidentPair[pair])
            return pair;
    return std::nullopt;
}

// Returns the first pair, in kPairs order, whose parallel flag equals the argument; passing false
// looks for two planes that are not parallel.
std::optional<int> parallelPair(const PracticeCase &c, bool parallel)
{
    for (int pair = 0; pair < 3; ++pair)
        if (bothPlanes(c, pair) && c.exact->relations.parallelPair[pair] == parallel)
            return pair;
    return std::nullopt;
}

// How many pairs of planes are parallel: 0, 1 or 3 for three planes (parallelism of normals
// is transitive), 0 or 1 for two.
int parallelCount(const PracticeCase &c)
{
    int count = 0;
    for (int pair = 0; pair < 3; ++pair)
        count += bothPlanes(c, pair) && c.exact->relations.parallelPair[pair] ? 1 : 0;
    return count;
}

// What tells the configurations of one shape apart: whether two planes coincide, and how many
// pairs are parallel.
bool needsCoincident(Configuration k)
{
    return k == Configuration::TwoCoincidentThirdSecant ||
           k == Configuration::TwoCoincidentThirdParallel || k == Configuration::TwoCoincident;
}

// Gives the number of parallel pairs each configuration implies. A coincident pair counts as
// parallel, so two coincident planes with a parallel third give 3.
int parallelPairsOf(Configuration k)
{
    switch (k) {
    case Configuration::Sheaf:
    case Configuration::Prism:
    case Configuration::TwoSecant:
        return 0;
    case Configuration::TwoCoincidentThirdSecant:
    case Configuration::TwoParallelThirdSecant:
    case Configuration::TwoParallel:
    case Configuration::TwoCoincident:
        return 1;
    case Configuration::ThreeParallel:
    case Configuration::TwoCoincidentThirdParallel:
        return 3;
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

std::string vectorText(const ExactVector &v)
{
    return "(" + signedText(v[0]) + ", " + signedText(v[1]) + ", " + signedText(v[2]) + ")";
}

// Writes the pair's cross vector from c.exact as a quantity sentence, or the incalculable word
// when c.exact has none.
std::string crossText(const PracticeCase &c, int pair)
{
    const auto [i, j] = kPairs[pair];
    const std::optional<ExactVector> &cross = c.exact->cross(i, j);
    return words::quantityIs(words::crossName(i, j),
                             cross ? vectorText(*cross) : words::incalculable());
}

// The fact that rules out a configuration chosen with the right shape.
std::string refuteConfiguration(const PracticeCase &c, Configuration chosen)
{
    // Coincidence is checked before the parallel counts. Choosing ThreeParallel (3) when only
    // (1,2) is parallel gives found 1 < wanted 3, so the first non-parallel pair is named with its
    // cross vector.
    const std::optional<int> coincident = coincidentPair(c);
    if (needsCoincident(chosen) && !coincident)
        return says::noneCoincident();
    if (!needsCoincident(chosen) && coincident)
        return says::pairCoincident(planeName(kPairs[*coincident][0]),
                                    planeName(kPairs[*coincident][1]));
    const int wanted = parallelPairsOf(chosen);
    const int found = parallelCount(c);
    // Too many parallel pairs: one pair is named when none was expected, otherwise the sentence
    // says all are parallel.
    if (wanted < found) {
        if (const std::optional<int> pair = parallelPair(c, true); pair && wanted == 0)
            return says::pairParallel(planeName(kPairs[*pair][0]), planeName(kPairs[*pair][1]));
        return says::allParallel();
    }
    if (const std::optional<int> pair = parallelPair(c, false); pair && wanted == 3)
        return says::pairNotParallel(planeName(kPairs[*pair][0]), planeName(kPairs[*pair][1]),
                                     crossText(c, *pair));
    // Reached when fewer pairs are parallel than the choice needs and no single pair is named.
    return says::noneParallel();
}

// The fact that rules out a shape that is not the case's.
std::string refuteShape(const PracticeCase &c, SolutionShape chosen)
{
    // A chosen point is refused by the zero determinant when all three rows are planes, and by the
    // rank otherwise. When the case is a point with a determinant, the other shapes are refused by
    // its value; otherwise by the ranks of the matrix and of the augmented matrix.
    const SolutionSet &set = *c.exact->solutions;
    const bool threePlanes = c.plane[0] && c.plane[1] && c.plane[2];
    if (chosen == SolutionShape::Point)
        return threePlanes ? says::notOnePointDeterminantZero() : says::notOnePointRanks(set.rank);
    if (c.shape == SolutionShape::Point && c.exact->determinant) {
        const std::string det = signedText(*c.exact->determinant);
        switch (chosen) {
        case SolutionShape::Line:
            return says::noLineDeterminant(det);
        case SolutionShape::Plane:
            return says::noPlaneDeterminant(det);
        default:
            return says::someSolutionDeterminant(det);
        }
    }
    switch (chosen) {
    case SolutionShape::Line:
        return says::noLineRanks(set.rank, set.augmentedRank);
    case SolutionShape::Plane:
        return says::notAllCoincidentRanks(set.rank, set.augmentedRank);
    default:
        return says::someSolutionRanks(set.rank);
    }
}

// a x + b y + c z at a point.
mpq_class valueAt(const std::array<mpq_class, 4> &row, const std::array<mpq_class, 3> &p)
{
    // The constant row[3] is not used; callers compare the result against it.
    return row[0] * p[0] + row[1] * p[1] + row[2] * p[2];
}

std::array<mpq_class, 3> valuesOf(const TypedTriple &t)
{
    return {t[0].value, t[1].value, t[2].value};
}

// The typed decimal is the exact value rounded, or cut, to the places typed.
bool approximates(const TypedNumber &typed, const mpq_class &exact)
{
    // Only a plain decimal with 1 to 400 places can approximate; integers and fractions must be
    // exact.
    if (typed.places <= 0 || typed.places > 400)
        return false;
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(typed.places));
    // The gap is measured in units of the last place typed: exact 1/3 typed as 0,33 (2 places)
    // gives |33/100 − 1/3|·100 = 1/3.
    const mpq_class gap = abs(typed.value - exact) * scale;
    // Rounding allows half a unit, so 0,33 for 1/3 is accepted with a gap of 1/3 ≤ 1/2.
    const bool rounded = gap * 2 <= 1;
    // Cutting allows less than a unit toward zero with the same sign: 2/3 typed as 0,66 gives a
    // gap of 2/3, which is too large to be rounded but is a cut, since 0,66 ≤ 2/3.
    const bool cut = gap < 1 && abs(typed.value) <= abs(exact) &&
                     (sgn(typed.value) == 0 || sgn(typed.value) == sgn(exact));
    return rounded || cut;
}

const char *const kUnknowns[] = {"x", "y", "z"};

// Builds a false verdict carrying the refuting sentence.
Verdict wrong(std::string sentence)
{
    return {false, std::move(sentence)};
}

} // namespace

std::string shapeName(SolutionShape shape)
{
    switch (shape) {
    case SolutionShape::Point:
        return says::shapePoint();
    case SolutionShape::Line:
        return says::shapeLine();
    case SolutionShape::Plane:
        return says::shapePlane();
    // None, and any value outside the enumerators, gives the no-solution name.
    case SolutionShape::None:
        break;
    }
    return says::shapeNone();
}

std::string configurationName(Configuration configuration)
{
    switch (configuration) {
    case Configuration::Sheaf:
        return says::configurationSheaf();
    case Configuration::TwoCoincidentThirdSecant:
        return says::configurationTwoCoincidentThirdSecant();
    case Configuration::Prism:
        return says::configurationPrism();
    case Configuration::TwoParallelThirdSecant:
        return says::configurationTwoParallelThirdSecant();
    case Configuration::ThreeParallel:
        return says::configurationThreeParallel();
    case Configuration::TwoCoincidentThirdParallel:
        return says::configurationTwoCoincidentThirdParallel();
    case Configuration::TwoSecant:
        return says::configurationTwoSecant();
    case Configuration::TwoParallel:
        return says::configurationTwoParallel();
    case Configuration::TwoCoincident:
        break;
    }
    return says::configurationTwoCoincident();
}

std::optional<PracticeCase> practiceCase(const TypedRun &run)
{
    // Without an exact analysis and its solution set there is nothing to check against.
    if (!run.exact || !run.exact->solutions)
        return std::nullopt;
    PracticeCase c;
    c.exact = run.exact;
    // The twelve boxes are three rows of four, row by row: box k is row k / 4, column k % 4, so
    // box 7 is the constant of the second equation. A box with no exact value gives no case.
    for (int k = 0; k < 12; ++k) {
        const std::optional<mpq_class> value = exactValue(run.typed[k], Reading::Double);
        if (!value)
            return std::nullopt;
        c.rows[k / 4][k % 4] = *value;
    }
    // A row is a plane when any of its three coefficients is non-zero; its constant plays no part
    // in this.
    for (int r = 0; r < 3; ++r)
        c.plane[r] = sgn(c.rows[r][0]) != 0 || sgn(c.rows[r][1]) != 0 || sgn(c.rows[r][2]) != 0;

    const SolutionSet &set = *c.exact->solutions;
    switch (set.kind) {
    case SolutionSet::Kind::Single:
        c.shape = SolutionShape::Point;
        break;
    case SolutionSet::Kind::Infinite:
        if (set.directions.size() > 2)
            return std::nullopt; // 0 = 0 three times: nothing to find
        // One direction is a line, two are a plane.
        c.shape = set.directions.size() == 1 ? SolutionShape::Line : SolutionShape::Plane;
        break;
    case SolutionSet::Kind::None:
        c.shape = SolutionShape::None;
        break;
    }

    // A configuration is assigned only to three planes with a line or no solution, or to two
    // planes (twoPlanes) with a line or no solution; in every other case it is not assigned here.
    const int planes = c.plane[0] + c.plane[1] + c.plane[2];
    if (planes == 3) {
        const bool coincident = coincidentPair(c).has_value();
        const int parallel = parallelCount(c);
        // With a line, a coincident pair decides between the two configurations. With no solution:
        // 3 parallel pairs, split by coincidence; some parallel pairs; or none, a prism.
        if (c.shape == SolutionShape::Line)
            c.configuration =
                coincident ? Configuration::TwoCoincidentThirdSecant : Configuration::Sheaf;
        else if (c.shape == SolutionShape::None)
            c.configuration = parallel == 3
                                  ? (coincident ? Configuration::TwoCoincidentThirdParallel
                                                : Configuration::ThreeParallel)
                              : parallel > 0 ? Configuration::TwoParallelThirdSecant
                                             : Configuration::Prism;
    } else if (twoPlanes(c) && c.shape != SolutionShape::Plane) {
        c.configuration =
            c.shape == SolutionShape::Line ? Configuration::TwoSecant : Configuration::TwoParallel;
    }

    // The corrigé is the outcome sentence, then the explanation lines, then the sentence for the
    // solution set, in that order.
    c.corrige.push_back(outcomeText(run.analysis.outcome, run.analysis.zeroNormal));
    for (std::string &line : explainVerdict(*c.exact, run.analysis))
        c.corrige.push_back(std::move(line));
    c.corrige.push_back(set.kind == SolutionSet::Kind::None ? words::noCommonPointSet()
                        : set.kind == SolutionSet::Kind::Single
                            ? words::onePointSet(solutionText(set))
                            : words::infinitePointsSet(solutionText(set)));
    return c;
}

// Finds the first row that is not a plane. The case has two planes only when the other two rows
// are planes and that row reads 0 = 0; a row reading 0 = 5 does not qualify, and three planes give
// false.
bool twoPlanes(const PracticeCase &c)
{
    for (int r = 0; r < 3; ++r)
        if (!c.plane[r])
            return c.plane[(r + 1) % 3] && c.plane[(r + 2) % 3] && sgn(c.rows[r][3]) == 0;
    return false;
}

std::vector<Configuration> configurationsFor(SolutionShape shape, bool twoPlanes)
{
    // Two planes: each solution set leaves one configuration, but the three are offered, so
    // that choosing says something.
    if (twoPlanes) {
        if (shape == SolutionShape::Line || shape == SolutionShape::None)
            return {Configuration::TwoSecant, Configuration::TwoParallel,
                    Configuration::TwoCoincident};
        return {};
    }
    // A point or a plane of solutions offers no configuration: the list is empty.
    switch (shape) {
    case SolutionShape::Line:
        return {Configuration::Sheaf, Configuration::TwoCoincidentThirdSecant};
    case SolutionShape::None:
        return {Configuration::Prism, Configuration::TwoParallelThirdSecant,
                Configuration::ThreeParallel, Configuration::TwoCoincidentThirdParallel};
    default:
        break;
    }
    return {};
}

Verdict checkPosition(const PracticeCase &c, SolutionShape shape,
                      std::optional<Configuration> configuration, bool configurationAsked)
{
    // The shape is judged first. A configuration is required only when the caller asked for one
    // and the case has one, and a missing choice is then wrong.
    if (shape != c.shape)
        return wrong(refuteShape(c, shape));
    if (configurationAsked && c.configuration) {
        if (!configuration)
            return wrong(says::configurationMissing());
        if (*configuration != *c.configuration)
            return wrong(refuteConfiguration(c, *configuration));
    }
    return {true, says::positionRight()};
}

Verdict checkPoint(const PracticeCase &c, const TypedTriple &point)
{
    if (c.shape != SolutionShape::Point)
        return wrong(says::notOnePointToGive());
    const std::array<mpq_class, 3> &exact = c.exact->solutions->point;
    const std::array<mpq_class, 3> p = valuesOf(point);
    // All three coordinates must be exactly equal; the places typed matter only when they are not.
    if (p == exact)
        return {true, says::pointRight()};

    std::vector<std::string> approximated;
    bool nearly = true;
    // Each differing coordinate must approximate its exact value; the first that does not ends the
    // loop. approximated lists the differing coordinates in order.
    for (int k = 0; k < 3 && nearly; ++k) {
        if (p[k] == exact[k])
            continue;
        nearly = approximates(point[k], exact[k]);
        approximated.push_back(kUnknowns[k]);
    }
    // Close decimals are still wrong, but they are reported as approximations rather than misses.
    if (nearly)
        return wrong(says::approximate(words::nameList(approximated)));

    std::vector<int> on, off;
    // Sorts the rows by whether the point satisfies them. The first missed row is shown with its
    // left side, its value at the point and its right side.
    for (int r = 1; r <= 3; ++r)
        (valueAt(c.rows[r - 1], p) == c.rows[r - 1][3] ? on : off).push_back(r);
    // The solution is a single point, and a point satisfying every row would equal it, so off is
    // not empty here.
    const std::array<mpq_class, 4> &missed = c.rows[off.front() - 1];
    const std::string left = leftSideText(missed[0], missed[1], missed[2]);
    const std::string value = signedText(valueAt(missed, p));
    const std::string right = signedText(missed[3]);
    if (on.empty())
        return wrong(says::pointOnNone(left, value, right));
    return wrong(says::pointOnSome(planeNames(on), planeNames(off), left, value, right));
}

Verdict checkLine(const PracticeCase &c, const TypedLine &line)
{
    if (c.shape != SolutionShape::Line)
        return wrong(says::noLineToGive());
    const std::array<mpq_class, 3> a = valuesOf(line.point);
    const std::array<mpq_class, 3> u = valuesOf(line.direction);
    // A zero direction is no line and is refused before any row is tested.
    if (sgn(u[0]) == 0 && sgn(u[1]) == 0 && sgn(u[2]) == 0)
        return wrong(says::zeroDirection());
    // A row that is no plane is 0 = 0 here: every point is on it.
    std::vector<int> pointOff, directionOff;
    // The point must satisfy each row, and the direction must give 0 on each row's coefficients,
    // so the whole line lies on every plane.
    for (int r = 1; r <= 3; ++r) {
        if (valueAt(c.rows[r - 1], a) != c.rows[r - 1][3])
            pointOff.push_back(r);
        if (sgn(valueAt(c.rows[r - 1], u)) != 0)
            directionOff.push_back(r);
    }
    if (pointOff.empty() && directionOff.empty())
        return {true, says::lineRight()};
    // Both failures are reported together. Otherwise the point's rows are named with the first
    // missed row's values, or the direction's rows with the first row's number and value.
    if (!pointOff.empty() && !directionOff.empty())
        return wrong(says::lineAndDirectionOff(planeNames(pointOff), planeNames(directionOff)));
    if (!pointOff.empty()) {
        const std::array<mpq_class, 4> &row = c.rows[pointOff.front() - 1];
        return wrong(says::lineOff(planeNames(pointOff), leftSideText(row[0], row[1], row[2]),
                                   signedText(valueAt(row, a)), signedText(row[3])));
    }
    const int first = directionOff.front();
    return wrong(says::directionOff(planeNames(directionOff), std::to_string(first),
                                    signedText(valueAt(c.rows[first - 1], u))));
}

Verdict checkPlane(const PracticeCase &c, const PlaneRow &plane)
{
    if (c.shape != SolutionShape::Plane)
        return wrong(says::noPlaneToGive());
    // The first row that is a plane serves as the reference; a Plane shape needs at least one such
    // row, so the loop stops within the three rows.
    int row = 0;
    while (!c.plane[row])
        ++row;
    const std::array<mpq_class, 4> &given = c.rows[row];
    // Proportional rows describe the same plane, so every cross product of two entries must agree:
    // given 2x − y = 3 and typed 4x − 2y = 6, 4·(−1) = (−2)·2, and likewise for every pair.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (plane[i] * given[j] != plane[j] * given[i])
                return wrong(says::notProportional(planeName(row + 1)));
    // A row that is all zeros passes every product test, so it is refused here.
    if (sgn(plane[0]) == 0 && sgn(plane[1]) == 0 && sgn(plane[2]) == 0)
        return wrong(says::noUnknownInPlane());
    return {true, says::planeRight()};
}

Verdict checkParallelPairs(const PracticeCase &c, const std::array<bool, 3> &parallel)
{
    // A pair wrongly ticked is reported first, with its cross vector; only after that comes a
    // parallel pair left unticked. Pairs involving a row that is not a plane are ignored in both
    // tests.
    for (int pair = 0; pair < 3; ++pair)
        if (bothPlanes(c, pair) && parallel[pair] && !c.exact->relations.parallelPair[pair])
            return wrong(says::pairWronglyParallel(planeName(kPairs[pair][0]),
                                                   planeName(kPairs[pair][1]), crossText(c, pair)));
    for (int pair = 0; pair < 3; ++pair)
        if (bothPlanes(c, pair) && !parallel[pair] && c.exact->relations.parallelPair[pair])
            return wrong(says::pairMissing());
    return {true, says::pairsRight()};
}

std::optional<std::string> discussionRefusal(const Discussion &d)
{
    // The discussion's error is reported first; otherwise a family whose special values are not
    // all rational is refused with those values listed. Nothing is returned when neither applies.
    if (!d.error.empty())
        return says::familyNotDiscussed(d.error);
    std::vector<std::string> irrational;
    for (const SpecialCase &s : d.specials)
        if (s.root.form != RealRoot::Form::Rational)
            irrational.push_back(valueOfM(s.root));
    if (irrational.empty())
        return std::nullopt;
    return says::irrationalFamily(words::nameList(irrational));
}

Verdict checkSpecialValues(const Discussion &d, const std::vector<TypedNumber> &values)
{
    // Only rational roots are expected. A repeated value counts once in found, so "−2 ; −2" with
    // roots −2 and 1 leaves one missing.
    std::vector<mpq_class> roots;
    for (const SpecialCase &s : d.specials)
        if (s.root.form == RealRoot::Form::Rational)
            roots.push_back(s.root.value);
    std::vector<mpq_class> found;
    // The first typed value that is not a root decides the verdict: an approximation of a root if
    // it is one; otherwise, with d.determinantIsZero set, not special; else not a root, with the
    // factorization shown.
    for (const TypedNumber &v : values) {
        if (std::find(roots.begin(), roots.end(), v.value) != roots.end()) {
            if (std::find(found.begin(), found.end(), v.value) == found.end())
                found.push_back(v.value);
            continue;
        }
        const std::string m = words::mEquals(signedText(v.value));
        for (const mpq_class &root : roots)
            if (approximates(v, root))
                return wrong(says::approximate(m));
        if (d.determinantIsZero)
            return wrong(says::valueNotSpecial(m));
        return wrong(says::valueNotRoot(m, factorizationText(d.factored)));
    }
    // found holds only distinct roots, so it never outnumbers roots and the subtraction cannot
    // wrap.
    const std::size_t missing = roots.size() - found.size();
    if (missing == 1)
        return wrong(says::oneValueMissing());
    if (missing > 1)
        return wrong(says::valuesMissing(static_cast<int>(missing)));
    return {true, says::valuesRight()};
}

std::optional<PracticeCase> caseAt(const Discussion &d, const mpq_class &m)
{
    // Builds the case for the special value equal to m from its boxes; an irrational root or an m
    // that is not special gives nothing.
    for (const SpecialCase &s : d.specials)
        if (s.root.form == RealRoot::Form::Rational && s.root.value == m)
            return practiceCase(runOf(s.boxes));
    return std::nullopt;
}

std::vector<std::string> discussionCorrige(const Discussion &d)
{
    std::vector<std::string> lines;
    for (const DiscussionLine &line : d.lines)
        lines.push_back(line.text);
    return lines;
}

bool corrigeAvailable(const AttemptRule &rule, const Attempts &attempts)
{
    // Never, and any value outside the enumerators, withholds the corrigé. AfterWrongTries
    // compares the wrong count with the rule's threshold, so a threshold of 0 shows it at once.
    switch (rule.corrige) {
    case CorrigeWhen::AtOnce:
        return true;
    case CorrigeWhen::AfterAnswer:
        return attempts.answered > 0;
    case CorrigeWhen::AfterWrongTries:
        return attempts.wrong >= rule.wrongTriesBeforeCorrige;
    case CorrigeWhen::Never:
        break;
    }
    return false;
}

bool mayAnswer(const AttemptRule &rule, const Attempts &attempts)
{
    // No answer is allowed once one was right. A tries value of 0 or less means no limit;
    // otherwise answered must stay below it, so with tries 3 a fourth answer is not allowed.
    return !attempts.right && (rule.tries <= 0 || attempts.answered < rule.tries);
}

} // namespace talvenor
