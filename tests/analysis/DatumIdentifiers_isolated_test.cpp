// The fixed-point and datum identifiers registered by a host in the order their inputs need, after the loops:
// DimensionEngine::initialize runs them on the engine-level recipe, and setDatumData hands their fixed point,
// datum and settings to a new recipe. Runs in a program of its own because it registers definitions.
#include <memory>

#include <gtest/gtest.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "analysis/HostAnalysisTestSupport.h"
#include "support/SketchFixtures.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

TEST(DatumIdentifiersRegistered, InitializeFindsTheFixedPointAndTheDatums)
{
    TestHost::globalInterface();
    registerUnlessPresent<DimensionPointGeneratorAlgorithmDef>(AlgorithmType::DimensionPointGenerator);
    registerUnlessPresent<TestGraphBasedLoopGeneratorDef>(AlgorithmType::DimensionLoopGenerator);
    registerUnlessPresent<TestFixedPointsIdentifierDef>(kDatumStage);
    registerUnlessPresent<TestFixedPointIdentifierDef>(kDatumStage);
    registerUnlessPresent<TestSketchDatumsIdentifierDef>(kDatumStage);
    registerUnlessPresent<TestSketchDatumIdentifierDef>(kDatumStage);
    registerUnlessPresent<TestLoopDatumIdentifierDef>(static_cast<AlgorithmType>(11));

    auto view = SketchFixtures::makeView();
    const auto plate = SketchFixtures::addRectangleWithHole(view, 0, 0, 40, 20, 12, 9, 4);
    markFixed(plate.outline.corners[1]);  // (40, 0)
    DimensionEngine engine(view);
    engine.userDatum(KrGePoint3d(39, 19, 0));
    engine.initialize();

    const AutoDimensionViewData& data = engine.viewChainInfo().viewData.front();
    const auto fixedCorner = NonFungibleDimensionPoint::get(plate.outline.corners[1]);
    const auto nearCorner = NonFungibleDimensionPoint::get(plate.outline.corners[2]);  // (40, 20)
    ASSERT_NE(fixedCorner, nullptr);
    ASSERT_NE(nearCorner, nullptr);
    EXPECT_EQ(data.getFixedPoints(), AutoDimensionViewData::DimensionPoints{fixedCorner});
    ASSERT_EQ(data.getDatumsFromFixedPoints().size(), 1u);
    EXPECT_EQ(data.getDatumsFromFixedPoints().front(), std::make_pair(fixedCorner, fixedCorner));
    // The outline's loop datum is its corner nearest to the datum; the hole's is its centre.
    ASSERT_EQ(data.loops().size(), 2u);
    EXPECT_EQ(data.loops()[0]->datum(), nearCorner);
    EXPECT_EQ(data.loops()[1]->datum(), NonFungibleDimensionPoint::get(plate.holeCentre));

    const auto id = engine.createRecipe("recipe", true, false);
    DimensionRecipe& recipe = engine.recipe(id);
    engine.setDatumData(recipe);
    EXPECT_EQ(recipe.fixedPoint(), fixedCorner);
    EXPECT_EQ(datumOf(recipe, view), nearCorner);
    EXPECT_EQ(recipe.settings().datum, kDatumPoint);
    EXPECT_TRUE(recipe.settings().sketchDatumIdentified);
}

}  // namespace
}  // namespace Vemo
