#include "numbers/roots.h"

#include "numbers/rational.h"
#include "numbers/solution_set.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace talvenor
{

namespace
{

const char *const kMinusSign = "\u2212"; // −

// A polynomial kept as a positive multiple with integer coefficients, for its sign at
// rationals: at p/q (q > 0) the sign of a_n p^n + a_(n-1) p^(n-1) q + ... + a_0 q^n, all in
// integers, without the greatest common divisors that rational arithmetic takes at each step.
class Signs
{
public:
    explicit Signs(const Polynomial &p)
    {
        mpz_class denominators = 1;
        for (const mpq_class &c : p.coefficients())
            mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), c.get_den_mpz_t());
        for (const mpq_class &c : p.coefficients())
            a_.push_back(c.get_num() * (denominators / c.get_den()));
    }

    int at(const mpq_class &x) const
    {
        if (a_.empty())
            return 0;
        mpz_class value = a_.back(), power = 1;
        for (std::size_t k = a_.size() - 1; k-- > 0;) {
            power *= x.get_den();
            value *= x.get_num();
            value += a_[k] * power;
        }
        return sgn(value);
    }

private:
    std::vector<mpz_class> a_;
};

// The Sturm sequence of a square-free polynomial: p, p', then the negated remainders.
class Sturm
{
public:
    explicit Sturm(const Polynomial &p)
    {
        Polynomial last = p;
        Polynomial next = p.derivative();
        sequence_.emplace_back(last);
        while (!next.isZero()) {
            Polynomial r = -divide(last, next).remainder;
            sequence_.emplace_back(next);
            last = std::move(next);
            // Only signs matter: a positive multiple keeps the sequence small.
            next = r.isZero() ? r : r * Polynomial(mpq_class(1) / abs(r.leading()));
        }
    }

    // Sign changes at x, zeros skipped.
    int changes(const mpq_class &x) const
    {
        int count = 0, last = 0;
        for (const Signs &q : sequence_) {
            const int s = q.at(x);
            if (s == 0)
                continue;
            if (last != 0 && s != last)
                ++count;
            last = s;
        }
        return count;
    }

private:
    std::vector<Signs> sequence_;
};

// An interval (low, high] holding exactly one root.
struct Interval {
    mpq_class low, high;
    int changesLow = 0;
};

// A bound on the magnitude of every root (Cauchy's).
mpq_class rootBound(const Polynomial &p)
{
    mpq_class bound = 0;
    for (int k = 0; k < p.degree(); ++k)
        bound = std::max(bound, mpq_class(abs(p.coefficient(k) / p.leading())));
    return bound + 1;
}

void isolate(const Sturm &sturm, const mpq_class &low, const mpq_class &high, int changesLow,
             int changesHigh, std::vector<Interval> &out)
{
    const int count = changesLow - changesHigh;
    if (count <= 0)
        return;
    if (count == 1) {
        out.push_back({low, high, changesLow});
        return;
    }
    const mpq_class mid = (low + high) / 2;
    const int changesMid = sturm.changes(mid);
    isolate(sturm, low, mid, changesLow, changesMid, out);
    isolate(sturm, mid, high, changesMid, changesHigh, out);
}

// Halves the interval, keeping the root.
void halve(const Sturm &sturm, Interval &interval)
{
    const mpq_class mid = (interval.low + interval.high) / 2;
    const int changesMid = sturm.changes(mid);
    if (interval.changesLow - changesMid == 1) {
        interval.high = mid;
    } else {
        interval.low = mid;
        interval.changesLow = changesMid;
    }
}

struct Candidate {
    Interval interval;
    bool rational = false;
    mpq_class value;
};

// The real roots of a square-free polynomial, each rational one found exactly.
std::vector<Candidate> rootsOf(const Polynomial &s)
{
    const Sturm sturm(s);
    const mpq_class bound = rootBound(s);
    std::vector<Interval> intervals;
    isolate(sturm, -bound, bound, sturm.changes(-bound), sturm.changes(bound), intervals);

    const mpz_class lead = s.primitive().leading().get_num();
    const Signs sign(s);
    std::vector<Candidate> roots;
    for (Interval &interval : intervals) {
        Candidate c{interval, false, 0};
        auto found = [&](const mpq_class &x) {
            c.rational = true;
            c.value = x;
        };
        if (sign.at(interval.high) == 0)
            found(interval.high);
        while (!c.rational && (interval.high - interval.low) * lead >= 1) {
            const mpq_class mid = (interval.low + interval.high) / 2;
            if (sign.at(mid) == 0)
                found(mid);
            else
                halve(sturm, interval);
        }
        if (!c.rational) {
            // The one multiple of 1/lead in (low, high], if any.
            mpz_class k;
            const mpq_class scaled = interval.high * lead;
            mpz_fdiv_q(k.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
            mpq_class x(k, lead);
            x.canonicalize();
            if (x > interval.low && sign.at(x) == 0)
                found(x);
        }
        c.interval = interval;
        roots.push_back(c);
    }
    return roots;
}

// Halves an interval (low, high) holding one simple root of f, neither end a root, by the
// sign of f at its middle: cheaper than the Sturm sequence, and valid for any f of which
// the root is the only one in the interval.
void bisect(const Signs &f, Interval &interval)
{
    const mpq_class mid = (interval.low + interval.high) / 2;
    if (f.at(mid) == f.at(interval.low))
        interval.low = mid;
    else
        interval.high = mid;
}

// Narrows the interval of an irrational root of f until it excludes 0 and is narrower than
// 2^-bits times the root.
void narrow(const Signs &f, Interval &interval, int bits)
{
    mpq_class scale;
    mpq_div_2exp(scale.get_mpq_t(), mpq_class(1).get_mpq_t(), static_cast<unsigned long>(bits));
    for (;;) {
        const bool excludesZero = sgn(interval.low) >= 0 || sgn(interval.high) <= 0;
        const mpq_class magnitude = std::min(abs(interval.low), abs(interval.high));
        if (excludesZero && interval.high - interval.low <= magnitude * scale)
            return;
        bisect(f, interval);
    }
}

// The decimal with the fewest decimals in [low, high] (low < high, both finite).
mpq_class shortestDecimal(const mpq_class &low, const mpq_class &high)
{
    mpz_class scale = 1;
    for (;;) {
        const mpq_class scaledLow = low * scale;
        mpz_class k;
        mpz_cdiv_q(k.get_mpz_t(), scaledLow.get_num_mpz_t(), scaledLow.get_den_mpz_t());
        if (k <= high * scale) {
            mpq_class value(k, scale);
            value.canonicalize();
            return value;
        }
        scale *= 10;
    }
}

// Narrows the interval of an irrational root of f until it is narrower than `width`.
void narrowTo(const Signs &f, Interval &interval, const mpq_class &width)
{
    while (interval.high - interval.low >= width)
        bisect(f, interval);
}

// Halves the interval of an irrational root, keeping the root.
void halve(RealRoot &r)
{
    Interval interval{r.low, r.high, 0};
    bisect(Signs(r.factor), interval);
    r.low = interval.low;
    r.high = interval.high;
}

// Sorts the roots, first narrowing the intervals of roots of different factors until no two
// meet, so that the values kept for them are in the order of the roots.
void separate(std::vector<RealRoot> &roots)
{
    auto before = [](const RealRoot &x, const RealRoot &y) { return x.value < y.value; };
    for (bool met = true; met;) {
        std::sort(roots.begin(), roots.end(), before);
        met = false;
        for (std::size_t k = 1; k < roots.size(); ++k) {
            RealRoot &x = roots[k - 1], &y = roots[k];
            const bool rational =
                x.form == RealRoot::Form::Rational && y.form == RealRoot::Form::Rational;
            if (rational || x.high < y.low || y.high < x.low)
                continue;
            met = true;
            for (RealRoot *r : {&x, &y}) {
                if (r->form == RealRoot::Form::Rational)
                    continue;
                halve(*r);
                r->value = shortestDecimal(r->low, r->high);
            }
        }
    }
}

// Yun's square-free decomposition of a monic polynomial: parts[i] has the roots of
// multiplicity i + 1 (1 when none).
std::vector<Polynomial> squareFree(const Polynomial &f)
{
    std::vector<Polynomial> parts;
    const Polynomial d = f.derivative();
    const Polynomial a = gcd(f, d);
    Polynomial b = divide(f, a).quotient;
    Polynomial c = divide(d, a).quotient;
    Polynomial e = c - b.derivative();
    while (b.degree() > 0) {
        const Polynomial g = gcd(b, e);
        parts.push_back(g);
        b = divide(b, g).quotient;
        c = divide(e, g).quotient;
        e = c - b.derivative();
    }
    return parts;
}

mpz_class isqrt(const mpz_class &n)
{
    mpz_class r;
    mpz_sqrt(r.get_mpz_t(), n.get_mpz_t());
    return r;
}

// The roots of an irreducible quadratic with integer coefficients, b2 m² + b1 m + b0, as
// a ± b√r, the smaller first; empty when they are not real.
std::vector<RealRoot> surds(const Polynomial &g)
{
    const mpz_class b2 = g.coefficient(2).get_num(), b1 = g.coefficient(1).get_num(),
                    b0 = g.coefficient(0).get_num();
    mpz_class delta = b1 * b1 - 4 * b2 * b0;
    if (sgn(delta) <= 0)
        return {};
    // delta = k² r: square factors of small primes taken out, then a square left whole.
    mpz_class k = 1;
    for (unsigned long p = 2; p < 1000; ++p) {
        const unsigned long square = p * p;
        while (mpz_divisible_ui_p(delta.get_mpz_t(), square)) {
            delta /= square;
            k *= p;
        }
    }
    if (mpz_perfect_square_p(delta.get_mpz_t())) {
        k *= isqrt(delta);
        delta = 1;
    }
    std::vector<RealRoot> roots(2);
    for (int i = 0; i < 2; ++i) {
        RealRoot &r = roots[static_cast<std::size_t>(i)];
        r.form = RealRoot::Form::Surd;
        r.a = mpq_class(-b1, 2 * b2);
        r.b = mpq_class(i == 0 ? mpz_class(-k) : k, 2 * b2);
        r.a.canonicalize();
        r.b.canonicalize();
        r.radicand = delta;
        r.factor = g;
    }
    return roots;
}

// The key that orders factors for writing.
bool writtenBefore(const Factor &x, const Factor &y)
{
    const Polynomial m = Polynomial::m();
    const bool xm = x.factor == m, ym = y.factor == m;
    if (xm != ym)
        return xm;
    if (x.multiplicity != y.multiplicity)
        return x.multiplicity > y.multiplicity;
    if (x.factor.degree() != y.factor.degree())
        return x.factor.degree() < y.factor.degree();
    if (x.factor.degree() == 1)
        return -x.factor.coefficient(0) / x.factor.coefficient(1) <
               -y.factor.coefficient(0) / y.factor.coefficient(1);
    // Factors of the same degree, by their coefficients from the highest power down.
    for (int k = x.factor.degree(); k >= 0; --k)
        if (x.factor.coefficient(k) != y.factor.coefficient(k))
            return x.factor.coefficient(k) < y.factor.coefficient(k);
    return false;
}

// a + b√r over the least common denominator: "(1 + √5)/2", "−√2", "√2/2", "3 − 2√2".
std::string surdText(const mpq_class &a, const mpq_class &b, const mpz_class &radicand)
{
    mpz_class d;
    mpz_lcm(d.get_mpz_t(), a.get_den_mpz_t(), b.get_den_mpz_t());
    const mpq_class p = a * d, c = abs(b) * d;
    const std::string root =
        (c == 1 ? std::string() : fractionText(c)) + "\u221a" + radicand.get_str(); // √
    std::string numerator;
    if (sgn(p) == 0)
        numerator = (sgn(b) < 0 ? kMinusSign : "") + root;
    else
        numerator =
            signedText(p) + (sgn(b) < 0 ? " " + std::string(kMinusSign) : " +") + " " + root;
    if (d == 1)
        return numerator;
    return (sgn(p) == 0 ? numerator : "(" + numerator + ")") + "/" + d.get_str();
}

// A decimal to `digits` significant digits, with the minus sign U+2212.
std::string approximateText(double value, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    std::string text = buffer;
    if (!text.empty() && text.front() == '-')
        text.replace(0, 1, kMinusSign);
    return text;
}

} // namespace

std::string RealRoot::text() const
{
    switch (form) {
    case Form::Rational:
        return signedText(value);
    case Form::Surd:
        return surdText(a, b, radicand);
    case Form::Approximate:
        break;
    }
    return approximateText(approximate(), 10);
}

std::string RootValue::text() const
{
    if (!exact)
        return "\u2248 " + approximateText(approximate, 4); // ≈
    return sgn(b) == 0 ? signedText(a) : surdText(a, b, radicand);
}

RootValue valueAtRoot(const Polynomial &q, const RealRoot &root)
{
    RootValue v;
    switch (root.form) {
    case RealRoot::Form::Rational:
        v.a = q(root.value);
        break;
    case RealRoot::Form::Surd: {
        // q mod the root's quadratic is c1 m + c0, worth c1 (a + b√r) + c0.
        const Polynomial rest = divide(q, root.factor).remainder;
        v.a = rest.coefficient(1) * root.a + rest.coefficient(0);
        v.b = rest.coefficient(1) * root.b;
        v.radicand = root.radicand;
        break;
    }
    case RealRoot::Form::Approximate:
        if (q.degree() <= 0) {
            v.a = q.coefficient(0);
            break;
        }
        if (root.isRootOf(q))
            break; // exactly 0
        v.exact = false;
        v.approximate = q(root.value).get_d();
        break;
    }
    return v;
}

bool RealRoot::isRootOf(const Polynomial &q) const
{
    if (form == Form::Rational)
        return q.signAt(value) == 0;
    if (q.isZero())
        return true;
    // The common factor of q and `factor` has this root when it changes sign across the
    // interval, which holds no other root of `factor` and whose ends are none.
    const Polynomial h = gcd(q, factor);
    return h.degree() > 0 && h.signAt(low) != h.signAt(high);
}

Factorization factorize(const Polynomial &p, bool withRoots)
{
    Factorization result;
    std::vector<Factor> &factors = result.factors;
    std::vector<RealRoot> &roots = result.roots;
    const std::vector<Polynomial> parts = squareFree(p.monic());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int multiplicity = static_cast<int>(i) + 1;
        Polynomial rest = parts[i];
        if (rest.degree() <= 0)
            continue;
        std::vector<Candidate> candidates = rootsOf(rest);
        std::vector<Interval> irrational;
        for (const Candidate &c : candidates) {
            if (!c.rational) {
                irrational.push_back(c.interval);
                continue;
            }
            const Polynomial linear =
                Polynomial({mpq_class(-c.value.get_num()), mpq_class(c.value.get_den())});
            factors.push_back({linear, multiplicity});
            rest = divide(rest, linear).quotient;
            RealRoot r;
            r.value = c.value;
            r.multiplicity = multiplicity;
            r.factor = linear;
            r.low = r.high = c.value;
            roots.push_back(r);
        }

        // Quadratic factors from pairs of real roots.
        std::vector<Polynomial> pieces;
        bool split = true;
        while (split && rest.degree() >= 3 && irrational.size() >= 2) {
            split = false;
            const Polynomial primitive = rest.primitive();
            const mpz_class lead = primitive.leading().get_num();
            const mpq_class width = mpq_class(1) / (16 * lead * (rootBound(rest) + 1));
            const Signs sign(rest);
            for (Interval &interval : irrational)
                narrowTo(sign, interval, width);
            for (std::size_t x = 0; x < irrational.size() && !split; ++x) {
                for (std::size_t y = x + 1; y < irrational.size() && !split; ++y) {
                    const mpq_class r1 = (irrational[x].low + irrational[x].high) / 2;
                    const mpq_class r2 = (irrational[y].low + irrational[y].high) / 2;
                    auto nearest = [](const mpq_class &q) {
                        mpz_class k;
                        const mpq_class shifted = q + mpq_class(1, 2);
                        mpz_fdiv_q(k.get_mpz_t(), shifted.get_num_mpz_t(), shifted.get_den_mpz_t());
                        return mpq_class(k);
                    };
                    const Polynomial g = Polynomial({nearest(lead * r1 * r2),
                                                     -nearest(lead * (r1 + r2)), mpq_class(lead)})
                                             .primitive();
                    const Division d = divide(rest, g);
                    if (g.degree() == 2 && d.remainder.isZero()) {
                        pieces.push_back(g);
                        rest = d.quotient;
                        irrational.erase(irrational.begin() + static_cast<long>(y));
                        irrational.erase(irrational.begin() + static_cast<long>(x));
                        split = true;
                    }
                }
            }
        }
        if (rest.degree() > 0)
            pieces.push_back(rest.primitive());

        for (const Polynomial &piece : pieces) {
            factors.push_back({piece, multiplicity});
            if (!withRoots)
                continue;
            const Sturm sturm(piece);
            const Signs sign(piece);
            std::vector<Interval> own;
            isolate(sturm, -rootBound(piece), rootBound(piece), sturm.changes(-rootBound(piece)),
                    sturm.changes(rootBound(piece)), own);
            std::vector<RealRoot> exact =
                piece.degree() == 2 ? surds(piece) : std::vector<RealRoot>{};
            for (std::size_t k = 0; k < own.size(); ++k) {
                Interval interval = own[k];
                narrow(sign, interval, 60);
                RealRoot r = exact.size() == own.size() ? exact[k] : RealRoot{};
                if (exact.size() != own.size())
                    r.form = RealRoot::Form::Approximate;
                r.multiplicity = multiplicity;
                r.factor = piece;
                r.low = interval.low;
                r.high = interval.high;
                r.value = shortestDecimal(interval.low, interval.high);
                roots.push_back(r);
            }
        }
    }

    std::stable_sort(factors.begin(), factors.end(), writtenBefore);
    if (withRoots)
        separate(roots);
    else
        roots.clear();
    Polynomial product = 1;
    for (const Factor &f : factors)
        for (int k = 0; k < f.multiplicity; ++k)
            product *= f.factor;
    result.constant = p.leading() / product.leading();
    return result;
}

namespace
{

// The factors as written in a product: "m", "(m + 1)²", "m(m − 2)".
std::string productText(const std::vector<Factor> &factors)
{
    std::string text;
    for (const Factor &factor : factors) {
        text += factor.factor == Polynomial::m() ? "m" : "(" + polynomialText(factor.factor) + ")";
        if (factor.multiplicity > 1)
            text += superscript(factor.multiplicity);
    }
    return text;
}

} // namespace

std::string factorizationText(const Factorization &f)
{
    if (f.factors.empty())
        return signedText(f.constant);
    if (f.constant == 1 && f.factors.size() == 1 && f.factors[0].multiplicity == 1)
        return polynomialText(f.factors[0].factor);
    std::string text;
    const mpq_class magnitude = abs(f.constant);
    if (sgn(f.constant) < 0)
        text = kMinusSign;
    if (magnitude != 1)
        text += magnitude.get_den() == 1 ? fractionText(magnitude)
                                         : "(" + fractionText(magnitude) + ")";
    return text + productText(f.factors);
}

RationalFunction reduced(const Polynomial &n, const Polynomial &d)
{
    const Polynomial g = gcd(n, d);
    RationalFunction f{divide(n, g).quotient, divide(d, g).quotient};
    const Polynomial scale(mpq_class(1) / f.denominator.leading());
    f.numerator *= scale;
    f.denominator *= scale;
    return f;
}

std::string rationalFunctionText(const RationalFunction &f)
{
    if (f.numerator.isZero())
        return "0";
    const Factorization n = factorize(f.numerator, false), d = factorize(f.denominator, false);
    const mpq_class k = n.constant / d.constant;
    const mpz_class p = abs(k.get_num()), q = k.get_den();
    if (d.factors.empty() && (q == 1 || n.factors.empty()))
        return factorizationText({k, n.factors, {}});
    std::string numerator;
    if (n.factors.empty())
        numerator = p.get_str();
    else
        numerator = (p == 1 ? std::string() : p.get_str()) + productText(n.factors);
    std::string denominator = productText(d.factors);
    if (d.factors.empty())
        denominator = q.get_str();
    else if (q != 1 || d.factors.size() > 1)
        denominator = "(" + (q == 1 ? std::string() : q.get_str()) + denominator + ")";
    return (sgn(k) < 0 ? kMinusSign : "") + numerator + "/" + denominator;
}

} // namespace talvenor
