// Tests of dimension points: their back-links from view points, their curves, validity, and the map
// from view points to dimension points.
#include "vemo/engine/model/DimensionPoint.h"

#include <memory>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using PointList = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

TEST(DimensionPointTest, ConstructionAndAccessors)
{
    const auto view = SketchFixtures::makeView();
    const auto a = SketchFixtures::addPoint(view, 2, 3);
    // Lies at the same coordinates as the first point but is a separate object, so the tests on
    // lists tell the two apart by pointer.
    const auto b = SketchFixtures::addPoint(view, 2, 3);

    NonFungibleDimensionPoint single(a);
    EXPECT_EQ(single.index(), 0U);
    ASSERT_EQ(single.fungiblePoints().size(), 1U);
    EXPECT_EQ(single.fungiblePoints().front(), a);

    NonFungibleDimensionPoint pair(std::vector<std::shared_ptr<IViewPoint>>{a, b});
    // The same view point goes in a second time. The count of 3 expected next shows that adding
    // appends without looking for duplicates.
    pair.addFungiblePoint(a);
    EXPECT_EQ(pair.fungiblePoints().size(), 3U);
    // Every held view point lies at (2, 3), so the expected result does not depend on which of
    // them is used.
    EXPECT_EQ(pair.projectedPoint(), KrGePoint3d(2, 3, 0));
    EXPECT_EQ(pair.view(), view);

    pair.setIndex(17);
    NonFungibleDimensionPoint copy(pair);
    EXPECT_EQ(copy.index(), 17U);
    // The lists are compared pointer by pointer, so a copy has to refer to the same view points
    // and not to clones of them.
    EXPECT_EQ(copy.fungiblePoints(), pair.fungiblePoints());

    NonFungibleDimensionPoint moved(std::move(copy));
    EXPECT_EQ(moved.index(), 17U);
    EXPECT_EQ(moved.fungiblePoints().size(), 3U);
    // The move has to hand the list over, not copy it: the target holds all three entries and the
    // source is left with none.
    EXPECT_TRUE(copy.fungiblePoints().empty());  // NOLINT(bugprone-use-after-move)
}

TEST(DimensionPointTest, BackLinkFollowsSetAndTheDimensionPointsLifetime)
{
    const auto view = SketchFixtures::makeView();
    const auto p = SketchFixtures::addPoint(view, 0, 0);
    EXPECT_EQ(NonFungibleDimensionPoint::get(p), nullptr);
    {
        const auto first = std::make_shared<NonFungibleDimensionPoint>(p);
        NonFungibleDimensionPoint::set(p, first);
        EXPECT_EQ(NonFungibleDimensionPoint::get(p), first);

        const auto second = std::make_shared<NonFungibleDimensionPoint>(p);
        // Setting a link replaces the earlier one, although the first dimension point is still
        // alive and still lists this view point.
        NonFungibleDimensionPoint::set(p, second);
        EXPECT_EQ(NonFungibleDimensionPoint::get(p), second);
        NonFungibleDimensionPoint::set(p, nullptr);
        EXPECT_EQ(NonFungibleDimensionPoint::get(p), nullptr);
        // Linked again after the clearing above, so that a live link exists when the scope ends.
        // Otherwise the null expected afterwards would prove nothing about lifetime.
        NonFungibleDimensionPoint::set(p, second);
    }
    // The link is weak: the dimension point is gone.
    EXPECT_EQ(NonFungibleDimensionPoint::get(p), nullptr);

    EXPECT_EQ(NonFungibleDimensionPoint::get(nullptr), nullptr);
    // There is no expectation here: the test only needs the call with a null view point to return
    // normally.
    NonFungibleDimensionPoint::set(nullptr, std::make_shared<NonFungibleDimensionPoint>(p));
}

TEST(DimensionPointTest, EdgesListEveryViewPointsCurvesWithRepeats)
{
    const auto view = SketchFixtures::makeView();
    const auto left = SketchFixtures::addPoint(view, -5, 0);
    const auto corner = SketchFixtures::addPoint(view, 0, 0);
    const auto up = SketchFixtures::addPoint(view, 0, 5);
    const auto first = SketchFixtures::addLine(view, left, corner);
    const auto second = SketchFixtures::addLine(view, corner, up);
    // A second view point on the same spot, used by the first line again.
    const auto twin = SketchFixtures::addPoint(view, 0, 0);
    // The line already ends at the corner, so it now belongs to two view points of the same
    // dimension point.
    SketchFixtures::linkCurve(twin, first);

    const NonFungibleDimensionPoint point(std::vector<std::shared_ptr<IViewPoint>>{corner, twin});
    // The corner contributes both lines in the order they were added, then the twin contributes
    // the first one again. Two curves therefore give three entries, and a caller that needs each
    // curve once must remove the repeats itself.
    const std::vector<std::shared_ptr<IViewCurve>> expected{first, second, first};
    EXPECT_EQ(point.edges(), expected);
}

TEST(DimensionPointTest, ValidityOfPointsAndLists)
{
    const auto view = SketchFixtures::makeView();
    const auto p = SketchFixtures::addPoint(view, 0, 0);
    // A dimension point is valid when it has at least one view point and none of them is null. The
    // next two objects each break one half of that rule.
    const auto valid = std::make_shared<NonFungibleDimensionPoint>(p);
    const auto empty = std::make_shared<NonFungibleDimensionPoint>(std::vector<std::shared_ptr<IViewPoint>>{});
    const auto holdsNull =
        std::make_shared<NonFungibleDimensionPoint>(std::vector<std::shared_ptr<IViewPoint>>{p, nullptr});

    EXPECT_TRUE(valid->isValid());
    EXPECT_FALSE(empty->isValid());
    EXPECT_FALSE(holdsNull->isValid());

    struct Case {
        const char* name;
        PointList list;
        bool expected;
    };
    const Case cases[] = {
        {"empty list", {}, false},
        {"valid points", {valid, valid}, true},
        {"a point without view points", {valid, empty}, false},
        {"a null point", {valid, nullptr}, false},
        {"a null view point", {holdsNull}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This is the free function for lists, not the member used above. It wants a list that is
        // not empty and holds only valid points, but accepts the same point twice.
        EXPECT_EQ(isValid(c.list), c.expected);
    }
}

TEST(DimensionPointTest, PointWithoutViewPointsAnswersEmptyInsteadOfFailing)
{
    const NonFungibleDimensionPoint empty(std::vector<std::shared_ptr<IViewPoint>>{});
    // The origin is also a legal position, so a caller that must recognise an empty point should
    // look at the null view or the empty list instead.
    EXPECT_EQ(empty.projectedPoint(), KrGePoint3d::kOrigin);
    EXPECT_EQ(empty.view(), nullptr);
    EXPECT_TRUE(empty.edges().empty());
}

TEST(DimensionPointTest, MapFindsTheLastDimensionPointHoldingAViewPoint)
{
    const auto view = SketchFixtures::makeView();
    const auto shared = SketchFixtures::addPoint(view, 0, 0);
    const auto own = SketchFixtures::addPoint(view, 1, 0);
    const auto stranger = SketchFixtures::addPoint(view, 2, 0);
    // One view point is held by the entries at 0 and 2, and the null entry between them has to be
    // skipped while the map is built.
    const PointList points{
        std::make_shared<NonFungibleDimensionPoint>(std::vector<std::shared_ptr<IViewPoint>>{shared, own}),
        nullptr,
        std::make_shared<NonFungibleDimensionPoint>(shared),
    };

    const FungibleToNonFungiblePointMap map(points);
    // The later entry wins: the shared view point leads to entry 2, while the one held by entry 0
    // alone still leads there.
    EXPECT_EQ(map.nonFungiblePoint(shared), points[2]);
    EXPECT_EQ(map.nonFungiblePoint(own), points[0]);
    EXPECT_EQ(map.nonFungiblePoint(stranger), nullptr);
    EXPECT_EQ(map.nonFungiblePoint(nullptr), nullptr);
    // Addresses are compared, not contents: the map refers to the caller's list, so that list must
    // outlive the map.
    EXPECT_EQ(&map.nonFungiblePoints(), &points);

    const FungibleToNonFungiblePointMap copy(map);
    // A copied map refers to the same caller's list as its source, not to the source map.
    EXPECT_EQ(&copy.nonFungiblePoints(), &points);
    EXPECT_EQ(copy.nonFungiblePoint(own), points[0]);
}

TEST(DimensionPointTest, MapCannotBeBuiltFromATemporaryList)
{
    // The map keeps a reference to the list, so a temporary would leave it dangling. These checks
    // run at compile time: breaking the rule stops the build.
    static_assert(std::is_constructible_v<FungibleToNonFungiblePointMap, const PointList&>);
    static_assert(std::is_constructible_v<FungibleToNonFungiblePointMap, PointList&>);
    static_assert(!std::is_constructible_v<FungibleToNonFungiblePointMap, PointList&&>);
    // A const temporary would bind to a const reference parameter, so refusing plain temporaries
    // alone would not cover this case.
    static_assert(!std::is_constructible_v<FungibleToNonFungiblePointMap, const PointList&&>);
    SUCCEED();
}

}  // namespace
}  // namespace Vemo
