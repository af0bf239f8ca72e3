// fuzz_answer: any bytes, as a student's answer, into every reader of an answer: a number, a
// triple, a parametric line, a plane, the values of m; and, split at line feeds, into the
// point's three fields and the line's two. What is read is then checked against a case with
// one common point and a sheaf.
//
// What must hold, besides no crash and no undefined behaviour:
// - a reading gives a value or a refusal, never both, never neither;
// - what is read, written back and read again, is the same value, and is written the same;
// - a check gives a sentence that starts with ✓ exactly when it says the answer is right.

#include "check.h"

#include "analysis/shown_run.h"
#include "practice/answer.h"
#include "practice/check.h"

#include <string>
#include <string_view>

namespace
{

using namespace talvenor;

// An answer is a line or two typed by a student; a long paste of digits costs time in the
// rationals, not new paths.
constexpr std::size_t kMaxBytes = 4096;

template <typename T> void readOrRefused(const AnswerReading<T> &reading)
{
    FUZZ_CHECK(reading.value.has_value() == reading.refusal.empty());
}

bool sameTriple(const TypedTriple &a, const TypedTriple &b)
{
    return a[0].value == b[0].value && a[1].value == b[1].value && a[2].value == b[2].value;
}

bool sameValues(const std::vector<TypedNumber> &a, const std::vector<TypedNumber> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].value != b[k].value)
            return false;
    return true;
}

void said(const Verdict &v)
{
    FUZZ_CHECK(v.sentence.rfind(v.right ? "\u2713" : "\u2717", 0) == 0);
}

PracticeCase caseOf(const BoxTexts &texts)
{
    std::optional<PracticeCase> c = practiceCase(runOf(texts));
    FUZZ_CHECK(c.has_value());
    return *c;
}

const PracticeCase &pointCase()
{
    static const PracticeCase c =
        caseOf({"1", "1", "1", "6", "1", "-1", "1", "2", "2", "1", "-1", "1"});
    return c;
}

const PracticeCase &sheafCase()
{
    static const PracticeCase c =
        caseOf({"1", "1", "1", "3", "1", "-1", "0", "0", "2", "0", "1", "3"});
    return c;
}

const PracticeCase &planeCase()
{
    static const PracticeCase c =
        caseOf({"1", "1", "1", "3", "2", "2", "2", "6", "-1", "-1", "-1", "-3"});
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > kMaxBytes)
        return 0;
    const std::string_view input(reinterpret_cast<const char *>(data), size);

    const AnswerReading<TypedNumber> number = readNumberAnswer(input);
    readOrRefused(number);
    if (number.value) {
        const AnswerReading<TypedNumber> again = readNumberAnswer(writeNumber(number.value->value));
        FUZZ_CHECK(again.value && again.value->value == number.value->value);
    }

    const AnswerReading<TypedTriple> triple = readTriple(input);
    readOrRefused(triple);
    if (triple.value) {
        const std::string written = writeTriple(*triple.value);
        const AnswerReading<TypedTriple> again = readTriple(written);
        FUZZ_CHECK(again.value && sameTriple(*again.value, *triple.value));
        FUZZ_CHECK(writeTriple(*again.value) == written);
        said(checkPoint(pointCase(), *triple.value));
    }

    const AnswerReading<TypedLine> line = readParametricLine(input);
    readOrRefused(line);
    if (line.value) {
        const std::string written = writeLine(*line.value);
        const AnswerReading<TypedLine> again = readParametricLine(written);
        FUZZ_CHECK(again.value && sameTriple(again.value->point, line.value->point) &&
                   sameTriple(again.value->direction, line.value->direction));
        FUZZ_CHECK(writeLine(*again.value) == written);
        said(checkLine(sheafCase(), *line.value));
    }

    const AnswerReading<PlaneRow> plane = readPlane(input);
    readOrRefused(plane);
    if (plane.value) {
        const std::string written = writePlane(*plane.value);
        const AnswerReading<PlaneRow> again = readPlane(written);
        FUZZ_CHECK(again.value && *again.value == *plane.value);
        FUZZ_CHECK(writePlane(*again.value) == written);
        said(checkPlane(planeCase(), *plane.value));
    }

    const AnswerReading<std::vector<TypedNumber>> values = readValuesOfM(input);
    readOrRefused(values);
    if (values.value) {
        const std::string written = writeValues(*values.value);
        const AnswerReading<std::vector<TypedNumber>> again = readValuesOfM(written);
        FUZZ_CHECK(again.value && sameValues(*again.value, *values.value));
        FUZZ_CHECK(writeValues(*again.value) == written);
    }

    // The fields of a point and of a line, one a line of the input.
    std::string_view fields[3];
    std::size_t start = 0;
    for (std::string_view &field : fields) {
        if (start > input.size())
            break;
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos)
            end = input.size();
        field = input.substr(start, end - start);
        start = end + 1;
    }
    const AnswerReading<TypedTriple> point = readPoint(fields[0], fields[1], fields[2]);
    readOrRefused(point);
    if (point.value)
        said(checkPoint(pointCase(), *point.value));
    const AnswerReading<TypedLine> pointAndDirection = readLine(fields[0], fields[1]);
    readOrRefused(pointAndDirection);
    if (pointAndDirection.value)
        said(checkLine(sheafCase(), *pointAndDirection.value));
    return 0;
}
