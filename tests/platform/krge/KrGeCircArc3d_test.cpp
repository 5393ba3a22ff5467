// Circular arcs: construction rules (reference, angle wrap, full turns),
// orientation and derivatives, closest point, parameter and distance.
#include <cmath>

#include <gtest/gtest.h>

#include "KrGeTestSupport.h"

using krgetest::kPi;
using krgetest::pointNear;
using krgetest::vectorNear;

namespace {

// G6: a full circle starts on its arbitrary axis and closes exactly, at any radius.
TEST(KrGeCircArcTest, FullCircleStartAndExactClosure)
{
    struct Case {
        KrGeVector3d normal;
        double radius;
        KrGeVector3d startOffset;  // start - centre, per unit radius
    };
    const Case cases[] = {
        {{0, 0, 1}, 5.0, {1, 0, 0}},   {{0, 0, 1}, 1e7, {1, 0, 0}},   {{0, 0, 1}, 1e-6, {1, 0, 0}},
        {{0, 0, -1}, 5.0, {-1, 0, 0}}, {{0, 0, -3}, 1e7, {-1, 0, 0}}, {{1, 0, 0}, 2.0, {0, 1, 0}},  // unit(Z x X) = Y
        {{0, 0, 0}, 2.0, {1, 0, 0}},  // a zero normal is taken as +Z
    };
    const KrGePoint3d c(1, 2, 3);
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "normal " << k.normal.z << " r " << k.radius);
        const KrGeCircArc3d circle(c, k.normal, k.radius);
        EXPECT_TRUE(pointNear(circle.startPoint(), c + k.startOffset * k.radius, 1e-15 * k.radius + 1e-15));
        const KrGePoint3d s = circle.startPoint();
        const KrGePoint3d e = circle.endPoint();
        EXPECT_EQ(s.x, e.x);
        EXPECT_EQ(s.y, e.y);
        EXPECT_EQ(s.z, e.z);
        EXPECT_TRUE(circle.isClosed());
        KrGePoint3d hs;
        KrGePoint3d he;
        ASSERT_TRUE(circle.hasStartPoint(hs));
        ASSERT_TRUE(circle.hasEndPoint(he));
        EXPECT_EQ(hs.x, he.x);
        EXPECT_EQ(hs.y, he.y);
        KrGeInterval iv;
        circle.getInterval(iv);
        EXPECT_EQ(iv.lowerBound(), 0.0);
        EXPECT_EQ(iv.upperBound(), 2 * kPi);
    }
    // Normal -Z runs clockwise seen from +Z: from -X through +Y.
    const KrGeCircArc3d cw(KrGePoint3d(), KrGeVector3d(0, 0, -1), 1.0);
    EXPECT_TRUE(pointNear(cw.evalPoint(kPi / 2), KrGePoint3d(0, 1, 0), 1e-15));
    EXPECT_LT(cw.evalPoint(0.1).y, 0.0 + 1.0);
    EXPECT_GT(cw.evalPoint(0.1).y, 0.0);
}

TEST(KrGeCircArcTest, AngleWrapAndReferenceRules)
{
    struct Case {
        KrGeVector3d normal;
        KrGeVector3d ref;
        double start;
        double end;
        double expectStart;
        double expectEnd;
        KrGeVector3d expectRef;
    };
    const KrGeVector3d z(0, 0, 1);
    const Case cases[] = {
        {z, {1, 0, 0}, kPi / 2, 0.0, kPi / 2, 2 * kPi, {1, 0, 0}},  // end below start: +2pi
        {z, {1, 0, 0}, 1.0, 1.0, 1.0, 1.0 + 2 * kPi, {1, 0, 0}},    // equal: full turn
        {z, {1, 0, 0}, 0.0, 7.0, 0.0, 2 * kPi, {1, 0, 0}},          // sweep cut to 2pi
        {z, {1, 0, 0}, 0.0, -7.0, 0.0, -7.0 + 4 * kPi, {1, 0, 0}},
        {z, {1, 0, 1}, 0.0, 1.0, 0.0, 1.0, {1, 0, 0}},  // projected into the plane
        {z, {0, 0, 5}, 0.0, 1.0, 0.0, 1.0, {1, 0, 0}},  // along the normal: arbitrary axis
        {z, {0, 3, 0}, 0.0, 1.0, 0.0, 1.0, {0, 1, 0}},  // normalised
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.start << " -> " << k.end);
        const KrGeCircArc3d arc(KrGePoint3d(), k.normal, k.ref, 2.0, k.start, k.end);
        EXPECT_NEAR(arc.startAng(), k.expectStart, 1e-15);
        EXPECT_NEAR(arc.endAng(), k.expectEnd, 1e-14);
        EXPECT_TRUE(vectorNear(arc.refVec(), k.expectRef, 1e-15));
        EXPECT_NEAR(arc.length(arc.startAng(), arc.endAng()), 2.0 * (k.expectEnd - k.expectStart), 1e-13);
    }
    const KrGeCircArc3d full(KrGePoint3d(), z, KrGeVector3d(1, 0, 0), 2.0, 1.0, 1.0);
    EXPECT_TRUE(full.isClosed());
    const KrGeCircArc3d open(KrGePoint3d(), z, KrGeVector3d(1, 0, 0), 2.0, 0.0, 6.28);
    EXPECT_FALSE(open.isClosed());
}

// Derivatives: first of length r along N x (p - c), second towards the
// centre of length r; the middle parameter of a semicircle is its middle.
TEST(KrGeCircArcTest, DerivativesAndMiddle)
{
    const KrGePoint3d c(1, -2, 0.5);
    const KrGeVector3d n = KrGeVector3d(1, 2, 2) / 3.0;
    const KrGeCircArc3d arc(c, n, KrGeVector3d(0, 1, -1), 3.0, 0.3, 4.0);
    for (double t : {0.3, 1.0, 2.5, 4.0}) {
        KrGeVector3dArray d;
        const KrGePoint3d p = arc.evalPoint(t, 3, d);
        ASSERT_EQ(d.length(), 3);
        EXPECT_NEAR(d[0].length(), 3.0, 1e-14);
        EXPECT_TRUE(vectorNear(d[0], n.crossProduct(p - c), 1e-14));
        EXPECT_TRUE(vectorNear(d[1], c - p, 1e-14));
        EXPECT_TRUE(vectorNear(d[2], -d[0], 1e-14));
        EXPECT_NEAR(p.distanceTo(c), 3.0, 1e-14);
        EXPECT_NEAR((p - c).dotProduct(n), 0.0, 1e-14);
    }
    const KrGeCircArc3d semi(KrGePoint3d(), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 2.0, 0.0, kPi);
    KrGeInterval iv(1e-12);
    semi.getInterval(iv);
    const KrGePoint3d mid = semi.evalPoint((iv.lowerBound() + iv.upperBound()) / 2);
    EXPECT_TRUE(pointNear(mid, KrGePoint3d(0, 2, 0), 1e-15));
    EXPECT_NEAR(mid.distanceTo(semi.startPoint()), mid.distanceTo(semi.endPoint()), 1e-15);
    // A negative radius is used as given.
    const KrGeCircArc3d neg(KrGePoint3d(), KrGeVector3d::kZAxis, -2.0);
    EXPECT_EQ(neg.radius(), -2.0);
    EXPECT_TRUE(pointNear(neg.startPoint(), KrGePoint3d(-2, 0, 0), 1e-15));
    EXPECT_TRUE(pointNear(neg.closestPointTo(KrGePoint3d(5, 0, 0)), KrGePoint3d(2, 0, 0), 1e-15));
}

// G7: the arc is bounded; its centre gives the start point.
TEST(KrGeCircArcTest, ClosestParamOnDistanceTable)
{
    const KrGeCircArc3d quarter(KrGePoint3d(), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 1.0, 0.0, kPi / 2);
    struct Case {
        KrGePoint3d point;
        KrGePoint3d closest;
        bool on;
        double distance;
    };
    const Case cases[] = {
        {{2, -1, 0}, {1, 0, 0}, false, std::sqrt(2.0)},
        {{-1, 2, 0}, {0, 1, 0}, false, std::sqrt(2.0)},
        {{0, 0, 0}, {1, 0, 0}, false, 1.0},
        {{0, 0, 3}, {1, 0, 0}, false, std::sqrt(10.0)},
        {{0, 1, 0}, {0, 1, 0}, true, 0.0},
        {{-1, 0, 0}, {0, 1, 0}, false, std::sqrt(2.0)},  // on the circle, off the sweep
        {{0.5, 0.5, 0}, {std::sqrt(0.5), std::sqrt(0.5), 0}, false, 1 - std::sqrt(0.5)},
        {{0.6, 0.8, 5}, {0.6, 0.8, 0}, false, 5.0},
        {{0.1, -5, 0}, {1, 0, 0}, false, std::sqrt(25.81)},  // off the sweep, nearer the start
        {{-1, -1e-9, 0}, {0, 1, 0}, false, std::sqrt(2.0)},  // off the sweep, nearer the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << "," << c.point.y << "," << c.point.z);
        EXPECT_TRUE(pointNear(quarter.closestPointTo(c.point), c.closest, 1e-15));
        EXPECT_EQ(quarter.isOn(c.point), c.on);
        EXPECT_NEAR(quarter.distanceTo(c.point), c.distance, 1e-9);
    }
    EXPECT_NEAR(quarter.paramOf(KrGePoint3d(0.6, 0.8, 0)), std::atan2(0.8, 0.6), 1e-15);

    const KrGeCircArc3d circle(KrGePoint3d(3, 4, 0), KrGeVector3d::kZAxis, 2.0);
    for (double angle : {-0.5, 0.0, 3.0, 6.2, 2 * kPi - 1e-9, 7.0}) {
        const KrGePoint3d p = KrGePoint3d(3, 4, 0) + KrGeVector3d(std::cos(angle), std::sin(angle), 0) * 5.0;
        const double t = circle.paramOf(p);
        EXPECT_GE(t, 0.0);
        EXPECT_LT(t, 2 * kPi);
        EXPECT_NEAR(std::cos(t), std::cos(angle), 1e-12);
        EXPECT_NEAR(std::sin(t), std::sin(angle), 1e-12);
    }
}

TEST(KrGeCircArcTest, IsInsideTheFullCircle)
{
    const KrGeCircArc3d arc(KrGePoint3d(1, 1, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 2.0, 0.0, 0.5);
    struct Case {
        KrGePoint3d point;
        bool inside;
    };
    const Case cases[] = {{{1, 1, 0}, true},         {{-0.9, 1, 0}, true},      {{1, 3, 7}, true},  // the rim counts
                          {{1, 3 + 5e-11, 0}, true}, {{1, 3 + 1e-9, 0}, false}, {{4, 4, 0}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(arc.isInside(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
}

}  // namespace
