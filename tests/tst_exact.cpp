/*
 * Checks three exact outputs of the numbers library against expected French text. exactFraction
 * renders one typed number read as a float or a double, explainRun covers a chosen list of
 * quantities, and explainSystem gives the ranks of a twelve-box system. Each check is data-driven:
 * a _data slot adds named rows, and its slot fetches the columns, scans the texts with scanNumber,
 * and compares the lines produced, joined by line feeds.
 */
#include "numbers/exact.h"

#include "system_notation.h"

#include <QtTest>

#include <string>

using namespace talvenor;

namespace
{

// Scans exactly twelve boxes. A missing text is scanned as an empty string and texts past the
// twelfth are ignored, so an empty list gives twelve empty boxes, which the "all zero" row expects
// to give rank 0.
std::array<Decimal, 12> typed(const QStringList &texts)
{
    std::array<Decimal, 12> numbers;
    for (int i = 0; i < 12; ++i)
        numbers[i] = scanNumber(i < texts.size() ? texts[i].toStdString() : std::string());
    return numbers;
}

// Joins with single line feeds and no trailing one, matching expected strings written without a
// final line break; an empty vector gives an empty string.
QString joined(const std::vector<std::string> &lines)
{
    QStringList list;
    for (const std::string &line : lines)
        list << QString::fromStdString(line);
    return list.join(QLatin1Char('\n'));
}

} // namespace

class TestExact : public QObject
{
    Q_OBJECT

private slots:
    void fraction_data();
    void fraction();
    void runWithAnUncomputableBox();
    void system_data();
    void system();
};

// One typed number, as the window that reads it counts it.
void TestExact::fraction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("fraction");

    QTest::newRow("tenth") << "0.1" << false << "1/10";
    QTest::newRow("negative half-integer") << "-3.5" << false << "-7/2";
    QTest::newRow("exponent and blanks") << " 2.50e1" << false << "25";
    QTest::newRow("empty box") << "" << false << "0";
    QTest::newRow("minus zero") << "-0" << false << "0";
    // 10^-50 is a double but not a float: the echelon window reads it as 0.
    QTest::newRow("tiny, double") << "1e-50" << false
                                  << QString::fromUtf8("1/100000000000… [51 chiffres]");
    QTest::newRow("tiny, single") << "1e-50" << true << "0";
    QTest::newRow("underflow of the double") << "1e-400" << false << "0";
    QTest::newRow("beyond the double") << "1e999" << false << "incalculable";
    // 1e39 lies above the largest float, about 3.4e38, yet within the double range, so only the
    // single reading fails.
    QTest::newRow("beyond the float only") << "1e39" << true << "incalculable";
    QTest::newRow("largest float")
        << "3.4028235e38" << true << QString::fromUtf8("340282350000… [39 chiffres]");
    // The text is "0." followed by 1001 threes; it is reported as incalculable rather than rounded
    // to fewer digits.
    QTest::newRow("too many digits")
        << "0." + QString(1001, QLatin1Char('3')) << false << "incalculable";
    // Fractions are carried exactly, in both readings.
    QTest::newRow("fraction in lowest terms") << "2/6" << false << "1/3";
    QTest::newRow("third, single") << "1/3" << true << "1/3";
    QTest::newRow("decimal over a negative") << "1.5/-2" << false << "-3/4";
    QTest::newRow("zero divisor") << "1/0" << false << "incalculable";
    QTest::newRow("typeset minus") << QString::fromUtf8("−0.25") << false << "-1/4";
}

void TestExact::fraction()
{
    QFETCH(QString, text);
    QFETCH(bool, single);
    QFETCH(QString, fraction);
    // The same scanned decimal is shown under whichever reading the row asks for, so one text can
    // give two answers, as the 1e-50 rows show.
    const Decimal number = scanNumber(text.toStdString());
    QCOMPARE(
        QString::fromStdString(exactFraction(number, single ? Reading::Single : Reading::Double)),
        fraction);
}

// A box that cannot be computed spoils only the quantities that use it.
void TestExact::runWithAnUncomputableBox()
{
    // Only the first box is uncomputable. n1 fails, while n2 = (0, 1, 0) and n3 = (0, 0, 1) give
    // n2 × n3 = (1, 0, 0); the determinant and the point also use n1 and fail.
    const auto numbers = typed({"1e999", "0", "0", "1", "0", "1", "0", "2", "0", "0", "1", "3"});
    const std::vector<ExactQuantity> all = {ExactQuantity::Cross12, ExactQuantity::Cross13,
                                            ExactQuantity::Cross23, ExactQuantity::Determinant,
                                            ExactQuantity::Point};
    QCOMPARE(joined(explainRun(numbers, all)), QString::fromUtf8("n1 × n2 : incalculable\n"
                                                                 "n1 × n3 : incalculable\n"
                                                                 "n2 × n3 = (1, 0, 0)\n"
                                                                 "det(n1, n2, n3) : incalculable\n"
                                                                 "point de percée : incalculable"));
    // The order is the order asked for.
    QCOMPARE(joined(explainRun(numbers, {ExactQuantity::Cross23, ExactQuantity::Cross12})),
             QString::fromUtf8("n2 × n3 = (1, 0, 0)\nn1 × n2 : incalculable"));
}

void TestExact::system_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("lines");

    const QString rank = QString::fromUtf8("rang de la matrice = %1\n"
                                           "rang de la matrice augmentée = %2");
    QTest::newRow("all zero") << QStringList{} << rank.arg(0).arg(0);
    // The three left sides are multiples of (1, 1, 1), so the rank is 1, but the third second
    // member breaks the proportion, so the augmented rank is 2.
    QTest::newRow("one plane, inconsistent")
        << boxesOf("1 1 1 1 / 2 2 2 2 / 3 3 3 4") << rank.arg(1).arg(2);
    QTest::newRow("a line") << boxesOf("1 1 0 1 / 0 1 1 1 / 1 2 1 2") << rank.arg(2).arg(2);
    QTest::newRow("single solution, decimals")
        << boxesOf("2 0 0 -7 / 0 0.3 0 0.1 / 0 0 10 1")
        << rank.arg(3).arg(3) + QStringLiteral("\nx = -7/2\ny = 1/3\nz = 1/10");
    // In single precision 1e-50 is 0: the first column is empty.
    QTest::newRow("tiny reads as 0")
        << boxesOf("1e-50 0 0 1 / 0 1 0 2 / 0 0 1 3") << rank.arg(2).arg(3);
    // Only the last box, a second member, exceeds the float range: the coefficient matrix keeps
    // its rank 3, and only the augmented rank becomes uncomputable.
    QTest::newRow("second member beyond the float")
        << boxesOf("1 0 0 1 / 0 1 0 2 / 0 0 1 1e39")
        << QString::fromUtf8("rang de la matrice = 3\n"
                             "rang de la matrice augmentée : incalculable");
    QTest::newRow("coefficient beyond the float")
        << boxesOf("1e39 0 0 1 / 0 1 0 2 / 0 0 1 3")
        << QString::fromUtf8("rang de la matrice : incalculable\n"
                             "rang de la matrice augmentée : incalculable");
}

void TestExact::system()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, lines);
    QCOMPARE(joined(explainSystem(typed(boxes))), lines);
}

// Runs every slot without creating any application object.
QTEST_APPLESS_MAIN(TestExact)
#include "tst_exact.moc"
