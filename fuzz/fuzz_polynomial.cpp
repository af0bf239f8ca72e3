// fuzz_polynomial: any bytes, as up to three box texts separated by line feeds, into the
// reader of a box with m; the polynomials read, multiplied, factored over the rationals.
//
// What must hold, besides no crash and no undefined behaviour:
// - a polynomial read has degree 2 at most; written in ASCII it reads back to itself, and
//   its ASCII form is the same again; a refusal gives a reason;
// - the product of the polynomials read (degree 6 at most) is the constant times its
//   factors to their multiplicities; its real roots are roots of it, decided exactly,
//   increasing, each within its interval.

#include "check.h"

#include "numbers/read_polynomial.h"
#include "numbers/roots.h"

#include <string>
#include <string_view>

namespace
{

using namespace talvenor;

// Keeps the product's coefficients small enough for the factoring to stay quick: a box's
// numbers may reach 100 digits.
constexpr std::size_t kMaxBytes = 512;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > kMaxBytes)
        return 0;
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    Polynomial product = 1;
    std::size_t start = 0;
    for (int box = 0; box < 3 && start <= input.size(); ++box) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string_view text = input.substr(start, end - start);
        start = end + 1;

        const PolynomialReading reading = readPolynomial(text);
        FUZZ_CHECK(reading.value.has_value() != !reading.reason.empty());
        if (!reading.value)
            continue;
        const Polynomial &p = *reading.value;
        FUZZ_CHECK(p.degree() <= kBoxDegree);
        const std::string ascii = polynomialAscii(p);
        const PolynomialReading again = readPolynomial(ascii);
        if (!again.value || *again.value != p) {
            std::fprintf(stderr, "\"%s\" read back: %s\n", ascii.c_str(),
                         again.value ? polynomialAscii(*again.value).c_str()
                                     : again.reason.c_str());
            FUZZ_CHECK(again.value && *again.value == p);
        }
        FUZZ_CHECK(polynomialAscii(*again.value) == ascii);
        FUZZ_CHECK(!polynomialText(p).empty());
        product *= p;
    }

    if (product.isZero())
        return 0;
    const Factorization f = factorize(product);
    Polynomial rebuilt = f.constant;
    for (const Factor &factor : f.factors) {
        FUZZ_CHECK(factor.factor.degree() >= 1 && factor.multiplicity >= 1);
        for (int k = 0; k < factor.multiplicity; ++k)
            rebuilt *= factor.factor;
    }
    FUZZ_CHECK(rebuilt == product);
    FUZZ_CHECK(!factorizationText(f).empty());
    for (std::size_t k = 0; k < f.roots.size(); ++k) {
        const RealRoot &r = f.roots[k];
        FUZZ_CHECK(r.isRootOf(product));
        FUZZ_CHECK(r.low <= r.value && r.value <= r.high);
        FUZZ_CHECK(k == 0 || f.roots[k - 1].value < r.value);
        FUZZ_CHECK(!r.text().empty());
    }
    return 0;
}
