// Polynomials in m: a box read as one, written back, factored, and its real roots.

#include <QtTest>

#include "numbers/lire.h"
#include "numbers/polynomial.h"
#include "numbers/rational.h"
#include "numbers/read_polynomial.h"
#include "numbers/roots.h"

#include "marked_templates.h"

#include <string>

using namespace talvenor;

namespace
{

// Parses one box with readPolynomial and returns its value; an unreadable box stops the whole test
// program through qFatal rather than failing one row, so pass only text the tests expect to read.
Polynomial read(const QString &text)
{
    const PolynomialReading reading = readPolynomial(text.toStdString());
    // qFatal is used because this helper returns a value, and QVERIFY can only return from a void
    // function.
    if (!reading.value)
        qFatal("not a polynomial: %s", qPrintable(text));
    return *reading.value;
}

// A polynomial of any degree in the tests: products of box polynomials, separated by ";",
// added up where separated by "|": "m-1;m+2|3" is (m − 1)(m + 2) + 3.
Polynomial build(const QString &notation)
{
    // Worked example for "m-1;m+2|3": the '|' split gives "m-1;m+2" and "3"; the first term is
    // 1·(m − 1)·(m + 2) = m² + m − 2, the second is 3, so the sum is m² + m + 1.
    Polynomial sum;
    for (const QString &product : notation.split(QLatin1Char('|'))) {
        // Each product starts from the constant 1, so a part with a single factor is just that
        // factor.
        Polynomial term = 1;
        for (const QString &factor : product.split(QLatin1Char(';')))
            term *= read(factor);
        // Each factor goes through read, so no single factor may pass degree 2 (refuse_data shows
        // m³ refused); higher degrees in the tests come only from multiplying.
        sum += term;
    }
    return sum;
}

// Turns the library's std::string results into QString, so QCOMPARE sees the same type as the
// QString columns of the data tables.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

// A Qt Test object: each private slot is one test, and QtTest runs a slot once per row that its
// matching _data slot adds.
class TestPolynomial : public QObject
{
    Q_OBJECT

private slots:
    void readBox_data();
    void readBox();
    void refuse_data();
    void refuse();
    void refuseTranslated_data();
    void refuseTranslated();
    void display_data();
    void display();
    void typed_data();
    void typed();
    void arithmetic();
    void factor_data();
    void factor();
    void rootOf_data();
    void rootOf();
    void closeRoots();
};

// What a box with m reads as, written back in ASCII (the form files hold).
void TestPolynomial::readBox_data()
{
    // box is the text typed in the box; ascii is the exact text polynomialAscii must write back
    // for it.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("ascii");

    QTest::newRow("m") << "m"
                       << "m";
    QTest::newRow("minus m") << "-m"
                             << "-m";
    QTest::newRow("affine") << "2m+1"
                            << "2m + 1";
    // The written form puts terms by decreasing power, so the constant moves to the end and the
    // leading sign stays on m.
    QTest::newRow("constant first") << "1-m"
                                    << "-m + 1";
    // A non-integer coefficient is written as a parenthesised fraction before m, whatever form it
    // was typed in.
    QTest::newRow("divided") << "m/2"
                             << "(1/2)m";
    QTest::newRow("fraction before m") << "(1/3)m"
                                       << "(1/3)m";
    QTest::newRow("caret square") << "m^2"
                                  << "m^2";
    QTest::newRow("superscript square") << "m²"
                                        << "m^2";
    QTest::newRow("square minus one") << "m²-1"
                                      << "m^2 - 1";
    QTest::newRow("increasing powers") << "2-3m+m²"
                                       << "m^2 - 3m + 2";
    QTest::newRow("typeset minus") << "−m² − 1"
                                   << "-m^2 - 1";
    // A decimal comma is read exactly as a rational: 1,5 becomes 3/2, not a floating value.
    QTest::newRow("comma as decimal point") << "1,5m"
                                            << "(3/2)m";
    QTest::newRow("decimal and blanks") << "  0.5 m ² +  2 "
                                        << "(1/2)m^2 + 2";
    // The divisor binds to the number before m, so 2/3m is (2/3)·m and not 2/(3m).
    QTest::newRow("fraction without parentheses") << "2/3m"
                                                  << "(2/3)m";
    QTest::newRow("signed fraction in parentheses") << "(−1/2)m"
                                                    << "-(1/2)m";
    QTest::newRow("divisor after the square") << "3m²/4"
                                              << "(3/4)m^2";
    // Both * and · multiply, and like terms are added: 3m + 2m gives 5m.
    QTest::newRow("multiplication signs") << "3*m + 2·m"
                                          << "5m";
    QTest::newRow("like terms cancel") << "m - m + 1"
                                       << "1";
    QTest::newRow("power zero and one") << "m^0 + m^1"
                                        << "m + 1";
    // 1e2 is 100, so the coefficient is written as an integer.
    QTest::newRow("exponent") << "1e2m"
                              << "100m";
    // A number in a box with m is read as the lexer's polynomial syntax says (numbers/lexer.h).
    QTest::newRow("blanks inside a number with a comma") << "1 , 5 m"
                                                         << "(3/2)m";
    // 2e-3 is 2/1000, which reduces to 1/500.
    QTest::newRow("blanks inside an exponent") << "2 e - 3 m"
                                               << "(1/500)m";
    QTest::newRow("blanks around a divisor") << "2 / 3 m"
                                             << "(2/3)m";
    // A number whose double is 0 counts as 0, as it does in a run.
    QTest::newRow("underflow") << "1e-400m + 1"
                               << "1";
    // A constant fraction is written without parentheses (7/2), unlike a coefficient of m.
    QTest::newRow("written back") << "-(1/3)m^2 + 7/2"
                                  << "-(1/3)m^2 + 7/2";
}

void TestPolynomial::readBox()
{
    QFETCH(QString, box);
    QFETCH(QString, ascii);
    // The reason string is printed if the box is refused, so a failing row shows why.
    const PolynomialReading reading = readPolynomial(box.toStdString());
    QVERIFY2(reading.value, reading.reason.c_str());
    QCOMPARE(text(polynomialAscii(*reading.value)), ascii);
    // The ASCII form reads back to the same polynomial.
    QCOMPARE(text(polynomialAscii(read(ascii))), ascii);
    // Every box in the table contains m, so holdsParameter must report each of them; a box without
    // m would pass this line unchecked.
    QVERIFY(holdsParameter(box.toStdString()) || !box.contains(QLatin1Char('m')));
}

// A box with m that is not a polynomial of degree 2 at most, and why.
void TestPolynomial::refuse_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("reason");

    // Reasons are compared word for word, so any change of wording in the reader must be made here
    // too.
    const QString degree3 = QString::fromUtf8("degré 3 : une case n'admet m qu'au degré 2 au plus");
    QTest::newRow("cube") << "m³" << degree3;
    QTest::newRow("cube with caret") << "2m^3+1" << degree3;
    // Even though m³ − m³ cancels to 0, the cube is refused: the degree limit is applied to the
    // terms as written.
    QTest::newRow("a cube that cancels") << "m^3 - m^3" << degree3;
    QTest::newRow("another letter")
        << "2x + m" << QString::fromUtf8("« x » : la seule lettre admise est m");
    QTest::newRow("capital M") << "M" << QString::fromUtf8("« M » : la seule lettre admise est m");
    // Two m side by side are not a product; the second m is reported as unexpected.
    QTest::newRow("m times m") << "m m" << QString::fromUtf8("« m » est inattendu ici");
    QTest::newRow("sign at the end")
        << "m +" << QString::fromUtf8("il manque un terme après « + »");
    QTest::newRow("two signs") << "m +- 1" << QString::fromUtf8("« - » est inattendu ici");
    QTest::newRow("divided by zero") << "m/0" << QString::fromUtf8("« 0 » : division par zéro");
    // A zero divisor inside the number ("1/0") gets a different sentence from one after m ("m/0").
    QTest::newRow("zero divisor") << "1/0 m" << QString::fromUtf8("« 1/0 » divise par zéro");
    QTest::newRow("too large") << "1e999m" << QString::fromUtf8("« 1e999 » est trop grand");
    // 1e-200 is refused as too long, while 1e-400 in readBox_data is taken as 0.
    QTest::newRow("too long") << "1e-200m" << QString::fromUtf8("« 1e-200 » est trop long");
    QTest::newRow("caret alone") << "m^" << QString::fromUtf8("il manque l'exposant après « ^ »");
    QTest::newRow("open parenthesis") << "(1/3m" << QString::fromUtf8("« m » est inattendu ici");
    QTest::newRow("unclosed") << "(1/3" << QString::fromUtf8("il manque la parenthèse fermante");
    QTest::newRow("star after m") << "m*2" << QString::fromUtf8("« * » est inattendu ici");
    // A typeset minus is accepted as an operator (readBox_data) but not inside an exponent, where
    // the e is then read as a stray letter.
    QTest::newRow("typeset minus in an exponent")
        << QString::fromUtf8("2e−3m") << QString::fromUtf8("« e » : la seule lettre admise est m");
    // A sign after the slash is refused here, but allowed in a parenthesised fraction such as
    // (−1/2)m.
    QTest::newRow("signed divisor outside parentheses")
        << "2/-3m" << QString::fromUtf8("« / » est inattendu ici");
    QTest::newRow("second slash in parentheses")
        << "(1/2/3)m" << QString::fromUtf8("« / » est inattendu ici");
    // Inside parentheses, a slash needs a divisor after it, and a second slash is refused
    // (previous row).
    QTest::newRow("slash without divisor in parentheses")
        << "(1/)m" << QString::fromUtf8("il manque le diviseur après « / »");
    QTest::newRow("sign alone in parentheses")
        << QString::fromUtf8("(−)m") << QString::fromUtf8("« ) » est inattendu ici");
}

void TestPolynomial::refuse()
{
    QFETCH(QString, box);
    QFETCH(QString, reason);
    // Each row must be refused: no value, and a reason equal to the expected one.
    const PolynomialReading reading = readPolynomial(box.toStdString());
    QVERIFY(!reading.value);
    QCOMPARE(text(reading.reason), reason);
}

void TestPolynomial::refuseTranslated_data()
{
    // Reuses the refusal rows; refuseTranslated fetches only the box column and ignores the
    // reason.
    refuse_data();
}

// A refusal reaches the translator as whole templates, the text it quotes their argument.
void TestPolynomial::refuseTranslated()
{
    QFETCH(QString, box);
    // Installed is held as a local for the whole slot, so it is in place while readPolynomial
    // builds the reason.
    const marked::Installed installed;
    const PolynomialReading reading = readPolynomial(box.toStdString());
    QVERIFY(!reading.value);
    const QString reason = QString::fromStdString(reading.reason);
    // The reason must start with the QChar checked here; a reason that begins with any other text
    // fails at this line.
    QVERIFY(reason.startsWith(QChar(0x27e6)));
    // marked::stray must find nothing left over in the reason; the full reason is printed on
    // failure.
    QVERIFY2(marked::stray(reason).isEmpty(), qPrintable(reason));
}

// As a teacher writes a polynomial on the board.
void TestPolynomial::display_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");

    // polynomialText writes a typeset minus and a superscript square, unlike polynomialAscii.
    QTest::newRow("square minus one") << "m^2-1" << QString::fromUtf8("m² − 1");
    QTest::newRow("affine") << "1+2m"
                            << "2m + 1";
    QTest::newRow("third") << "m/3"
                           << "(1/3)m";
    QTest::newRow("negative leading") << "1-m" << QString::fromUtf8("−m + 1");
    QTest::newRow("negative fraction") << "3 - m²/2" << QString::fromUtf8("−(1/2)m² + 3");
    // A negative constant keeps its fraction without parentheses and takes the typeset minus.
    QTest::newRow("negative constant") << "-7/2" << QString::fromUtf8("−7/2");
    // A polynomial that cancels completely is shown as "0", not as an empty text.
    QTest::newRow("zero") << "m-m"
                          << "0";
}

void TestPolynomial::display()
{
    QFETCH(QString, box);
    QFETCH(QString, shown);
    // read aborts on an unreadable box, so every box here must be valid.
    QCOMPARE(text(polynomialText(read(box))), shown);
}

// A value written for a box, and read back exactly by the box reader.
void TestPolynomial::typed_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("typed");

    QTest::newRow("integer") << "-3"
                             << "-3";
    // A fraction with a finite decimal expansion is written as a decimal: −1/4 is −0.25.
    QTest::newRow("quarter") << "-1/4"
                             << "-0.25";
    QTest::newRow("tenths") << "13/10"
                            << "1.3";
    // 7/3 has no finite decimal expansion, so it stays a fraction.
    QTest::newRow("third") << "7/3"
                           << "7/3";
    QTest::newRow("power of two") << "1/1024"
                                  << "0.0009765625";
    // 1/1024 needs 10 decimal places and is written as a decimal; 1/2097152 would need 21, and is
    // kept as a fraction.
    QTest::newRow("too many decimals") << "1/2097152"
                                       << "1/2097152";
    QTest::newRow("zero") << "0"
                          << "0";
}

void TestPolynomial::typed()
{
    QFETCH(QString, value);
    QFETCH(QString, typed);
    // The value column is read as a GMP rational from its text.
    const mpq_class q(value.toStdString());
    mpq_class canonical = q;
    // canonicalize puts the fraction in lowest terms with a positive denominator, so typedText and
    // the final comparison both see the reduced form.
    canonical.canonicalize();
    QCOMPARE(text(typedText(canonical)), typed);
    mpq_class back = 0;
    // scanNumber reads the typed text the way the box reader would, so this checks that
    // typedText's output reads back exactly.
    const Decimal number = scanNumber(typed.toStdString());
    // For zero, setDecimal is skipped by the || and back keeps its initial 0; otherwise setDecimal
    // must succeed in storing the number.
    QVERIFY(number.isZero() || setDecimal(back, number));
    QCOMPARE(back, canonical);
}

void TestPolynomial::arithmetic()
{
    // a = (m − 1)(m + 2) and b = (m − 1)², so their gcd is m − 1.
    const Polynomial a = build("m-1;m+2"), b = build("m-1;m-1");
    QCOMPARE(text(polynomialAscii(a)), "m^2 + m - 2");
    QCOMPARE(gcd(a, b), read("m-1"));
    // gcd with a default-constructed Polynomial gives a made monic, just as gcd(a, b) above gives
    // the monic m − 1.
    QCOMPARE(gcd(a, Polynomial()), a.monic());
    // 2m + 1 and m² share no factor, so the gcd is the constant 1.
    QCOMPARE(gcd(read("2m+1"), read("m^2")), Polynomial(1));
    // m³ + 1 divided by m − 1: the quotient is m² + m + 1 and the remainder is the value at 1, 1 +
    // 1 = 2.
    const Division d = divide(build("m;m;m|1"), read("m-1"));
    QCOMPARE(d.quotient, read("m^2+m+1"));
    QCOMPARE(d.remainder, Polynomial(2));
    // Evaluation: a(1/2) = (−1/2)(5/2) = −5/4.
    QCOMPARE(a(mpq_class(1, 2)), mpq_class(-5, 4));
    // primitive divides out the common factor 2 of the coefficients 4 and 6.
    QCOMPARE(read("4m^2+6").primitive(), read("2m^2+3"));
    // −m/2 + 1/3 times 6 is −3m + 2, and the sign is turned so that the leading coefficient is
    // positive: 3m − 2.
    QCOMPARE(read("-m/2+1/3").primitive(), read("3m-2"));
    QCOMPARE(read("m^2").derivative(), read("2m"));
}

// A polynomial factored over the rationals, and its real roots (with their multiplicity).
void TestPolynomial::factor_data()
{
    QTest::addColumn<QString>("polynomial");
    QTest::addColumn<QString>("factored");
    QTest::addColumn<QString>("roots");

    // Repeated factors carry an exponent, and roots are listed in increasing order, each with "×k"
    // when its multiplicity k is above 1.
    QTest::newRow("double root") << "m-1;m-1;m+2" << QString::fromUtf8("(m − 1)²(m + 2)")
                                 << QString::fromUtf8("−2; 1 ×2");
    // The factor m is written first, before m + 1.
    QTest::newRow("m first") << "m+1;m"
                             << "m(m + 1)" << QString::fromUtf8("−1; 0");
    // A constant factor is written in front of the rest.
    QTest::newRow("constant") << "2m-1;3" << QString::fromUtf8("3(2m − 1)") << "1/2";
    // A constant −1 is written only as a sign in front of the factors.
    QTest::newRow("minus one") << "-1;m-1" << QString::fromUtf8("−(m − 1)") << "1";
    QTest::newRow("fraction") << "m/2-1/2" << QString::fromUtf8("(1/2)(m − 1)") << "1";
    QTest::newRow("linear alone") << "m+2"
                                  << "m + 2" << QString::fromUtf8("−2");
    // A constant has no root, so the roots column is empty.
    QTest::newRow("no root") << "5"
                             << "5"
                             << "";
    // Rational and irrational roots share one increasing list: −√2 < −1 < √2.
    QTest::newRow("square root of 2")
        << "m^2-2;m+1" << QString::fromUtf8("(m + 1)(m² − 2)") << QString::fromUtf8("−√2; −1; √2");
    // Roots of an irreducible quadratic are written in closed form, as (a ± √d)/2.
    QTest::newRow("golden ratio") << "m^2-m-1" << QString::fromUtf8("m² − m − 1")
                                  << QString::fromUtf8("(1 − √5)/2; (1 + √5)/2");
    // √8 is written as 2√2: the square factor comes out of the root.
    QTest::newRow("square factor under the root")
        << "m^2-8" << QString::fromUtf8("m² − 8") << QString::fromUtf8("−2√2; 2√2");
    QTest::newRow("no real root") << "m^2+1" << QString::fromUtf8("m² + 1") << "";
    // Two quadratics, told apart by pairs of their real roots.
    QTest::newRow("two quadratics") << "m^2-2;m^2-3" << QString::fromUtf8("(m² − 3)(m² − 2)")
                                    << QString::fromUtf8("−√3; −√2; √2; √3");
    // A repeated quadratic gives each of its two roots multiplicity 2.
    QTest::newRow("double quadratic") << "m^2-2;m^2-2;m" << QString::fromUtf8("m(m² − 2)²")
                                      << QString::fromUtf8("−√2 ×2; 0; √2 ×2");
    // m(m² − 1) − 1 = m³ − m − 1 has no rational root, so its one real root is approximate and
    // shown with "≈".
    QTest::newRow("irreducible cubic")
        << "m;m^2-1|-1" << QString::fromUtf8("m³ − m − 1") << QString::fromUtf8("≈1.324717957");
    // Quadratics without real roots are not split.
    QTest::newRow("complex quadratics")
        << "m^2+1;m^2+2;m" << QString::fromUtf8("m(m⁴ + 3m² + 2)") << "0";
    // The rational root theorem without factoring the integers.
    QTest::newRow("large coefficients")
        << "123456789m-987654321;m^2+m+1"
        << QString::fromUtf8("9(13717421m − 109739369)(m² + m + 1)") << "109739369/13717421";
    // Degree 7 built from five box factors: the roots of all factors are merged into one sorted
    // list.
    QTest::newRow("sextic") << "m-1;m-1;m+2;m^2-3;m"
                            << QString::fromUtf8("m(m − 1)²(m + 2)(m² − 3)")
                            << QString::fromUtf8("−2; −√3; 0; 1 ×2; √3");
}

void TestPolynomial::factor()
{
    QFETCH(QString, polynomial);
    QFETCH(QString, factored);
    QFETCH(QString, roots);
    // Any degree is reached by multiplying box polynomials with build.
    const Polynomial p = build(polynomial);
    // The Factorization holds a constant, the factors with their multiplicities, and the real
    // roots checked below.
    const Factorization f = factorize(p);
    QCOMPARE(text(factorizationText(f)), factored);

    // The factors multiply back to the polynomial.
    Polynomial product = f.constant;
    // Rebuilds constant × ∏ factor^multiplicity, which must equal p exactly.
    for (const Factor &factor : f.factors)
        for (int k = 0; k < factor.multiplicity; ++k)
            product *= factor.factor;
    QCOMPARE(product, p);

    QStringList shown;
    for (const RealRoot &r : f.roots) {
        // An inexact root is prefixed with "≈", so the text alone shows which roots are exact.
        QString s = (r.exact() ? QString() : QString::fromUtf8("≈")) + text(r.text());
        // The multiplicity is added only above 1, so a simple root has no "×1".
        if (r.multiplicity > 1)
            s += QString::fromUtf8(" ×%1").arg(r.multiplicity);
        shown << s;
        // Every listed root must be an exact root of p itself, not only of its own factor.
        QVERIFY(r.isRootOf(p));
        // The rational kept for a slider lies in the root's interval, within 1e-15 of it.
        QVERIFY(r.low <= r.value && r.value <= r.high);
        // The width may be at most |value|·10⁻¹⁵; for the root 0 this forces low == high.
        QVERIFY(r.high - r.low <= abs(r.value) * mpq_class(1, 1000000000000000));
        // For a surd root a + b√r, approximate must agree with the double computed from a, b and
        // r, up to QCOMPARE's fuzzy comparison of doubles.
        if (r.form == RealRoot::Form::Surd)
            QCOMPARE(r.approximate(), r.a.get_d() + r.b.get_d() * std::sqrt(r.radicand.get_d()));
    }
    // The roots are joined with "; " in the order factorize lists them, so the expected text also
    // fixes their order.
    QCOMPARE(shown.join(QStringLiteral("; ")), roots);
}

// Whether a polynomial vanishes at a root, decided exactly.
void TestPolynomial::rootOf_data()
{
    QTest::addColumn<QString>("polynomial");
    QTest::addColumn<int>("root");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("vanishes");

    // The root column is an index into the sorted roots: for m² − 2, index 1 is √2 and index 0 is
    // −√2.
    QTest::newRow("sqrt 2 of itself times more") << "m^2-2" << 1 << "m^2-2;m+5" << true;
    QTest::newRow("sqrt 2 of a line") << "m^2-2" << 1 << "m-1" << false;
    QTest::newRow("sqrt 2 of the other sign") << "m^2-2" << 0 << "m^2-2;m" << true;
    // The other polynomial is m⁴ + m³ − m² − 2m − 1 = (m³ − m − 1)(m + 1), so the cubic's
    // approximate root must be found to be exact there too.
    QTest::newRow("cubic root of itself")
        << "m;m^2-1|-1" << 0 << "m;m;m;m|m;m;m|-1;m;m|-2;m|-1" << true;
    QTest::newRow("cubic root of a quadratic") << "m;m^2-1|-1" << 0 << "m^2-2" << false;
    QTest::newRow("rational root") << "m-1;m+2" << 0 << "m+2;m^2+1" << true;
    // The zero polynomial vanishes at every root.
    QTest::newRow("zero polynomial") << "m^2-3" << 1 << "0" << true;
}

void TestPolynomial::rootOf()
{
    QFETCH(QString, polynomial);
    QFETCH(int, root);
    QFETCH(QString, other);
    QFETCH(bool, vanishes);
    // Both polynomials are built with build, so the "other" column uses the same ';' and '|'
    // notation.
    const Factorization f = factorize(build(polynomial));
    // Checks the index before it is used to index f.roots.
    QVERIFY(root < static_cast<int>(f.roots.size()));
    // The answer must match exactly, including for the approximate cubic root.
    QCOMPARE(f.roots[static_cast<std::size_t>(root)].isRootOf(build(other)), vanishes);
}

// Roots of two factors closer than the precision kept for a slider (81/(10^19 − 1) apart,
// near −10^19) are told apart, and their values kept in their order.
void TestPolynomial::closeRoots()
{
    // Both quadratics have the coefficient 9999999999999999999 on m and differ only in their
    // constants, 9 and 90.
    const Polynomial p = build("m^2+9999999999999999999m+9;m^2+9999999999999999999m+90");
    const Factorization f = factorize(p);
    // Each quadratic stays a separate factor, and the four roots are all kept.
    QCOMPARE(f.factors.size(), std::size_t(2));
    QCOMPARE(f.roots.size(), std::size_t(4));
    for (std::size_t k = 0; k < f.roots.size(); ++k) {
        QVERIFY(f.roots[k].isRootOf(p));
        // Consecutive intervals must be disjoint and in order: the previous high lies below the
        // next low.
        QVERIFY(k == 0 || f.roots[k - 1].high < f.roots[k].low);
        // The kept rational values must also increase strictly, in the same order as their
        // intervals.
        QVERIFY(k == 0 || f.roots[k - 1].value < f.roots[k].value);
    }
}

// QTEST_GUILESS_MAIN supplies main without a GUI application; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPolynomial)
#include "tst_polynomial.moc"
