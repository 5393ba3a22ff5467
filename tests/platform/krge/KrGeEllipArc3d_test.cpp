// Elliptical arcs: axis normalisation, the ellipse's own angle as the
// parameter (given angles are never converted), inside test and
// intersection with lines.
#include <cmath>

#include <gtest/gtest.h>

#include "KrGeTestSupport.h"

using krgetest::kPi;
using krgetest::pointNear;
using krgetest::vectorNear;

namespace {

// G8: axes are normalised and made orthogonal; radii are kept as given.
TEST(KrGeEllipArcTest, AxesRadiiAndOrientationTable)
{
    struct Case {
        KrGeVector3d major;
        KrGeVector3d minor;
        double a;
        double b;
        KrGeVector3d expectMajor;
        KrGeVector3d expectMinor;
        KrGeVector3d expectNormal;
        KrGePoint3d atHalfPi;
    };
    // Each row gives the raw axes and what must come out of them. In the slanted row, major
    // (0,4,0) normalises to (0,1,0). Minor (1,1,0) loses its part along major, leaving (1,0,0),
    // and the normal (0,1,0) x (1,0,0) is (0,0,-1). The point at half pi lies one minor radius
    // along the minor axis, here (2,0,0).
    const Case cases[] = {
        {{2, 0, 0}, {0, 3, 0}, 2.0, 1.0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
        // The reader's case: normal -Z, major X, minor = normal x major.
        {{1, 0, 0},
         KrGeVector3d(0, 0, -1).crossProduct(KrGeVector3d(1, 0, 0)),
         2.0,
         1.0,
         {1, 0, 0},
         {0, -1, 0},
         {0, 0, -1},
         {0, -1, 0}},
        // Gram-Schmidt of a slanted minor axis.
        {{0, 4, 0}, {1, 1, 0}, 3.0, 2.0, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, {2, 0, 0}},
        // A major radius below the minor one is not swapped.
        {{1, 0, 0}, {0, 1, 0}, 1.0, 2.0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "major " << c.major.x << "," << c.major.y);
        const KrGeEllipArc3d e(KrGePoint3d(), c.major, c.minor, c.a, c.b);
        EXPECT_TRUE(vectorNear(e.majorAxis(), c.expectMajor, 1e-15));
        EXPECT_TRUE(vectorNear(e.minorAxis(), c.expectMinor, 1e-15));
        EXPECT_TRUE(vectorNear(e.normal(), c.expectNormal, 1e-15));
        EXPECT_EQ(e.majorRadius(), c.a);
        EXPECT_EQ(e.minorRadius(), c.b);
        // At half pi the cosine term vanishes, so this point depends on the minor axis and radius
        // alone, while the start point below depends on the major ones.
        EXPECT_TRUE(pointNear(e.evalPoint(kPi / 2), c.atHalfPi, 1e-15));
        EXPECT_TRUE(pointNear(e.startPoint(), KrGePoint3d() + c.expectMajor * c.a, 1e-15));
        EXPECT_TRUE(e.isClosed());
        EXPECT_EQ(e.startAng(), 0.0);
        EXPECT_EQ(e.endAng(), 2 * kPi);
    }
    // A minor axis parallel to the major one: an arbitrary perpendicular.
    const KrGeEllipArc3d flat(KrGePoint3d(), KrGeVector3d(1, 0, 0), KrGeVector3d(-2, 0, 0), 2.0, 1.0);
    // The direction is a free choice here, so only unit length and perpendicularity can be
    // required. Removing the major part of (-2,0,0) leaves a zero vector, which could not be
    // normalised.
    EXPECT_NEAR(flat.minorAxis().length(), 1.0, 1e-15);
    EXPECT_NEAR(flat.minorAxis().dotProduct(flat.majorAxis()), 0.0, 1e-15);
}

// The angles given are the ellipse's own parameters: an arc built from the
// polar angle of (1, 1) does not start on the ray through (1, 1).
TEST(KrGeEllipArcTest, AnglesAreNotConverted)
{
    const double polar = KrGeVector3d::kXAxis.angleTo(KrGeVector3d(1, 1, 0), KrGeVector3d::kZAxis, false);
    const KrGeEllipArc3d arc(KrGePoint3d(), KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 2.0, 1.0, polar, kPi);
    EXPECT_NEAR(arc.startAng(), kPi / 4, 1e-15);
    // With radii 2 and 1 the start is about (1.414, 0.707). Its polar angle is atan(0.5), near
    // 26.6 degrees and not 45, so a conversion from polar angle to parameter would show up as a
    // different point.
    EXPECT_TRUE(pointNear(arc.startPoint(), KrGePoint3d(2 * std::cos(kPi / 4), std::sin(kPi / 4), 0), 1e-15));
    EXPECT_TRUE(pointNear(arc.endPoint(), KrGePoint3d(-2, 0, 0), 1e-15));
    EXPECT_FALSE(arc.isClosed());
    KrGeVector3dArray d;
    // The count 2 asks for two derivatives: d[0] is the first and d[1] the second. With the centre
    // at the origin, the second is the negated position vector.
    arc.evalPoint(1.0, 2, d);
    EXPECT_TRUE(vectorNear(d[0], KrGeVector3d(-2 * std::sin(1.0), std::cos(1.0), 0), 1e-15));
    EXPECT_TRUE(vectorNear(d[1], KrGeVector3d(-2 * std::cos(1.0), -std::sin(1.0), 0), 1e-15));
}

TEST(KrGeEllipArcTest, IsInsideTable)
{
    // The arc sweeps only from 0 to 1 radian, so the table can tell whether the inside test looks
    // at the sweep or at the whole ellipse.
    const KrGeEllipArc3d e(KrGePoint3d(), KrGeVector3d(2, 0, 0), KrGeVector3d(0, 3, 0), 2.0, 1.0, 0.0, 1.0);
    struct Case {
        KrGePoint3d point;
        bool inside;
    };
    // Point (0, -0.99, 4) sits at parameter -pi/2, outside the sweep, and 4 units off the plane,
    // yet it counts as inside: neither sweep nor height matters. Points on the boundary are inside
    // too, even 5e-11 beyond the major radius.
    const Case cases[] = {
        {{1.9, 0, 0}, true},       {{0, 1.1, 0}, false},  {{2 * std::cos(1.0), std::sin(1.0), 0}, true},
        {{2 + 5e-11, 0, 0}, true}, {{0, -0.99, 4}, true}, {{-2.1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(e.isInside(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
}

TEST(KrGeEllipArcTest, ClosestPointAgainstDenseSampling)
{
    // A centre off the origin, axes turned by 45 degrees and a sweep that leaves a gap make the
    // closest point fall sometimes in the interior and sometimes at an end. From the centre
    // itself, only parameter pi/2 gives the minimum 1, because 3 pi/2 (about 4.71) lies past the
    // end at 4.5.
    const KrGeEllipArc3d e(KrGePoint3d(1, 2, 0), KrGeVector3d(1, 1, 0), KrGeVector3d(-1, 1, 0), 3.0, 1.0, 0.5, 4.5);
    const KrGePoint3d probes[] = {{0, 0, 0}, {1, 2, 0}, {5, 5, 1}, {-3, 2, 0}, {1.2, 2.1, 0}, {4, -1, 0}};
    for (const KrGePoint3d& p : probes) {
        // Reference: dense sampling, then a ternary search around the best sample.
        const int n = 20000;
        int bestI = 0;
        double bestD = HUGE_VAL;
        for (int i = 0; i <= n; ++i) {
            const double d = e.evalPoint(0.5 + 4.0 * i / n).distanceTo(p);
            if (d < bestD) {
                bestD = d;
                bestI = i;
            }
        }
        // The bracket reaches one sample to each side of the best one. It is cut to the sweep,
        // because for bestI = 0 it would otherwise start at 0.4998 and measure a point off the
        // arc.
        double lo = std::max(0.5, 0.5 + 4.0 * (bestI - 1) / n);
        double hi = std::min(4.5, 0.5 + 4.0 * (bestI + 1) / n);
        // Each pass keeps two thirds of the bracket, so 200 passes shrink its width of 4e-4 far
        // below the resolution of a double.
        for (int it = 0; it < 200; ++it) {
            const double m1 = lo + (hi - lo) / 3;
            const double m2 = hi - (hi - lo) / 3;
            if (e.evalPoint(m1).distanceTo(p) < e.evalPoint(m2).distanceTo(p)) {
                hi = m2;
            } else {
                lo = m1;
            }
        }
        // Keeping the smaller value stops rounding in the search from making the reference worse
        // than the best sample.
        bestD = std::min(bestD, e.evalPoint(0.5 * (lo + hi)).distanceTo(p));
        const double d = e.distanceTo(p);
        EXPECT_LE(d, bestD + 1e-12) << p.x << "," << p.y;
        EXPECT_GE(d, bestD - 1e-12) << p.x << "," << p.y;
        // Only the range is checked: the parameter must stay within the sweep even if the probe
        // projects into the gap.
        const double t = e.paramOf(p);
        EXPECT_GE(t, 0.5);
        EXPECT_LE(t, 4.5);
    }
}

TEST(KrGeEllipArcTest, IntersectWithLinearEntityCounts)
{
    const KrGeEllipArc3d e(KrGePoint3d(), KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 2.0, 1.0);
    struct Case {
        KrGeLine3d line;
        int count;
        KrGePoint3d first;
    };
    // The first two rows share a carrier but run in opposite directions, and the first hit changes
    // from (-2,0,0) to (2,0,0): hits are ordered along the line. A tangent gives one hit. A line
    // parallel to the normal hits only if it pierces the curve itself, so (1,0) inside the ellipse
    // gives none and (0,-1) gives one.
    const Case cases[] = {
        {{KrGePoint3d(-5, 0, 0), KrGeVector3d(1, 0, 0)}, 2, {-2, 0, 0}},
        {{KrGePoint3d(5, 0, 0), KrGeVector3d(-1, 0, 0)}, 2, {2, 0, 0}},
        {{KrGePoint3d(0, 1, 0), KrGeVector3d(1, 0, 0)}, 1, {0, 1, 0}},
        {{KrGePoint3d(2 + 5e-11, 0, 0), KrGeVector3d(0, 1, 0)}, 1, {2, 0, 0}},
        {{KrGePoint3d(0, 1.5, 0), KrGeVector3d(1, 0, 0)}, 0, {}},
        {{KrGePoint3d(1, 0, -4), KrGeVector3d(0, 0, 1)}, 0, {}},
        {{KrGePoint3d(0, -1, -4), KrGeVector3d(0, 0, 2)}, 1, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.line.pointOnLine().x << "," << c.line.pointOnLine().y);
        // The preset -1 shows whether the count is written even when nothing is hit; the preset 9s
        // show whether a point was written.
        int num = -1;
        KrGePoint3d p1(9, 9, 9);
        KrGePoint3d p2(9, 9, 9);
        EXPECT_EQ(e.intersectWith(c.line, num, p1, p2), c.count > 0);
        EXPECT_EQ(num, c.count);
        if (c.count > 0) {
            EXPECT_TRUE(pointNear(p1, c.first, 1e-9));
        } else {
            EXPECT_EQ(p1.x, 9.0);
        }
        // This also covers rows without a hit, so the second point must stay untouched unless
        // there are two.
        if (c.count < 2) {
            EXPECT_EQ(p2.x, 9.0);
        }
    }
}

}  // namespace
