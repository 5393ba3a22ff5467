// Lines and segments: bounded versus unbounded queries, the colinear,
// parallel and perpendicular tests, and the intersection of two linear
// entities with its untouched output on failure.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "KrGeTestSupport.h"

using krgetest::pointNear;
using krgetest::vectorNear;

namespace {

// G4: a segment answers for its bounded stretch, the line for its carrier.
TEST(KrGeLinearEntTest, OnClosestAndDistanceTable)
{
    // Both entities are built from the same two points, so any difference between their rows comes
    // from the bounds alone.
    const KrGeLineSeg3d seg(KrGePoint3d(0, 0, 0), KrGePoint3d(10, 0, 0));
    const KrGeLine3d line(KrGePoint3d(0, 0, 0), KrGePoint3d(10, 0, 0));
    struct Case {
        // The pointer does not own its target; it refers to one of the two locals above, which
        // outlive the table.
        const KrGeLinearEnt3d* entity;
        KrGePoint3d point;
        KrGeTol tol;
        bool on;
        KrGePoint3d closest;
        double distance;
    };
    // For (15,3,0) the segment stops at its end (10,0,0), at distance sqrt(25 + 9), while the line
    // goes on to (15,0,0), at distance 3. The point 0.001 off the axis is on the entity only under
    // the tolerance 0.01, while its closest point and distance do not depend on the tolerance.
    const Case cases[] = {
        {&seg, {5, 0.001, 0}, KrGeTol(0.01, 1e-6), true, {5, 0, 0}, 0.001},
        {&line, {5, 0.001, 0}, KrGeTol(0.01, 1e-6), true, {5, 0, 0}, 0.001},
        {&seg, {5, 0.001, 0}, KrGeContext::gTol, false, {5, 0, 0}, 0.001},
        {&seg, {15, 0, 0}, KrGeContext::gTol, false, {10, 0, 0}, 5.0},
        {&line, {15, 0, 0}, KrGeContext::gTol, true, {15, 0, 0}, 0.0},
        {&seg, {15, 3, 0}, KrGeContext::gTol, false, {10, 0, 0}, std::sqrt(34.0)},
        {&line, {15, 3, 0}, KrGeContext::gTol, false, {15, 0, 0}, 3.0},
        {&seg, {-2, 0, 4}, KrGeContext::gTol, false, {0, 0, 0}, std::sqrt(20.0)},
        {&line, {-2, 0, 4}, KrGeContext::gTol, false, {-2, 0, 0}, 4.0},
        {&seg, {10, 0, 0}, KrGeContext::gTol, true, {10, 0, 0}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.entity == &seg ? "segment " : "line ") << c.point.x << "," << c.point.y << "," << c.point.z);
        EXPECT_EQ(c.entity->isOn(c.point, c.tol), c.on);
        EXPECT_TRUE(pointNear(c.entity->closestPointTo(c.point), c.closest, 1e-14));
        EXPECT_NEAR(c.entity->distanceTo(c.point), c.distance, 1e-14);
        // Going through the parameter must land on the same closest point, so for a segment the
        // parameter has to be limited to its ends: (15,0,0) must lead back to (10,0,0).
        EXPECT_TRUE(pointNear(c.entity->evalPoint(c.entity->paramOf(c.point)), c.closest, 1e-14));
    }
}

TEST(KrGeLinearEntTest, ColinearParallelPerpendicularTable)
{
    struct Case {
        KrGeLineSeg3d a;
        KrGeLineSeg3d b;
        bool colinear;
        bool parallel;
        bool perpendicular;
    };
    // Colinear needs a shared carrier as well as parallel directions, so an offset of 1e-3 leaves
    // a pair merely parallel. Perpendicular concerns directions alone: the segment from (4,4,4) to
    // (4,4,9) passes the test although it does not touch the other one.
    const Case cases[] = {
        // [0,1] and [2,3] on one carrier: colinear although they do not overlap.
        {{{0, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {3, 0, 0}}, true, true, false},
        {{{0, 0, 0}, {1, 0, 0}}, {{3, 0, 0}, {2, 0, 0}}, true, true, false},
        {{{0, 0, 0}, {1, 0, 0}}, {{0, 1e-3, 0}, {1, 1e-3, 0}}, false, true, false},
        {{{0, 0, 0}, {10, 0, 0}}, {{5, 5, 0}, {-5, 5, 0}}, false, true, false},
        {{{0, 0, 0}, {10, 0, 0}}, {{0, 0, 0}, {0, -3, 0}}, false, false, true},
        {{{0, 0, 0}, {10, 0, 0}}, {{4, 4, 4}, {4, 4, 9}}, false, false, true},
        {{{0, 0, 0}, {1, 1, 0}}, {{0, 0, 0}, {1, 2, 0}}, false, false, false},
        // A zero-length segment is never parallel, perpendicular or colinear.
        {{{0, 0, 0}, {1, 0, 0}}, {{0.5, 0, 0}, {0.5, 0, 0}}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.b.startPoint().x << "," << c.b.startPoint().y << " - "
                                          << c.b.endPoint().x << "," << c.b.endPoint().y);
        EXPECT_EQ(c.a.isColinearTo(c.b), c.colinear);
        EXPECT_EQ(c.a.isParallelTo(c.b), c.parallel);
        // Parallelism is asked from both sides, since the answer must not depend on which segment
        // is the receiver, not even when one has zero length.
        EXPECT_EQ(c.b.isParallelTo(c.a), c.parallel);
        EXPECT_EQ(c.a.isPerpendicularTo(c.b), c.perpendicular);
    }
    // A segment can be compared with an unbounded line too. The line's vector is reversed and
    // three units long, and neither its sign nor its length may affect the result.
    const KrGeLine3d carrier(KrGePoint3d(7, 0, 0), KrGeVector3d(-3, 0, 0));
    EXPECT_TRUE(cases[0].a.isColinearTo(carrier));
}

TEST(KrGeLinearEntTest, DirectionPointOnLineAndSegmentData)
{
    const KrGeLineSeg3d seg(KrGePoint3d(10, 0, 0), KrGePoint3d(0, 0, 0));
    // The direction runs from start to end and has unit length: (0 - 10) / 10 gives -1. The
    // tolerance 0.0 demands the exact value.
    EXPECT_TRUE(vectorNear(seg.direction(), KrGeVector3d(-1, 0, 0), 0.0));
    EXPECT_TRUE(pointNear(seg.pointOnLine(), KrGePoint3d(10, 0, 0), 0.0));
    const KrGeLine3d line(KrGePoint3d(1, 1, 1), KrGeVector3d(0, 3, 4));
    EXPECT_TRUE(vectorNear(line.direction(), KrGeVector3d(0, 0.6, 0.8), 1e-16));
    // The line's vector is kept as given: parameter 1 is one vector along.
    EXPECT_TRUE(pointNear(line.evalPoint(1.0), KrGePoint3d(1, 4, 5), 0.0));
    // The end's tiny y makes rounding visible. Computing start + (end - start) would give 0.7 +
    // (1e-17 - 0.7), which is 0 in doubles and loses the 1e-17.
    const KrGeLineSeg3d odd(KrGePoint3d(0.1, 0.7, -3), KrGePoint3d(0.3, 1e-17, 9));
    EXPECT_EQ(odd.evalPoint(1.0).y, 1e-17);  // the end is exact
    EXPECT_EQ(odd.midPoint().x, (0.1 + 0.3) / 2);
    EXPECT_EQ(KrGeLineSeg3d(KrGePoint3d(1, 2, 3), KrGePoint3d(4, 6, 3)).length(), 5.0);
    // A default segment has no length, and its direction must be the zero vector rather than the
    // result of dividing by zero.
    const KrGeLineSeg3d zero;
    EXPECT_TRUE(zero.direction().isZeroLength(KrGeTol(0.0, 0.0)));
    EXPECT_EQ(zero.length(), 0.0);
}

// G5: true only for one meeting point of the bounded entities; on false
// the output keeps what the caller put there.
TEST(KrGeLinearEntTest, IntersectWithTable)
{
    // No row meets at this point, so a write to the output on failure cannot go unnoticed.
    const KrGePoint3d preset(123, 456, 789);
    struct Case {
        // Holding both operands through the base type lets one table mix segments and lines in
        // either order.
        std::shared_ptr<KrGeLinearEnt3d> a;
        std::shared_ptr<KrGeLinearEnt3d> b;
        KrGeTol tol;
        bool meets;
        KrGePoint3d point;
    };
    const auto seg = [](KrGePoint3d p, KrGePoint3d q) { return std::make_shared<KrGeLineSeg3d>(p, q); };
    const auto line = [](KrGePoint3d p, KrGeVector3d v) { return std::make_shared<KrGeLine3d>(p, v); };
    // Where the entities miss each other by less than the tolerance, the expected point lies on
    // the first one: (1,0,0) rather than (1 + 5e-11,0,0), and z = 0 rather than 1e-3. Overlapping
    // segments share many points and so do not meet in one. A zero-length segment, or a line with
    // a zero vector, acts as a single point, which meets the other entity if it lies on it.
    const Case cases[] = {
        {seg({0, 0, 0}, {2, 2, 0}), seg({0, 2, 0}, {2, 0, 0}), KrGeContext::gTol, true, {1, 1, 0}},
        {seg({0, 0, 0}, {1, 0, 0}), seg({1.001, -1, 0}, {1.001, 1, 0}), KrGeContext::gTol, false, preset},
        {seg({0, 0, 0}, {1, 0, 0}), seg({1 + 5e-11, 0, 0}, {1 + 5e-11, 1, 0}), KrGeContext::gTol, true, {1, 0, 0}},
        {seg({0, 0, 0}, {1, 0, 0}), seg({0, 1, 0}, {1, 1, 0}), KrGeContext::gTol, false, preset},
        {seg({0, 0, 0}, {2, 0, 0}), seg({1, 0, 0}, {3, 0, 0}), KrGeContext::gTol, false, preset},
        {seg({0, 0, 0}, {1, 0, 0}), line({5, -1, 0}, {0, 1, 0}), KrGeContext::gTol, false, preset},
        {seg({0, 0, 0}, {1, 0, 0}), line({0.5, 3, 0}, {0, 2, 0}), KrGeContext::gTol, true, {0.5, 0, 0}},
        {line({0.5, 3, 0}, {0, 2, 0}), seg({0, 0, 0}, {1, 0, 0}), KrGeContext::gTol, true, {0.5, 0, 0}},
        {line({0, 0, 0}, {1, 0, 0}), line({5, -7, 1e-3}, {0, 1, 0}), KrGeContext::gTol, false, preset},
        {line({0, 0, 0}, {1, 0, 0}), line({5, -7, 1e-3}, {0, 1, 0}), KrGeTol(1e-2, 1e-6), true, {5, 0, 0}},
        {seg({0, 0, 0}, {1, 0, 0}), seg({0.5, 0, 0}, {0.5, 0, 0}), KrGeContext::gTol, true, {0.5, 0, 0}},
        {seg({0.5, 0, 0}, {0.5, 0, 0}), seg({0, 0, 0}, {1, 0, 0}), KrGeContext::gTol, true, {0.5, 0, 0}},
        {seg({0, 0, 0}, {1, 0, 0}), seg({0.5, 1, 0}, {0.5, 1, 0}), KrGeContext::gTol, false, preset},
        {line({3, 3, 3}, {0, 0, 0}), seg({0, 3, 3}, {9, 3, 3}), KrGeContext::gTol, true, {3, 3, 3}},
    };
    // The trace counts from 0 in table order; row 4, for example, is the overlapping pair.
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << row++);
        // The output is reset for each row, so a point found by an earlier row cannot pass for an
        // untouched value.
        KrGePoint3d out = preset;
        EXPECT_EQ(c.a->intersectWith(*c.b, out, c.tol), c.meets);
        if (c.meets) {
            EXPECT_TRUE(pointNear(out, c.point, 1e-14));
        } else {
            // Exact comparison is right here, because an untouched value has gone through no
            // arithmetic.
            EXPECT_EQ(out.x, preset.x);
            EXPECT_EQ(out.y, preset.y);
            EXPECT_EQ(out.z, preset.z);
        }
    }
}

// The diagonals of a rectangle meet at the midpoint of each.
TEST(KrGeLinearEntTest, RectangleDiagonalsMeetAtTheirMidpoints)
{
    // Most of these decimals have no exact binary form, so the corners carry rounding and the
    // diagonals cross at about (3.75, 1.65) only to within it. That is why the midpoints are
    // compared with 1e-12 and not exactly.
    const double w = 7.3;
    const double h = 2.9;
    const KrGeLineSeg3d d1(KrGePoint3d(0.1, 0.2, 0), KrGePoint3d(0.1 + w, 0.2 + h, 0));
    const KrGeLineSeg3d d2(KrGePoint3d(0.1 + w, 0.2, 0), KrGePoint3d(0.1, 0.2 + h, 0));
    KrGePoint3d out;
    // A failed intersection leaves the point at its default, so the test stops here instead of
    // comparing a meaningless value.
    ASSERT_TRUE(d1.intersectWith(d2, out));
    EXPECT_TRUE(pointNear(out, d1.midPoint(), 1e-12));
    EXPECT_TRUE(pointNear(out, d2.midPoint(), 1e-12));
    EXPECT_TRUE(out.isEqualTo(d2.midPoint(), KrGeTol(1e-6, 1e-6)));
}

}  // namespace
