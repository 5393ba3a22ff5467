// Tests of the shared drawings: what the engine's analysis finds in each (dimension points and loops), that
// the hole circles carry their features, and that the inter-view cache carries the points of the three-view
// block from view to view.
#include "support/DrawingFixtures.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/analysis/InterViewInfo.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgorithmFamilies.h"

#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

// The loops of every view of the harness's chain: "<shape> <curves>c <points>p" per loop, views one after
// the other.
std::vector<std::string> loopsOf(RecipeHarness& harness)
{
    // The result is one flat list with no mark between views, so an expected list fixes the order
    // of the views as well as the order of loops within each.
    std::vector<std::string> loops;
    for (const auto& data : harness.chainInfo().viewData) {
        for (const auto& loop : data.loops()) {
            loops.push_back(getLoopTypeString(loop->getShapeType()) + " " + std::to_string(loop->curves().size()) +
                            "c " + std::to_string(loop->points().size()) + "p");
        }
    }
    return loops;
}

TEST(DrawingFixturesTest, TheAnalysisFindsTheLoopsOfEachSketch)
{
    struct Case {
        const char* name;
        std::function<SketchDocument()> make;
        std::size_t dimensionPoints;
        std::vector<std::string> loops;
    };
    // A closed outline of n curves has n curve ends, so points beyond that count are not corners.
    // The filleted rectangle has 6 points on 5 curves, one extra, and the circular slot has 7 on
    // 4, three extra.
    const Case cases[] = {
        {"rectangle", &DrawingFixtures::rectangle, 4, {"TwoPointRectangle 4c 4p"}},
        {"chamfered rectangle", &DrawingFixtures::chamferedRectangle, 5, {"Unknown 5c 5p"}},
        {"filleted rectangle", &DrawingFixtures::filletedRectangle, 6, {"Unknown 5c 6p"}},
        {"straight slot", &DrawingFixtures::straightSlot, 6, {"OverallLinearSlot 4c 6p"}},
        {"circular slot", &DrawingFixtures::circularSlot, 7, {"CircularSlot 4c 7p"}},
        {"L-shape", &DrawingFixtures::lShape, 6, {"Unknown 6c 6p"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(c.make());
        // The check has to stop the case, because front() on an empty vector is undefined.
        ASSERT_EQ(harness.chainInfo().viewData.size(), 1U);
        EXPECT_EQ(harness.chainInfo().viewData.front().getDimensionPoints().size(), c.dimensionPoints);
        EXPECT_EQ(loopsOf(harness), c.loops);
    }
}

TEST(DrawingFixturesTest, ThePlateHasTwoCongruentHolesThatCarryTheirFeatures)
{
    const HostDrawing plate = DrawingFixtures::plateWithTwoHoles();
    const auto feature = plate.curve("C1")->feature();
    // The cast gives null for a missing feature as well as for another type. Passing here means
    // the comparison for C2 below cannot succeed as null against null.
    ASSERT_NE(std::dynamic_pointer_cast<HoleFeature>(feature), nullptr);
    EXPECT_EQ(plate.curve("C2")->feature(), feature);
    EXPECT_EQ(plate.curve("L1")->feature(), nullptr);

    RecipeHarness harness(plate.view());
    const auto& data = harness.chainInfo().viewData.front();
    // Four corners and one point for each circle make 6, the same total as the loops listed next:
    // 4 + 1 + 1.
    EXPECT_EQ(data.getDimensionPoints().size(), 6U);
    EXPECT_EQ(loopsOf(harness), (std::vector<std::string>{"TwoPointRectangle 4c 4p", "Circle 1c 1p", "Circle 1c 1p"}));
    // The groups hold indices into the view's loops. The rectangle, 0, stands alone, while the
    // equal circles, 1 and 2, share a group.
    EXPECT_EQ(data.getUniqueLoops(), (std::vector<std::vector<uint32_t>>{{0}, {1, 2}}));

    // Two different feature types are passed, so swapping them between the holes would fail the
    // checks below.
    const auto first = std::make_shared<HoleFeature>();
    const auto second = std::make_shared<ThreadFeature>();
    const HostDrawing own = DrawingFixtures::plateWithTwoHoles(first, second);
    EXPECT_EQ(own.curve("C1")->feature(), first);
    EXPECT_EQ(own.curve("C2")->feature(), second);
    // Text that already carries a curve name comes back as it was, including the digits in p2000
    // and fp{5}.
    EXPECT_EQ(own.named("CircularDimension [C1] p2000 Green fp{5}"), "CircularDimension [C1] p2000 Green fp{5}");
    // Ids inside the brackets are replaced by point names. They are read from the drawing at run
    // time, so the test does not depend on how ids are handed out.
    EXPECT_EQ(own.named("LinearDimension [" + std::to_string(own.point("H1")->id()) + " " +
                        std::to_string(own.point("P3")->id()) + "] p1 Green fp{}"),
              "LinearDimension [H1 P3] p1 Green fp{}");
}

TEST(DrawingFixturesTest, TheBlocksViewsAreChainedAndCarryPointsIntoEachOther)
{
    const HostDrawing block = DrawingFixtures::threeViewBlock();
    RecipeHarness harness(block.view());
    // A reference is needed here, since the contexts built below keep the addresses of these
    // elements. The list must not grow or shrink while they are in use.
    auto& viewData = harness.chainInfo().viewData;
    ASSERT_EQ(viewData.size(), 3U);
    EXPECT_EQ(viewData[0].view(), block.views[0]);
    EXPECT_EQ(viewData[1].view(), block.views[1]);
    EXPECT_EQ(viewData[2].view(), block.views[2]);
    EXPECT_EQ(loopsOf(harness), (std::vector<std::string>{"TwoPointRectangle 4c 4p", "TwoPointRectangle 4c 4p",
                                                          "TwoPointRectangle 4c 4p"}));

    std::vector<AutoDimensionViewDataDimGeneratorContext> elements;
    for (auto& data : viewData) {
        elements.push_back({&data, &harness.recipe()});
    }
    const IAutoDimensionGeneratorAlgorithm::Context context(std::move(elements), &harness.chainInfo(),
                                                            &harness.recipe());
    InterViewInfo info;
    // The cache has to be filled before any lookup; the lambda below reads from this same object.
    info.cacheViewData(context);

    const auto f1 = NonFungibleDimensionPoint::get(block.point("F1"));
    ASSERT_NE(f1, nullptr);
    // The names of the points the cache finds for F1 along one model axis, per view id.
    const auto found = [&](InterViewInfo::Direction3d axis) {
        InterViewInfo::ViewPointsMap points;
        info.getInterViewPointsIncludingFungibleOnes(f1, axis, points);
        // Sets make the comparison independent of the order in which the cache yields points, and
        // a view without points gets no key.
        std::map<std::uint64_t, std::set<std::string>> names;
        for (const auto& [view, set] : points) {
            for (const auto& point : set) {
                names[view->id()].insert(block.nameOf(point->fungiblePoints().front()));
            }
        }
        return names;
    };
    using Names = std::map<std::uint64_t, std::set<std::string>>;
    // F1 itself is part of its own result. Comparing whole maps also proves absence: view 3 has no
    // entry along X, view 2 none along Y and view 1 none along Z.
    EXPECT_EQ(found(InterViewInfo::Direction3d::X), (Names{{1, {"F1", "F4"}}, {2, {"T1", "T4"}}}));
    EXPECT_EQ(found(InterViewInfo::Direction3d::Y), (Names{{1, {"F1", "F2"}}, {3, {"R1", "R2"}}}));
    EXPECT_EQ(found(InterViewInfo::Direction3d::Z), (Names{{2, {"T1", "T2"}}, {3, {"R1", "R4"}}}));
}

}  // namespace
}  // namespace Vemo
