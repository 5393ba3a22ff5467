// The graph-based loop generator registered by a host as a loop generator: DimensionEngine::initialize runs
// it after whatever loop generator the built-in table registers, so the view's loops are the graph's. Runs in
// a program of its own because it registers a definition.
#include <memory>

#include <gtest/gtest.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "analysis/HostAnalysisTestSupport.h"
#include "support/SketchFixtures.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

TEST(GraphBasedLoopGeneratorRegistered, InitializeFindsTheGraphsLoops)
{
    TestHost::globalInterface();
    registerUnlessPresent<DimensionPointGeneratorAlgorithmDef>(AlgorithmType::DimensionPointGenerator);
    registerUnlessPresent<TestGraphBasedLoopGeneratorDef>(AlgorithmType::DimensionLoopGenerator);

    // The rasters of the two rectangles touch where a corner of the second lies on an edge of the first;
    // no point object joins them.
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangle(view, 0, 0, 10, 10);
    SketchFixtures::addRectangle(view, 10, 5, 20, 13);
    DimensionEngine engine(view);
    engine.initialize();

    const AutoDimensionViewData& data = engine.viewChainInfo().viewData.front();
    ASSERT_EQ(data.getDimensionPoints().size(), 8u);
    ASSERT_EQ(data.loops().size(), 2u);
    EXPECT_EQ(data.loops()[0]->points().size(), 4u);
    EXPECT_EQ(data.loops()[1]->points().size(), 4u);
    EXPECT_EQ(data.getLoopSymmetryInfo().size(), 2u);
}

}  // namespace
}  // namespace Vemo
