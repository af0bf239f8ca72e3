/*
 * Writes GMP rationals as text for display. significantText() gives a %G-style form;
 * approximateText() rounds to hundredths and falls back to significantText() for tiny or huge
 * values; exactComponentText() shows a short fraction or an approximation. exactVectorText() joins
 * three components and adds the decimal form only when a short, non-integer fraction appears.
 * Rounding goes through scaledRound() and trailing zeros through trimZeros().
 */
#include "numbers/exact_text.h"

#include "numbers/rational.h"

#include <string>

namespace talvenor
{

namespace
{

const char *const kMinus = "\u2212";
const char *const kAbout = "\u2248 ";

mpz_class power10(unsigned long n)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
    return p;
}

// a * 10^k rounded to the nearest integer, halves away from zero; a >= 0.
mpz_class scaledRound(const mpq_class &a, long k)
{
    mpz_class num = a.get_num(), den = a.get_den();
    if (k >= 0)
        num *= power10(static_cast<unsigned long>(k));
    else
        den *= power10(static_cast<unsigned long>(-k));
    // floor((2num + den) / 2den) is floor(num/den + 1/2): 5/2 at k = 0 gives floor(12/4) = 3.
    mpz_class n = 2 * num + den;
    mpz_class d = 2 * den;
    mpz_fdiv_q(n.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    return n;
}

std::string signed_(const mpq_class &q, const std::string &magnitude)
{
    return sgn(q) < 0 ? kMinus + magnitude : magnitude;
}

// Trailing zeros of a decimal fraction, and a point left alone, taken off.
void trimZeros(std::string &text)
{
    // Without a point the zeros are significant, so "100" stays as it is.
    if (text.find('.') == std::string::npos)
        return;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
}

} // namespace

std::string signedFractionText(const mpq_class &q)
{
    return signed_(q, fractionText(abs(q)));
}

std::string significantText(const mpq_class &q, int digits)
{
    if (sgn(q) == 0)
        return "0";
    const mpq_class a = abs(q);
    // The decimal exponent e of a, 10^e <= a < 10^(e+1): first estimated from the sizes of
    // its two parts, then set right by the digits the rounding gives.
    long e = static_cast<long>(mpz_sizeinbase(a.get_num().get_mpz_t(), 10)) -
             static_cast<long>(mpz_sizeinbase(a.get_den().get_mpz_t(), 10));
    const mpz_class low = power10(static_cast<unsigned long>(digits - 1));
    const mpz_class high = power10(static_cast<unsigned long>(digits));
    mpz_class n;
    // The size estimate can be one off, and rounding can carry up: for 1/3 with 6 digits, e starts
    // at 0, 33333 is below low, so e becomes -1 and 333333 fits.
    for (;;) {
        n = scaledRound(a, digits - 1 - e);
        if (n >= high)
            ++e;
        else if (n < low)
            --e;
        else
            break;
    }
    std::string d = n.get_str();
    std::string text;
    // Same switch as %G: for 2.5e-7, e = -7 gives the exponent form "2.5E-07", padded to two
    // digits.
    if (e < -4 || e >= digits) {
        text = d.substr(0, 1) + "." + d.substr(1);
        trimZeros(text);
        const std::string exponent = std::to_string(e < 0 ? -e : e);
        text +=
            std::string("E") + (e < 0 ? "-" : "+") + (exponent.size() < 2 ? "0" : "") + exponent;
    } else if (e >= 0) {
        text = d.substr(0, static_cast<std::size_t>(e) + 1) + "." +
               d.substr(static_cast<std::size_t>(e) + 1);
        trimZeros(text);
    } else {
        text = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
        trimZeros(text);
    }
    return signed_(q, text);
}

std::string approximateText(const mpq_class &q)
{
    const mpq_class a = abs(q);
    if (sgn(a) == 0)
        return "0";
    if (a >= 1000000)
        return significantText(q, 6);
    const mpz_class hundredths = scaledRound(a, 2);
    if (hundredths == 0)
        return significantText(q, 2);
    std::string d = hundredths.get_str();
    // Padding to three digits leaves one digit before the point: 5 hundredths becomes "005", then
    // "0.05".
    if (d.size() < 3)
        d.insert(0, 3 - d.size(), '0');
    std::string text = d.substr(0, d.size() - 2) + "." + d.substr(d.size() - 2);
    trimZeros(text);
    return signed_(q, text);
}

std::string exactComponentText(const mpq_class &q)
{
    const std::string fraction = fractionText(q);
    if (fraction.size() > kShortFraction)
        return kAbout + significantText(q, 6);
    // The ASCII minus from fractionText is swapped for the printed one.
    return fraction[0] == '-' ? kMinus + fraction.substr(1) : fraction;
}

std::string exactVectorText(const std::array<mpq_class, 3> &v)
{
    std::string exact = "(", approximate = "(";
    bool fractional = false;
    for (std::size_t k = 0; k < 3; ++k) {
        const char *separator = k == 0 ? "" : ", ";
        exact += separator + exactComponentText(v[k]);
        approximate += separator + approximateText(v[k]);
        // Only a short fraction with a denominator other than 1 adds the decimals: (1, 2, 3) does
        // not, and a component already shown with "≈" does not either.
        fractional =
            fractional || (v[k].get_den() != 1 && fractionText(v[k]).size() <= kShortFraction);
    }
    exact += ")";
    return fractional ? exact + " " + kAbout + approximate + ")" : exact;
}

} // namespace talvenor
