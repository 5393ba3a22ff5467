// Tests of the fixed-point identifier: the base view's fixed or linked dimension points, each once and in
// list order, appended on every run; other views and missing view data are passed over.
#include "vemo/analysis/FixedPointsIdentifierAlgo.h"

#include <memory>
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

using DimensionPoints = AutoDimensionViewData::DimensionPoints;

std::shared_ptr<NonFungibleDimensionPoint> dimensionPointOf(const std::shared_ptr<ViewPoint>& point)
{
    return NonFungibleDimensionPoint::get(point);
}

TEST(FixedPointsIdentifierAlgo, AppendsTheFixedOrLinkedPointsOfTheBaseView)
{
    auto base = SketchFixtures::makeView();
    const auto rectangle = SketchFixtures::addRectangle(base, 0, 0, 10, 5);
    markFixed(rectangle.corners[2]);   // (10, 5)
    markLinked(rectangle.corners[3]);  // (0, 5)
    // An unfixed point at the fixed corner: the dimension point holding both counts once.
    SketchFixtures::addPoint(base, 10, 5);
    const auto lone = addFlaggedPoint(base, 20, 20, PointFlag::Fixed);
    auto child = SketchFixtures::makeView();
    addFlaggedPoint(child, 1, 1, PointFlag::Fixed);
    SketchFixtures::addChildView(base, child);
    auto chain = AnalysisFixtures::makeChain(base);
    ASSERT_EQ(chain->viewData.size(), 2u);
    // A dimension point listed twice is collected once.
    chain->viewData[0].addDimensionPoint(dimensionPointOf(lone));
    DimensionRecipe recipe("recipe", false, false, false);

    ASSERT_TRUE(runOnRecipe<TestFixedPointsIdentifierDef>(*chain, recipe));
    const DimensionPoints expected = {dimensionPointOf(rectangle.corners[3]), dimensionPointOf(rectangle.corners[2]),
                                      dimensionPointOf(lone)};
    EXPECT_EQ(chain->viewData[0].getFixedPoints(), expected);
    EXPECT_TRUE(chain->viewData[1].getFixedPoints().empty());

    // A second run appends the same points again.
    ASSERT_TRUE(runOnRecipe<TestFixedPointsIdentifierDef>(*chain, recipe));
    DimensionPoints twice = expected;
    twice.insert(twice.end(), expected.begin(), expected.end());
    EXPECT_EQ(chain->viewData[0].getFixedPoints(), twice);
    SketchFixtures::clearChildViews(base);
}

TEST(FixedPointsIdentifierAlgo, ElementsWithoutViewDataOrViewArePassedOver)
{
    auto view = SketchFixtures::makeView();
    addFlaggedPoint(view, 1, 2, PointFlag::Fixed);
    AutoDimensionViewData withView(view);
    AnalysisFixtures::addDimensionPoints(withView);
    AutoDimensionViewData withoutView(nullptr);
    DimensionRecipe recipe("recipe", false, false, false);

    FixedPointsIdentifierAlgo algorithm(
        IDatumAlgorithm::Context({DatumAlgoContext{nullptr, &recipe}, DatumAlgoContext{&withoutView, &recipe},
                                  DatumAlgoContext{&withView, &recipe}},
                                 nullptr, &recipe));
    EXPECT_TRUE(algorithm.execute());
    EXPECT_TRUE(withoutView.getFixedPoints().empty());
    EXPECT_EQ(withView.getFixedPoints(), withView.getDimensionPoints());
}

}  // namespace
}  // namespace Vemo
