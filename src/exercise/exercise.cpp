#include "exercise/exercise.h"

#include "exercise/equation.h"
#include "exercise/words.h"
#include "numbers/boxes.h"
#include "numbers/lexer.h"
#include "numbers/lire.h"
#include "numbers/read_polynomial.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <utility>

namespace talvenor
{

namespace
{

// ---- Bytes and characters ----

// A byte no text file holds: NUL and the other control characters, except tab, line feed,
// form feed and carriage return; and DEL.
bool isControl(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r') || c == 0x7f;
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0: no overlong
// form, no surrogate, nothing beyond U+10FFFF.
std::size_t utf8Length(std::string_view text)
{
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // the range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0)
            low = 0xa0;
        else if (lead == 0xed)
            high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0)
            low = 0x90;
        else if (lead == 0xf4)
            high = 0x8f;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xbf)
            return 0;
    return length;
}

// The line (from 1) of the first byte that is not well-formed UTF-8, or 0.
int firstInvalidUtf8Line(std::string_view text)
{
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8Length(text.substr(i));
        if (length == 0)
            return line;
        if (text[i] == '\n')
            ++line;
        i += length;
    }
    return 0;
}

// A line of a valid UTF-8 text with the characters that read as others replaced: the minus
// sign U+2212 by -, the no-break spaces U+00A0 and U+202F and the thin space U+2009 by a
// blank.
std::string normalised(std::string_view line)
{
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        const std::string_view rest = line.substr(i);
        const auto space =
            std::find_if(std::begin(kTypedSpaces), std::end(kTypedSpaces),
                         [&rest](std::string_view s) { return rest.substr(0, s.size()) == s; });
        if (rest.substr(0, 3) == "\xe2\x88\x92") {
            out.push_back('-');
            i += 3;
        } else if (space != std::end(kTypedSpaces)) {
            out.push_back(' ');
            i += space->size();
        } else {
            out.push_back(line[i]);
            ++i;
        }
    }
    return out;
}

// A line as quoted in a message: at most 60 characters, blanks at its ends left out.
std::string quoted(std::string_view line)
{
    while (!line.empty() && (isBlank(line.front()) || line.front() == '\r'))
        line.remove_prefix(1);
    while (!line.empty() && (isBlank(line.back()) || line.back() == '\r'))
        line.remove_suffix(1);
    constexpr int kLongest = 60;
    std::size_t end = 0;
    int characters = 0;
    while (end < line.size() && characters < kLongest) {
        const std::size_t length = utf8Length(line.substr(end));
        end += length == 0 ? 1 : length;
        ++characters;
    }
    std::string text(line.substr(0, end));
    if (end < line.size())
        text += "…";
    return guillemets(text);
}

// ---- Numbers as written ----

// A number of a file at `pos`, read by the lexer in the file's syntax (kFileNumber): `read`
// says which (a coefficient with its divisor, "2", "1/3", "1.5 / 2", "2,5"; or a divisor
// alone). Moves `pos` past it; returns nothing, `pos` unmoved, when no digit stands there.
// Its written() is the text its box holds ("2.5" for "2,5").
std::optional<LexedNumber>
fileNumber(std::string_view s, std::size_t &pos,
           std::optional<LexedNumber> (NumberLexer::*read)() = &NumberLexer::unsignedNumber)
{
    NumberLexer lexer(s, kFileNumber, pos);
    std::optional<LexedNumber> number = (lexer.*read)();
    if (number)
        pos = lexer.position();
    return number;
}

void skipBlanks(std::string_view s, std::size_t &pos)
{
    while (pos < s.size() && isBlank(s[pos]))
        ++pos;
}

// Why a box text written in a file cannot be read as a number the program can compute, or
// an empty text when it can.
std::string uncomputable(const std::string &box)
{
    const Decimal number = scanNumber(box);
    if (number.zeroDivisor())
        return words::quotedDividesByZero(guillemets(box));
    if (!std::isfinite(toDouble(number)))
        return words::numberTooLarge(guillemets(box));
    return {};
}

// ---- One equation ----

// The four boxes of an equation line, or why the line is not one.
struct EquationReading {
    std::array<std::string, 4> row;
    std::string fault; // empty when the line is an equation
};

// The character at `pos` as a message names it.
std::string characterAt(std::string_view s, std::size_t pos)
{
    const std::size_t length = utf8Length(s.substr(pos));
    return std::string(s.substr(pos, length == 0 ? 1 : length));
}

std::string unexpected(std::string_view s, std::size_t pos)
{
    const std::string c = characterAt(s, pos);
    if (c.size() == 1 && std::isalpha(static_cast<unsigned char>(c[0])))
        return words::notAnUnknown(guillemets(c));
    return words::quotedUnexpected(guillemets(c));
}

int unknownIndex(char c)
{
    switch (c) {
    case 'x':
    case 'X':
        return 0;
    case 'y':
    case 'Y':
        return 1;
    case 'z':
    case 'Z':
        return 2;
    default:
        return -1;
    }
}

// ---- An equation of a family: coefficients in m ----

// A polynomial in m as a box shows it, without blanks so that it fits: "m", "-m+1", "m²".
std::string parameterBox(const Polynomial &p)
{
    std::string text;
    for (char c : polynomialAscii(p))
        if (c != ' ')
            text.push_back(c);
    const std::size_t square = text.find("m^2");
    if (square != std::string::npos)
        text.replace(square, 3, "m²");
    return text;
}

std::string trimmed(std::string_view s)
{
    std::size_t pos = 0;
    skipBlanks(s, pos);
    std::size_t end = s.size();
    while (end > pos && isBlank(s[end - 1]))
        --end;
    return std::string(s.substr(pos, end - pos));
}

// A coefficient of a family's equation, written before its unknown or as the right side:
// a polynomial in m as a box holds it ("m", "2m", "m²", "1 - m" on the right side), in
// parentheses before an unknown when it has several terms ("(m + 1) x"), or a number.
// `sign` is the sign written before it; the box's text is set, or the fault.
bool parameterCoefficient(std::string text, bool negative, bool right, std::string &box,
                          std::string &fault)
{
    while (!text.empty() && (text.back() == '*' || isBlank(text.back())))
        text.pop_back();
    text = trimmed(text);
    if (text.empty()) {
        if (right) {
            fault = words::missingRightSide();
            return false;
        }
        box = negative ? "-1" : "1";
        return true;
    }
    if (!right && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    if (holdsParameter(text)) {
        const PolynomialReading p = readPolynomial(text);
        if (!p.value) {
            fault = words::polynomialRefused(guillemets(text), p.reason);
            return false;
        }
        box = parameterBox(negative ? -*p.value : *p.value);
        return true;
    }
    std::size_t pos = 0;
    const std::optional<LexedNumber> number = fileNumber(text, pos);
    skipBlanks(text, pos);
    if (!number || pos < text.size()) {
        fault = number ? unexpected(text, pos) : words::notACoefficient(guillemets(text));
        return false;
    }
    box = (negative ? "-" : "") + number->written();
    return true;
}

// An equation whose coefficients may hold m: "x + m y + z = 1", "(m + 1) x - y = m²". Each
// term is a sign, a coefficient and an unknown; the right side is a polynomial in m.
EquationReading readFamilyEquation(std::string_view left, std::string_view right)
{
    EquationReading out;
    std::array<bool, 3> seen{};
    std::size_t start = 0;
    int depth = 0, terms = 0;
    for (std::size_t pos = 0; pos < left.size(); ++pos) {
        const char c = left[pos];
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        const int unknown = depth == 0 ? unknownIndex(c) : -1;
        if (unknown < 0)
            continue;
        if (seen[unknown]) {
            const char *const names[3] = {"x", "y", "z"};
            out.fault = words::unknownTwice(names[unknown]);
            return out;
        }
        seen[unknown] = true;
        std::string term = trimmed(left.substr(start, pos - start));
        bool negative = false;
        if (!term.empty() && (term.front() == '+' || term.front() == '-')) {
            negative = term.front() == '-';
            term.erase(term.begin());
        } else if (terms > 0) {
            out.fault = words::missingSignBefore(term.empty() ? std::string(1, c) : term);
            return out;
        }
        if (!parameterCoefficient(term, negative, false, out.row[unknown], out.fault))
            return out;
        ++terms;
        start = pos + 1;
    }
    const std::string rest = trimmed(left.substr(start));
    // "0 = m²": a row of zeros on the left, as a row written with no unknown reads.
    std::size_t end = 0;
    const std::optional<LexedNumber> zero = terms == 0 ? fileNumber(rest, end) : std::nullopt;
    const bool zeros = zero && zero->value.isZero() && end == rest.size();
    if (!zeros && (terms == 0 || !rest.empty())) {
        out.fault = words::onlyUnknownTerms();
        return out;
    }
    std::string text = trimmed(right);
    bool negative = false;
    if (!holdsParameter(text) && !text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.erase(text.begin());
    }
    if (!parameterCoefficient(text, negative, true, out.row[3], out.fault))
        return out;
    for (std::string &box : out.row) {
        if (box.empty())
            box = "0";
        if (!holdsParameter(box) && !uncomputable(box).empty()) {
            out.fault = uncomputable(box);
            return out;
        }
    }
    return out;
}

EquationReading readEquation(std::string_view s)
{
    EquationReading out;
    const std::size_t equals = s.find('=');
    if (equals == std::string_view::npos) {
        out.fault = words::missingEquals();
        return out;
    }
    if (s.find('=', equals + 1) != std::string_view::npos) {
        out.fault = words::equalsOnce();
        return out;
    }
    const std::string_view left = s.substr(0, equals);
    const std::string_view right = s.substr(equals + 1);
    if (holdsParameter(s))
        return readFamilyEquation(left, right);

    // The left side: signed terms.
    std::array<bool, 3> seen{};
    bool constant = false; // a term without an unknown
    int terms = 0;
    std::size_t pos = 0;
    skipBlanks(left, pos);
    if (pos == left.size()) {
        out.fault = words::missingLeftSide();
        return out;
    }
    while (pos < left.size()) {
        bool negative = false;
        if (left[pos] == '+' || left[pos] == '-') {
            negative = left[pos] == '-';
            ++pos;
            skipBlanks(left, pos);
        } else if (terms > 0) {
            out.fault = words::missingSignBefore(characterAt(left, pos));
            if (unknownIndex(left[pos]) < 0 && !isDigit(left[pos]) && left[pos] != '.')
                out.fault = unexpected(left, pos);
            return out;
        }
        const std::optional<LexedNumber> number = fileNumber(left, pos);
        skipBlanks(left, pos);
        if (number && pos < left.size() && left[pos] == '*') {
            ++pos;
            skipBlanks(left, pos);
        }
        const int unknown = pos < left.size() ? unknownIndex(left[pos]) : -1;
        if (unknown < 0) {
            if (pos < left.size() && left[pos] != '+' && left[pos] != '-') {
                out.fault = unexpected(left, pos);
                return out;
            }
            if (!number) {
                out.fault = words::signWithoutTerm();
                return out;
            }
            // A number alone: only "0", the left side of a row of zeros.
            constant = true;
            ++terms;
            if (!number->value.isZero()) {
                out.fault = words::onlyUnknownTerms();
                return out;
            }
            continue;
        }
        ++pos;
        const char *const names[3] = {"x", "y", "z"};
        if (seen[unknown]) {
            out.fault = words::unknownTwice(names[unknown]);
            return out;
        }
        seen[unknown] = true;
        ++terms;
        std::string text = number ? number->written() : std::string("1");
        // A divisor after the unknown: "x/2", "3z / 4".
        std::size_t ahead = pos;
        skipBlanks(left, ahead);
        if (ahead < left.size() && left[ahead] == '/') {
            ++ahead;
            skipBlanks(left, ahead);
            const std::optional<LexedNumber> divisor =
                fileNumber(left, ahead, &NumberLexer::magnitude);
            if (!divisor) {
                out.fault = words::missingNumberAfterBar();
                return out;
            }
            if (text.find('/') != std::string::npos) {
                out.fault = words::oneFractionBar();
                return out;
            }
            text += "/" + divisor->written();
            pos = ahead;
        }
        out.row[unknown] = (negative ? "-" : "") + text;
        skipBlanks(left, pos);
    }
    if (constant && terms > 1) {
        out.fault = words::onlyUnknownTerms();
        return out;
    }

    // The right side: one signed number.
    pos = 0;
    skipBlanks(right, pos);
    if (pos == right.size()) {
        out.fault = words::missingRightSide();
        return out;
    }
    bool negative = false;
    if (right[pos] == '+' || right[pos] == '-') {
        negative = right[pos] == '-';
        ++pos;
        skipBlanks(right, pos);
    }
    const std::optional<LexedNumber> number = fileNumber(right, pos);
    skipBlanks(right, pos);
    if (!number) {
        out.fault = pos < right.size() && unknownIndex(right[pos]) >= 0
                        ? words::rightSideWithoutUnknown()
                        : words::missingRightNumber();
        return out;
    }
    if (pos < right.size()) {
        out.fault = unknownIndex(right[pos]) >= 0 ? words::rightSideWithoutUnknown()
                                                  : unexpected(right, pos);
        return out;
    }
    out.row[3] = (negative ? "-" : "") + number->written();

    for (std::string &box : out.row) {
        if (box.empty())
            box = "0";
        const std::string why = uncomputable(box);
        if (!why.empty()) {
            out.fault = why;
            return out;
        }
    }
    return out;
}

// ---- The text as written ----

// The length of the blank at the end of a line as written: a blank, a carriage return, a form
// feed, or a space that reads as a blank (normalised); 0 when it ends otherwise.
std::size_t blankBefore(std::string_view text)
{
    if (!text.empty() && (isBlank(text.back()) || text.back() == '\r' || text.back() == '\f'))
        return 1;
    for (const std::string_view space : kTypedSpaces)
        if (text.size() >= space.size() && text.substr(text.size() - space.size()) == space)
            return space.size();
    return 0;
}

// A comment as one line: its line and page breaks become blanks.
std::string oneLine(std::string text)
{
    for (char &c : text)
        if (c == '\n' || c == '\r' || c == '\f')
            c = ' ';
    return text;
}

} // namespace

bool Exercise::family() const
{
    return std::any_of(boxes.begin(), boxes.end(),
                       [](const std::string &box) { return holdsParameter(box); });
}

ExerciseReading readExercise(std::string_view text)
{
    ExerciseReading reading;
    const auto fail = [&reading](int line, std::string message) {
        reading.error = {line, std::move(message)};
        return reading;
    };

    if (text.size() > kExerciseMaxBytes)
        return fail(0, words::fileTooLarge());
    for (char c : text)
        if (isControl(static_cast<unsigned char>(c)))
            return fail(0, words::notATextFile());
    if (const int line = firstInvalidUtf8Line(text))
        return fail(line, words::notUtf8());
    Exercise exercise;
    exercise.source = std::string(text);
    std::size_t shift = 0;                     // where `text` starts in the source
    if (text.substr(0, 3) == "\xef\xbb\xbf") { // a byte order mark
        text.remove_prefix(3);
        shift = 3;
    }

    DirectiveReader directives;
    std::vector<std::pair<int, std::string_view>> directiveTexts; // line, as written
    bool titled = false;
    int equations = 0;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view raw = text.substr(start, end - start);
        const std::size_t lineStart = start;
        start = end + 1;
        ++lineNumber;

        std::string line = normalised(raw);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\f'))
            line.pop_back();
        std::size_t first = 0;
        while (first < line.size() && (isBlank(line[first]) || line[first] == '\f'))
            ++first;
        if (first == line.size())
            continue;
        if (line.compare(first, 2, "#!") == 0) {
            // A directive of practice: never a title nor a comment.
            const std::string fault = directives.read(oneLine(line.substr(first + 2)), lineNumber);
            if (!fault.empty())
                return fail(lineNumber, words::notADirective(quoted(raw), fault));
            directiveTexts.emplace_back(lineNumber, raw);
            exercise.directiveLines.push_back(
                {shift + lineStart, shift + std::min(start, text.size())});
            continue;
        }
        if (line[first] == '#') {
            // A carriage return or a form feed inside the line reads as a blank, as it is
            // written.
            std::string comment = oneLine(line.substr(first + 1));
            while (!comment.empty() && isBlank(comment.front()))
                comment.erase(comment.begin());
            while (!comment.empty() && isBlank(comment.back()))
                comment.pop_back();
            if (!titled) {
                if (!comment.empty()) {
                    exercise.title = comment;
                    titled = true;
                }
            } else {
                exercise.comments.push_back(comment);
            }
            continue;
        }

        if (equations == 3)
            return fail(lineNumber, words::moreThanThreeEquations());
        // A comment may follow an equation on its line: "z = 2  # le plan horizontal".
        const EquationReading equation = readEquation(line.substr(0, line.find('#')));
        if (!equation.fault.empty())
            return fail(lineNumber, words::notAnEquation(quoted(raw), equation.fault));
        for (int k = 0; k < 4; ++k)
            exercise.boxes[static_cast<std::size_t>(4 * equations + k)] = equation.row[k];
        ++equations;

        // Where it stands, for writing it again as written. Normalising changes no #.
        std::size_t stop = std::min(raw.find('#'), raw.size());
        while (const std::size_t blank = blankBefore(raw.substr(0, stop)))
            stop -= blank;
        exercise.equations.push_back({shift + lineStart, shift + lineStart + stop,
                                      shift + std::min(start, text.size()), equation.row});
    }
    while (!exercise.comments.empty() && exercise.comments.back().empty())
        exercise.comments.pop_back();

    if (equations == 0)
        return fail(0, words::noEquation());
    if (equations == 1)
        return fail(0, words::oneEquationOnly());
    int faultLine = 0;
    const std::string fault = directives.finish(exercise.family(), faultLine);
    if (!fault.empty()) {
        const auto at = std::find_if(directiveTexts.begin(), directiveTexts.end(),
                                     [faultLine](const auto &d) { return d.first == faultLine; });
        return fail(faultLine,
                    words::notADirective(
                        at == directiveTexts.end() ? std::string() : quoted(at->second), fault));
    }
    exercise.directives = directives.directives();
    exercise.directivesRead = exercise.directives;
    reading.exercise = std::move(exercise);
    return reading;
}

namespace
{

// A change to the text an exercise was read from: the bytes [begin, end) replaced by `text`.
struct Edit {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;
};

// The text an exercise was read from, with the equations of the rows that changed written
// anew, and its directives written in canonical form when they changed (see writeExercise).
std::string rewritten(const Exercise &exercise, int rows, const std::array<std::string, 3> &written)
{
    const std::string &source = exercise.source;
    const auto &b = exercise.boxes;
    const SourceEquation &last = exercise.equations.back();
    const bool crlf = last.lineEnd >= 2 && source.compare(last.lineEnd - 2, 2, "\r\n") == 0;
    const std::string newline = crlf ? "\r\n" : "\n";
    std::vector<Edit> edits;
    for (std::size_t r = 0; r < exercise.equations.size(); ++r) {
        const SourceEquation &line = exercise.equations[r];
        const std::array<std::string, 4> row = {b[4 * r], b[4 * r + 1], b[4 * r + 2], b[4 * r + 3]};
        if (static_cast<int>(r) >= rows)
            edits.push_back({line.begin, line.lineEnd, {}}); // a third row emptied: its line goes
        else if (row != line.row)
            edits.push_back({line.begin, line.end, written[r]}); // the comment after it stays
    }
    if (rows > static_cast<int>(exercise.equations.size())) {
        // A third row where the text had two equations: a line of its own after the second,
        // ended as that line is.
        std::string line;
        if (last.lineEnd == 0 || source[last.lineEnd - 1] != '\n')
            line += newline;
        edits.push_back({last.lineEnd, last.lineEnd, line + written[2] + newline});
    }
    if (exercise.directives != exercise.directivesRead) {
        // The directive lines, canonical, ended as the text's lines are.
        std::string lines;
        for (char c : directiveLines(exercise.directives)) {
            if (c == '\n')
                lines += newline;
            else
                lines.push_back(c);
        }
        if (exercise.directiveLines.empty()) {
            const std::size_t at = exercise.equations.front().begin;
            edits.push_back({at, at, lines});
        } else {
            for (const SourceLine &line : exercise.directiveLines) {
                std::string text = std::move(lines);
                if (!text.empty() && line.end > line.begin && source[line.end - 1] != '\n')
                    text.resize(text.size() - newline.size()); // the text's last line
                edits.push_back({line.begin, line.end, std::move(text)});
                lines.clear();
            }
        }
    }
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &c) {
        return a.begin != c.begin ? a.begin < c.begin : a.end < c.end;
    });
    std::string text;
    std::size_t pos = 0;
    for (const Edit &edit : edits) {
        text.append(source, pos, edit.begin - pos);
        text += edit.text;
        pos = edit.end;
    }
    text.append(source, pos, std::string::npos);
    return text;
}

} // namespace

ExerciseWriting writeExercise(const Exercise &exercise)
{
    ExerciseWriting out;
    const auto &b = exercise.boxes;
    const bool third =
        !(isBlankBox(b[8]) && isBlankBox(b[9]) && isBlankBox(b[10]) && isBlankBox(b[11]));
    const int rows = third ? 3 : 2;
    if (std::string fault = directivesFault(exercise.directives, exercise.family());
        !fault.empty()) {
        out.error = std::move(fault);
        return out;
    }
    std::array<std::string, 3> written;
    for (int r = 0; r < rows; ++r) {
        const std::array<std::string, 4> row = {b[4 * r], b[4 * r + 1], b[4 * r + 2], b[4 * r + 3]};
        const std::optional<std::string> equation = equationOf(row);
        if (!equation) {
            out.error = words::uncomputableEquation(r + 1);
            return out;
        }
        written[static_cast<std::size_t>(r)] = *equation;
    }
    if (!exercise.equations.empty()) {
        out.text = rewritten(exercise, rows, written);
        return out;
    }

    std::string &text = out.text;
    if (!exercise.title.empty())
        text += "# " + oneLine(exercise.title) + "\n";
    for (const std::string &comment : exercise.comments)
        text += comment.empty() ? std::string("#\n") : "# " + oneLine(comment) + "\n";
    text += directiveLines(exercise.directives);
    if (!text.empty())
        text += "\n";
    for (int r = 0; r < rows; ++r)
        text += written[static_cast<std::size_t>(r)] + "\n";
    return out;
}

} // namespace talvenor
