#include "exercise/equation.h"

#include "numbers/lexer.h"
#include "numbers/lire.h"
#include "numbers/read_polynomial.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace talvenor
{

namespace
{

// A box as an equation writes it: the number as typed, without blanks or sign.
struct WrittenBox {
    bool zero = false;
    bool one = false; // exactly 1 in magnitude: left out before an unknown
    bool negative = false;
    std::string magnitude;
};

bool isExactlyOne(const Decimal &n)
{
    if (!n.fraction)
        return n.digits == "1" && n.exponent == 0;
    return n.digits == n.divisorDigits && n.exponent == n.divisorExponent;
}

WrittenBox writtenBox(const std::string &box)
{
    WrittenBox out;
    // The number the box reader reads, and only that (a no-break space ends the number, as it
    // ends its reading).
    NumberLexer lexer(box, kBoxNumber);
    lexer.skipBlanks();
    const std::optional<LexedNumber> number = lexer.number();
    if (!number) {
        out.zero = true;
        return out;
    }
    out.zero = number->value.isZero();
    out.one = isExactlyOne(number->value);
    out.negative = number->value.negative;
    out.magnitude = number->written();
    return out;
}

// A box holding m, as a term writes it: its polynomial read whole, or nothing when the box
// is refused.
std::optional<Polynomial> parameterOf(const std::string &box)
{
    if (!holdsParameter(box))
        return std::nullopt;
    return readPolynomial(box).value;
}

// A polynomial in m as an equation writes it: on the page as a teacher writes it ("m² − 1"),
// in a file in ASCII ("m^2 - 1").
std::string parameterText(const Polynomial &p, EquationStyle style)
{
    return std::string_view(style.minus) == "-" ? polynomialAscii(p) : polynomialText(p);
}

// One term with m: "m y", "−2m x", "(m + 1) z"; a sum in m stands in parentheses.
std::string parameterTerm(const Polynomial &p, const char *unknown, bool first, EquationStyle style)
{
    const bool single = std::count_if(p.coefficients().begin(), p.coefficients().end(),
                                      [](const mpq_class &c) { return sgn(c) != 0; }) == 1;
    const bool negative = single && sgn(p.leading()) < 0;
    const std::string sign = first ? (negative ? style.minus : "")
                                   : (negative ? std::string(" ") + style.minus + " " : " + ");
    const std::string text = parameterText(negative ? -p : p, style);
    return sign + (single ? text : "(" + text + ")") + " " + unknown;
}

// One term with m at a root: "(1 + √5)/2 x", "− √2 y", "(≈ 1.325) z"; nothing for 0. A rational
// value is written as a typed number is, 1 left out.
std::string termAtRoot(const Polynomial &p, const RealRoot &m, const char *unknown, bool first,
                       EquationStyle style)
{
    const RootValue v = valueAtRoot(p, m);
    if (v.isZero())
        return {};
    const bool negative =
        v.exact && (v.isRational() ? sgn(v.a) < 0 : sgn(v.a) == 0 && sgn(v.b) < 0);
    const std::string sign = first ? (negative ? style.minus : "")
                                   : (negative ? std::string(" ") + style.minus + " " : " + ");
    if (v.isRational()) {
        const mpq_class magnitude = abs(v.a);
        return sign + (magnitude == 1 ? std::string() : typedText(magnitude)) + unknown;
    }
    RootValue size = v;
    if (negative)
        size.b = -size.b;
    std::string text = size.text();
    // A sum, or an approximate value, stands in parentheses before its unknown.
    if (!v.exact || (sgn(v.a) != 0 && text.front() != '('))
        text = "(" + text + ")";
    return sign + text + " " + unknown;
}

// The right side with m at a root: "(1 + √5)/2", "−√2", "(≈ 1.325)".
std::string sideAtRoot(const Polynomial &p, const RealRoot &m, EquationStyle style)
{
    const RootValue v = valueAtRoot(p, m);
    if (v.isZero())
        return "0";
    if (v.isRational())
        return (sgn(v.a) < 0 ? style.minus : "") + typedText(abs(v.a));
    return v.exact ? v.text() : "(" + v.text() + ")";
}

} // namespace

std::string equationText(const std::array<std::string, 4> &row, EquationStyle style,
                         const RealRoot *m)
{
    const auto number = [&style](const WrittenBox &box) {
        if (style.longest == 0 || box.magnitude.size() <= style.longest)
            return box.magnitude;
        return box.magnitude.substr(0, style.longest) + "…";
    };
    std::string left;
    const char *const unknowns[3] = {"x", "y", "z"};
    for (int k = 0; k < 3; ++k) {
        if (const std::optional<Polynomial> p = parameterOf(row[k])) {
            if (m)
                left += termAtRoot(*p, *m, unknowns[k], left.empty(), style);
            else if (!p->isZero())
                left += parameterTerm(*p, unknowns[k], left.empty(), style);
            continue;
        }
        const WrittenBox box = writtenBox(row[k]);
        if (box.zero)
            continue;
        if (left.empty())
            left = box.negative ? style.minus : "";
        else
            left += box.negative ? std::string(" ") + style.minus + " " : std::string(" + ");
        left += (box.one ? std::string() : number(box)) + unknowns[k];
    }
    if (left.empty())
        left = "0";
    if (const std::optional<Polynomial> p = parameterOf(row[3]))
        return left + " = " + (m ? sideAtRoot(*p, *m, style) : parameterText(*p, style));
    const WrittenBox d = writtenBox(row[3]);
    return left + " = " + (d.zero ? std::string("0") : (d.negative ? style.minus : "") + number(d));
}

std::optional<std::string> equationOf(const std::array<std::string, 4> &row)
{
    for (const std::string &box : row)
        if (holdsParameter(box) ? !readPolynomial(box).value : !std::isfinite(lire(box)))
            return std::nullopt;
    return equationText(row, kFileEquation);
}

bool isBlankBox(const std::string &text)
{
    std::string_view rest = text;
    while (!rest.empty()) {
        if (isBlank(rest.front())) {
            rest.remove_prefix(1);
            continue;
        }
        const auto space =
            std::find_if(std::begin(kTypedSpaces), std::end(kTypedSpaces),
                         [&rest](std::string_view s) { return rest.substr(0, s.size()) == s; });
        if (space == std::end(kTypedSpaces))
            return false;
        rest.remove_prefix(space->size());
    }
    return true;
}

std::vector<std::string> rowEquations(const BoxTexts &boxes, const std::string &before,
                                      const std::string &after, const RealRoot *m)
{
    std::vector<std::string> equations;
    for (int r = 0; r < 3; ++r) {
        const std::array<std::string, 4> row = {boxes[4 * r], boxes[4 * r + 1], boxes[4 * r + 2],
                                                boxes[4 * r + 3]};
        if (!(isBlankBox(row[0]) && isBlankBox(row[1]) && isBlankBox(row[2]) && isBlankBox(row[3])))
            equations.push_back(before + std::to_string(r + 1) + after +
                                equationText(row, kPageEquation, m));
    }
    return equations;
}

} // namespace talvenor
