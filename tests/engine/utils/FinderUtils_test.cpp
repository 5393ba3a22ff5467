// Tests of the finders: requirements and dimensions, dimension points, datum and origin corners, and the
// curve look-ups, each on its main path and on its misses. The datum ordering of linear dimensions is
// tested with LinearDimension.
#include "vemo/engine/utils/FinderUtils.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "support/AnalysisFixtures.h"
#include "support/GeometryExpectations.h"
#include "support/HostViewStubs.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

// ---------------------------------------------------------------------------------------------
// Requirements and dimensions.

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
using Requirements = std::vector<std::shared_ptr<NonFungibleConstraint>>;

// A sketch whose points each have a dimension point linked back to them.
class LinkedSketch {
public:
    LinkedSketch() : view(SketchFixtures::makeView()) {}

    // Makes the view point and its dimension point together and links them from both sides: the
    // dimension point holds the view point, and set gives the view point its way back, which of
    // reads later.
    std::shared_ptr<ViewPoint> point(double x, double y)
    {
        auto p = SketchFixtures::addPoint(view, x, y);
        auto dimensionPoint = std::make_shared<NonFungibleDimensionPoint>(p);
        NonFungibleDimensionPoint::set(p, dimensionPoint);
        dimensionPoints.push_back(dimensionPoint);
        return p;
    }
    // Follows the back-link only, without searching dimensionPoints. A view point that did not
    // come from point() has no link set here and gives null.
    static std::shared_ptr<NonFungibleDimensionPoint> of(const std::shared_ptr<IViewPoint>& p)
    {
        return NonFungibleDimensionPoint::get(p);
    }

    std::shared_ptr<View> view;
    DimensionPoints dimensionPoints;  // keeps the back-links alive
};

// Wraps each proposal in a requirement of its own and keeps the order, so entry i holds proposal i
// and a search meets the proposals in the order the test lists them.
Requirements oneRequirementEach(const std::vector<std::shared_ptr<FungibleConstraint>>& proposals)
{
    Requirements requirements;
    for (const auto& proposal : proposals) {
        requirements.push_back(std::make_shared<NonFungibleConstraint>(proposal));
    }
    return requirements;
}

TEST(FindNonFungibleDimension, FindsTheRequirementHoldingThatVeryProposal)
{
    LinkedSketch sketch;
    const auto a = sketch.point(0, 0);
    const auto b = sketch.point(10, 0);
    const auto first = std::make_shared<LinearDimension>(a, b, LinearDimension::Horizontal);
    const auto second = std::make_shared<LinearDimension>(a, b, LinearDimension::Vertical);
    // A copy with the same ends and direction as second but another address, which is what
    // separates a match by object from a match by content.
    const auto equalCopy = std::make_shared<LinearDimension>(*second);
    // The null entry stands first, so each successful search below has to step over it before it
    // reaches index 1 or 2.
    const Requirements requirements = {nullptr, std::make_shared<NonFungibleConstraint>(first),
                                       std::make_shared<NonFungibleConstraint>(second)};

    EXPECT_EQ(findNonFungibleDimension(requirements, first), requirements[1]);
    EXPECT_EQ(findNonFungibleDimension(requirements, second.get()), requirements[2]);
    // Equal content is not enough: the very object must be held.
    EXPECT_EQ(findNonFungibleDimension(requirements, equalCopy), nullptr);
    // The null is typed to choose the overload: the shared_ptr one here, the raw pointer one on
    // the next line. Neither may return the null list entry's neighbours.
    EXPECT_EQ(findNonFungibleDimension(requirements, std::shared_ptr<FungibleConstraint>()), nullptr);
    EXPECT_EQ(findNonFungibleDimension(requirements, static_cast<FungibleConstraint*>(nullptr)), nullptr);
    EXPECT_EQ(findNonFungibleDimension({}, first), nullptr);
}

TEST(FindDimension, FindsALinearDimensionAlongTheAskedAxisInEitherOrder)
{
    LinkedSketch sketch;
    // The ends of p and q differ in both x and y, so they can carry a horizontal and a vertical
    // dimension at once. q and r share y = 20, so an aligned dimension between them runs along X.
    const auto p = sketch.point(0, 0);
    const auto q = sketch.point(10, 20);
    const auto r = sketch.point(30, 20);
    // Goes into the view directly, not through sketch.point, so it gets no dimension point and
    // LinkedSketch::of would give null for it.
    const auto unlinked = SketchFixtures::addPoint(sketch.view, 50, 50);
    const auto vertical = std::make_shared<LinearDimension>(p, q, LinearDimension::Vertical);
    const auto horizontalReversed = std::make_shared<LinearDimension>(q, p, LinearDimension::Horizontal);
    const auto alignedAlongX = std::make_shared<LinearDimension>(q, r, LinearDimension::Aligned);
    // Joins the same points as alignedAlongX and stands before it in the list, so the search must
    // pass over a requirement whose proposal is not a linear dimension.
    const auto constraint = std::make_shared<HorizontalConstraint>(q, r);
    // One end of this dimension has a null back-link. A search that compared pointers without
    // checking for null would take it as the answer for p and a null dimension point.
    const auto toUnlinked = std::make_shared<LinearDimension>(p, unlinked, LinearDimension::Horizontal);
    const Requirements requirements =
        oneRequirementEach({vertical, horizontalReversed, constraint, alignedAlongX, toUnlinked});

    struct Case {
        const char* name;
        std::shared_ptr<IViewPoint> first;
        std::shared_ptr<IViewPoint> second;
        // True asks for a dimension that measures along X, false for one along Y. The order of
        // first and second does not matter.
        bool horizontal;
        std::shared_ptr<FungibleConstraint> expected;
    };
    const Case cases[] = {
        {"horizontal drawn from second to first", p, q, true, horizontalReversed},
        {"vertical between the same points", p, q, false, vertical},
        {"vertical asked the other way round", q, p, false, vertical},
        {"an aligned dimension along X counts as horizontal", r, q, true, alignedAlongX},
        {"no vertical one between q and r", q, r, false, nullptr},
        {"no dimension between p and r", p, r, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findDimension(LinkedSketch::of(c.first), LinkedSketch::of(c.second), requirements, c.horizontal),
                  c.expected);
    }
    // A missing dimension point never matches the missing back-link of an unlinked view point.
    EXPECT_EQ(findDimension(LinkedSketch::of(p), nullptr, requirements, true), nullptr);
    // With both arguments null there is no pair to look for, so the result is null whatever the
    // list holds.
    EXPECT_EQ(findDimension(nullptr, nullptr, requirements, true), nullptr);
}

// A dimension's key is the smaller of the distances from its two ends to the datum, taken along
// one coordinate. With the datum at y = 100, low has 70, spanning 10 and high 6, so high is
// chosen.
TEST(FindHzOrVlLinearDimensionCloserToInputDatum, PicksTheDimensionWithTheNearestEnd)
{
    const auto view = SketchFixtures::makeView();
    const auto vertical = [&view](double x, double y1, double y2) {
        return std::make_shared<LinearDimension>(SketchFixtures::addPoint(view, x, y1),
                                                 SketchFixtures::addPoint(view, x, y2), LinearDimension::Vertical);
    };
    const auto spanning = vertical(0, 10, 90);
    const auto low = vertical(5, 20, 30);
    const auto high = vertical(70, 60, 94);
    // Covers the same y range as low but is drawn from 30 to 20. With the datum at y = 25 all four
    // ends are 5 away, so list order alone decides between the two.
    const auto alsoLow = vertical(9, 30, 20);
    // Its one real end is at y = 50, exactly on the datum of the case that uses it. It would win
    // with distance 0 if a dimension lacking a point were let in; high wins with 10.
    const auto pointless = std::make_shared<LinearDimension>(
        std::shared_ptr<IViewPoint>(), SketchFixtures::addPoint(view, 0, 50), LinearDimension::Vertical);
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<LinearDimension>> dimensions;
        // Chooses the datum coordinate that is compared, and the other one is ignored: the x = 100
        // of the first case changes nothing. By x with the datum at 6, the distances are 64 for
        // high, 1 for low and 6 for spanning.
        bool useY;
        KrGePoint3d datum;
        std::shared_ptr<LinearDimension> expected;
    };
    const Case cases[] = {
        {"by y: the end at 10 is nearest to 0", {low, spanning, high}, true, {100, 0, 0}, spanning},
        {"by y: the end at 94 is nearest to 100", {low, spanning, high}, true, {0, 100, 0}, high},
        {"by y: the start at 30 counts as much as the end", {spanning, alsoLow}, true, {0, 31, 0}, alsoLow},
        {"equal keys keep the earliest", {low, alsoLow}, true, {0, 25, 0}, low},
        {"by x", {high, low, spanning}, false, {6, 0, 0}, low},
        {"null and pointless dimensions take no part", {nullptr, pointless, high}, true, {0, 50, 0}, high},
        {"empty list", {}, true, {0, 0, 0}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findHzOrVlLinearDimensionCloserToInputDatum(c.dimensions, c.useY, c.datum), c.expected);
    }
}

TEST(GetAxisAlignedDimensions, ListsTheAlternativesThatMeasureTheSameSpan)
{
    const auto view = SketchFixtures::makeView();
    const auto dim = [&view](double x1, double y1, double x2, double y2, LinearDimension::Direction d) {
        return std::make_shared<LinearDimension>(SketchFixtures::addPoint(view, x1, y1),
                                                 SketchFixtures::addPoint(view, x2, y2), d);
    };
    const auto base = dim(0, 0, 10, 0, LinearDimension::Horizontal);
    // Runs from right to left and at another height, yet covers x from 0 to 10 like base. Neither
    // the drawing direction nor the offset across the axis makes it a different span.
    const auto sameSpan = dim(10, 5, 0, 5, LinearDimension::Horizontal);
    // Shares the start at x = 0 with base but ends at 12, so one common end is not enough to count
    // as an alternative.
    const auto otherSpan = dim(0, 8, 12, 8, LinearDimension::Horizontal);
    const auto vertical = dim(0, 0, 10, 10, LinearDimension::Vertical);
    const auto higherPriority = dim(0, 9, 10, 9, LinearDimension::Horizontal);
    // Differs from base in priority and yellow differs in zone, while both measure the same span.
    // Each therefore shows the effect of one property when the flag is true.
    higherPriority->setPriority(5);
    const auto yellow = dim(0, 11, 10, 11, LinearDimension::Horizontal);
    yellow->setZone(DimensionZone::Yellow);
    const auto constraint = std::make_shared<HorizontalConstraint>(base->startPoint(), base->endPoint());

    // getAxisAlignedDimensions receives a single dimension and no list. The alternatives become
    // reachable once the recipe has put all the proposals into one requirement, so this step must
    // come before the look-ups.
    DimensionRecipe recipe("r", false, false, false);
    const auto requirement =
        recipe.addAndMergeDimensions({base, sameSpan, otherSpan, vertical, constraint, higherPriority, yellow});
    ASSERT_NE(requirement, nullptr);
    // Makes sure the merge kept all seven proposals. Otherwise a dimension absent from a result
    // could simply have been dropped before the finder ran.
    ASSERT_EQ(requirement->fungibleConstraints().size(), 7u);

    using List = std::vector<std::shared_ptr<LinearDimension>>;
    // The dimension asked about comes first, and the rest follow in the order they were added. The
    // vertical dimension and the constraint are left out along with otherSpan.
    EXPECT_EQ(getAxisAlignedDimensions(base, false), (List{base, sameSpan, higherPriority, yellow}));
    // With the flag set, a same-span alternative must also agree with base in priority and zone,
    // which removes higherPriority and yellow.
    EXPECT_EQ(getAxisAlignedDimensions(base, true), (List{base, sameSpan}));
    EXPECT_EQ(getAxisAlignedDimensions(otherSpan, false), (List{otherSpan}));

    // Has the same coordinates as base but was never given to a recipe, so it has no alternatives
    // and the list holds just the dimension itself.
    const auto alone = dim(0, 0, 10, 0, LinearDimension::Horizontal);
    EXPECT_EQ(getAxisAlignedDimensions(alone, false), (List{alone}));
    EXPECT_TRUE(getAxisAlignedDimensions(nullptr, false).empty());
}

// ---------------------------------------------------------------------------------------------
// Dimension points.

class DimensionPointFinders : public testing::Test {
protected:
    // Wraps a new view point without setting a back-link by hand, because the finders tested with
    // this fixture work on the lists they are given. The caller keeps the returned point alive.
    std::shared_ptr<NonFungibleDimensionPoint> at(double x, double y)
    {
        return std::make_shared<NonFungibleDimensionPoint>(SketchFixtures::addPoint(view, x, y));
    }

    // Googletest builds a new fixture object for each test, so every test starts with its own view
    // and no points from another one.
    std::shared_ptr<View> view = SketchFixtures::makeView();
};

TEST_F(DimensionPointFinders, FindNonFungibleDimensionPointMatchesTheViewPointObject)
{
    const auto first = SketchFixtures::addPoint(view, 1, 1);
    const auto second = SketchFixtures::addPoint(view, 1, 1);
    const auto elsewhere = SketchFixtures::addPoint(view, 5, 5);
    // One dimension point can stand for several view points, and a search has to look at all of
    // them, not just the first.
    const auto holdsBoth =
        std::make_shared<NonFungibleDimensionPoint>(std::vector<std::shared_ptr<IViewPoint>>{first, second});
    const auto holdsSecond = std::make_shared<NonFungibleDimensionPoint>(second);
    // second is held by both dimension points, so the earlier entry, holdsSecond, is the answer
    // for it. first is held by holdsBoth alone, so the search has to go on to the last entry.
    const DimensionPoints points = {nullptr, holdsSecond, holdsBoth};

    EXPECT_EQ(findNonFungibleDimensionPoint(points, second), holdsSecond);
    EXPECT_EQ(findNonFungibleDimensionPoint(points, first), holdsBoth);
    // The same position is not the same view point.
    EXPECT_EQ(findNonFungibleDimensionPoint({holdsSecond}, first), nullptr);
    EXPECT_EQ(findNonFungibleDimensionPoint(points, elsewhere), nullptr);
    EXPECT_EQ(findNonFungibleDimensionPoint(points, nullptr), nullptr);
}

TEST_F(DimensionPointFinders, FindNonFungiblePointWithinOneMillionth)
{
    // near and far lie 0.9e-6 and 1.1e-6 from x = 10, just inside and just outside the tolerance
    // of 1e-6.
    const auto near = at(10 + 0.9e-6, 0);
    const auto far = at(10 + 1.1e-6, 0);
    const auto other = at(10, 0);
    EXPECT_EQ(findNonFungiblePoint({nullptr, near}, KrGePoint3d(10, 0, 0)), near);
    EXPECT_EQ(findNonFungiblePoint({far}, KrGePoint3d(10, 0, 0)), nullptr);
    EXPECT_EQ(findNonFungiblePoint({far, other, near}, KrGePoint3d(10, 0, 0)), other);
    EXPECT_EQ(findNonFungiblePoint({}, KrGePoint3d(10, 0, 0)), nullptr);
}

TEST_F(DimensionPointFinders, GetClosestPointToKeepsTheEarlierWithinOneMillionth)
{
    const KrGePoint3d origin(0, 0, 0);
    const auto atOne = at(1.0, 0);
    // Lies 5e-7 farther from the origin than atOne, which is less than the 1e-6 a later point must
    // gain to replace the current one. So whichever of the two is listed first stays, even when
    // the later one is slightly nearer.
    const auto almostOne = at(0, 1.0000005);
    const auto atNineTenths = at(0, -0.9);
    const auto atTwo = at(2.0, 0);
    struct Case {
        const char* name;
        DimensionPoints points;
        std::shared_ptr<NonFungibleDimensionPoint> expected;
    };
    const Case cases[] = {
        {"1.0 and 1.0000005: the first listed", {atOne, almostOne}, atOne},
        {"the same the other way round", {almostOne, atOne}, almostOne},
        {"1.0 and 0.9: the second", {atOne, atNineTenths}, atNineTenths},
        {"a farther later point", {atOne, atTwo}, atOne},
        {"null entries are passed over", {nullptr, atTwo, nullptr, atOne}, atOne},
        {"empty list", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getClosestPointTo(c.points, origin), c.expected);
    }
}

TEST_F(DimensionPointFinders, FindClosestPointsReturnsTheNearestPairOrTwoEmptyEntries)
{
    const auto a0 = at(0, 0);
    const auto a1 = at(10, 0);
    const auto b0 = at(13, 4);  // 5 from a1
    const auto b1 = at(0, 5);   // 5 from a0, found first
    const auto b2 = at(10, 2);  // 2 from a1
    struct Case {
        const char* name;
        DimensionPoints first;
        DimensionPoints second;
        std::shared_ptr<NonFungibleDimensionPoint> expectedFirst;
        std::shared_ptr<NonFungibleDimensionPoint> expectedSecond;
    };
    // In the second case a0 to b1 and a1 to b0 are both 5 long. The result a0, b1 fixes the
    // visiting order: all of the second list is tried for a0 before a1 is taken, and an equal
    // distance does not replace the pair.
    const Case cases[] = {
        {"the nearest pair", {a0, a1}, {b0, b1, b2}, a1, b2},
        {"of equal distances the first pair found", {a0, a1}, {b0, b1}, a0, b1},
        {"empty second list", {a0, a1}, {}, nullptr, nullptr},
        {"empty first list", {}, {b0}, nullptr, nullptr},
        {"only null entries", {nullptr}, {b0}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = findClosestPoints(c.first, c.second);
        // The result has two entries even when no pair exists, so callers can index it without
        // checking the size. The assertion stops the test before the two reads below could go out
        // of range.
        ASSERT_EQ(result.size(), 2u);
        EXPECT_EQ(result[0], c.expectedFirst);
        EXPECT_EQ(result[1], c.expectedSecond);
    }
}

TEST_F(DimensionPointFinders, GetListNonFungiblePtsGathersThePointsOfOneCoordinate)
{
    const auto reference = at(5, 5);
    // Off by 9e-7 in x and so still in the same column, while offBoth misses by 2e-6 in either
    // coordinate and belongs to neither result.
    const auto sameX = at(5 + 9e-7, 20);
    const auto sameY = at(30, 5 - 9e-7);
    const auto offBoth = at(5 + 2e-6, 5 + 2e-6);
    const auto sameXLater = at(5, -3);
    const DimensionPoints points = {sameY, nullptr, sameX, reference, offBoth, sameXLater};

    // The reference moves to the front although it is fourth in the list, and it is not repeated
    // at its own place. The other matches keep their list order, and true compares x while false
    // compares y.
    EXPECT_EQ(getListNonFungiblePts(points, reference, true), (DimensionPoints{reference, sameX, sameXLater}));
    EXPECT_EQ(getListNonFungiblePts(points, reference, false), (DimensionPoints{reference, sameY}));
    // The reference is returned even though the list does not contain it, so a result for a valid
    // reference is not empty.
    EXPECT_EQ(getListNonFungiblePts({}, reference, true), (DimensionPoints{reference}));
    EXPECT_TRUE(getListNonFungiblePts(points, nullptr, true).empty());
}

TEST_F(DimensionPointFinders, GetDatumTakesTheFirstPointOfTheExtremeGroup)
{
    // Groups by x: 0 {p0, p3}, 10 {p1, p4}; by y: 0 {p0, p1}, 8 {p3, p4}.
    const auto p0 = at(0, 0);
    const auto p1 = at(10, 0);
    const auto p3 = at(0, 8);
    const auto p4 = at(10, 8);
    // List order decides inside a group, so p3 comes before p0 in the group x = 0, and p1 before
    // p0 in the group y = 0.
    const DimensionPoints points = {p4, p3, p1, p0};
    struct Case {
        bool horizontal;
        // Kept as an integer and cast at the call, so that values outside the named datums, such
        // as 5 and 6, can be tried too.
        std::int32_t datum;
        std::shared_ptr<NonFungibleDimensionPoint> expected;
    };
    // Only the half of the datum that matches the axis counts: kDatumMinXMaxY gives p3 from the
    // group x = 0 when horizontal, and p4 from the group y = 8 when not. kDatumPoint, 5 and 6 fall
    // back to the smallest group.
    const Case cases[] = {
        {true, kDatumMinXMinY, p3},  {true, kDatumMaxXMinY, p4},  {true, kDatumMinXMaxY, p3},
        {true, kDatumMaxXMaxY, p4},  {true, kDatumPoint, p3},     {true, 5, p3},
        {false, kDatumMinXMinY, p1}, {false, kDatumMaxXMinY, p1}, {false, kDatumMinXMaxY, p4},
        {false, kDatumMaxXMaxY, p4}, {false, kDatumPoint, p1},    {false, 6, p1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "horizontal " << c.horizontal << " datum " << c.datum);
        EXPECT_EQ(getDatum(c.horizontal, static_cast<Datum>(c.datum), points), c.expected);
    }
    EXPECT_EQ(getDatum(true, kDatumMaxXMaxY, {}), nullptr);
    // A list with nothing but null entries counts as empty.
    EXPECT_EQ(getDatum(true, kDatumMaxXMaxY, {nullptr}), nullptr);
}

TEST_F(DimensionPointFinders, GetDatumPointTakesTheEarliestExtremeOrTheNearestToTheReference)
{
    // All x values are negative, so a search for the largest that began at 0 or compared absolute
    // values would not find -2. minus2 and minus2Again tie at that x, and the earlier one is
    // expected.
    const auto minus5 = at(-5, 7);
    const auto minus2 = at(-2, -1);
    const auto minus2Again = at(-2, 3);
    const auto far = at(-40, 7);
    const DimensionPoints points = {minus5, minus2, minus2Again};
    // Used by kDatumPoint alone. By x, minus5 is 1 away and the other two are 2 away. By y,
    // minus2Again is 0.5 away and minus5 is 4.5 away.
    const KrGePoint3d reference(-4, 2.5, 0);
    struct Case {
        const char* name;
        DimensionPoints points;
        std::int32_t datum;
        bool useX;
        std::shared_ptr<NonFungibleDimensionPoint> expected;
    };
    // For x the choice between smallest and largest follows the X half of the datum, for y the Y
    // half. Unlike getDatum, which falls back to the smallest group for 5, this finder returns
    // null for values beyond kDatumPoint.
    const Case cases[] = {
        {"3, x: the largest x, negative as it is", points, kDatumMaxXMaxY, true, minus2},
        {"1, x: the largest x", points, kDatumMaxXMinY, true, minus2},
        {"0, x: the smallest x", points, kDatumMinXMinY, true, minus5},
        {"2, x: bit 0 clear, the smallest x", points, kDatumMinXMaxY, true, minus5},
        {"1, y: bit 1 clear, the smallest y", points, kDatumMaxXMinY, false, minus2},
        {"2, y: the largest y", points, kDatumMinXMaxY, false, minus5},
        {"4, x: nearest to the reference's x", points, kDatumPoint, true, minus5},
        {"4, y: nearest to the reference's y, the earliest of equals",
         {far, minus2Again, minus5},
         kDatumPoint,
         false,
         minus2Again},
        {"another value", points, 5, true, nullptr},
        {"a negative value", points, -1, true, nullptr},
        {"empty list", {}, kDatumMaxXMaxY, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getDatumPoint(c.points, static_cast<Datum>(c.datum), c.useX, reference), c.expected);
    }
}

// A later point replaces the current one when it is no worse in either coordinate, within 1e-6.
// Ties therefore go to the last point, the opposite of getClosestPointTo, which keeps the first.
TEST_F(DimensionPointFinders, GetOriginTakesTheLastPointAtTheCorner)
{
    const auto first = at(0, 0);
    const auto middle = at(5, 5);
    const auto third = at(0, 0);
    const auto upperLeft = at(0, 5);
    const auto lowerRight = at(5, 0);
    // Better than middle in x and worse in y, both by 5e-7. That is within the tolerance, so it
    // counts as level in both and takes over as the later point.
    const auto nearlyLevel = at(5 + 5e-7, 5 - 5e-7);
    struct Case {
        const char* name;
        DimensionPoints points;
        std::int32_t datum;
        std::shared_ptr<NonFungibleDimensionPoint> expected;
    };
    // For the largest x and smallest y, (5,5) does not replace (0,0) because its y is worse. (5,0)
    // does, being better in x and level in y, and (0,5) then fails on both.
    const Case cases[] = {
        {"0 over (0,0), (5,5), (0,0): the third", {first, middle, third}, kDatumMinXMinY, third},
        {"0 over (0,5), (5,0): the first, the second is worse in x",
         {upperLeft, lowerRight},
         kDatumMinXMinY,
         upperLeft},
        {"3: the largest corner", {first, middle, upperLeft}, kDatumMaxXMaxY, middle},
        {"3: a later point level within 1e-6 replaces it", {middle, nearlyLevel}, kDatumMaxXMaxY, nearlyLevel},
        {"1: largest x, smallest y", {first, middle, lowerRight, upperLeft}, kDatumMaxXMinY, lowerRight},
        {"2: smallest x, largest y", {middle, upperLeft, first}, kDatumMinXMaxY, upperLeft},
        {"4 acts as 0", {middle, first}, kDatumPoint, first},
        {"5 selects no point", {first, middle}, 5, nullptr},
        {"a negative value selects no point", {first, middle}, -1, nullptr},
        {"empty list", {}, kDatumMinXMinY, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getOrigin(c.points, static_cast<Datum>(c.datum)), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Curves.

class CurveFinders : public testing::Test {
protected:
    void SetUp() override
    {
        // A rectangle and an isolated line, with one dimension point per position linked back.
        rectangle = SketchFixtures::addRectangle(view, 0, 0, 40, 20);
        isolated = SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 100, 0),
                                           SketchFixtures::addPoint(view, 100, 30));
        circle = SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, 70, 70), 5);
        // Creates dimension points for what the view holds at this moment, so the shapes that need
        // back-links must be added above this call.
        AnalysisFixtures::addDimensionPoints(viewData);
        // Added after the dimension points: no dimension point holds its points.
        unlinkedEnd = SketchFixtures::addPoint(view, 200, 0);
        // unlinkedEnd is passed second and so is the line's end, which is why the case that uses
        // this line asks with atStart false.
        looseLine = SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 300, 0), unlinkedEnd);
    }
    // Usable after SetUp has run, with i from 0 to 3. Side i joins corner i to the next one, and
    // side 3 closes the rectangle from corner 3 to corner 0.
    std::shared_ptr<NonFungibleDimensionPoint> corner(std::size_t i) const
    {
        return NonFungibleDimensionPoint::get(rectangle.corners[i]);
    }

    std::shared_ptr<View> view = SketchFixtures::makeView();
    // Built from view, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    AutoDimensionViewData viewData{view};
    SketchFixtures::Rectangle rectangle;
    std::shared_ptr<ViewLine> isolated;
    std::shared_ptr<ViewCircArc> circle;
    std::shared_ptr<ViewPoint> unlinkedEnd;
    std::shared_ptr<ViewLine> looseLine;
};

TEST_F(CurveFinders, GetEdgeSharedByThePointsFindsTheSideJoiningTwoCorners)
{
    struct Case {
        const char* name;
        std::shared_ptr<NonFungibleDimensionPoint> first;
        std::shared_ptr<NonFungibleDimensionPoint> second;
        std::shared_ptr<IViewCurve> expected;
    };
    // Each corner touches two sides, and the edge is the one that both corners have in common.
    // Corners 0 and 2 touch sides 3 and 0 and sides 1 and 2, so nothing is shared.
    const Case cases[] = {
        {"corners 0 and 1: side 0", corner(0), corner(1), rectangle.sides[0]},
        {"the other order", corner(1), corner(0), rectangle.sides[0]},
        {"corners 3 and 0: the closing side", corner(3), corner(0), rectangle.sides[3]},
        {"diagonal corners share no side", corner(0), corner(2), nullptr},
        {"a null point", corner(0), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getEdgeSharedByThePoints(c.first, c.second), c.expected);
    }
}

TEST_F(CurveFinders, GetConnectedEdgesListsTheOtherCurvesAtOneEnd)
{
    // Built from all the points of viewData, so it knows the same dimension points as the
    // back-links. Both overloads must then give the same lists in the loop below.
    const FungibleToNonFungiblePointMap pointMap(viewData.getPoints());
    using Curves = std::vector<std::shared_ptr<IViewCurve>>;
    struct Case {
        const char* name;
        std::shared_ptr<IViewCurve> curve;
        bool atStart;
        Curves expected;
    };
    // Side 1 runs from corner 1 to corner 2, so it meets side 0 at its start and side 2 at its
    // end. The curve asked about is not part of its own result.
    const Case cases[] = {
        {"a rectangle side at its start: the previous side", rectangle.sides[1], true, {rectangle.sides[0]}},
        {"a rectangle side at its end: the next side", rectangle.sides[1], false, {rectangle.sides[2]}},
        {"the start of an isolated line", isolated, true, {}},
        {"a closed curve has no end points", circle, true, {}},
        {"an end without a dimension point", looseLine, false, {}},
        {"a null curve", nullptr, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getConnectedEdges(c.curve, c.atStart), c.expected);
        EXPECT_EQ(getConnectedEdges(c.curve, c.atStart, pointMap), c.expected);
    }
}

TEST_F(CurveFinders, GetConnectedEdgesThroughTheMapIgnoresTheBackLink)
{
    // The map knows only corner 1; the back-links of all corners are in place.
    const DimensionPoints onlyCorner1 = {corner(1)};
    // Side 0 starts at corner 0, which this map lacks, and ends at corner 1, which it has. So the
    // map overload finds side 1 at the end and nothing at the start, while the back-link overload
    // still reaches side 3.
    const FungibleToNonFungiblePointMap pointMap(onlyCorner1);
    using Curves = std::vector<std::shared_ptr<IViewCurve>>;
    EXPECT_EQ(getConnectedEdges(rectangle.sides[0], false, pointMap), (Curves{rectangle.sides[1]}));
    EXPECT_TRUE(getConnectedEdges(rectangle.sides[0], true, pointMap).empty());
    EXPECT_EQ(getConnectedEdges(rectangle.sides[0], true), (Curves{rectangle.sides[3]}));
}

TEST(FindPointOnCurveFromProjectedPoint, MeetsTheCurveAlongZ)
{
    const KrGeLineSeg3d line(KrGePoint3d(0, 0, 0), KrGePoint3d(10, 10, 0));
    const KrGeCircArc3d circle(KrGePoint3d(0, 0, 0), KrGeVector3d::kZAxis, 5.0);
    struct Case {
        const char* name;
        const KrGeCurve3d* curve;
        KrGePoint3d projected;
        bool expected;
        KrGePoint3d onCurve;
    };
    // A value that no case can produce as a hit. Finding it again after a miss shows that the
    // output argument was left as the caller set it.
    const KrGePoint3d untouched(-99, -99, -99);
    // Both curves lie in the plane z = 0, so a hit keeps x and y and changes z alone. (3,4) is on
    // the circle since 9 + 16 = 25, and (12,12) is on the line's extension but past the end at
    // (10,10).
    const Case cases[] = {
        {"above a point of the line", &line, {4, 4, 7}, true, {4, 4, 0}},
        {"below a point of the line", &line, {2.5, 2.5, -3}, true, {2.5, 2.5, 0}},
        {"beside the line", &line, {4, 6, 7}, false, untouched},
        {"beyond the segment's end", &line, {12, 12, 0}, false, untouched},
        {"above a point of the circle", &circle, {3, 4, 2}, true, {3, 4, 0}},
        {"inside the circle", &circle, {1, 1, 0}, false, untouched},
        {"no curve", nullptr, {0, 0, 0}, false, untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew in each round, so the point of an earlier hit cannot be taken for the result of
        // a later miss.
        KrGePoint3d onCurve = untouched;
        EXPECT_EQ(findPointOnCurveFromProjectedPoint(c.curve, c.projected, onCurve), c.expected);
        expectPoint(onCurve, c.onCurve, 1e-6);
    }
}

// A host spline defined by control points, without fit points or control edges, with whatever geometry a
// test gives it.
std::shared_ptr<HostStubs::StubSpline> controlPointSpline(HostStubs::CurveParts parts)
{
    // The geometry is taken by value and moved on, so the stub owns it and the caller's parts
    // should not be used afterwards.
    return std::make_shared<HostStubs::StubSpline>(std::move(parts), std::vector<std::shared_ptr<IViewPoint>>{}, true);
}

TEST(GetControlPoints, ReadsTheControlPointsOfASplineEntityOnly)
{
    const auto view = SketchFixtures::makeView();
    const auto spline =
        SketchFixtures::addSpline(view, {SketchFixtures::addPoint(view, 0, 0), SketchFixtures::addPoint(view, 4, 3),
                                         SketchFixtures::addPoint(view, 9, -1)});
    const auto points = getControlPoints(spline);
    const std::vector<std::pair<double, double>> expected = {{0, 0}, {4, 3}, {9, -1}};
    // Stops the test on a wrong count, since the loop below indexes points by the size of
    // expected.
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(points[i].x, expected[i].first);
        EXPECT_DOUBLE_EQ(points[i].y, expected[i].second);
    }

    // The host object is still a spline, but its geometry is a line segment. The kind of geometry
    // decides, so no control points come back.
    HostStubs::CurveParts lineParts;
    lineParts.curve = std::make_unique<KrGeLineSeg3d>(KrGePoint3d(0, 0, 0), KrGePoint3d(1, 1, 0));
    EXPECT_TRUE(getControlPoints(controlPointSpline(std::move(lineParts))).empty());
    // Here the spline has no geometry at all, which gives an empty list just as a null curve does.
    EXPECT_TRUE(getControlPoints(controlPointSpline(HostStubs::CurveParts{})).empty());
    EXPECT_TRUE(getControlPoints(nullptr).empty());
}

}  // namespace
}  // namespace Vemo
