// Points, vectors, tolerances, matrices, intervals and arrays: equality
// under a tolerance, parallel and perpendicular tests, angles, transforms.
#include <cmath>
#include <type_traits>

#include <gtest/gtest.h>

#include "KrGeTestSupport.h"

using krgetest::kPi;
using krgetest::pointNear;
using krgetest::vectorNear;

namespace {

// Value types are plain data with constexpr constructors, and the
// constants are constant-initialised.
static_assert(std::is_trivially_copyable<KrGePoint3d>::value, "point");
// Being trivially copyable means these types can be copied byte for byte. Adding a virtual
// function, an owning member or a hand-written copy constructor to one of them stops this file
// from compiling.
static_assert(std::is_trivially_copyable<KrGeVector3d>::value, "vector");
static_assert(std::is_trivially_copyable<KrGeMatrix3d>::value, "matrix");
static_assert(std::is_trivially_copyable<KrGeTol>::value, "tol");
static_assert(std::is_trivially_copyable<KrGeInterval>::value, "interval");
static_assert(std::is_trivially_copyable<KrGeBoundBlock3d>::value, "block");
constexpr KrGeTol kConstTol(1e-6, 1e-4);
// These asserts are evaluated by the compiler, so they also require the constructors and getters
// they call to stay constexpr.
static_assert(kConstTol.equalPoint() == 1e-6 && kConstTol.equalVector() == 1e-4, "tol constexpr");
static_assert(KrGeTol().equalPoint() == 1e-10 && KrGeTol().equalVector() == 1e-10, "default tol");
constexpr KrGeInterval kConstInterval(2.0, 1.0);
static_assert(kConstInterval.lowerBound() == 1.0 && kConstInterval.upperBound() == 2.0, "interval order");
constexpr KrGePoint3d kConstPoint(1.0, 2.0, 3.0);
// An axis index past 2 reads as 0.0. It is not clamped to z, which would give 3.0 here, whereas
// the matrix entry() tested further down does clamp its indices.
static_assert(kConstPoint[1] == 2.0 && kConstPoint[7] == 0.0, "axis index");
static_assert((kConstPoint - KrGePoint3d()).z == 3.0, "difference");

TEST(KrGeTolTest, GlobalTolerancePairAndSetters)
{
    // These two checks hold only while gTol still has its starting value, so a test that changes
    // it has to put it back, as GlobalTolGuard does.
    EXPECT_EQ(KrGeContext::gTol.equalPoint(), 1e-10);
    EXPECT_EQ(KrGeContext::gTol.equalVector(), 1e-10);
    KrGeTol tol(1e-6, 1e-4);
    tol.setEqualPoint(0.5);
    tol.setEqualVector(0.25);
    EXPECT_EQ(tol.equalPoint(), 0.5);
    EXPECT_EQ(tol.equalVector(), 0.25);
}

// G1: bounds are inclusive, operator== uses gTol, vector equality compares
// the difference (not the directions).
TEST(KrGePointVectorEqualityTest, ToleranceTable)
{
    struct Case {
        KrGePoint3d a;
        KrGePoint3d b;
        KrGeTol tol;
        bool equal;
    };
    // In the first two rows the vector tolerance is only 1e-12, so a distance of exactly 1e-6
    // passes only if points are compared with equalPoint. The last row expects inequality under a
    // NaN tolerance, at a distance of 1e-300 whose square underflows to zero.
    const Case cases[] = {
        {{0, 0, 0}, {1e-6, 0, 0}, KrGeTol(1e-6, 1e-12), true},
        {{0, 0, 0}, {1.0000001e-6, 0, 0}, KrGeTol(1e-6, 1e-12), false},
        {{0, 0, 0}, {0, 0, 1e-6}, KrGeTol(1e-6, 1e-4), true},
        {{0, 0, 0}, {5e-11, 0, 0}, KrGeContext::gTol, true},
        {{0, 0, 0}, {2e-10, 0, 0}, KrGeContext::gTol, false},
        {{3, 4, 0}, {3, 4, 0}, KrGeTol(-1.0, -1.0), true},  // negative tolerance acts as 0
        {{3, 4, 0}, {3, 4, 1e-300}, KrGeTol(std::nan(""), 0.0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.isEqualTo(c.b, c.tol), c.equal) << c.b.x << " " << c.tol.equalPoint();
    }
    // The operators take no tolerance, so the two gTol distances of the table are repeated here:
    // 5e-11 is within 1e-10 and 2e-10 is not.
    EXPECT_TRUE(KrGePoint3d(0, 0, 0) == KrGePoint3d(5e-11, 0, 0));
    EXPECT_TRUE(KrGePoint3d(0, 0, 0) != KrGePoint3d(2e-10, 0, 0));
}

TEST(KrGePointVectorEqualityTest, VectorEqualityAndZeroLength)
{
    struct Case {
        KrGeVector3d a;
        KrGeVector3d b;
        KrGeTol tol;
        bool equal;
    };
    // The lengths of the differences decide: (5, 0, 0) is 4 away from the X axis and the reversed
    // axis is 2 away, although both are parallel to it. The third row differs by 1e-5, which is
    // above equalPoint (1e-6) but within equalVector (1e-4), so it passes only if the vector
    // tolerance is used. kIdentity serves as the zero vector.
    const Case cases[] = {
        {{5, 0, 0}, KrGeVector3d::kXAxis, KrGeTol(1e-6, 1e-4), false},
        {-KrGeVector3d::kXAxis, KrGeVector3d::kXAxis, KrGeTol(1e-6, 1e-4), false},
        {{1, 1e-5, 0}, KrGeVector3d::kXAxis, KrGeTol(1e-6, 1e-4), true},
        {{1e-11, 0, 0}, KrGeVector3d::kIdentity, KrGeContext::gTol, true},
        {{2e-10, 0, 0}, KrGeVector3d::kIdentity, KrGeContext::gTol, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.isEqualTo(c.b, c.tol), c.equal) << c.a.x;
    }
    EXPECT_TRUE(KrGeVector3d(1e-11, 0, 0) == KrGeVector3d::kIdentity);
    EXPECT_TRUE(KrGeVector3d(2e-10, 0, 0) != KrGeVector3d::kIdentity);
    EXPECT_TRUE(KrGeVector3d(1e-11, 0, 0).isZeroLength());
    EXPECT_FALSE(KrGeVector3d(2e-10, 0, 0).isZeroLength());
    // A length equal to equalVector still counts as zero, so this bound is inclusive too.
    EXPECT_TRUE(KrGeVector3d(0.5, 0, 0).isZeroLength(KrGeTol(1e-6, 0.5)));
    EXPECT_EQ(KrGeVector3d(3, 4, 12).length(), 13.0);
    EXPECT_EQ(KrGeVector3d(3, 4, 12).lengthSqrd(), 169.0);
    // Squaring 3e200 gives 9e400, beyond the range of a double, so length() cannot simply be the
    // root of lengthSqrd(); that would return infinity.
    EXPECT_DOUBLE_EQ(KrGeVector3d(3e200, 4e200, 0).length(), 5e200);
}

TEST(KrGePointVectorEqualityTest, OperatorsFollowTheGlobalTolerance)
{
    // The guard must be constructed before gTol is assigned, because it saves the value it finds
    // at that moment and writes it back on leaving the test.
    krgetest::GlobalTolGuard guard;
    KrGeContext::gTol = KrGeTol(1e-3, 1e-3);
    // A gap of 5e-4 is far outside the usual 1e-10, so equality here shows that the operators read
    // gTol when they are called.
    EXPECT_TRUE(KrGePoint3d(0, 0, 0) == KrGePoint3d(5e-4, 0, 0));
    EXPECT_TRUE(KrGeVector3d(1, 0, 0) == KrGeVector3d(1, 5e-4, 0));
}

TEST(KrGePointTest, ArithmeticAndDistance)
{
    const KrGePoint3d p(1, 2, 3);
    const KrGeVector3d v(0.5, -1, 2);
    // With a tolerance of 0.0 pointNear demands an exact match. That is reasonable here because
    // the inputs and results are small values that a double holds exactly.
    EXPECT_TRUE(pointNear(p + v, KrGePoint3d(1.5, 1, 5), 0.0));
    EXPECT_TRUE(pointNear(p - v, KrGePoint3d(0.5, 3, 1), 0.0));
    EXPECT_TRUE(vectorNear(KrGePoint3d(4, 6, 3) - p, KrGeVector3d(3, 4, 0), 0.0));
    KrGePoint3d q = p;
    q += v;
    q -= v * 2.0;
    // Adding v and then taking away 2v leaves p - v, that is (1 - 0.5, 2 + 1, 3 - 2) = (0.5, 3,
    // 1).
    EXPECT_TRUE(pointNear(q, KrGePoint3d(0.5, 3, 1), 0.0));
    EXPECT_EQ(p.distanceTo(KrGePoint3d(4, 6, 15)), 13.0);
    EXPECT_EQ(p[0] + p[1] + p[2], 6.0);
    EXPECT_TRUE(vectorNear(p.asVector(), KrGeVector3d(1, 2, 3), 0.0));
    EXPECT_TRUE(pointNear(KrGePoint3d(), KrGePoint3d::kOrigin, 0.0));
}

// G2: parallel ignores sense and length; the angle bound is inclusive in
// radians; a zero vector is neither parallel nor perpendicular.
TEST(KrGeVectorAngleTest, ParallelAndPerpendicularTable)
{
    // The two angles lie one percent on either side of the 1e-4 bound, so rounding in sin and cos
    // cannot move a row across it.
    const double below = 0.99e-4;
    const double above = 1.01e-4;
    const KrGeTol tol(1e-6, 1e-4);
    struct Case {
        KrGeVector3d a;
        KrGeVector3d b;
        KrGeTol tol;
        bool parallel;
        bool perpendicular;
    };
    std::vector<Case> cases = {
        {{1, 0, 0}, {-3, 0, 0}, KrGeContext::gTol, true, false},
        {{0, 2, 0}, {0, 0, -7}, KrGeContext::gTol, false, true},
        {{0, 0, 0}, {1, 0, 0}, KrGeContext::gTol, false, false},
        {{1, 0, 0}, {0, 0, 0}, KrGeContext::gTol, false, false},
        {{0, 0, 0}, {0, 0, 0}, KrGeContext::gTol, false, false},
    };
    // Scaling one vector shows that the angle is judged and not the raw cross product: at length
    // 1e6 and angle 0.99e-4 the cross product is about 99, yet the pair must still be parallel.
    for (double length : {1.0, 1e6, 1e-3}) {
        cases.push_back({{length, 0, 0}, {std::cos(below), std::sin(below), 0}, tol, true, false});
        cases.push_back({{length, 0, 0}, {-std::cos(below), std::sin(below), 0}, tol, true, false});
        cases.push_back({{length, 0, 0}, {std::cos(above), std::sin(above), 0}, tol, false, false});
        // Swapping sine and cosine measures the small angle from the Y axis, so this row is
        // 0.99e-4 short of a right angle and the next one misses it by 1.01e-4.
        cases.push_back({{length, 0, 0}, {std::sin(below), std::cos(below), 0}, tol, false, true});
        cases.push_back({{length, 0, 0}, {std::sin(above), -std::cos(above), 0}, tol, false, false});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.isParallelTo(c.b, c.tol), c.parallel) << c.a.x << " " << c.b.x << "," << c.b.y;
        // Parallelism must not depend on which vector is asked, including the rows where just one
        // of them is zero.
        EXPECT_EQ(c.b.isParallelTo(c.a, c.tol), c.parallel);
        EXPECT_EQ(c.a.isPerpendicularTo(c.b, c.tol), c.perpendicular) << c.a.x << " " << c.b.x << "," << c.b.y;
    }
}

TEST(KrGeVectorAngleTest, AngleToTable)
{
    const KrGeVector3d x = KrGeVector3d::kXAxis;
    const KrGeVector3d y = KrGeVector3d::kYAxis;
    const KrGeVector3d z = KrGeVector3d::kZAxis;
    struct Case {
        KrGeVector3d a;
        KrGeVector3d b;
        bool withRef;
        KrGeVector3d ref;
        bool flag;
        double expected;
    };
    // Without a reference the angle ignores the sense of rotation and stays within 0 to pi; with
    // one it runs counterclockwise about the reference up to 2pi, so X to -Y is 3pi/2 about Z but
    // pi/2 about -Z. In the rows with the flag set, 3pi/4 becomes pi/4 and pi becomes 0 without a
    // reference, and 3pi/2 becomes pi/2 with one. A zero vector gives 0.
    const Case cases[] = {
        {x, -x, false, {}, false, kPi},
        {x, y, false, {}, false, kPi / 2},
        {x, {0, 0, 0}, false, {}, false, 0.0},
        {x * 3.0, {-1, 1, 0}, false, {}, false, 3 * kPi / 4},
        {x, {-1, 1, 0}, false, {}, true, kPi / 4},
        {x, -x, false, {}, true, 0.0},
        {x, y, true, z, false, kPi / 2},
        {x, -y, true, z, false, 3 * kPi / 2},
        {x, x, true, z, false, 0.0},
        {x, -y, true, -z, false, kPi / 2},
        {x, -y, true, z, true, kPi / 2},
        // The arc running from angle 0 to pi/2: reference (1, 0, 0), normal Z.
        {{1, 0, 0}, {1, 0, 0}, true, z, false, 0.0},
        {{1, 0, 0}, {0, 1, 0}, true, z, false, kPi / 2},
    };
    for (const Case& c : cases) {
        const double a = c.withRef ? c.a.angleTo(c.b, c.ref, c.flag) : c.a.angleTo(c.b, c.flag);
        EXPECT_NEAR(a, c.expected, 1e-15) << c.b.x << "," << c.b.y << " ref " << c.withRef;
    }
    // Just clockwise of X by less than the spacing of doubles near 2pi: never 2pi.
    const double tiny = x.angleTo(KrGeVector3d(1, -1e-17, 0), z, false);
    // Adding 2pi to a raw angle of -1e-17 rounds to 2pi itself, since neighbouring doubles there
    // are about 9e-16 apart. The result has to stay in the half-open range from 0 to 2pi.
    EXPECT_LT(tiny, 2 * kPi);
    EXPECT_GE(tiny, 0.0);
}

// G3: the perpendicular stays in the XY plane; matrices use column vectors.
TEST(KrGeVectorTest, PerpVectorAndNormalize)
{
    // (0, 0, 2) and (1e-20, 0, 5) point along Z, exactly or nearly, so they have no usable
    // direction in the XY plane and need another choice of perpendicular.
    const KrGeVector3d cases[] = {{3, 4, 0}, {1, 2, 3}, {0, 0, 2}, {1e-20, 0, 5}, {-2, 0, 0}};
    for (const KrGeVector3d& v : cases) {
        const KrGeVector3d p = v.perpVector();
        EXPECT_FALSE(p.isZeroLength()) << v.x << "," << v.y << "," << v.z;
        // The allowed error grows with both lengths, as the rounding error of a dot product does.
        EXPECT_NEAR(p.dotProduct(v), 0.0, 1e-12 * v.length() * p.length());
        // Only a vector with a real XY part must get a perpendicular with z equal to 0. For
        // (1e-20, 0, 5) the limit is 5e-12, so the check is skipped.
        if (std::hypot(v.x, v.y) > 1e-12 * v.length()) {
            EXPECT_EQ(p.z, 0.0);
        }
    }
    EXPECT_TRUE(KrGeVector3d().perpVector().isZeroLength());
    KrGeVector3d zero;
    // Normalizing a zero vector must leave it at zero instead of dividing by its length and
    // producing NaN.
    zero.normalize();
    EXPECT_EQ(zero.length(), 0.0);
    KrGeVector3d small(1e-11, 0, 0);
    small.normalize();
    EXPECT_EQ(small.x, 1e-11);  // zero length under gTol: left as it is
    EXPECT_TRUE(vectorNear(KrGeVector3d(0, 3, 4).normal(), KrGeVector3d(0, 0.6, 0.8), 1e-16));
    EXPECT_TRUE(vectorNear(KrGeVector3d(1, 2, 3).crossProduct(KrGeVector3d(4, 5, 6)), KrGeVector3d(-3, 6, -3), 0.0));
    EXPECT_TRUE(vectorNear(KrGeVector3d::kXAxis.crossProduct(KrGeVector3d::kYAxis), KrGeVector3d::kZAxis, 0.0));
    EXPECT_EQ(KrGeVector3d(1, 2, 3).dotProduct(KrGeVector3d(4, 5, 6)), 32.0);
    EXPECT_TRUE(vectorNear(2.0 * KrGeVector3d(1, 2, 3) / 4.0, KrGeVector3d(0.5, 1, 1.5), 0.0));
}

TEST(KrGeMatrixTest, CoordinateSystemsAndTransforms)
{
    // Default and identity.
    const KrGeMatrix3d m0;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(m0.entry(r, c), r == c ? 1.0 : 0.0);
        }
    }
    // Zero tolerances make this an exact comparison of the entries.
    EXPECT_TRUE(m0.isEqualTo(KrGeMatrix3d::kIdentity, KrGeTol(0.0, 0.0)));
    // The default camera's coordinate system is the identity.
    KrGeMatrix3d cam;
    cam.setCoordSystem(KrGePoint3d::kOrigin, KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, KrGeVector3d::kZAxis);
    EXPECT_TRUE(cam.isEqualTo(KrGeMatrix3d::kIdentity, KrGeTol(0.0, 0.0)));

    // Round trip of a coordinate system.
    const KrGePoint3d o(1, 2, 3);
    // The axes are a cyclic permutation of X, Y and Z: still right-handed and exact in doubles,
    // but different from their own transpose, so mixing up rows and columns would show.
    const KrGeVector3d xa(0, 1, 0);
    const KrGeVector3d ya(0, 0, 1);
    const KrGeVector3d za(1, 0, 0);
    KrGeMatrix3d viewToModel;
    viewToModel.setCoordSystem(o, xa, ya, za);
    KrGePoint3d oo;
    KrGeVector3d xx;
    KrGeVector3d yy;
    KrGeVector3d zz;
    viewToModel.getCoordSystem(oo, xx, yy, zz);
    EXPECT_TRUE(pointNear(oo, o, 0.0));
    EXPECT_TRUE(vectorNear(xx, xa, 0.0));
    EXPECT_TRUE(vectorNear(yy, ya, 0.0));
    EXPECT_TRUE(vectorNear(zz, za, 0.0));

    // Points get the translation, vectors do not; local x maps to column 0.
    EXPECT_TRUE(pointNear(viewToModel * KrGePoint3d(1, 0, 0), KrGePoint3d(1, 3, 3), 0.0));
    // The same local x gives the point (1, 2, 3) + (0, 1, 0) = (1, 3, 3) above, but only the
    // direction (0, 1, 0) for a vector.
    EXPECT_TRUE(vectorNear(viewToModel * KrGeVector3d(1, 0, 0), KrGeVector3d(0, 1, 0), 0.0));
    KrGePoint3d p(0, 2, 0);
    p.transformBy(viewToModel);
    EXPECT_TRUE(pointNear(p, KrGePoint3d(1, 2, 5), 0.0));
    KrGeVector3d v(0, 2, 0);
    v.transformBy(viewToModel);
    EXPECT_TRUE(vectorNear(v, KrGeVector3d(0, 0, 2), 0.0));

    // A right view: model-to-view is the inverse of view-to-model.
    const KrGeMatrix3d modelToView = viewToModel.inverse();
    // The product is checked in both orders, so inverse() has to work as a left and as a right
    // inverse.
    EXPECT_TRUE((modelToView * viewToModel).isEqualTo(KrGeMatrix3d::kIdentity));
    EXPECT_TRUE((viewToModel * modelToView).isEqualTo(KrGeMatrix3d::kIdentity));
    EXPECT_TRUE(pointNear(modelToView * KrGePoint3d(1, 3, 3), KrGePoint3d(1, 0, 0), 1e-15));

    // "A, then B" is B * A.
    KrGeMatrix3d a;
    a.setToTranslation(KrGeVector3d(1, 0, 0));
    KrGeMatrix3d b;
    b.setToRotation(kPi / 2, KrGeVector3d::kZAxis);
    const KrGePoint3d q(1, 0, 0);
    EXPECT_TRUE(pointNear((b * a) * q, b * (a * q), 1e-15));
    // The translation takes (1, 0, 0) to (2, 0, 0) and the quarter turn takes that to (0, 2, 0).
    // In the opposite order the point ends at (1, 1, 0), which the next line tells apart.
    EXPECT_TRUE(pointNear((b * a) * q, KrGePoint3d(0, 2, 0), 1e-15));
    EXPECT_FALSE(pointNear((a * b) * q, KrGePoint3d(0, 2, 0), 1e-3));

    // Rotation about a line through a centre.
    KrGeMatrix3d r;
    // The axis has length 5, so setToRotation must not rely on a unit vector. The point lies 1 to
    // the right of the centre and ends 1 above it.
    r.setToRotation(kPi / 2, KrGeVector3d(0, 0, 5), KrGePoint3d(1, 0, 0));
    EXPECT_TRUE(pointNear(r * KrGePoint3d(2, 0, 0), KrGePoint3d(1, 1, 0), 1e-15));
    // A zero axis defines no rotation. The matrix must then become the identity and not keep the
    // quarter turn set before.
    r.setToRotation(1.0, KrGeVector3d::kIdentity);
    EXPECT_TRUE(r.isEqualTo(KrGeMatrix3d::kIdentity, KrGeTol(0.0, 0.0)));

    // A singular matrix inverts to the identity; entries clamp their indices.
    KrGeMatrix3d s;
    // Using xa for two axes makes two columns equal, so the determinant is 0 and no inverse
    // exists.
    s.setCoordSystem(o, xa, xa, za);
    EXPECT_TRUE(s.inverse().isEqualTo(KrGeMatrix3d::kIdentity, KrGeTol(0.0, 0.0)));
    // Row 9 clamps to 3 and column -4 to 0, so the write lands in the bottom row, which
    // setToIdentity() must also clear.
    s.entry(9, -4) = 7.0;
    EXPECT_EQ(s.entry(3, 0), 7.0);
    s.setToIdentity();
    EXPECT_TRUE(s.isEqualTo(KrGeMatrix3d::kIdentity, KrGeTol(0.0, 0.0)));
}

TEST(KrGeIntervalTest, BoundsElementAndMembership)
{
    struct Case {
        KrGeInterval interval;
        bool below;
        bool above;
        double lower;
        double upper;
        double element;
    };
    // A single constructor argument is the tolerance, not a bound; both ends stay open until
    // setLower() or setUpper() is called.
    KrGeInterval lowerOnly(1e-12);
    lowerOnly.setLower(2.0);
    KrGeInterval upperOnly(1e-12);
    upperOnly.setUpper(-3.0);
    // A missing bound reads as 0.0, so isBoundedBelow() or isBoundedAbove() has to be asked before
    // a bound is used. element() gives the midpoint of 1 and 3, the only bound of a half-open
    // interval, and 0 when there is none.
    const Case cases[] = {
        {KrGeInterval(1.0, 3.0), true, true, 1.0, 3.0, 2.0},
        {lowerOnly, true, false, 2.0, 0.0, 2.0},
        {upperOnly, false, true, 0.0, -3.0, -3.0},
        {KrGeInterval(1e-12), false, false, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.interval.isBoundedBelow(), c.below);
        EXPECT_EQ(c.interval.isBoundedAbove(), c.above);
        EXPECT_EQ(c.interval.isBounded(), c.below && c.above);
        EXPECT_EQ(c.interval.lowerBound(), c.lower);
        EXPECT_EQ(c.interval.upperBound(), c.upper);
        EXPECT_EQ(c.interval.element(), c.element);
    }
    KrGeInterval iv(0.5);
    // set() sorts its bounds like the constructor and leaves the tolerance of 0.5 alone.
    // Membership therefore reaches up to 4.5, which lets 4.4 in and keeps 4.6 out.
    iv.set(4.0, 1.0);
    EXPECT_EQ(iv.lowerBound(), 1.0);
    EXPECT_EQ(iv.upperBound(), 4.0);
    EXPECT_EQ(iv.tolerance(), 0.5);
    EXPECT_EQ(iv.length(), 3.0);
    EXPECT_TRUE(iv.contains(4.4));
    EXPECT_FALSE(iv.contains(4.6));
    EXPECT_FALSE(iv.contains(std::nan("")));
    EXPECT_TRUE(std::isinf(KrGeInterval().length()));
}

TEST(KrArrayTest, FillReplaceAndCheckedAccess)
{
    KrGeDoubleArray a{1.0, 2.0};
    a.append(3.0).append(4.0);
    EXPECT_EQ(a.length(), 4);
    EXPECT_EQ(a[2], 3.0);
    EXPECT_THROW(a.at(4), std::out_of_range);
    EXPECT_THROW(a.at(-1), std::out_of_range);
    // Growing from 4 to 6 elements fills the new places with 0.0, and a negative length empties
    // the array.
    a.setLogicalLength(6);
    EXPECT_EQ(a[5], 0.0);
    a.setLogicalLength(-2);
    EXPECT_TRUE(a.isEmpty());
    KrGePoint3dArray pts(std::vector<KrGePoint3d>{{1, 0, 0}, {2, 0, 0}});
    double sum = 0.0;
    for (const KrGePoint3d& p : pts) {
        sum += p.x;
    }
    EXPECT_EQ(sum, 3.0);
    pts.removeAll();
    EXPECT_EQ(pts.length(), 0);
}

}  // namespace
