// Tests of the axis-aligned dimension helper: the pairing rule that turns two places of a view into
// alternatives of one requirement, the swap of ends, the force flag, offset dimensions and zones.
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgorithmFamilies.h"

#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

// Start and end position of one dimension in the plane.
struct Span {
    double x1, y1, x2, y2;
    // Exact comparison is enough because the expected coordinates are the same literals that were
    // used to place the points; nothing is computed in between.
    bool operator==(const Span& o) const { return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2; }
};
// Lets a failed comparison print spans as readable coordinates instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Span& s)
{
    return out << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

BitSet<2> footPrintOf(std::size_t bit)
{
    // The template argument is not the number of bits: the tests set bits as high as 100 in this
    // type.
    BitSet<2> footPrint;
    footPrint.set(bit);
    return footPrint;
}

class HelperTest : public testing::Test {
protected:
    // Adds the points and one dimension point per position (in ascending x, then y), linked back.
    void addPoints(const std::vector<std::pair<double, double>>& positions)
    {
        for (const auto& p : positions) {
            SketchFixtures::addPoint(view, p.first, p.second);
        }
        AnalysisFixtures::addDimensionPoints(viewData);
    }
    std::shared_ptr<NonFungibleDimensionPoint> at(double x, double y) const
    {
        // Coordinates are matched exactly, so callers must repeat the literals given to addPoints.
        // This matters where two points are only 5e-7 apart and a tolerant search could return the
        // wrong one.
        for (const auto& point : viewData.getDimensionPoints()) {
            const KrGePoint3d p = point->projectedPoint();
            if (p.x == x && p.y == y) {
                return point;
            }
        }
        // A fatal assertion cannot be used in a function that returns a value. The failure is
        // recorded and the test goes on with null.
        ADD_FAILURE() << "no dimension point at " << x << ", " << y;
        return nullptr;
    }

    // Members are initialised in the order they are declared, so the view has to come before the
    // view data built on it. The context keeps the addresses of viewData and recipe; tests may
    // assign new contents to these two, and the context then sees them.
    std::shared_ptr<View> view = SketchFixtures::makeView();
    AutoDimensionViewData viewData{view};
    DimensionRecipe recipe{"r", false, false, false};
    AutoDimensionViewDataDimGeneratorContext context{&viewData, &recipe};
};

std::vector<Span> spansOf(const std::shared_ptr<NonFungibleConstraint>& requirement)
{
    std::vector<Span> spans;
    // No requirement gives no spans, so a comparison with expected spans fails with a readable
    // message instead of dereferencing null.
    if (!requirement) {
        return spans;
    }
    for (const auto& proposal : requirement->fungibleConstraints()) {
        const auto dimension = std::dynamic_pointer_cast<LinearDimension>(proposal);
        if (!dimension) {
            ADD_FAILURE() << "not a linear dimension";
            continue;
        }
        const KrGePoint3d& s = dimension->startPoint()->position();
        const KrGePoint3d& e = dimension->endPoint()->position();
        spans.push_back({s.x, s.y, e.x, e.y});
    }
    return spans;
}

TEST_F(HelperTest, PairsEveryPointOfOnePlaceWithItsNearestOfTheOther)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        int axis;
        std::pair<double, double> a;
        std::pair<double, double> b;
        bool allowSwap;
        std::vector<Span> expected;
    };
    // Pairs are listed in two rounds: first each point of a with its nearest in b, then each point
    // of b not yet chosen with its nearest in a. In the second case y 5 is 5, 1 and 4 away from y
    // 0, 4 and 9, so it takes 4; then 0 and 9 follow in list order, both pairing with 5.
    const Case cases[] = {
        {"three points at x 0, two at x 20: the tie at y 5 goes to the earlier",
         {{0, 0}, {0, 5}, {0, 10}, {20, 0}, {20, 10}},
         0,
         {0, 0},
         {20, 0},
         true,
         {{0, 0, 20, 0}, {0, 5, 20, 0}, {0, 10, 20, 10}}},
        {"points of the second place no point chose pair with their nearest",
         {{0, 5}, {30, 0}, {30, 4}, {30, 9}},
         0,
         {0, 5},
         {30, 9},
         true,
         {{0, 5, 30, 4}, {0, 5, 30, 0}, {0, 5, 30, 9}}},
        {"swapping allowed: from the smaller x", {{30, 0}, {10, 0}}, 0, {30, 0}, {10, 0}, true, {{10, 0, 30, 0}}},
        {"swapping not allowed: from a", {{30, 0}, {10, 0}}, 0, {30, 0}, {10, 0}, false, {{30, 0, 10, 0}}},
        {"vertical: nearest along x",
         {{0, 0}, {10, 0}, {10, 20}},
         1,
         {0, 0},
         {10, 20},
         true,
         {{0, 0, 10, 20}, {10, 0, 10, 20}}},
        {"vertical from the upper place: swapped to start below",
         {{0, 0}, {10, 0}, {10, 20}},
         1,
         {10, 20},
         {0, 0},
         true,
         {{10, 0, 10, 20}, {0, 0, 10, 20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view = SketchFixtures::makeView();
        // Assigned in place so that the context's pointer stays good. The points must be added
        // before the helper is made, because it does not follow later additions to the view data.
        viewData = AutoDimensionViewData(view);
        // The recipe is shared by all cases; without clearing it the count of one requirement
        // below would hold only for the first case.
        recipe.clearConstraints();
        addPoints(c.points);

        AxisAlignedLinearDimensionCreateHelper helper(context, c.axis, footPrintOf(17), 40);
        helper.allowSwapPoints(c.allowSwap);
        const auto requirement =
            helper.createAndAddLinearDimension(at(c.a.first, c.a.second), at(c.b.first, c.b.second));

        ASSERT_NE(requirement, nullptr);
        EXPECT_EQ(spansOf(requirement), c.expected);
        // One requirement holds them all, each with the helper's direction, priority, footprint and zone.
        ASSERT_EQ(recipe.getDimensions().size(), 1u);
        EXPECT_EQ(recipe.getDimensions().front(), requirement);
        for (const auto& proposal : requirement->fungibleConstraints()) {
            const auto dimension = std::dynamic_pointer_cast<LinearDimension>(proposal);
            ASSERT_NE(dimension, nullptr);
            EXPECT_EQ(dimension->directionType(),
                      c.axis == 0 ? LinearDimension::Horizontal : LinearDimension::Vertical);
            EXPECT_EQ(dimension->priority(), 40);
            EXPECT_EQ(dimension->footPrintValue(), footPrintOf(17));
            // No zone was set on the helper, so this is the zone a dimension has by default.
            EXPECT_EQ(dimension->zone(), zoneBits(DimensionZone::Green));
            // The link runs both ways: the requirement lists its alternatives, and each
            // alternative leads back to the requirement.
            EXPECT_EQ(dimension->nonFungibleConstraint(), requirement);
        }
    }
}

// The documented scan: the entry nearest to c, a later one only when strictly nearer; 0 below two entries.
std::size_t nearestByScan(double c, const std::vector<double>& coordinates)
{
    std::size_t best = 0;
    // Guards front() against an empty list; with a single entry the answer is 0 anyway.
    if (coordinates.size() < 2) {
        return best;
    }
    double bestDistance = std::fabs(coordinates.front() - c);
    for (std::size_t k = 1; k < coordinates.size(); ++k) {
        const double distance = std::fabs(coordinates[k] - c);
        // The strict comparison keeps the earlier entry on a tie and also settles values that are
        // not finite. A NaN distance is never less than another, so a NaN entry after the first is
        // never chosen, and a NaN c leaves the answer at 0. An infinite c is infinitely far from
        // each finite entry, which also leaves 0 when the first entry is finite.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    return best;
}

TEST_F(HelperTest, LongPlacesArePairedAsTheDirectScanPairsThem)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto range = [](int count, double first, double step) {
        std::vector<double> values;
        for (int k = 0; k < count; ++k) {
            values.push_back(first + step * k);
        }
        return values;
    };
    // Every point halfway between two of the other place, whose order is scrambled.
    std::vector<double> scrambled;
    for (int k = 0; k < 40; ++k) {
        // 17 and 40 share no factor, so k * 17 % 40 takes each value from 0 to 39 once, giving 2,
        // 70, 138, 46 and so on. Ties are then decided by list position, not by size: y 4 lies
        // between 2 at index 0 and 6 at index 33 and takes 2, while y 8 lies between 6 and 10 at
        // index 26 and takes the larger, 10.
        scrambled.push_back(4.0 * ((k * 17) % 40) + 2.0);
    }
    // The value 5 stands at indexes 0, 1 and 11. A point at 4.75 takes index 0, so the other two
    // are left to the second round, where 4.75 and 5.25 are equally near and the earlier, 4.75,
    // wins.
    std::vector<double> repeated{5, 5, 3, 3, 3, 9, 1, 9, 7, 7, 0, 5, 11, 2, 2, 8, 8, 8, 6, 4, 10, 10};
    // 0, 1e-17 and 2e-17 are all exactly 1 away from 1 once rounded.
    std::vector<double> roundedTies = range(20, 100.0, 1.0);
    // The insertion positions count on each other. In the end 1e-17 stands at index 3, 2e-17 at 6
    // and 0 at 10, so a point at 1 must take index 3, although that value is neither the smallest
    // nor the largest of the three.
    roundedTies.insert(roundedTies.begin() + 5, 2e-17);
    roundedTies.insert(roundedTies.begin() + 9, 0.0);
    roundedTies.insert(roundedTies.begin() + 3, 1e-17);
    std::vector<double> withNotFinite = range(20, 0.0, 1.5);
    // Both values go in behind a finite first entry. This list serves as both places: its NaN and
    // infinity are never chosen in the first round, and in the second they pair with index 0 of
    // the other place.
    withNotFinite.insert(withNotFinite.begin() + 4, nan);
    withNotFinite.insert(withNotFinite.begin() + 11, inf);

    struct Case {
        const char* name;
        std::vector<double> a;
        std::vector<double> b;
        double xA;
    };
    const Case cases[] = {
        {"halfway between, scrambled", range(40, 0.0, 4.0), scrambled, 0.0},
        {"halfway between, scrambled, the other way", scrambled, range(40, 0.0, 4.0), 0.0},
        {"coincident points", range(24, -0.25, 0.5), repeated, 0.0},
        {"distances that round to one value", range(20, 1.0, 0.0), roundedTies, 0.0},
        {"most points of the second place unchosen", range(16, 0.0, 0.1), range(40, 0.0, 1.0), 0.0},
        {"the first place to the right: swapped", range(18, 0.5, 3.0), range(30, 0.0, 2.0), 30.0},
        {"coordinates that are not finite", withNotFinite, withNotFinite, 0.0},
        {"a short first place", range(3, 0.0, 7.0), range(40, 0.0, 1.0), 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recipe.clearConstraints();
        // These dimension points never enter the view data, so the helper cannot find them by
        // grouping the view. That is why the test forces it to use the lists as given, which also
        // keeps their scrambled order.
        const auto place = [this](double x, const std::vector<double>& ys) {
            DimensionPoints points;
            for (const double y : ys) {
                points.push_back(std::make_shared<NonFungibleDimensionPoint>(SketchFixtures::addPoint(view, x, y)));
            }
            return points;
        };
        const DimensionPoints a = place(c.xA, c.a);
        const DimensionPoints b = place(20.0, c.b);
        AxisAlignedLinearDimensionCreateHelper helper(context, 0, footPrintOf(1), 1);
        helper.forceUseInputPointVector(true);
        const auto requirement = helper.createAndAddLinearDimension(a, b);
        ASSERT_NE(requirement, nullptr);

        // View points are compared by identity. Coordinates would not tell coincident points
        // apart, and NaN is not equal to itself.
        std::vector<std::pair<std::shared_ptr<IViewPoint>, std::shared_ptr<IViewPoint>>> expected;
        const bool swap = c.xA > 20.0;
        // The indexes are always given as a first, b second; the swap changes only which end of
        // the dimension each point becomes, not the pairing.
        const auto pair = [&](std::size_t i, std::size_t j) {
            const auto& pa = a[i]->fungiblePoints().front();
            const auto& pb = b[j]->fungiblePoints().front();
            expected.emplace_back(swap ? pb : pa, swap ? pa : pb);
        };
        std::vector<bool> chosen(b.size(), false);
        for (std::size_t i = 0; i < a.size(); ++i) {
            const std::size_t j = nearestByScan(c.a[i], c.b);
            chosen[j] = true;
            pair(i, j);
        }
        // The second round searches in the other direction, from b into a. With a running from 0
        // to 1.5 and b from 0 to 39, the first round picks only y 0 and 1, so 38 of the 40 points
        // of b are paired here.
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (!chosen[j]) {
                pair(nearestByScan(c.b[j], c.a), j);
            }
        }
        std::vector<std::pair<std::shared_ptr<IViewPoint>, std::shared_ptr<IViewPoint>>> actual;
        for (const auto& proposal : requirement->fungibleConstraints()) {
            const auto dimension = std::dynamic_pointer_cast<LinearDimension>(proposal);
            ASSERT_NE(dimension, nullptr);
            actual.emplace_back(dimension->startPoint(), dimension->endPoint());
        }
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(HelperTest, PlacesWithinOneMillionthGiveNothing)
{
    addPoints({{10, 0}, {10.0000005, 5}, {10.000002, 9}});
    AxisAlignedLinearDimensionCreateHelper helper(context, 0, footPrintOf(1), 1);
    // The first two are one place of the view.
    EXPECT_EQ(helper.getListNonFungiblePts(at(10, 0)), (DimensionPoints{at(10, 0), at(10.0000005, 5)}));
    // Both points belong to one column, so there is no distance to dimension. The forced form must
    // refuse them too, though it skips the grouping.
    EXPECT_EQ(helper.createAndAddLinearDimension(at(10, 0), at(10.0000005, 5)), nullptr);
    helper.forceUseInputPointVector(true);
    EXPECT_EQ(helper.createAndAddLinearDimension(DimensionPoints{at(10, 0)}, DimensionPoints{at(10.0000005, 5)}),
              nullptr);
    // A refused call must not leave an empty requirement behind in the recipe.
    EXPECT_TRUE(recipe.getDimensions().empty());
    // 2e-6 apart is another place.
    EXPECT_NE(helper.createAndAddLinearDimension(DimensionPoints{at(10, 0)}, DimensionPoints{at(10.000002, 9)}),
              nullptr);
    EXPECT_EQ(recipe.getDimensions().size(), 1u);
}

TEST_F(HelperTest, TheListFormWidensTheFirstPointsUnlessForced)
{
    addPoints({{0, 0}, {0, 5}, {20, 0}, {20, 5}});
    AxisAlignedLinearDimensionCreateHelper helper(context, 0, footPrintOf(1), 1);
    // The list deliberately runs against the view's order, so that the result shows whether it was
    // used as given or replaced by the grouped column.
    const DimensionPoints a = {at(0, 5), at(0, 0)};
    const DimensionPoints b = {at(20, 0)};

    // Widened from (0, 5) and (20, 0): both places in the view's order.
    EXPECT_EQ(spansOf(helper.createAndAddLinearDimension(a, b)), (std::vector<Span>{{0, 0, 20, 0}, {0, 5, 20, 5}}));
    recipe.clearConstraints();
    helper.forceUseInputPointVector(true);
    // Now only the listed points take part, in their own order: y 5 and then y 0, both paired with
    // the single point at (20, 0). The point (20, 5) is no longer drawn in.
    EXPECT_EQ(spansOf(helper.createAndAddLinearDimension(a, b)), (std::vector<Span>{{0, 5, 20, 0}, {0, 0, 20, 0}}));
    EXPECT_EQ(helper.createAndAddLinearDimension(DimensionPoints{}, b), nullptr);
    EXPECT_EQ(helper.createAndAddLinearDimension(a, DimensionPoints{}), nullptr);
    EXPECT_EQ(recipe.getDimensions().size(), 1u);
}

TEST_F(HelperTest, OffsetDimensionsComeAsRequirementsOfTheirOwnOneHundredAbove)
{
    const auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 50, 100);
    AnalysisFixtures::addDimensionPoints(viewData);
    for (const bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        recipe.clearConstraints();
        recipe.settings().createOffsetDimensions = flag;
        AxisAlignedLinearDimensionCreateHelper helper(context, 0, footPrintOf(27), 100);
        helper.setZone(DimensionZone::Yellow);
        const auto requirement = helper.createAndAddLinearDimension(at(0, 0), at(50, 0));
        // The returned requirement holds the two linear dimensions, whichever way the flag is set;
        // offset dimensions never appear in it.
        EXPECT_EQ(spansOf(requirement), (std::vector<Span>{{0, 0, 50, 0}, {0, 100, 50, 100}}));

        const auto& requirements = recipe.getDimensions();
        if (!flag) {
            EXPECT_EQ(requirements.size(), 1u);
            continue;
        }
        // Both dimensions find the same pair of sides; the second offset dimension is absorbed by the first,
        // which entered the recipe before the linear dimensions.
        ASSERT_EQ(requirements.size(), 2u);
        // The requirement with the offset dimension comes first in the recipe, so the returned one
        // is at index 1.
        EXPECT_EQ(requirements[1], requirement);
        ASSERT_EQ(requirements[0]->fungibleConstraints().size(), 1u);
        const auto offset = std::dynamic_pointer_cast<OffsetDimension>(requirements[0]->fungibleConstraints().front());
        ASSERT_NE(offset, nullptr);
        EXPECT_EQ(offset->line(), rectangle.sides[3]);
        EXPECT_EQ(offset->geometry(), rectangle.sides[1]);
        // The linear priority of 100 plus 100.
        EXPECT_EQ(offset->priority(), 200);
        EXPECT_EQ(offset->footPrintValue(), footPrintOf(27));
        EXPECT_EQ(offset->zone(), zoneBits(DimensionZone::Green) | zoneBits(DimensionZone::Yellow));
    }
}

TEST_F(HelperTest, AnOffsetDimensionAtTheTopOfThePriorityRangeStaysThere)
{
    SketchFixtures::addRectangle(view, 0, 0, 50, 100);
    AnalysisFixtures::addDimensionPoints(viewData);
    recipe.settings().createOffsetDimensions = true;
    const std::int64_t top = std::numeric_limits<std::int64_t>::max();
    AxisAlignedLinearDimensionCreateHelper helper(context, 0, footPrintOf(1), top);
    // Adding 100 to the largest 64-bit value would overflow, which is undefined for signed
    // integers, so the sum has to stop at the top.
    ASSERT_NE(helper.createAndAddLinearDimension(at(0, 0), at(50, 0)), nullptr);
    ASSERT_EQ(recipe.getDimensions().size(), 2u);
    EXPECT_EQ(recipe.getDimensions()[0]->fungibleConstraints().front()->priority(), top);
}

TEST_F(HelperTest, TheHelpersZoneIsOredIntoEveryNewDimension)
{
    addPoints({{0, 0}, {0, 5}, {20, 0}});
    struct Case {
        DimensionZone zone;
        std::uint8_t expected;
    };
    // Yellow gives 6, which is the 2 of Green plus 4, and Red gives 10, which is 2 plus 8.
    // Dominant gives 1 alone, without the Green bit.
    const Case cases[] = {
        {DimensionZone::Green, 2}, {DimensionZone::Yellow, 6}, {DimensionZone::Red, 10}, {DimensionZone::Dominant, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.zone));
        recipe.clearConstraints();
        AxisAlignedLinearDimensionCreateHelper helper(context, 0, footPrintOf(1), 1);
        helper.setZone(c.zone);
        const auto requirement = helper.createAndAddLinearDimension(at(0, 0), at(20, 0));
        ASSERT_NE(requirement, nullptr);
        ASSERT_EQ(requirement->fungibleConstraints().size(), 2u);
        for (const auto& proposal : requirement->fungibleConstraints()) {
            EXPECT_EQ(proposal->zone(), c.expected);
        }
    }
}

TEST_F(HelperTest, SettersReplaceWhatTheNextDimensionsReceive)
{
    addPoints({{0, 0}, {20, 0}, {40, 0}});
    AxisAlignedLinearDimensionCreateHelper helper(context, 0, footPrintOf(1), 1);
    helper.setPriority(-7);
    // The new footprint replaces the one from the constructor: the expected value has bit 100
    // only, and bit 1 is gone. The negative priority is likewise passed on unchanged.
    helper.setFootPrint(footPrintOf(100));
    const auto requirement = helper.createAndAddLinearDimension(at(0, 0), at(40, 0));
    ASSERT_NE(requirement, nullptr);
    const auto& dimension = requirement->fungibleConstraints().front();
    EXPECT_EQ(dimension->priority(), -7);
    EXPECT_EQ(dimension->footPrintValue(), footPrintOf(100));
}

TEST_F(HelperTest, AccessorsCopiesAndMoves)
{
    addPoints({{0, 0}, {0, 5}, {20, 0}});
    AxisAlignedLinearDimensionCreateHelper horizontal(context, 0, footPrintOf(1), 1);
    AxisAlignedLinearDimensionCreateHelper vertical(context, 1, footPrintOf(1), 1);
    // The same address means the helper refers to the caller's context and does not copy it, so
    // the context must outlive the helper.
    EXPECT_EQ(&horizontal.context(), &context);
    EXPECT_EQ(horizontal.axis(), 0);
    EXPECT_TRUE(horizontal.isHorizontal());
    EXPECT_FALSE(horizontal.isVertical());
    EXPECT_TRUE(vertical.isVertical());
    // The vertical helper groups by equal y, so (0, 0) stands with (20, 0) here and not with (0,
    // 5) as it does for the horizontal one.
    EXPECT_EQ(vertical.getListNonFungiblePts(at(0, 0)), (DimensionPoints{at(0, 0), at(20, 0)}));

    const DimensionPoints column = {at(0, 0), at(0, 5)};
    AxisAlignedLinearDimensionCreateHelper copy(horizontal);
    EXPECT_EQ(copy.getListNonFungiblePts(at(0, 5)), column);
    EXPECT_EQ(horizontal.getListNonFungiblePts(at(0, 5)), column);

    AxisAlignedLinearDimensionCreateHelper moved(std::move(copy));
    EXPECT_EQ(moved.getListNonFungiblePts(at(0, 5)), column);
    // The moved-from helper keeps no grouped points: a point stands alone.
    EXPECT_EQ(copy.getListNonFungiblePts(at(0, 5)), (DimensionPoints{at(0, 5)}));

    // Points added to the view data later are not seen.
    viewData.addDimensionPoint(std::make_shared<NonFungibleDimensionPoint>(SketchFixtures::addPoint(view, 0, 9)));
    EXPECT_EQ(horizontal.getListNonFungiblePts(at(0, 5)), column);
}

TEST_F(HelperTest, BadInputAddsNothing)
{
    addPoints({{0, 0}, {20, 0}});
    AxisAlignedLinearDimensionCreateHelper helper(context, 0, footPrintOf(1), 1);
    EXPECT_TRUE(helper.getListNonFungiblePts(nullptr).empty());
    EXPECT_EQ(helper.createAndAddLinearDimension(at(0, 0), nullptr), nullptr);
    EXPECT_EQ(helper.createAndAddLinearDimension(nullptr, at(0, 0)), nullptr);

    // Entries without a view point take no part.
    helper.forceUseInputPointVector(true);
    // With no view point it has no position, so it can be neither grouped nor paired.
    const auto empty = std::make_shared<NonFungibleDimensionPoint>(std::vector<std::shared_ptr<IViewPoint>>{});
    // Once null and the empty point are dropped, the first place has nothing left, and the call
    // ends as it would with an empty list.
    EXPECT_EQ(helper.createAndAddLinearDimension(DimensionPoints{nullptr, empty}, DimensionPoints{at(20, 0)}), nullptr);
    EXPECT_EQ(spansOf(helper.createAndAddLinearDimension(DimensionPoints{nullptr, at(0, 0)},
                                                         DimensionPoints{at(20, 0), empty})),
              (std::vector<Span>{{0, 0, 20, 0}}));
    // Of all the calls so far only the last one could pair anything, and the refused ones added no
    // requirement.
    EXPECT_EQ(recipe.getDimensions().size(), 1u);

    // No recipe, no view data.
    AutoDimensionViewDataDimGeneratorContext noRecipe{&viewData, nullptr};
    AxisAlignedLinearDimensionCreateHelper withoutRecipe(noRecipe, 0, footPrintOf(1), 1);
    EXPECT_EQ(withoutRecipe.createAndAddLinearDimension(at(0, 0), at(20, 0)), nullptr);
    // Without view data there is nothing to group, so each given point forms a place of its own. A
    // dimension between the two can still be made and goes into the fixture's recipe.
    AutoDimensionViewDataDimGeneratorContext noViewData{nullptr, &recipe};
    AxisAlignedLinearDimensionCreateHelper withoutViewData(noViewData, 0, footPrintOf(1), 1);
    EXPECT_EQ(withoutViewData.getListNonFungiblePts(at(0, 0)), (DimensionPoints{at(0, 0)}));
    EXPECT_NE(withoutViewData.createAndAddLinearDimension(at(20, 0), at(0, 0)), nullptr);
}

TEST_F(HelperTest, AFullRecipeRefusesTheDimensions)
{
    addPoints({{0, 0}, {20, 0}, {40, 0}});
    AxisAlignedLinearDimensionCreateHelper helper(context, 0, footPrintOf(1), 1);
    // Even with a limit of 0 the first requirement is accepted; the second is refused, when one is
    // already held. The null result tells the caller that nothing was added.
    recipe.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
    ASSERT_NE(helper.createAndAddLinearDimension(at(0, 0), at(20, 0)), nullptr);
    EXPECT_EQ(helper.createAndAddLinearDimension(at(0, 0), at(40, 0)), nullptr);
    EXPECT_EQ(recipe.getDimensions().size(), 1u);
}

}  // namespace
}  // namespace Vemo
