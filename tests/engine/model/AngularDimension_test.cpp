// Tests of the angle dimensions: the measured angle and centre point of two lines, equality in either
// order, the ordering rule, and the three-point angle.
#include "vemo/engine/model/AngularDimension.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "vemo/krge/KrGeCircArc3d.h"

#include "support/HostViewStubs.h"
#include "support/ProposalTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using HostStubs::CurveParts;
using HostStubs::StubLine;
using proposal_test::StubProposal;

// Arc cosine of -1 gives pi in double precision, so expected angles can be written as fractions of
// it.
const double kPi = std::acos(-1.0);
// Absorbs the rounding of fractions such as 3 * kPi / 4 and of the measured angle itself; exact
// comparison is kept for the fallback value 0.0.
constexpr double kAngleTol = 1e-12;

// Owns the view that the test geometry is added to. Every call to line() adds two fresh points, so
// two lines that meet at a corner share coordinates there but no point object. The angle tests
// therefore exercise the geometry of the edges, not shared topology.
struct Sketch {
    std::shared_ptr<View> view = SketchFixtures::makeView();

    std::shared_ptr<ViewPoint> point(double x, double y) { return SketchFixtures::addPoint(view, x, y); }
    std::shared_ptr<ViewLine> line(double x0, double y0, double x1, double y1)
    {
        // The two point() calls are function arguments, so C++ leaves their order open: either end
        // may enter the view first. Don't let a test depend on the order of points in the view.
        return SketchFixtures::addLine(view, point(x0, y0), point(x1, y1));
    }
};

TEST(AngularDimensionTest, MeasuringAngle)
{
    Sketch s;
    struct Case {
        const char* name;
        double a[4];
        double b[4];
        double expected;
    };
    // The expected values follow from directions taken from the carriers' intersection towards
    // each edge's end point. For {2, 0, -10, 0} against {0, 0, 5, 5} the vertex is (0, 0), the
    // directions are (-1, 0) and (1, 1), and the angle is 135 degrees. Where the end point is
    // itself the vertex, the other end gives the direction: {10, 0, 0, 0} counts as +X, hence 45
    // degrees against (10, 10). Parallel carriers have no vertex, so the start-to-end senses are
    // compared, giving 0 or pi.
    const Case cases[] = {
        {"perpendicular lines meeting at a corner", {0, 0, 10, 0}, {10, 0, 10, 10}, kPi / 2},
        {"V with both starts at the vertex", {0, 0, 10, 0}, {0, 0, 10, 10}, kPi / 4},
        {"V with the first edge ending at the vertex", {10, 0, 0, 0}, {0, 0, 10, 10}, kPi / 4},
        {"V with both edges ending at the vertex", {10, 0, 0, 0}, {10, 10, 0, 0}, kPi / 4},
        {"edges apart, carriers meeting at the origin", {1, 0, 5, 0}, {0, 1, 0, 5}, kPi / 2},
        {"edges apart, one pointing back to the origin", {5, 0, 1, 0}, {0, 1, 0, 5}, kPi / 2},
        // The end point decides, not the far end: seen from the origin the end (2, 0) lies along +X
        // although most of the edge lies along -X.
        {"crossing edge measured towards its end point", {-10, 0, 2, 0}, {0, 0, 5, 5}, kPi / 4},
        {"crossing edge whose end lies on the far side", {2, 0, -10, 0}, {0, 0, 5, 5}, 3 * kPi / 4},
        {"parallel lines in the same sense", {0, 0, 5, 0}, {0, 1, 5, 1}, 0.0},
        {"parallel lines in opposite senses", {0, 0, 5, 0}, {5, 1, 0, 1}, kPi},
        {"obtuse corner", {0, 0, 4, 0}, {0, 0, -3, 3}, 3 * kPi / 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AngularDimension dimension(s.line(c.a[0], c.a[1], c.a[2], c.a[3]),
                                         s.line(c.b[0], c.b[1], c.b[2], c.b[3]));
        EXPECT_NEAR(dimension.measuringAngle(), c.expected, kAngleTol);
    }
}

TEST(AngularDimensionTest, MissingGeometryMeasuresZeroAndHasNoCentre)
{
    Sketch s;
    // Valid on its own, so a zero result in the cases below can only come from the other edge.
    const auto good = s.line(0, 0, 10, 0);
    const auto withoutEnd = s.line(0, 0, 0, 10);
    // Keeps the start point and removes the end point, which gives an edge that is not null but
    // has no complete segment. This reaches a different check than the null edges in the table.
    SketchFixtures::setEndPoints(*withoutEnd, withoutEnd->startPoint(), nullptr);
    struct Case {
        const char* name;
        std::shared_ptr<IViewLine> edge1;
        std::shared_ptr<IViewLine> edge2;
    };
    const Case cases[] = {
        {"no first edge", nullptr, good},
        {"no second edge", good, nullptr},
        {"second edge without end point", good, withoutEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AngularDimension dimension(c.edge1, c.edge2);
        // Exact comparison is right here because 0.0 is a fallback, not a computed angle. Parallel
        // lines in the same sense also measure 0, so the value alone doesn't tell a caller that
        // geometry is missing.
        EXPECT_EQ(dimension.measuringAngle(), 0.0);
        KrGePoint3d centre(7, 7, 7);
        EXPECT_FALSE(dimension.centerPoint(centre));
    }
}

TEST(AngularDimensionTest, CentrePointIsTheCarrierIntersection)
{
    Sketch s;
    KrGePoint3d centre;
    // The first carrier is y = 2 and the second x = -3, so they meet at (-3, 2), which lies
    // outside both segments: the edges needn't touch. The assertion stops the test on failure
    // because centre would otherwise be read without a result.
    ASSERT_TRUE(AngularDimension(s.line(1, 2, 5, 2), s.line(-3, 4, -3, 9)).centerPoint(centre));
    EXPECT_NEAR(centre.x, -3.0, 1e-12);
    EXPECT_NEAR(centre.y, 2.0, 1e-12);

    // The carriers y = 0 and y = 1 are parallel and have no intersection to report.
    EXPECT_FALSE(AngularDimension(s.line(0, 0, 5, 0), s.line(0, 1, 5, 1)).centerPoint(centre));

    // A line interface whose geometry is an arc is not a line segment.
    CurveParts parts;
    // A unit circle about the origin. Both end points set below lie on it and are present, so a
    // refusal has to come from the kind of curve and not from a missing point.
    parts.curve = std::make_unique<KrGeCircArc3d>(KrGePoint3d(0, 0, 0), KrGeVector3d::kZAxis, 1.0);
    parts.start = s.point(1, 0);
    parts.end = s.point(0, 1);
    // The parts hold the curve in a unique_ptr, so they have to be moved, and parts.curve is empty
    // afterwards.
    const auto arcLike = std::make_shared<StubLine>(std::move(parts));
    EXPECT_FALSE(AngularDimension(s.line(0, 5, 5, 5), arcLike).centerPoint(centre));
}

TEST(AngularDimensionTest, EqualityIsAnUnorderedPairOfLines)
{
    Sketch s;
    const auto a = s.line(0, 0, 5, 0);
    const auto b = s.line(0, 0, 0, 5);
    // Starts at the same coordinates as a and b, so the unequal case below differs in the line,
    // not in the vertex.
    const auto c = s.line(0, 0, 5, 5);
    const AngularDimension reference(a, b);
    EXPECT_TRUE(reference.isEqual(AngularDimension(a, b)));
    EXPECT_TRUE(reference.isEqual(AngularDimension(b, a)));
    EXPECT_FALSE(reference.isEqual(AngularDimension(a, c)));
    EXPECT_FALSE(reference.isEqual(StubProposal(ConstraintType::LinearDimension)));
}

TEST(AngularDimensionTest, Ordering)
{
    Sketch s;
    // Three inclined pairs and two with an axis-parallel edge.
    const AngularDimension inclinedNarrow(s.line(0, 0, 10, 1), s.line(0, 0, 10, 3));
    // Its second edge points to (-10, 3), about 163.3 degrees, and the first to about 5.7, so the
    // angle is about 157.6 degrees. The narrow pair spans only about 11 degrees (16.7 - 5.7).
    const AngularDimension inclinedWide(s.line(0, 0, 10, 1), s.line(0, 0, -10, 3));
    // The narrow pair shifted by 20 along x: same angle, centre x 20 instead of 0, so only the
    // last key can separate the two.
    const AngularDimension inclinedNarrowRight(s.line(20, 0, 30, 1), s.line(20, 0, 30, 3));
    const AngularDimension withHorizontal(s.line(0, 0, 10, 0), s.line(0, 0, 10, 10));
    const AngularDimension withVertical(s.line(50, 0, 60, 10), s.line(50, 0, 50, 10));
    struct Case {
        const char* name;
        const AngularDimension* first;
        const AngularDimension* second;
        bool firstIsLess;
        bool secondIsLess;
    };
    // The keys apply in turn: a pair without an axis-parallel edge comes first, then the larger
    // angle, then the smaller centre x. The second row shows that the axis key outranks the angle:
    // inclinedNarrow measures about 11 degrees and withVertical 45, yet the narrow one is the
    // lesser.
    const Case cases[] = {
        {"no axis edge is the lesser", &inclinedWide, &withHorizontal, true, false},
        {"vertical edge counts as axis edge", &inclinedNarrow, &withVertical, true, false},
        {"larger angle is the lesser", &inclinedWide, &inclinedNarrow, true, false},
        {"equal angles fall to the centre x", &inclinedNarrow, &inclinedNarrowRight, true, false},
        {"itself", &inclinedNarrow, &inclinedNarrow, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.first->isLessThan(c.second), c.firstIsLess);
        // Asking both ways checks that the order is strict: two dimensions are not each less than
        // the other, and one is not less than itself. Sorting relies on this.
        EXPECT_EQ(c.second->isLessThan(c.first), c.secondIsLess);
    }
    // Carries the AngularDimension type value without being an AngularDimension object, so
    // matching types alone must not lead to a comparison of angles.
    const StubProposal stub(ConstraintType::AngularDimension);
    EXPECT_FALSE(inclinedNarrow.isLessThan(&stub));
    EXPECT_FALSE(inclinedNarrow.isLessThan(nullptr));
}

TEST(AngularDimensionTest, EqualAnglesWithoutCentreAreNotOrdered)
{
    Sketch s;
    // Both pairs have slope 0.1, so neither has an axis-parallel edge and both measure 0. The
    // comparison gets as far as the centre x, which parallel carriers don't have, and neither side
    // may then be less.
    const AngularDimension parallel1(s.line(0, 1, 10, 2), s.line(0, 3, 10, 4));
    const AngularDimension parallel2(s.line(0, -1, 10, 0), s.line(0, 7, 10, 8));
    EXPECT_FALSE(parallel1.isLessThan(&parallel2));
    EXPECT_FALSE(parallel2.isLessThan(&parallel1));
}

TEST(AngularDimensionTest, GeometryViewValidityAndCopies)
{
    Sketch s;
    const auto a = s.line(0, 0, 5, 0);
    const auto b = s.line(0, 0, 0, 5);
    const auto dimension = std::make_shared<AngularDimension>(a, b);
    EXPECT_EQ(dimension->type(), ConstraintType::AngularDimension);
    EXPECT_EQ(dimension->edge1(), a);
    EXPECT_EQ(dimension->edge2(), b);
    EXPECT_EQ(dimension->view(), s.view);
    EXPECT_EQ(dimension->getGeometries(), (std::vector<std::shared_ptr<IViewGeometry>>{a, b}));
    EXPECT_TRUE(dimension->isValid());
    EXPECT_FALSE(AngularDimension(a, nullptr).isValid());
    EXPECT_FALSE(AngularDimension(nullptr, b).isValid());
    // The view comes from the first edge: with that edge null the result is null, although b
    // belongs to a view.
    EXPECT_EQ(AngularDimension(nullptr, b).view(), nullptr);
    proposal_test::expectDimensionCopies(dimension);
}

// ---------------------------------------------------------------------------------------------
// ThreePointAngularDimension

TEST(ThreePointAngularDimensionTest, EqualityKeepsTheVertex)
{
    Sketch s;
    const auto p1 = s.point(5, 0);
    const auto vertex = s.point(0, 0);
    const auto p2 = s.point(0, 5);
    const auto p3 = s.point(5, 5);
    struct Case {
        const char* name;
        std::shared_ptr<IViewPoint> point1;
        std::shared_ptr<IViewPoint> anglePoint;
        std::shared_ptr<IViewPoint> point2;
        bool expected;
    };
    // The middle argument is the vertex and has to match in place; only the outer two may trade
    // places. The fourth row uses the same three points as the reference and is still unequal,
    // because p1 has become the vertex.
    const Case cases[] = {
        {"same points", p1, vertex, p2, true},        {"outer points swapped", p2, vertex, p1, true},
        {"other vertex", p1, p3, p2, false},          {"vertex swapped with an outer point", vertex, p1, p2, false},
        {"other outer point", p1, vertex, p3, false},
    };
    const ThreePointAngularDimension reference(p1, vertex, p2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ThreePointAngularDimension other(c.point1, c.anglePoint, c.point2);
        EXPECT_EQ(reference.isEqual(other), c.expected);
        EXPECT_EQ(other.isEqual(reference), c.expected);
    }
    // A two-line angle is a different kind of constraint from a three-point one.
    EXPECT_FALSE(reference.isEqual(StubProposal(ConstraintType::AngularDimension)));
    EXPECT_FALSE(reference.isLessThan(&reference));
}

TEST(ThreePointAngularDimensionTest, GeometryViewValidityAndCopies)
{
    Sketch s;
    const auto p1 = s.point(5, 0);
    const auto vertex = s.point(0, 0);
    const auto p2 = s.point(0, 5);
    const auto dimension = std::make_shared<ThreePointAngularDimension>(p1, vertex, p2);
    EXPECT_EQ(dimension->type(), ConstraintType::ThreePointAngularDimension);
    EXPECT_EQ(dimension->anglePoint(), vertex);
    EXPECT_EQ(dimension->view(), s.view);
    EXPECT_EQ(dimension->getGeometries(), (std::vector<std::shared_ptr<IViewGeometry>>{p1, vertex, p2}));
    EXPECT_TRUE(dimension->isValid());
    EXPECT_FALSE(ThreePointAngularDimension(p1, nullptr, p2).isValid());
    EXPECT_FALSE(ThreePointAngularDimension(nullptr, vertex, p2).isValid());
    EXPECT_FALSE(ThreePointAngularDimension(p1, vertex, nullptr).isValid());
    // As with the two-line dimension, the view is taken from the first geometry, so a null first
    // point gives no view even though the other two have one.
    EXPECT_EQ(ThreePointAngularDimension(nullptr, vertex, p2).view(), nullptr);
    proposal_test::expectDimensionCopies(dimension);
}

}  // namespace
}  // namespace Vemo
