#include "geometry/kernel.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace talvenor;

Q_DECLARE_METATYPE(talvenor::Plane)

namespace
{
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void prodvec_data();
    void prodvec();
    void decimalParallels_data();
    void decimalParallels();
    void inter2p_data();
    void inter2p();
    void inter2pUndefined_data();
    void inter2pUndefined();
    void inter3p_data();
    void inter3p();
    void echangeRows();
};

void TestGeometry::prodvec_data()
{
    QTest::addColumn<Plane>("p");
    QTest::addColumn<Plane>("q");
    QTest::addColumn<float>("expected");

    QTest::newRow("parallel") << Plane{1, 2, 3, 0} << Plane{2, 4, 6, 0} << 0.0f;
    QTest::newRow("perpendicular") << Plane{1, 0, 0, 0} << Plane{0, 1, 0, 0} << 1.0f;
    QTest::newRow("zero-normal") << Plane{0, 0, 0, 5} << Plane{1, 2, 3, 0} << 0.0f;
    // (1,1,1) x (1,-1,0) = (1, 1, -2): |1| + |1| + |2|.
    QTest::newRow("secant") << Plane{1, 1, 1, 3} << Plane{1, -1, 0, 0} << 4.0f;
    // Integers with exact products keep a difference of 1 even beside products near 2^48.
    QTest::newRow("large-integers")
        << Plane{0, 16777217, 16777216, 0} << Plane{0, 16777216, 16777215, 0} << 1.0f;
    // Each component is rounded to single precision before the magnitudes are summed:
    // 1 + 2^-30 is not representable in float and becomes 1.
    // A component beyond the float range is infinite, never 0: the planes are not parallel.
    QTest::newRow("beyond single precision")
        << Plane{0, 1e30, 0, 0} << Plane{0, 0, 1e30, 0} << std::numeric_limits<float>::infinity();
    QTest::newRow("single-precision")
        << Plane{0, 1 + std::ldexp(1.0, -30), 0, 0} << Plane{0, 0, 1, 0} << 1.0f;
}

void TestGeometry::prodvec()
{
    QFETCH(Plane, p);
    QFETCH(Plane, q);
    QFETCH(float, expected);
    QCOMPARE(talvenor::prodvec(p.a, p.b, p.c, q.a, q.b, q.c), expected);
}

// Parallel planes typed with one-decimal coefficients: the cross product of the doubles
// leaves a residue of a few 1e-17 that must count as 0, in prodvec and in inter2p alike.
void TestGeometry::decimalParallels_data()
{
    QTest::addColumn<Plane>("p");
    QTest::addColumn<Plane>("q");

    const Plane tenths{0.1, 0.2, 0.3, 1};
    QTest::newRow("0.1 0.2 0.3 by 3") << tenths << Plane{0.3, 0.6, 0.9, 5};
    QTest::newRow("by 0.3") << tenths << Plane{0.03, 0.06, 0.09, 2};
    QTest::newRow("by 0.7") << Plane{0.7, 1.1, 2.3, 1} << Plane{0.49, 0.77, 1.61, 4};
    QTest::newRow("by 1.1") << Plane{0.3, 0.7, 0.9, 1} << Plane{0.33, 0.77, 0.99, 0};
    QTest::newRow("by 2.5") << Plane{0.1, 0.7, 0.3, 1} << Plane{0.25, 1.75, 0.75, 9};
    QTest::newRow("negative by 0.3") << Plane{-0.7, 0.2, 1.3, 0} << Plane{-0.21, 0.06, 0.39, 1};
}

void TestGeometry::decimalParallels()
{
    QFETCH(Plane, p);
    QFETCH(Plane, q);
    QCOMPARE(talvenor::prodvec(p.a, p.b, p.c, q.a, q.b, q.c), 0.0f);
    const Line line = talvenor::inter2p(p, q);
    QCOMPARE(line.u.x, 0.0);
    QCOMPARE(line.u.y, 0.0);
    QCOMPARE(line.u.z, 0.0);
    QVERIFY(line.defined);
    // The base point is the point of P on the x axis, not a point near 1e16.
    QCOMPARE(line.p0.x, p.d / p.a);
}

void TestGeometry::inter2p_data()
{
    QTest::addColumn<Plane>("p");
    QTest::addColumn<Plane>("q");
    QTest::addColumn<double>("ux");
    QTest::addColumn<double>("uy");
    QTest::addColumn<double>("uz");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("z0");

    const double r6 = std::sqrt(6.0);
    // Cross product (1, 1, -2); m_xy = -2, so z0 = 0.
    QTest::newRow("x+y+z=3, x-y=0") << Plane{1, 1, 1, 3} << Plane{1, -1, 0, 0} << 1 / r6 << 1 / r6
                                    << -2 / r6 << 1.5 << 1.5 << 0.0;
    QTest::newRow("parallel, on x")
        << Plane{2, 0, 0, 4} << Plane{1, 0, 0, 0} << 0.0 << 0.0 << 0.0 << 2.0 << 0.0 << 0.0;
    QTest::newRow("parallel, on y")
        << Plane{0, -2, 0, 4} << Plane{0, 1, 0, 0} << 0.0 << 0.0 << 0.0 << 0.0 << -2.0 << 0.0;
    QTest::newRow("parallel, on z")
        << Plane{0, 0, 4, 2} << Plane{0, 0, 1, 0} << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.5;
    // m_xy = 0: the second minor m_xz = 1 gives y0 = 0. x + z = 2 with z = 0 meets at x = 2.
    QTest::newRow("second minor") << Plane{1, 0, 1, 2} << Plane{0, 0, 1, 0} << 0.0 << -1.0 << 0.0
                                  << 2.0 << 0.0 << 0.0;
    // m_xy = m_xz = 0: the third minor, x0 = 0. y = 1 and z = 3 meet in the line along x.
    QTest::newRow("third minor") << Plane{0, 1, 0, 1} << Plane{0, 0, 1, 3} << 1.0 << 0.0 << 0.0
                                 << 0.0 << 1.0 << 3.0;
    // A cross product of length below 1e-5 is not normalised; only the third minor is left.
    QTest::newRow("tiny, unnormalised") << Plane{0, 1e-3, 0, 1} << Plane{0, 0, 1e-3, 0} << 1e-6
                                        << 0.0 << 0.0 << 0.0 << 1000.0 << 0.0;
    // Found by fuzz_kernel (fuzz/regressions/fuzz_kernel): the cross product (0, 0, 1e155) is
    // finite but its squared length overflows; u is still the unit direction, not (0, 0, 0).
    QTest::newRow("huge normals, length overflows")
        << Plane{1e155, 0, 0, 0} << Plane{0, 1, 0, 0} << 0.0 << 0.0 << 1.0 << 0.0 << 0.0 << 0.0;
    // Also found by fuzz_kernel: the cross product (0, -max, max) is finite, its length is not.
    const double huge = std::numeric_limits<double>::max();
    QTest::newRow("largest doubles, length beyond the range")
        << Plane{1, 0, 0, 0} << Plane{0, huge, huge, 0} << 0.0 << -1 / std::sqrt(2.0)
        << 1 / std::sqrt(2.0) << 0.0 << 0.0 << 0.0;
}

void TestGeometry::inter2p()
{
    QFETCH(Plane, p);
    QFETCH(Plane, q);
    QFETCH(double, ux);
    QFETCH(double, uy);
    QFETCH(double, uz);
    QFETCH(double, x0);
    QFETCH(double, y0);
    QFETCH(double, z0);
    const Line line = talvenor::inter2p(p, q);
    QVERIFY(line.defined);
    QCOMPARE(line.u.x, ux);
    QCOMPARE(line.u.y, uy);
    QCOMPARE(line.u.z, uz);
    QCOMPARE(line.p0.x, x0);
    QCOMPARE(line.p0.y, y0);
    QCOMPARE(line.p0.z, z0);
}

// Where a quotient has no value, or the input cannot be computed, the line is undefined
// rather than a point at infinity.
void TestGeometry::inter2pUndefined_data()
{
    QTest::addColumn<Plane>("p");
    QTest::addColumn<Plane>("q");

    // Parallel, |a1| and |b1| below 1e-5 and c1 = 0: no axis to put the point on.
    QTest::newRow("tiny normal, parallel") << Plane{1e-6, 1e-6, 0, 1} << Plane{2e-6, 2e-6, 0, 0};
    // Not parallel, but every minor is below the thresholds and the third is 0.
    QTest::newRow("third minor zero") << Plane{1e-3, 0, 0, 1} << Plane{0, 1e-3, 0, 0};
    QTest::newRow("infinite coefficient") << Plane{kInf, 1, 0, 1} << Plane{0, 1, 1, 0};
    QTest::newRow("infinite constant") << Plane{1, 1, 1, kInf} << Plane{1, -1, 0, 0};
    QTest::newRow("nan") << Plane{kNaN, 1, 0, 1} << Plane{0, 1, 1, 0};
}

void TestGeometry::inter2pUndefined()
{
    QFETCH(Plane, p);
    QFETCH(Plane, q);
    QVERIFY(!talvenor::inter2p(p, q).defined);
}

void TestGeometry::inter3p_data()
{
    QTest::addColumn<Plane>("p1");
    QTest::addColumn<Plane>("p2");
    QTest::addColumn<Plane>("p3");
    QTest::addColumn<double>("det");
    QTest::addColumn<bool>("hasPoint");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("wx");
    QTest::addColumn<double>("wy");
    QTest::addColumn<double>("wz");

    QTest::newRow("single-point") << Plane{1, 0, 0, 1} << Plane{0, 1, 0, 2} << Plane{0, 0, 1, 3}
                                  << 1.0 << true << 1.0 << 2.0 << 3.0 << 1.0 << 0.0 << 0.0;
    // x + y + z = 6, x - y + z = 2, 2x + y - z = 1: the point (1, 2, 3).
    QTest::newRow("general") << Plane{1, 1, 1, 6} << Plane{1, -1, 1, 2} << Plane{2, 1, -1, 1} << 6.0
                             << true << 1.0 << 2.0 << 3.0 << 0.0 << 3.0 << 3.0;
    // Normals (1,0,0), (0,1,0), (1,1,0) are coplanar.
    QTest::newRow("coplanar normals") << Plane{1, 0, 0, 1} << Plane{0, 1, 0, 2} << Plane{1, 1, 0, 5}
                                      << 0.0 << false << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << -1.0;
    QTest::newRow("below threshold")
        << Plane{1e-3, 0, 0, 1} << Plane{0, 1e-3, 0, 2} << Plane{0, 0, 1e-3, 3} << 1e-9 << false
        << 0.0 << 0.0 << 0.0 << 1e-6 << 0.0 << 0.0;
}

void TestGeometry::inter3p()
{
    QFETCH(Plane, p1);
    QFETCH(Plane, p2);
    QFETCH(Plane, p3);
    QFETCH(double, det);
    QFETCH(bool, hasPoint);
    QFETCH(double, wx);
    QFETCH(double, wy);
    QFETCH(double, wz);
    const Meet meet = talvenor::inter3p(p1, p2, p3);
    QCOMPARE(meet.det, det);
    QCOMPARE(meet.point.has_value(), hasPoint);
    if (hasPoint) {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        QCOMPARE(meet.point->x, x);
        QCOMPARE(meet.point->y, y);
        QCOMPARE(meet.point->z, z);
    }
    QCOMPARE(meet.w.x + 0.0, wx); // + 0.0 makes a minus zero compare as 0
    QCOMPARE(meet.w.y + 0.0, wy);
    QCOMPARE(meet.w.z + 0.0, wz);
}

void TestGeometry::echangeRows()
{
    Plane p{1, 2, 3, 4}, q{5, 6, 7, 8};
    echange(p, q);
    QCOMPARE(p.a, 5.0);
    QCOMPARE(p.d, 8.0);
    QCOMPARE(q.b, 2.0);
    QCOMPARE(q.c, 3.0);

    float cells[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    echange(cells + 4, cells + 8);
    const float expected[12] = {1, 2, 3, 4, 9, 10, 11, 12, 5, 6, 7, 8};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(cells[i], expected[i]);
}

QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
