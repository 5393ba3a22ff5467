// Tests of the recipe's fixed point: the base view's fixed or linked point nearest to the centroid of all its
// dimension points, the first of equally near ones, null without any, and the other views passed over.
#include "vemo/analysis/FixedPointIdentifierAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"

#include "analysis/HostAnalysisTestSupport.h"
#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

// A dimension point of no view, standing for a fixed point found earlier.
std::shared_ptr<NonFungibleDimensionPoint> strayPoint()
{
    return std::make_shared<NonFungibleDimensionPoint>(View::makePoint(nullptr, KrGePoint3d(7, 7, 0), 0));
}

struct PointEntry {
    double x;
    double y;
    PointFlag flag;
};

TEST(FixedPointIdentifierAlgo, ChoosesTheFixedOrLinkedPointNearestToTheCentroid)
{
    struct Case {
        std::string name;
        std::vector<PointEntry> points;
        // Index of the expected fixed point, or -1 for none.
        int expected;
    };
    const std::vector<Case> cases = {
        // Centroid (4.8, 4.8): (4, 4) lies 1.13 from it, (0, 0) 6.79.
        {"the nearest of a fixed and a linked point",
         {{0, 0, PointFlag::Fixed},
          {10, 0, PointFlag::None},
          {10, 10, PointFlag::None},
          {0, 10, PointFlag::None},
          {4, 4, PointFlag::Linked}},
         4},
        // Centroid (5, 5): both lie 7.07 from it; (0, 0) comes first in the list.
        {"the first of two equally near points",
         {{10, 10, PointFlag::Linked}, {0, 10, PointFlag::None}, {10, 0, PointFlag::None}, {0, 0, PointFlag::Fixed}},
         3},
        // Unfixed points count for the centroid (here (6, 0)) but are never chosen.
        {"the centroid takes every point",
         {{0, 0, PointFlag::Fixed}, {9, 0, PointFlag::Fixed}, {15, 0, PointFlag::None}},
         1},
        {"no fixed or linked point", {{0, 0, PointFlag::None}, {3, 3, PointFlag::None}}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = SketchFixtures::makeView();
        std::vector<std::shared_ptr<ViewPoint>> points;
        for (const auto& entry : c.points) {
            points.push_back(addFlaggedPoint(view, entry.x, entry.y, entry.flag));
        }
        auto chain = AnalysisFixtures::makeChain(view);
        DimensionRecipe recipe("recipe", false, false, false);
        // An earlier fixed point is replaced, also by none.
        recipe.fixedPoint(strayPoint());

        ASSERT_TRUE(runOnRecipe<TestFixedPointIdentifierDef>(*chain, recipe));
        const auto expected = c.expected < 0 ? nullptr : NonFungibleDimensionPoint::get(points[c.expected]);
        EXPECT_EQ(recipe.fixedPoint(), expected);
    }
}

TEST(FixedPointIdentifierAlgo, OnlyTheBaseViewDecides)
{
    auto base = SketchFixtures::makeView();
    SketchFixtures::addRectangle(base, 0, 0, 10, 10);
    const auto fixed = addFlaggedPoint(base, 6, 6, PointFlag::Fixed);
    auto first = SketchFixtures::makeView();
    addFlaggedPoint(first, 0, 0, PointFlag::Fixed);
    auto second = SketchFixtures::makeView();
    addFlaggedPoint(second, 1, 1, PointFlag::None);
    SketchFixtures::addChildView(base, first);
    SketchFixtures::addChildView(base, second);
    auto chain = AnalysisFixtures::makeChain(base);
    ASSERT_EQ(chain->viewData.size(), 3u);
    DimensionRecipe recipe("recipe", false, false, false);

    ASSERT_TRUE(runOnRecipe<TestFixedPointIdentifierDef>(*chain, recipe));
    EXPECT_EQ(recipe.fixedPoint(), NonFungibleDimensionPoint::get(fixed));
    SketchFixtures::clearChildViews(base);
}

TEST(FixedPointIdentifierAlgo, AViewWithoutPointsGivesNoFixedPoint)
{
    auto chain = AnalysisFixtures::makeChain(SketchFixtures::makeView());
    DimensionRecipe recipe("recipe", false, false, false);
    recipe.fixedPoint(strayPoint());
    ASSERT_TRUE(runOnRecipe<TestFixedPointIdentifierDef>(*chain, recipe));
    EXPECT_EQ(recipe.fixedPoint(), nullptr);
}

}  // namespace
}  // namespace Vemo
