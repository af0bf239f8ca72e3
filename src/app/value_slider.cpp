/*
 * Reads and writes the bounds of the slider of m: a value is shown rounded to tenths with the
 * minus sign U+2212, and typed text counts only when it is one finite number filling the whole
 * trimmed text.
 */
#include "app/value_slider.h"

#include "numbers/lexer.h"
#include "numbers/lire.h"
#include "numbers/polynomial.h"

#include <cmath>
#include <string>

namespace talvenor
{

namespace
{

// The number typed, read by the one lexer (a decimal point or comma, the minus sign U+2212),
// when it is the whole text.
std::optional<double> typedBound(const QString &input)
{
    const std::string text = input.trimmed().toStdString();
    NumberLexer lexer(text, kPolynomialNumber);
    const std::optional<LexedNumber> number = lexer.number();
    // Trailing text after the number, as in "2.5x", rejects the whole input.
    if (!number || !lexer.atEnd())
        return std::nullopt;
    const double value = toDouble(number->value);
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

QString BoundBox::textFromValue(double value) const
{
    // A value of 2.46 gives lround(24.6) = 25, so 25/10, reduced to 5/2.
    mpq_class tenths(std::lround(value * 10), 10);
    tenths.canonicalize();
    std::string text = typedText(tenths);
    if (!text.empty() && text.front() == '-')
        text.replace(0, 1, "\u2212");
    return QString::fromStdString(text);
}

double BoundBox::valueFromText(const QString &text) const
{
    // Text that does not read as a number keeps the current value.
    return typedBound(text).value_or(value());
}

QValidator::State BoundBox::validate(QString &input, int &) const
{
    const QString text = input.trimmed();
    if (text.isEmpty() || text == QLatin1String("-") || text == QString::fromUtf8("\u2212") ||
        text == QLatin1String("+"))
        return QValidator::Intermediate;
    const std::optional<double> value = typedBound(text);
    if (!value)
        return QValidator::Invalid;
    // An out-of-range number stays Intermediate: "1" may still become "12" when the minimum is 5.
    return *value >= minimum() && *value <= maximum() ? QValidator::Acceptable
                                                      : QValidator::Intermediate;
}

} // namespace talvenor
