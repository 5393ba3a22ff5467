// The colinear line analysis registered by a host at a stage of its choice: DimensionEngine::initialize gives
// the view its colinear groups with the registered default settings. Runs in a program of its own because it
// registers a definition.
#include <memory>

#include <gtest/gtest.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/ColinearLinesGroup.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"

#include "analysis/HostAnalysisTestSupport.h"
#include "support/SketchFixtures.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

TEST(ColinearLinesGeneratorRegistered, InitializeGroupsTheViewsLines)
{
    TestHost::globalInterface();
    registerUnlessPresent<TestColinearLinesGeneratorDef>(kColinearLinesStage);

    auto view = SketchFixtures::makeView();
    const auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 10, 5);
    const auto beside = SketchFixtures::addRectangle(view, 20, 0, 30, 5);
    DimensionEngine engine(view);
    engine.initialize();

    const auto& groups = engine.viewChainInfo().viewData.front().getColinearLines();
    ASSERT_NE(groups, nullptr);
    // y = 0, x = 10, y = 5, x = 0, x = 30, x = 20, in the order of their first lines.
    ASSERT_EQ(groups->getColinearLinesGroup().size(), 6u);
    EXPECT_EQ(groups->getColinearLinesGroup()[0]->lines(),
              (ColinearLinesGroup::Lines{rectangle.sides[0], beside.sides[0]}));
    EXPECT_EQ(groups->getColinearLinesGroup()[2]->lines(),
              (ColinearLinesGroup::Lines{rectangle.sides[2], beside.sides[2]}));
}

}  // namespace
}  // namespace Vemo
