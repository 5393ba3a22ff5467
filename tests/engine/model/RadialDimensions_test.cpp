// Tests of the dimensions of round geometry: the radial rule, radius, equality by identity, ordering by
// size and centre, and the copy rules.
#include "vemo/engine/model/RadialDimensions.h"

#include <memory>

#include <gtest/gtest.h>

#include "vemo/krge/KrGeLineSeg3d.h"

#include "support/HostViewStubs.h"
#include "support/ProposalTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using HostStubs::CurveParts;
using HostStubs::StubArc;
using proposal_test::StubProposal;

// The helpers add geometry to one shared view. Each call creates new objects, so two calls with
// equal numbers give shapes that look the same but differ in identity, which the equality tests
// rely on.
struct Sketch {
    std::shared_ptr<View> view = SketchFixtures::makeView();

    std::shared_ptr<ViewPoint> point(double x, double y) { return SketchFixtures::addPoint(view, x, y); }
    std::shared_ptr<ViewCircArc> circle(double x, double y, double radius)
    {
        // The circle gets a centre point of its own, so even circles at the same coordinates do
        // not share a centre object.
        return SketchFixtures::addCircle(view, point(x, y), radius);
    }
    // A quarter arc of the radius about (x, y).
    std::shared_ptr<ViewCircArc> arc(double x, double y, double radius)
    {
        // The centre is passed first, then the two ends: arc(3, 4, 2.5) runs between (5.5, 4) and
        // (3, 6.5). The order in which the three point() calls run is unspecified in C++, so
        // nothing may depend on the order in which the points are added.
        return SketchFixtures::addArc(view, point(x, y), point(x + radius, y), point(x, y + radius));
    }
    std::shared_ptr<ViewLine> line(double x0, double y0, double x1, double y1)
    {
        return SketchFixtures::addLine(view, point(x0, y0), point(x1, y1));
    }
};

// An arc interface whose geometry is the given curve (or none).
std::shared_ptr<StubArc> arcWithCurve(std::unique_ptr<KrGeCurve3d> curve)
{
    CurveParts parts;
    // The curve is held by a unique_ptr, so ownership moves from the caller into the parts and
    // then into the stub. A null curve passes through unchanged and gives an arc without geometry.
    parts.curve = std::move(curve);
    return std::make_shared<StubArc>(std::move(parts), nullptr);
}

// ---------------------------------------------------------------------------------------------
// CircularDimension

TEST(CircularDimensionTest, RadialRuleFollowsTheCurve)
{
    Sketch s;
    struct Case {
        const char* name;
        std::shared_ptr<IViewCircArc> edge;
        bool expectedRadial;
    };
    // The flag starts as radial and only a closed circle turns it off. Geometry that is not an
    // arc, a missing curve and a missing edge therefore all end as true, the same value as an open
    // arc.
    const Case cases[] = {
        {"closed circle gets a diameter", s.circle(0, 0, 5), false},
        {"open arc gets a radius", s.arc(0, 0, 5), true},
        {"line geometry leaves the flag",
         arcWithCurve(std::make_unique<KrGeLineSeg3d>(KrGePoint3d(0, 0, 0), KrGePoint3d(1, 0, 0))), true},
        {"no geometry leaves the flag", arcWithCurve(nullptr), true},
        {"no edge leaves the flag", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Construction alone must settle the flag, also for a null edge, as nothing else is called
        // before the checks.
        const CircularDimension dimension(c.edge);
        EXPECT_EQ(dimension.isRadial(), c.expectedRadial);
        EXPECT_EQ(dimension.edge(), c.edge);
        EXPECT_EQ(dimension.type(), ConstraintType::CircularDimension);
    }
}

TEST(CircularDimensionTest, SetIsRadialOverridesTheRule)
{
    Sketch s;
    CircularDimension dimension(s.circle(0, 0, 5));
    // A fatal check, because setting the flag to true proves nothing unless the constructor has
    // first left it false.
    ASSERT_FALSE(dimension.isRadial());
    dimension.setIsRadial(true);
    EXPECT_TRUE(dimension.isRadial());
}

TEST(CircularDimensionTest, RadiusOfArcsOnly)
{
    Sketch s;
    struct Case {
        const char* name;
        std::shared_ptr<IViewCircArc> edge;
        double expected;
    };
    // The result is the radius even where the dimension shows a diameter: the closed circle of
    // radius 5 gives 5, not 10. A result of 0.0 stands for no usable arc, be it line geometry, no
    // curve or no edge.
    const Case cases[] = {
        {"circle", s.circle(0, 0, 5), 5.0},
        {"arc", s.arc(3, 4, 2.5), 2.5},
        {"line geometry", arcWithCurve(std::make_unique<KrGeLineSeg3d>(KrGePoint3d(0, 0, 0), KrGePoint3d(1, 0, 0))),
         0.0},
        {"no geometry", arcWithCurve(nullptr), 0.0},
        {"no edge", nullptr, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(CircularDimension(c.edge).radius(), c.expected);
    }
}

TEST(CircularDimensionTest, EqualityIsIdentityOfTheEdgeAndClass)
{
    Sketch s;
    // Both circles have the same centre and radius, so only object identity can tell them apart.
    const auto a = s.circle(0, 0, 5);
    const auto b = s.circle(0, 0, 5);
    CircularDimension radial(a);
    radial.setIsRadial(true);
    const CircularDimension diametral(a);

    // The radial flag takes no part in equality: a radius and a diameter on the same edge count as
    // the same dimension.
    EXPECT_TRUE(radial.isEqual(diametral));
    EXPECT_TRUE(diametral.isEqual(radial));
    EXPECT_FALSE(radial.isEqual(CircularDimension(b)));
    // Another class answering type 1 is not a circular dimension.
    EXPECT_FALSE(radial.isEqual(StubProposal(ConstraintType::CircularDimension)));
}

TEST(CircularDimensionTest, OrderingBySizeThenCentre)
{
    Sketch s;
    // Both directions have their own expected value, because two false results mean a tie, which a
    // single comparison could not tell from the reverse order.
    struct Case {
        const char* name;
        std::shared_ptr<IViewCircArc> first;
        std::shared_ptr<IViewCircArc> second;
        bool firstIsLess;
        bool secondIsLess;
    };
    // In the first row the centres would give the opposite order, so the radius must decide. Radii
    // 5 and 5 + 5e-7 differ by less than 1e-6 and count as equal, which leaves x to decide: 1 < 2.
    // In the third row x is tied in the same way, so y decides, and 2 < 3 puts the second one
    // first. The stub arcs have curves centred at x = 0 and x = 1 with equal radius, yet stay
    // unordered, because the centre is read from the centre point and not from the curve.
    const Case cases[] = {
        {"smaller radius first", s.circle(9, 9, 5), s.circle(0, 0, 7), true, false},
        {"radii within 1e-6 fall to the centre x", s.circle(1, 0, 5), s.circle(2, 0, 5 + 5e-7), true, false},
        {"x within 1e-6 falls to y", s.circle(1, 3, 5), s.circle(1 + 5e-7, 2, 5), false, true},
        {"same size and place", s.circle(1, 1, 5), s.circle(1, 1, 5), false, false},
        {"arc and circle compare by radius", s.arc(0, 0, 2), s.circle(0, 0, 3), true, false},
        {"without centre points no order",
         arcWithCurve(std::make_unique<KrGeCircArc3d>(KrGePoint3d(0, 0, 0), KrGeVector3d::kZAxis, 4.0)),
         arcWithCurve(std::make_unique<KrGeCircArc3d>(KrGePoint3d(1, 0, 0), KrGeVector3d::kZAxis, 4.0)), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Named objects are needed here because isLessThan takes a pointer.
        const CircularDimension first(c.first);
        const CircularDimension second(c.second);
        EXPECT_EQ(first.isLessThan(&second), c.firstIsLess);
        EXPECT_EQ(second.isLessThan(&first), c.secondIsLess);
    }
}

TEST(CircularDimensionTest, OrderingAgainstOtherKindsIsFalse)
{
    Sketch s;
    const CircularDimension dimension(s.circle(0, 0, 1));
    const StubProposal stub(ConstraintType::LinearDimension);
    // Another kind of proposal and a null pointer both give false, so the comparison can be called
    // without checking the argument first.
    EXPECT_FALSE(dimension.isLessThan(&stub));
    EXPECT_FALSE(dimension.isLessThan(nullptr));
}

TEST(CircularDimensionTest, GeometryViewValidityAndCopies)
{
    Sketch s;
    const auto edge = s.circle(0, 0, 5);
    const auto dimension = std::make_shared<CircularDimension>(edge);
    EXPECT_EQ(dimension->view(), s.view);
    EXPECT_EQ(dimension->getGeometries(), (std::vector<std::shared_ptr<IViewGeometry>>{edge}));
    EXPECT_TRUE(dimension->isValid());
    EXPECT_FALSE(CircularDimension(nullptr).isValid());
    EXPECT_EQ(CircularDimension(nullptr).view(), nullptr);
    proposal_test::expectDimensionCopies(dimension);
    // The copy of a diameter stays a diameter and does not fall back to the radial default. The
    // cast is needed to reach isRadial, which belongs to the concrete class.
    EXPECT_FALSE(std::static_pointer_cast<CircularDimension>(dimension->clone())->isRadial());
}

// ---------------------------------------------------------------------------------------------
// EllipticalDimension

TEST(EllipticalDimensionTest, EqualityNeedsTheSameEllipseAndMeasure)
{
    Sketch s;
    // The ellipses match in centre and both radii, so the row with e2 can differ from the
    // reference by identity alone.
    const auto e1 = SketchFixtures::addEllipse(s.view, s.point(0, 0), 4, 2);
    const auto e2 = SketchFixtures::addEllipse(s.view, s.point(0, 0), 4, 2);
    struct Case {
        const char* name;
        std::shared_ptr<IViewEllipticalArc> ellipse;
        EllipticalDimension::EllipticalDimensionType kind;
        bool expected;
    };
    // The measure is part of equality here, unlike the radial flag of a circular dimension: the
    // minor radius and the minor diameter of one ellipse are two different dimensions.
    const Case cases[] = {
        {"same ellipse, same measure", e1, EllipticalDimension::MinorRadius, true},
        {"same ellipse, other measure", e1, EllipticalDimension::MinorDiameter, false},
        {"other ellipse", e2, EllipticalDimension::MinorRadius, false},
    };
    const EllipticalDimension reference(e1, EllipticalDimension::MinorRadius);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EllipticalDimension other(c.ellipse, c.kind);
        EXPECT_EQ(reference.isEqual(other), c.expected);
        EXPECT_EQ(other.isEqual(reference), c.expected);
    }
    EXPECT_FALSE(reference.isEqual(StubProposal(ConstraintType::CircularDimension)));
}

TEST(EllipticalDimensionTest, OrderingByCentre)
{
    Sketch s;
    // The numbers set the criteria against each other. By x, -1 < 1 puts left first, while y (5
    // against 0) and size (4 by 2 against 1 by 0.5) would both put right first. So x decides
    // before y, and size does not come first as it does for circles.
    const auto left = SketchFixtures::addEllipse(s.view, s.point(-1, 5), 4, 2);
    const auto right = SketchFixtures::addEllipse(s.view, s.point(1, 0), 1, 0.5);
    const EllipticalDimension a(left, EllipticalDimension::MajorRadius);
    const EllipticalDimension b(right, EllipticalDimension::MajorRadius);
    EXPECT_TRUE(a.isLessThan(&b));
    EXPECT_FALSE(b.isLessThan(&a));
    EXPECT_FALSE(a.isLessThan(&a));
    // Without an ellipse there is no centre to compare, so the result is false whichever side is
    // empty.
    const EllipticalDimension empty(nullptr, EllipticalDimension::MajorRadius);
    EXPECT_FALSE(a.isLessThan(&empty));
    EXPECT_FALSE(empty.isLessThan(&a));
}

TEST(EllipticalDimensionTest, GeometryViewValidityAndCopies)
{
    Sketch s;
    const auto ellipse = SketchFixtures::addEllipse(s.view, s.point(0, 0), 4, 2);
    // The measure is given by the caller and kept as it is, not derived from the geometry as the
    // circular flag is.
    const auto dimension = std::make_shared<EllipticalDimension>(ellipse, EllipticalDimension::MajorDiameter);
    EXPECT_EQ(dimension->type(), ConstraintType::EllipticalDimension);
    EXPECT_EQ(dimension->dimensionType(), EllipticalDimension::MajorDiameter);
    EXPECT_EQ(dimension->view(), s.view);
    EXPECT_EQ(dimension->getGeometries(), (std::vector<std::shared_ptr<IViewGeometry>>{ellipse}));
    EXPECT_TRUE(dimension->isValid());
    EXPECT_FALSE(EllipticalDimension(nullptr, EllipticalDimension::MajorRadius).isValid());
    proposal_test::expectDimensionCopies(dimension);
}

// ---------------------------------------------------------------------------------------------
// ConcentricCirclesDimension

TEST(ConcentricCirclesDimensionTest, EqualityIsAnUnorderedPair)
{
    Sketch s;
    // The three circles share centre coordinates and differ in radius, so any two of them form a
    // plausible pair and only the choice of circles separates the constraints below.
    const auto a = s.circle(0, 0, 2);
    const auto b = s.circle(0, 0, 4);
    const auto c = s.circle(0, 0, 6);
    const ConcentricCirclesDimension reference(a, b);
    EXPECT_TRUE(reference.isEqual(ConcentricCirclesDimension(a, b)));
    EXPECT_TRUE(reference.isEqual(ConcentricCirclesDimension(b, a)));
    // One common circle is not enough: a is in both pairs, but b and c differ.
    EXPECT_FALSE(reference.isEqual(ConcentricCirclesDimension(a, c)));
    EXPECT_FALSE(reference.isEqual(StubProposal(ConstraintType::CircularDimension)));
    // Comparing a dimension with itself must give false, or a sort using this order would have no
    // valid ordering to work with.
    EXPECT_FALSE(reference.isLessThan(&reference));
}

TEST(ConcentricCirclesDimensionTest, GeometryViewValidityAndCopies)
{
    Sketch s;
    const auto a = s.circle(0, 0, 2);
    const auto b = s.circle(0, 0, 4);
    const auto dimension = std::make_shared<ConcentricCirclesDimension>(a, b);
    EXPECT_EQ(dimension->type(), ConstraintType::ConcentricCirclesDimension);
    EXPECT_EQ(dimension->view(), s.view);
    // The list keeps the order of construction, although equality ignores it.
    EXPECT_EQ(dimension->getGeometries(), (std::vector<std::shared_ptr<IViewGeometry>>{a, b}));
    EXPECT_TRUE(dimension->isValid());
    EXPECT_FALSE(ConcentricCirclesDimension(a, nullptr).isValid());
    EXPECT_FALSE(ConcentricCirclesDimension(nullptr, b).isValid());
    // The view comes from the first circle, and b does not replace it when it is missing.
    EXPECT_EQ(ConcentricCirclesDimension(nullptr, b).view(), nullptr);
    proposal_test::expectDimensionCopies(dimension);
}

// ---------------------------------------------------------------------------------------------
// TangentDistanceDimension

TEST(TangentDistanceDimensionTest, EqualityOfRolesAndOfArcPairs)
{
    Sketch s;
    const auto arc1 = s.circle(0, 0, 2);
    const auto arc2 = s.circle(5, 0, 2);
    const auto line1 = s.line(0, 3, 5, 3);
    const auto line2 = s.line(0, -3, 5, -3);
    // The first geometry and arc build one dimension, the second pair the other. The geometry
    // fields have the general type so that a row can put either a line or an arc there.
    struct Case {
        const char* name;
        std::shared_ptr<IViewGeometry> geometry1;
        std::shared_ptr<IViewCircArc> arc1;
        std::shared_ptr<IViewGeometry> geometry2;
        std::shared_ptr<IViewCircArc> arc2;
        bool expected;
    };
    // A line and an arc have fixed roles, so both must match in place. Two arcs may trade places,
    // since either fits either slot: (arc1, arc2) equals (arc2, arc1). In the last row arc2
    // matches, but arc1 against line1 does not, so one shared arc is not enough.
    const Case cases[] = {
        {"line and arc, same roles", line1, arc1, line1, arc1, true},
        {"line and arc, other line", line1, arc1, line2, arc1, false},
        {"line and arc, other arc", line1, arc1, line1, arc2, false},
        {"two arcs, same order", arc1, arc2, arc1, arc2, true},
        {"two arcs, swapped", arc1, arc2, arc2, arc1, true},
        {"two arcs against arc and line", arc1, arc2, line1, arc2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TangentDistanceDimension first(c.geometry1, c.arc1);
        const TangentDistanceDimension second(c.geometry2, c.arc2);
        EXPECT_EQ(first.isEqual(second), c.expected);
        EXPECT_EQ(second.isEqual(first), c.expected);
    }
    const TangentDistanceDimension dimension(line1, arc1);
    EXPECT_FALSE(dimension.isEqual(StubProposal(ConstraintType::TangentDistanceDimension)));
    EXPECT_FALSE(dimension.isLessThan(&dimension));
}

TEST(TangentDistanceDimensionTest, GeometryViewValidityAndCopies)
{
    Sketch s;
    const auto arc = s.circle(0, 0, 2);
    // The line y = 2 touches the circle of radius 2 about the origin at (0, 2), so the pair really
    // is tangent.
    const auto line = s.line(0, 2, 5, 2);
    const auto dimension = std::make_shared<TangentDistanceDimension>(line, arc);
    EXPECT_EQ(dimension->type(), ConstraintType::TangentDistanceDimension);
    EXPECT_EQ(dimension->view(), s.view);
    EXPECT_EQ(dimension->getGeometries(), (std::vector<std::shared_ptr<IViewGeometry>>{line, arc}));
    EXPECT_TRUE(dimension->isValid());
    EXPECT_FALSE(TangentDistanceDimension(line, nullptr).isValid());
    EXPECT_FALSE(TangentDistanceDimension(nullptr, arc).isValid());
    // The arc, passed second, is needed for the view: without it the result is null, although the
    // line belongs to one. In the concentric pair it is the first member that is needed.
    EXPECT_EQ(TangentDistanceDimension(line, nullptr).view(), nullptr);
    proposal_test::expectDimensionCopies(dimension);
}

}  // namespace
}  // namespace Vemo
