// Tests of the straight-distance dimensions: direction and length, equality by identity of the geometry,
// the ordering tie-breaks, geometries, validity, the offset distance, and the datum ordering of equal
// linear dimensions.
#include "vemo/engine/model/LinearDimension.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/krge/KrGeCircArc3d.h"

#include "support/HostViewStubs.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Dir = LinearDimension::Direction;

// A host line whose geometry is not a segment (an arc), to check that distances refuse it.
std::shared_ptr<HostStubs::StubLine> arcShapedLine()
{
    // The curve is a full arc object of radius 2 around the origin in the xy plane. The line
    // interface is kept, so the dimension constructors accept it and only the measuring code can
    // notice that the curve is not a segment.
    HostStubs::CurveParts parts;
    parts.curve = std::make_unique<KrGeCircArc3d>(KrGePoint3d(0, 0, 0), KrGeVector3d::kZAxis, 2.0);
    parts.id = 99;
    return std::make_shared<HostStubs::StubLine>(std::move(parts));
}

class LinearDimensionTest : public testing::Test {
protected:
    // Each test gets its own view, so points and lines added by one test never change the geometry
    // another one measures.
    void SetUp() override { view = SketchFixtures::makeView(); }

    // Each call makes a new view point, even for coordinates used before. Tests rely on this to
    // get coincident points that are still different objects.
    std::shared_ptr<ViewPoint> point(double x, double y) { return SketchFixtures::addPoint(view, x, y); }

    // A dimension point over the view points, linked back from each of them.
    static std::shared_ptr<NonFungibleDimensionPoint> link(const std::vector<std::shared_ptr<IViewPoint>>& points)
    {
        // The order of the points matters: a dimension built from dimension points takes the first
        // view point of each, and getGeometries lists them in this order.
        auto dimensionPoint = std::make_shared<NonFungibleDimensionPoint>(points);
        for (const auto& p : points) {
            NonFungibleDimensionPoint::set(p, dimensionPoint);
        }
        return dimensionPoint;
    }

    std::shared_ptr<View> view;
};

// The points differ by 3 in x and 4 in y, so each direction has its own result: 3 horizontally, 4
// vertically and 5 along the 3-4-5 diagonal. The aligned direction is the plain difference vector
// (3, 4, 0), not a unit vector. A direction value of 7 matches no named direction and must give
// kIdentity and 0.0 rather than fall into one of the other branches.
TEST_F(LinearDimensionTest, DirectionAndMeasuringDistance)
{
    const auto a = point(1, 2);
    const auto b = point(4, 6);
    struct Case {
        Dir direction;
        KrGeVector3d expectedDirection;
        double expectedDistance;
    };
    const Case cases[] = {
        {LinearDimension::Horizontal, KrGeVector3d::kXAxis, 3.0},
        {LinearDimension::Vertical, KrGeVector3d::kYAxis, 4.0},
        {LinearDimension::Aligned, KrGeVector3d(3, 4, 0), 5.0},
        {static_cast<Dir>(7), KrGeVector3d::kIdentity, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        const LinearDimension d(a, b, c.direction);
        EXPECT_EQ(d.directionType(), c.direction);
        EXPECT_EQ(d.direction(), c.expectedDirection);
        EXPECT_DOUBLE_EQ(d.measuringDistance(), c.expectedDistance);
        EXPECT_EQ(d.type(), ConstraintType::LinearDimension);
        EXPECT_EQ(d.view(), view);
    }
}

// For the fixed directions the positions of the points play no part: (0,0) to (3,5) is horizontal
// or vertical purely by its type. Only an aligned dimension is classified by its points, and there
// a run towards negative x, from 0 to -3, still counts as horizontal.
TEST_F(LinearDimensionTest, AxisClassification)
{
    struct Case {
        const char* name;
        KrGePoint3d start;
        KrGePoint3d end;
        Dir direction;
        bool horizontal;
        bool vertical;
    };
    const Case cases[] = {
        {"horizontal", {0, 0, 0}, {3, 5, 0}, LinearDimension::Horizontal, true, false},
        {"vertical", {0, 0, 0}, {3, 5, 0}, LinearDimension::Vertical, false, true},
        {"aligned with equal y is horizontal", {0, 2, 0}, {-3, 2, 0}, LinearDimension::Aligned, true, false},
        {"aligned with equal x is vertical", {1, 0, 0}, {1, 9, 0}, LinearDimension::Aligned, false, true},
        {"aligned and slanted is inclined", {0, 0, 0}, {3, 5, 0}, LinearDimension::Aligned, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LinearDimension d(point(c.start.x, c.start.y), point(c.end.x, c.end.y), c.direction);
        EXPECT_EQ(d.isHorizontal(), c.horizontal);
        EXPECT_EQ(d.isVertical(), c.vertical);
        // Exactly one of the three predicates holds for each row, so inclined is whatever is
        // neither horizontal nor vertical.
        EXPECT_EQ(d.isInclined(), !c.horizontal && !c.vertical);
    }
}

// Equality has two levels. When all ends have a dimension point, those are compared, so a and
// aTwin are interchangeable. When an end lacks one, the view points themselves are compared by
// identity. The order of the ends does not matter in either case, and coordinates alone never make
// two points the same.
TEST_F(LinearDimensionTest, EqualityByDimensionPointsOrViewPoints)
{
    const auto a = point(0, 0);
    const auto aTwin = point(0, 0);
    const auto b = point(5, 0);
    const auto c = point(5, 3);
    // These lie exactly on a and b but belong to no dimension point, which separates a comparison
    // by identity from one by position.
    const auto unlinkedA = point(0, 0);
    const auto unlinkedB = point(5, 0);
    // The three results stay in named variables for the whole test; the links from the view points
    // do not keep the dimension points alive, and without them the twin row would compare a with
    // aTwin by identity and fail.
    const auto dimA = link({a, aTwin});
    const auto dimB = link({b});
    const auto dimC = link({c});

    struct Case {
        const char* name;
        LinearDimension first;
        LinearDimension second;
        bool equal;
    };
    const Case cases[] = {
        {"same points", {a, b, LinearDimension::Horizontal}, {a, b, LinearDimension::Horizontal}, true},
        {"swapped points", {a, b, LinearDimension::Horizontal}, {b, a, LinearDimension::Horizontal}, true},
        {"other view point of the same dimension point",
         {a, b, LinearDimension::Horizontal},
         {b, aTwin, LinearDimension::Horizontal},
         true},
        {"horizontal and vertical", {a, b, LinearDimension::Horizontal}, {a, b, LinearDimension::Vertical}, false},
        {"aligned along x and horizontal", {a, b, LinearDimension::Aligned}, {a, b, LinearDimension::Horizontal}, true},
        {"different end", {a, b, LinearDimension::Horizontal}, {a, c, LinearDimension::Horizontal}, false},
        {"unlinked view points decide by identity",
         {unlinkedA, unlinkedB, LinearDimension::Horizontal},
         {unlinkedB, unlinkedA, LinearDimension::Horizontal},
         true},
        {"unlinked coincident points are not the same",
         {unlinkedA, unlinkedB, LinearDimension::Horizontal},
         {a, b, LinearDimension::Horizontal},
         false},
        {"one end unlinked: view points decide",
         {a, unlinkedB, LinearDimension::Horizontal},
         {aTwin, unlinkedB, LinearDimension::Horizontal},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Checked both ways round, since a rule that looked only at the links of the left operand
        // could answer differently after a swap.
        EXPECT_EQ(c.first.isEqual(c.second), c.equal);
        EXPECT_EQ(c.second.isEqual(c.first), c.equal);
    }
    // An offset dimension that shares the view point a is still unequal, because the kind of
    // dimension takes part in the comparison.
    const auto offsetLine = SketchFixtures::addLine(view, point(0, 10), point(5, 10));
    const OffsetDimension other(offsetLine, a);
    EXPECT_FALSE(LinearDimension(a, b, LinearDimension::Horizontal).isEqual(other));
}

// Lengths closer than about 1e-6 count as equal. With a first length of 10, a second one longer by
// 5e-7 leaves neither less, while a difference of 2e-6 orders the pair in the direction of the
// shorter one.
TEST_F(LinearDimensionTest, LengthDecidesOrderingBeyondTheTolerance)
{
    struct Case {
        double secondLength;
        bool firstIsLess;
        bool secondIsLess;
    };
    const Case cases[] = {
        {10.0 + 5e-7, false, false},
        {10.0 + 2e-6, true, false},
        {10.0 - 2e-6, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondLength);
        const LinearDimension first(point(0, 0), point(10, 0), LinearDimension::Horizontal);
        // The second dimension sits 5 higher, yet the 5e-7 row expects no order. Its x span also
        // matches the first one within 1e-6, so this is the axis-aligned case, where a different
        // start y does not decide as it does for slanted dimensions.
        const LinearDimension second(point(0, 5), point(c.secondLength, 5), LinearDimension::Horizontal);
        EXPECT_EQ(first.isLessThan(&second), c.firstIsLess);
        EXPECT_EQ(second.isLessThan(&first), c.secondIsLess);
    }
}

// Every dimension here has length 5 within the tolerance, so length cannot decide. In the third
// row the second one runs from x 5e-7 to (4, 3), which is about 4e-7 shorter than 5; the starts
// also count as equal, and the end x values 3 and 4 settle the order. Identical positions must
// give false both ways, as a strict ordering requires.
TEST_F(LinearDimensionTest, EqualLengthsFallBackToPositions)
{
    struct Case {
        const char* name;
        KrGePoint3d s1, e1, s2, e2;
        bool firstIsLess;
        bool secondIsLess;
    };
    const Case cases[] = {
        {"start x decides", {0, 0, 0}, {3, 4, 0}, {1, 0, 0}, {4, 4, 0}, true, false},
        {"start y decides", {0, 0, 0}, {3, 4, 0}, {0, 1, 0}, {3, 5, 0}, true, false},
        {"start within 1e-6 falls to end x", {0, 0, 0}, {3, 4, 0}, {5e-7, 0, 0}, {4, 3, 0}, true, false},
        {"identical positions", {0, 0, 0}, {3, 4, 0}, {0, 0, 0}, {3, 4, 0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The dimensions are aligned and slanted on purpose: horizontal or vertical ones with
        // equal spans would be ordered by their distance to the view's sides instead of by start
        // and end positions.
        const LinearDimension first(point(c.s1.x, c.s1.y), point(c.e1.x, c.e1.y), LinearDimension::Aligned);
        const LinearDimension second(point(c.s2.x, c.s2.y), point(c.e2.x, c.e2.y), LinearDimension::Aligned);
        EXPECT_EQ(first.isLessThan(&second), c.firstIsLess);
        EXPECT_EQ(second.isLessThan(&first), c.secondIsLess);
    }
}

TEST_F(LinearDimensionTest, AxisAlignedEqualSpansFallBackToTheDatumSide)
{
    // A view 100 high: the dimension nearer the bottom edge is the greater one.
    SketchFixtures::addRectangle(view, 0, 0, 10, 100);
    // Both have length 10 and the x span 0 to 10, so neither length nor span separates them. Their
    // distances to the bottom edge are 1 and 3, and the one at distance 1 must sort last.
    const LinearDimension nearBottom(point(0, 1), point(10, 1), LinearDimension::Horizontal);
    const LinearDimension higher(point(0, 3), point(10, 3), LinearDimension::Horizontal);
    EXPECT_FALSE(nearBottom.isLessThan(&higher));
    EXPECT_TRUE(higher.isLessThan(&nearBottom));
}

// False in both directions means "not ordered" here, not "equal". A caller that sorts mixed kinds
// of dimension has to separate them by type first, and a null argument is answered with false as
// well.
TEST_F(LinearDimensionTest, OrderingAgainstOtherTypesIsFalse)
{
    const auto a = point(0, 0);
    const LinearDimension d(a, point(1, 0), LinearDimension::Horizontal);
    const OffsetDimension o(SketchFixtures::addLine(view, point(0, 2), point(1, 2)), a);
    EXPECT_FALSE(d.isLessThan(&o));
    EXPECT_FALSE(d.isLessThan(nullptr));
    EXPECT_FALSE(o.isLessThan(&d));
}

TEST_F(LinearDimensionTest, GeometriesComeFromDimensionPointsWhenBothEndsHaveOne)
{
    const auto a = point(0, 0);
    const auto aTwin = point(0, 0);
    const auto b = point(5, 0);
    const auto bTwin = point(5, 0);
    const auto loose = point(9, 9);
    // The back-links are weak: keep the dimension points alive.
    const auto dimA = link({a, aTwin});
    const auto dimB = link({b, bTwin});

    const LinearDimension linked(a, b, LinearDimension::Horizontal);
    // The expected order is all view points of the start, then all of the end, each group in the
    // order given to link.
    const std::vector<std::shared_ptr<IViewGeometry>> all{a, aTwin, b, bTwin};
    EXPECT_EQ(linked.getGeometries(), all);

    // One missing dimension point is enough to fall back to the two view points themselves, so
    // aTwin is left out although a is linked. The link of the start can still be read through
    // nonFungStartPoint.
    const LinearDimension halfLinked(a, loose, LinearDimension::Horizontal);
    const std::vector<std::shared_ptr<IViewGeometry>> ends{a, loose};
    EXPECT_EQ(halfLinked.getGeometries(), ends);
    EXPECT_EQ(halfLinked.nonFungStartPoint(), dimA);
    EXPECT_EQ(halfLinked.nonFungEndPoint(), nullptr);
}

TEST_F(LinearDimensionTest, ConstructionFromDimensionPointsUsesTheirFirstViewPoints)
{
    const auto a = point(0, 0);
    const auto b = point(5, 0);
    // The second view point coincides with a, so only a comparison of pointers, as below, shows
    // that the first one was picked.
    const auto dimA = link({a, point(0, 0)});
    const auto dimB = link({b});
    const LinearDimension d(dimA, dimB, LinearDimension::Vertical);
    EXPECT_EQ(d.startPoint(), a);
    EXPECT_EQ(d.endPoint(), b);
    EXPECT_EQ(d.directionType(), LinearDimension::Vertical);
}

// A horizontal dimension between coincident points is valid because its direction is fixed and
// only its length is 0. An aligned one takes its direction from the two points, and coincident
// points give none. A null end or a direction value of 3 also makes the dimension invalid.
TEST_F(LinearDimensionTest, Validity)
{
    const auto a = point(0, 0);
    const auto b = point(5, 0);
    const auto coincident = point(0, 0);
    EXPECT_TRUE(LinearDimension(a, b, LinearDimension::Aligned).isValid());
    EXPECT_TRUE(LinearDimension(a, coincident, LinearDimension::Horizontal).isValid());
    EXPECT_FALSE(LinearDimension(a, coincident, LinearDimension::Aligned).isValid());
    EXPECT_FALSE(LinearDimension(a, nullptr, LinearDimension::Horizontal).isValid());
    EXPECT_FALSE(LinearDimension(a, b, static_cast<Dir>(3)).isValid());

    // Queries on a dimension without points answer neutral values.
    const LinearDimension empty(std::shared_ptr<IViewPoint>(), nullptr, LinearDimension::Aligned);
    EXPECT_EQ(empty.view(), nullptr);
    EXPECT_EQ(empty.measuringDistance(), 0.0);
    EXPECT_EQ(empty.direction(), KrGeVector3d::kIdentity);
}

// The pointers must differ while the objects compare equal. Priority is not part of the geometry,
// so its copy is checked on its own, with the value 9 set beforehand.
TEST_F(LinearDimensionTest, CloneIsAnEqualNewObject)
{
    const auto d = std::make_shared<LinearDimension>(point(0, 0), point(5, 0), LinearDimension::Vertical);
    d->setPriority(9);
    const auto copy = d->clone();
    ASSERT_NE(copy, d);
    EXPECT_EQ(copy->type(), ConstraintType::LinearDimension);
    EXPECT_TRUE(*copy == *d);
    EXPECT_EQ(copy->priority(), 9);
}

// Two lines may be swapped, as the distance between them has no direction. With a line and a point
// each has its own role, so replacing the line while keeping the point gives a different
// dimension.
TEST_F(LinearDimensionTest, OffsetAndDiameterEquality)
{
    const auto l1 = SketchFixtures::addLine(view, point(0, 0), point(10, 0));
    const auto l2 = SketchFixtures::addLine(view, point(0, 4), point(10, 4));
    const auto l3 = SketchFixtures::addLine(view, point(0, 8), point(10, 8));
    const auto p = point(3, 7);

    struct Case {
        const char* name;
        OffsetDimension first;
        OffsetDimension second;
        bool equal;
    };
    const Case cases[] = {
        {"two lines in either order", {l1, l2}, {l2, l1}, true},
        {"other lines", {l1, l2}, {l1, l3}, false},
        {"line and point in their roles", {l1, p}, {l1, p}, true},
        {"other line with the point", {l1, p}, {l2, p}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.first.isEqual(c.second), c.equal);
        EXPECT_EQ(c.second.isEqual(c.first), c.equal);
    }

    // A diameter over the same two lines equals another diameter with the lines swapped, but never
    // an offset dimension, whichever side asks. Otherwise one of two constraints with different
    // meanings could be taken for a duplicate of the other.
    const LinearDiameterDimension diameter(l1, l2);
    EXPECT_TRUE(diameter.isEqual(LinearDiameterDimension(l2, l1)));
    EXPECT_FALSE(diameter.isEqual(OffsetDimension(l1, l2)));
    EXPECT_FALSE(OffsetDimension(l1, l2).isEqual(diameter));
    EXPECT_EQ(diameter.type(), ConstraintType::LinearDiameterDimension);
    EXPECT_EQ(OffsetDimension(l1, p).type(), ConstraintType::OffsetDimension);
}

TEST_F(LinearDimensionTest, OffsetAndDiameterGeometriesViewAndValidity)
{
    const auto l1 = SketchFixtures::addLine(view, point(0, 0), point(10, 0));
    const auto p = point(3, 7);
    const OffsetDimension offset(l1, p);
    // The line comes first and the second geometry after it, the same for offset and diameter
    // dimensions.
    const std::vector<std::shared_ptr<IViewGeometry>> expected{l1, p};
    EXPECT_EQ(offset.getGeometries(), expected);
    EXPECT_EQ(offset.view(), view);
    EXPECT_TRUE(offset.isValid());
    // The empty pointer is typed because the second argument may be a line or a point, and a bare
    // nullptr would not say which is meant.
    EXPECT_FALSE(OffsetDimension(l1, std::shared_ptr<IViewPoint>()).isValid());
    EXPECT_FALSE(OffsetDimension(nullptr, p).isValid());
    // With no line there is nothing to report as the view, even though p belongs to one; the
    // answer is null.
    EXPECT_EQ(OffsetDimension(nullptr, p).view(), nullptr);

    const LinearDiameterDimension diameter(l1, p);
    EXPECT_EQ(diameter.getGeometries(), expected);
    EXPECT_EQ(diameter.view(), view);
    EXPECT_TRUE(diameter.isValid());
    // Offset and diameter are built over the same line and point here, and still they are not
    // ordered against each other.
    EXPECT_FALSE(diameter.isLessThan(&offset));
}

// Distances are taken to the infinite line through the segment, not to the segment itself. The
// point (-3, 7) lies beyond the start of the bottom line, so its distance to the segment would be
// about 7.6, but the expected value is 7. Likewise the two lines do not overlap in x, 0 to 10
// against 20 to 30, and still measure 4.
TEST_F(LinearDimensionTest, OffsetMeasuringDistance)
{
    const auto bottom = SketchFixtures::addLine(view, point(0, 0), point(10, 0));
    const auto top = SketchFixtures::addLine(view, point(20, 4), point(30, 4));
    // Used once as the first line and once as the second, since both curves have to be segments.
    // Each refusal shows up as 0.0, the same answer as for missing geometry, so a caller cannot
    // tell it from a true distance of zero.
    const auto arcLine = arcShapedLine();
    const auto p = point(-3, 7);

    struct Case {
        const char* name;
        OffsetDimension dimension;
        double expected;
    };
    const Case cases[] = {
        {"between the carriers of two parallel lines", {bottom, top}, 4.0},
        {"from the carrier to a point beyond the segment", {bottom, p}, 7.0},
        {"line whose curve is an arc", {arcLine, p}, 0.0},
        {"second line whose curve is an arc", {bottom, std::static_pointer_cast<IViewLine>(arcLine)}, 0.0},
        {"missing line", {nullptr, p}, 0.0},
        {"missing geometry", {bottom, std::shared_ptr<IViewPoint>()}, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.dimension.measuringDistance(), c.expected, 1e-12);
    }
}

TEST_F(LinearDimensionTest, OffsetCopiesAndMoves)
{
    const auto l1 = SketchFixtures::addLine(view, point(0, 0), point(10, 0));
    const auto p = point(3, 7);
    OffsetDimension source(l1, p);
    // Set before the move to show that the flag does not travel: the moved-to dimension reports
    // driven as false while its line and geometry arrive intact.
    source.driven(true);

    OffsetDimension moved(std::move(source));
    EXPECT_EQ(moved.line(), l1);
    EXPECT_EQ(moved.geometry(), p);
    EXPECT_FALSE(moved.driven());
    EXPECT_EQ(source.line(), nullptr);  // NOLINT(bugprone-use-after-move)

    // Built with l1 in both roles, so finding p afterwards proves that the assignment replaced the
    // old geometry.
    OffsetDimension target(l1, l1);
    target = std::move(moved);
    EXPECT_EQ(target.geometry(), p);
    EXPECT_EQ(moved.geometry(), nullptr);  // NOLINT(bugprone-use-after-move)

    // The diameter type gets its own move check: its geometry must be handed over and the source
    // left null, just as for the offset type.
    LinearDiameterDimension diameter(l1, p);
    LinearDiameterDimension movedDiameter(std::move(diameter));
    EXPECT_EQ(movedDiameter.geometry(), p);
    EXPECT_EQ(diameter.geometry(), nullptr);  // NOLINT(bugprone-use-after-move)
}

// ---------------------------------------------------------------------------------------------
// The datum ordering

class LinearDimensionDatumOrderTest : public testing::Test {
protected:
    // The rectangle gives the view its extent. Nearness is judged against these four sides, so the
    // expected results below depend on the sizes 50 and 100.
    void SetUp() override
    {
        view = SketchFixtures::makeView();
        // The view spans x 0..50 and y 0..100.
        SketchFixtures::addRectangle(view, 0, 0, 50, 100);
    }

    // The two points are added to the view given as in, or to the fixture's view when it is null.
    // The dimension belongs to the view of its points, which is how a test gets a pair from
    // different views.
    std::shared_ptr<LinearDimension> dim(double x1, double y1, double x2, double y2, LinearDimension::Direction d,
                                         const std::shared_ptr<View>& in = nullptr)
    {
        const auto& target = in ? in : view;
        return std::make_shared<LinearDimension>(SketchFixtures::addPoint(target, x1, y1),
                                                 SketchFixtures::addPoint(target, x2, y2), d);
    }
    // This helper and the next stay inside the rectangle for the coordinates used, so adding their
    // points leaves the extent of the view as it is.
    std::shared_ptr<LinearDimension> horizontalAt(double y) { return dim(5, y, 45, y, LinearDimension::Horizontal); }
    std::shared_ptr<LinearDimension> verticalAt(double x) { return dim(x, 10, x, 90, LinearDimension::Vertical); }

    std::shared_ptr<View> view;
};

// The result is 1 or 2 for the argument that is closer to the datum and 0 when there is no answer.
// Here it is 0 for different views, perpendicular directions, two inclined dimensions and a null
// on either side.
TEST_F(LinearDimensionDatumOrderTest, CloserToDatumNeedsComparableDimensions)
{
    const auto otherView = SketchFixtures::makeView();
    SketchFixtures::addRectangle(otherView, 0, 0, 50, 100);
    const auto h = horizontalAt(1);
    // The temporary shared pointer lives until the whole expression ends, so the raw pointer from
    // get() stays valid during the call.
    EXPECT_EQ(findLinearDimensionCloserToDatum(h.get(), dim(5, 3, 45, 3, LinearDimension::Horizontal, otherView).get()),
              0);
    EXPECT_EQ(findLinearDimensionCloserToDatum(h.get(), verticalAt(1).get()), 0);
    EXPECT_EQ(findLinearDimensionCloserToDatum(dim(0, 0, 3, 4, LinearDimension::Aligned).get(),
                                               dim(0, 10, 3, 14, LinearDimension::Aligned).get()),
              0);
    EXPECT_EQ(findLinearDimensionCloserToDatum(nullptr, h.get()), 0);
    EXPECT_EQ(findLinearDimensionCloserToDatum(h.get(), nullptr), 0);
}

// Each dimension is measured to the nearer of the two opposite sides. At y 99 the top is 1 away,
// which beats 5 from the bottom for y 5; at x 48 the right side is 2 away, which beats 10. For y
// 10 and 90 both distances are 10, and without a recipe nothing breaks the tie.
TEST_F(LinearDimensionDatumOrderTest, NearestSideDecidesFirst)
{
    struct Case {
        const char* name;
        std::shared_ptr<LinearDimension> first;
        std::shared_ptr<LinearDimension> second;
        int expected;
    };
    const Case cases[] = {
        {"1 and 3 above the lowest y", horizontalAt(1), horizontalAt(3), 1},
        {"the other order", horizontalAt(3), horizontalAt(1), 2},
        {"near the top edge counts too", horizontalAt(99), horizontalAt(5), 1},
        {"vertical dimensions compare x", verticalAt(48), verticalAt(10), 1},
        {"an aligned dimension along x is horizontal", dim(5, 2, 45, 2, LinearDimension::Aligned), horizontalAt(4), 1},
        {"same placement without a recipe", horizontalAt(7), horizontalAt(7), 0},
        {"equally near opposite sides without a recipe", horizontalAt(10), horizontalAt(90), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findLinearDimensionCloserToDatum(c.first.get(), c.second.get()), c.expected);
    }
}

TEST_F(LinearDimensionDatumOrderTest, EquallyNearDimensionsFollowTheRecipesDatumSetting)
{
    // The datum column is a plain integer so that a row can hold 9, which is none of the named
    // settings; it is cast when it is stored in the recipe.
    struct Case {
        const char* name;
        std::int32_t datum;
        bool vertical;
        double datumPointY;  // below 0: no datum point
        int expected;
    };
    // Horizontal dimensions at y 10 and 90 (k = y), vertical ones at x 5 and 45 (k = x); the first of each pair
    // lies on the low side.
    const Case cases[] = {
        {"0: low", kDatumMinXMinY, false, -1, 1},
        {"1 for y: low", kDatumMaxXMinY, false, -1, 1},
        {"1 for x: high", kDatumMaxXMinY, true, -1, 2},
        {"2 for y: high", kDatumMinXMaxY, false, -1, 2},
        {"2 for x: low", kDatumMinXMaxY, true, -1, 1},
        {"3: high", kDatumMaxXMaxY, false, -1, 2},
        {"4 with a datum point near the top: high", kDatumPoint, false, 80, 2},
        {"4 with a datum point near the bottom: low", kDatumPoint, false, 10, 1},
        {"4 with a datum point in the middle: high", kDatumPoint, false, 50, 2},
        {"4 without a datum point", kDatumPoint, false, -1, 0},
        {"another value: low", 9, false, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recipe for each row keeps the datum point and the dimensions of one row from
        // affecting the next.
        DimensionRecipe recipe("r", false, false, false);
        recipe.settings().datum = static_cast<Datum>(c.datum);
        // Rows with -1 set no datum point. The others place it at x 25 and vary y alone: 80 is
        // nearer to the top edge and picks the high side, 10 picks the low side, and 50 is equally
        // far from both and goes to the high side.
        if (c.datumPointY >= 0) {
            recipe.setDatum(
                view, std::make_shared<NonFungibleDimensionPoint>(SketchFixtures::addPoint(view, 25, c.datumPointY)));
        }
        // Each pair is equally near to opposite sides: 10 from y 0 and from y 100, or 5 from x 0
        // and from x 50. Only such a tie lets the datum setting decide.
        const auto low = c.vertical ? verticalAt(5) : horizontalAt(10);
        const auto high = c.vertical ? verticalAt(45) : horizontalAt(90);
        // Both go into the same recipe, because the setting is consulted only when the two
        // dimensions share one.
        recipe.addDimension(low, nullptr);
        recipe.addDimension(high, nullptr);
        EXPECT_EQ(findLinearDimensionCloserToDatum(low.get(), high.get()), c.expected);
        // Swapping the arguments must swap the answer: 3 - 1 is 2 and 3 - 2 is 1, while 0 stays 0.
        EXPECT_EQ(findLinearDimensionCloserToDatum(high.get(), low.get()), c.expected == 0 ? 0 : 3 - c.expected);
    }
}

// The pair at y 10 and 90 is tied just as in the preceding test, but with two recipes there is no
// single datum setting to break the tie, so the answer is 0.
TEST_F(LinearDimensionDatumOrderTest, EquallyNearDimensionsOfDifferentRecipesAreNotCompared)
{
    DimensionRecipe first("a", false, false, false);
    DimensionRecipe second("b", false, false, false);
    const auto low = horizontalAt(10);
    const auto high = horizontalAt(90);
    first.addDimension(low, nullptr);
    second.addDimension(high, nullptr);
    EXPECT_EQ(findLinearDimensionCloserToDatum(low.get(), high.get()), 0);
}

TEST_F(LinearDimensionDatumOrderTest, EqualDistancesToThePickedSideGiveZero)
{
    DimensionRecipe recipe("r", false, false, false);
    const auto a = horizontalAt(10);
    // Same height as a but a wider span, 0 to 50 instead of 5 to 45. Both are 10 from either
    // candidate side's reference in the same way, so sharing a recipe still leaves them equal, and
    // the span has no influence.
    const auto b = dim(0, 10, 50, 10, LinearDimension::Horizontal);
    recipe.addDimension(a, nullptr);
    recipe.addDimension(b, nullptr);
    EXPECT_EQ(findLinearDimensionCloserToDatum(a.get(), b.get()), 0);
}

// Two dimensions count as axis-aligned when they share a view and an axis and their spans along it
// agree end by end within 1e-6. Ends are matched by value, so 10 to 0 equals 0 to 10. Offsets of
// 5e-7 and 9e-7 pass, 2e-6 fails. For vertical ones only y matters: x 0 and 3 against 8 and 9
// makes no difference, but a start at y 1 instead of 0 does.
TEST_F(LinearDimensionDatumOrderTest, AxisAlignedDimensions)
{
    const auto otherView = SketchFixtures::makeView();
    struct Case {
        const char* name;
        std::shared_ptr<LinearDimension> first;
        std::shared_ptr<LinearDimension> second;
        bool expected;
    };
    const Case cases[] = {
        {"same x span at different heights", dim(0, 0, 10, 0, LinearDimension::Horizontal),
         dim(0, 7, 10, 7, LinearDimension::Horizontal), true},
        {"ends given the other way round", dim(0, 0, 10, 0, LinearDimension::Horizontal),
         dim(10, 7, 0, 7, LinearDimension::Horizontal), true},
        {"spans within 1e-6", dim(0, 0, 10, 0, LinearDimension::Horizontal),
         dim(5e-7, 7, 10 + 9e-7, 7, LinearDimension::Horizontal), true},
        {"spans 2e-6 apart", dim(0, 0, 10, 0, LinearDimension::Horizontal),
         dim(0, 7, 10 + 2e-6, 7, LinearDimension::Horizontal), false},
        {"vertical spans compare y", dim(0, 0, 3, 10, LinearDimension::Vertical),
         dim(8, 0, 9, 10, LinearDimension::Vertical), true},
        {"vertical spans that differ", dim(0, 0, 3, 10, LinearDimension::Vertical),
         dim(8, 1, 9, 10, LinearDimension::Vertical), false},
        {"perpendicular", dim(0, 0, 10, 10, LinearDimension::Horizontal), dim(0, 0, 10, 10, LinearDimension::Vertical),
         false},
        {"both inclined", dim(0, 0, 10, 10, LinearDimension::Aligned), dim(0, 5, 10, 15, LinearDimension::Aligned),
         false},
        {"different views", dim(0, 0, 10, 0, LinearDimension::Horizontal),
         dim(0, 7, 10, 7, LinearDimension::Horizontal, otherView), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The relation has to be symmetric, so every row is asked in both orders.
        EXPECT_EQ(areAxisAlignedDimensions(c.first.get(), c.second.get()), c.expected);
        EXPECT_EQ(areAxisAlignedDimensions(c.second.get(), c.first.get()), c.expected);
    }
    // A null argument gives false even when the other one is a valid dimension.
    EXPECT_FALSE(areAxisAlignedDimensions(nullptr, cases[0].first.get()));
}

}  // namespace
}  // namespace Vemo
