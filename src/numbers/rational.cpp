#include "numbers/rational.h"

#include "numbers/single.h"
#include "numbers/words.h"

#include <cmath>
#include <limits>

namespace talvenor
{

namespace
{

// The largest power of ten an unsigned long holds, as an exponent (19 with 64 bits).
constexpr int kUlongDigits = std::numeric_limits<unsigned long>::digits10;

unsigned long powerOfTen(int exponent)
{
    unsigned long p = 1;
    for (int k = 0; k < exponent; ++k)
        p *= 10;
    return p;
}

// Sets the integer z to 10^exponent (0 <= exponent <= kExactExponent).
void setPowerOfTen(mpz_ptr z, std::int64_t exponent)
{
    if (exponent <= kUlongDigits)
        mpz_set_ui(z, powerOfTen(static_cast<int>(exponent)));
    else
        mpz_ui_pow_ui(z, 10, static_cast<unsigned long>(exponent));
}

// Sets q to (negative ? -1 : 1) * digits * 10^exponent; false as for setDecimal.
bool setScaled(mpq_class &q, bool negative, const std::string &digits, std::int64_t exponent)
{
    if (digits.empty() || digits.size() > kExactDigits || exponent > kExactExponent ||
        exponent < -kExactExponent)
        return false;
    for (char ch : digits)
        if (ch < '0' || ch > '9')
            return false;

    mpz_ptr num = mpq_numref(q.get_mpq_t());
    mpz_ptr den = mpq_denref(q.get_mpq_t());
    if (digits.size() <= static_cast<std::size_t>(kUlongDigits)) {
        unsigned long value = 0;
        for (char ch : digits)
            value = value * 10 + static_cast<unsigned long>(ch - '0');
        mpz_set_ui(num, value);
    } else if (mpz_set_str(num, digits.c_str(), 10) != 0) {
        return false;
    }
    if (negative)
        mpz_neg(num, num);

    if (exponent >= 0) {
        if (exponent <= kUlongDigits) {
            mpz_mul_ui(num, num, powerOfTen(static_cast<int>(exponent)));
        } else {
            setPowerOfTen(den, exponent);
            mpz_mul(num, num, den);
        }
        mpz_set_ui(den, 1);
    } else {
        // The digits have no trailing zeros, so only factors 2 or 5 are left to cancel.
        setPowerOfTen(den, -exponent);
        mpq_canonicalize(q.get_mpq_t());
    }
    return true;
}

} // namespace

bool setDecimal(mpq_class &q, const Decimal &number)
{
    if (!setScaled(q, number.negative, number.digits, number.exponent))
        return false;
    if (!number.fraction)
        return true;
    // A fraction p/q is p divided by q, each carried within the same bounds.
    mpq_class divisor;
    if (!setScaled(divisor, false, number.divisorDigits, number.divisorExponent))
        return false;
    q /= divisor;
    return true;
}

namespace
{

// An integer of more digits than this is shown by its first digits and its length.
constexpr std::size_t kShownDigits = 30;
constexpr std::size_t kLeadingDigits = 12;

std::string integerText(const mpz_class &z)
{
    std::string text = z.get_str();
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t digits = text.size() - (negative ? 1 : 0);
    if (digits <= kShownDigits)
        return text;
    return words::longInteger(text.substr(0, kLeadingDigits + (negative ? 1 : 0)),
                              static_cast<int>(digits));
}

} // namespace

std::string fractionText(const mpq_class &q)
{
    std::string text = integerText(q.get_num());
    if (q.get_den() != 1)
        text += "/" + integerText(q.get_den());
    return text;
}

std::optional<mpq_class> exactValue(const Decimal &number, Reading reading)
{
    const double asDouble = toDouble(number);
    const double read =
        reading == Reading::Double ? asDouble : static_cast<double>(toSingle(asDouble));
    if (!std::isfinite(read))
        return std::nullopt;
    if (read == 0)
        return mpq_class(0);
    mpq_class q;
    if (!setDecimal(q, number))
        return std::nullopt; // too long to carry
    return q;
}

std::string exactFraction(const Decimal &number, Reading reading)
{
    const std::optional<mpq_class> value = exactValue(number, reading);
    return value ? fractionText(*value) : words::incalculable();
}

std::string quantityLine(const std::string &name, const std::optional<std::string> &value)
{
    return value ? words::quantityIs(name, *value) : words::quantityIncalculable(name);
}

} // namespace talvenor
