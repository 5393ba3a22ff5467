// Tests of the dimension point generator: grouping of a view's points by position within the tolerance,
// the order of the dimension points, the back-links of view points, views of a chain taken one by one,
// run directly through the definition and through the engine's initialize.
#include "vemo/analysis/DimensionPointGeneratorAlgorithm.h"

#include <cstddef>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgorithmType.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/HostViewStubs.h"
#include "support/SketchFixtures.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

// A host view whose point list may hold empty entries, which the sketch classes never do.
std::shared_ptr<IView> listView(std::vector<std::shared_ptr<IViewPoint>> points)
{
    auto view = std::make_shared<HostStubs::StubView>();
    view->pointList = std::move(points);
    view->viewId = 7;
    return view;
}

// Runs the algorithm that the registered definition's class builds, with enabled settings.
bool runGenerator(AutoDimensionViewChainInfo& chain)
{
    DimensionPointGeneratorAlgorithmDef definition(AlgorithmType::DimensionPointGenerator);
    DimensionRecipe recipe("recipe", false, false, false);
    const auto settings = definition.createAlgorithmSettings(TurnOn{});
    const auto algorithm = definition.createAlgorithm(chain, recipe, settings);
    EXPECT_EQ(algorithm->algoSettings(), settings);
    return algorithm->execute();
}

using Groups = std::vector<std::vector<std::size_t>>;

// The dimension points of the view data as lists of indices into the given view points.
Groups groupsOf(const AutoDimensionViewData& viewData, const std::vector<std::shared_ptr<ViewPoint>>& points)
{
    Groups groups;
    for (const auto& dimensionPoint : viewData.getDimensionPoints()) {
        std::vector<std::size_t> group;
        for (const auto& viewPoint : dimensionPoint->fungiblePoints()) {
            for (std::size_t i = 0; i < points.size(); ++i) {
                if (points[i] == viewPoint) {
                    group.push_back(i);
                }
            }
        }
        groups.push_back(group);
    }
    return groups;
}

TEST(DimensionPointGeneratorAlgorithmTest, GroupsPointsByPositionInAscendingOrder)
{
    struct Case {
        const char* name;
        std::vector<KrGePoint3d> positions;
        Groups expected;
    };
    const Case cases[] = {
        {"points within the tolerance share one place", {{0, 0, 0}, {5e-7, 0, 0}, {1, 0, 0}}, {{0, 1}, {2}}},
        {"the first point met fixes the place", {{0, 0, 0}, {9e-7, 0, 0}, {1.8e-6, 0, 0}}, {{0, 1}, {2}}},
        {"the bound itself is within the tolerance", {{0, 0, 0}, {0, 1e-6, 0}}, {{0, 1}}},
        {"z takes part", {{2, 3, 0}, {2, 3, 1}}, {{0}, {1}}},
        {"ascending x, then y, then z",
         {{5, 0, 0}, {1, 2, 0}, {1, 1, 0}, {1, 1, -1}, {5, 0, 0}},
         {{3}, {2}, {1}, {0, 4}}},
        {"list order within a place", {{4, 4, 0}, {0, 0, 0}, {4, 4, 0}, {4, 4, 0}}, {{1}, {0, 2, 3}}},
        {"no points", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = SketchFixtures::makeView();
        std::vector<std::shared_ptr<ViewPoint>> points;
        for (const KrGePoint3d& position : c.positions) {
            points.push_back(View::makePoint(view, position, points.size()));
        }
        AutoDimensionViewChainInfo chain(view);
        EXPECT_TRUE(runGenerator(chain));

        const AutoDimensionViewData& viewData = chain.viewData.front();
        EXPECT_EQ(groupsOf(viewData, points), c.expected);
        // Both lists hold the same objects; no point is numbered; every view point links back.
        EXPECT_EQ(viewData.getPoints(), viewData.getDimensionPoints());
        for (const auto& dimensionPoint : viewData.getDimensionPoints()) {
            EXPECT_EQ(dimensionPoint->index(), 0U);
            EXPECT_EQ(dimensionPoint->appData(), nullptr);
            for (const auto& viewPoint : dimensionPoint->fungiblePoints()) {
                EXPECT_EQ(NonFungibleDimensionPoint::get(viewPoint), dimensionPoint);
            }
        }
    }
}

TEST(DimensionPointGeneratorAlgorithmTest, EmptyEntriesOfThePointListAreSkipped)
{
    const auto sketch = SketchFixtures::makeView();
    const auto point = SketchFixtures::addPoint(sketch, 1.0, 2.0);
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<IViewPoint>> points;
        std::size_t expected;
    };
    const Case cases[] = {
        {"only empty entries", {nullptr, nullptr}, 0},
        {"empty entries around a point", {nullptr, point, nullptr}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoDimensionViewChainInfo chain(listView(c.points));
        EXPECT_TRUE(runGenerator(chain));
        ASSERT_EQ(chain.viewData.front().getDimensionPoints().size(), c.expected);
    }
}

TEST(DimensionPointGeneratorAlgorithmTest, OnlyTheViewsPointListIsRead)
{
    // The curves' end points are listed in the sketch; a host view listing no points gets none.
    const auto sketch = SketchFixtures::makeView();
    SketchFixtures::addRectangle(sketch, 0.0, 0.0, 2.0, 1.0);
    AutoDimensionViewChainInfo chain(listView({}));
    EXPECT_TRUE(runGenerator(chain));
    EXPECT_TRUE(chain.viewData.front().getDimensionPoints().empty());
}

TEST(DimensionPointGeneratorAlgorithmTest, EachViewOfAChainGetsItsOwnPoints)
{
    const auto root = SketchFixtures::makeView();
    const auto left = SketchFixtures::makeView();
    const auto right = SketchFixtures::makeView();
    SketchFixtures::addChildView(root, left);
    SketchFixtures::addChildView(root, right);
    // The same positions in every view, a different number of points in each.
    for (int i = 0; i < 1; ++i)
        SketchFixtures::addPoint(root, i, 0.0);
    for (int i = 0; i < 2; ++i)
        SketchFixtures::addPoint(left, i, 0.0);
    for (int i = 0; i < 3; ++i)
        SketchFixtures::addPoint(right, i, 0.0);

    AutoDimensionViewChainInfo chain(left);
    EXPECT_TRUE(runGenerator(chain));
    ASSERT_EQ(chain.viewData.size(), 3U);
    const std::shared_ptr<IView> expectedViews[] = {root, left, right};
    for (std::size_t v = 0; v < chain.viewData.size(); ++v) {
        SCOPED_TRACE(v);
        const AutoDimensionViewData& viewData = chain.viewData[v];
        EXPECT_EQ(viewData.getDimensionPoints().size(), v + 1);
        for (const auto& dimensionPoint : viewData.getDimensionPoints()) {
            EXPECT_EQ(dimensionPoint->view(), expectedViews[v]);
        }
    }
}

TEST(DimensionPointGeneratorAlgorithmTest, InitializeFindsTheDimensionPointsOfEveryView)
{
    TestHost::globalInterface();
    ASSERT_NE(AutoDimensionAlgoManager::getManager().getAlgoDef("DimensionPointGeneratorAlgorithm"), nullptr);

    // A rectangle with a hole: four corners and the hole's centre, plus a second point on a corner.
    const auto view = SketchFixtures::makeView();
    const auto part = SketchFixtures::addRectangleWithHole(view, 0.0, 0.0, 40.0, 20.0, 10.0, 10.0, 3.0);
    const auto onCorner = SketchFixtures::addPoint(view, 40.0, 20.0);

    DimensionEngine engine(view);
    engine.initialize();
    const auto& viewData = engine.viewChainInfo().viewData.front();
    const auto& points = viewData.getDimensionPoints();
    ASSERT_EQ(points.size(), 5U);
    const KrGePoint3d expected[] = {{0, 0, 0}, {0, 20, 0}, {10, 10, 0}, {40, 0, 0}, {40, 20, 0}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(points[i]->projectedPoint().isEqualTo(expected[i])) << i;
    }
    EXPECT_EQ(points[4]->fungiblePoints(),
              (std::vector<std::shared_ptr<IViewPoint>>{part.outline.corners[2], onCorner}));
    EXPECT_EQ(NonFungibleDimensionPoint::get(part.holeCentre), points[2]);
}

}  // namespace
}  // namespace Vemo
