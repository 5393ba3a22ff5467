// Tests of the circular, edge, overall, symmetric and ordinate generators run by the engine with the
// built-in table: each proposes with the default settings its row registers, in the table's order, and a
// recipe's or the engine's override of a generator's settings reaches it. A program of its own, so that
// only the built-in table is registered.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/dimensions/CircularDimGenAlgorithm.h"
#include "vemo/dimensions/SymmetricDimsGenerator.h"
#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "GeneratorTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using generator_test::dimensionPointOf;

// A 60 by 30 plate with two equal holes H1 and H2.
const char* const kPlateWithTwoHoles = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 60, "y": 30}, "P4": {"x": 0, "y": 30},
             "M1": {"x": 15, "y": 15}, "M2": {"x": 45, "y": 15}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "H1": {"type": "SketchCircle", "center_point": "M1", "radius": 4},
             "H2": {"type": "SketchCircle", "center_point": "M2", "radius": 4}}
})";

// The proposal described with the geometry given, e.g. "LinearDimension [P1 P2]"; null when none.
std::shared_ptr<FungibleConstraint> proposalOn(const RecipeHarness& harness, const std::string& typeAndGeometry)
{
    for (const auto& proposal : harness.proposals()) {
        const std::string text = harness.describe(proposal);
        if (text.compare(0, typeAndGeometry.size() + 1, typeAndGeometry + " ") == 0) {
            return proposal;
        }
    }
    return nullptr;
}

// Whether any proposal of the recipe carries the footprint.
bool anyCarries(const RecipeHarness& harness, const BitSet<2>& footPrint)
{
    for (const auto& proposal : harness.proposals()) {
        if (proposal->hasFootPrintOf(footPrint)) {
            return true;
        }
    }
    return false;
}

TEST(ShapeDimensionGeneratorsTest, TheBuiltInTableProposesWithTheRegisteredDefaults)
{
    RecipeHarness harness = RecipeHarness::fromJson(kPlateWithTwoHoles);
    ASSERT_TRUE(harness.engine().execute());

    for (const char* hole : {"CircularDimension [H1]", "CircularDimension [H2]"}) {
        SCOPED_TRACE(hole);
        const auto circle = proposalOn(harness, hole);
        ASSERT_NE(circle, nullptr);
        EXPECT_TRUE(circle->hasFootPrintOf(CircularDimGenAlgorithmDef::footPrint()));
        EXPECT_FALSE(static_cast<const CircularDimension&>(*circle).isRadial());
        EXPECT_GE(circle->priority(), 3000);
    }

    // The plate's width is proposed by the edge, symmetric, overall and ordinate generators alike: one
    // proposal with every bit, at the overall generator's priority.
    const auto width = proposalOn(harness, "LinearDimension [P1 P2]");
    ASSERT_NE(width, nullptr);
    for (const BitSet<2>* bit :
         {&EdgeDimGenAlgoDef::footPrint(), &SymmetricDimsGeneratorDef::footPrint(),
          &OverallDimsGeneratorAlgoDef::footPrint(), &SymmetricWithBaselineDimsGeneratorDef::footPrint(),
          &OrdinateDimGenAlgorithmDef::footPrint(), &SymmericWithOrdinateDimGenAlgorithmDef::footPrint()}) {
        EXPECT_TRUE(width->hasFootPrintOf(*bit));
    }
    EXPECT_GE(width->priority(), 4000);

    // The ordinate dimensions start at the corner of the smallest x and y, which the recipe records.
    EXPECT_EQ(harness.recipe().ordinateOrigin(harness.view()), dimensionPointOf(harness, "P1"));
    const auto toTheHole = proposalOn(harness, "LinearDimension [P1 M1]");
    ASSERT_NE(toTheHole, nullptr);
    EXPECT_TRUE(toTheHole->hasFootPrintOf(OrdinateDimGenAlgorithmDef::footPrint()));
}

TEST(ShapeDimensionGeneratorsTest, TheEdgeGeneratorRunsBeforeTheOrdinateGenerator)
{
    // From the corner of the largest x the ordinate dimensions start at x = 60; the edge generator, which
    // runs first, proposed the width from x = 0, and that proposal absorbs the ordinate one.
    RecipeHarness harness = RecipeHarness::fromJson(kPlateWithTwoHoles);
    harness.settings().datum = kDatumMaxXMinY;
    ASSERT_TRUE(harness.engine().execute());
    EXPECT_EQ(proposalOn(harness, "LinearDimension [P2 P1]"), nullptr);
    const auto width = proposalOn(harness, "LinearDimension [P1 P2]");
    ASSERT_NE(width, nullptr);
    EXPECT_TRUE(width->hasFootPrintOf(EdgeDimGenAlgoDef::footPrint()));
    EXPECT_TRUE(width->hasFootPrintOf(OrdinateDimGenAlgorithmDef::footPrint()));
    EXPECT_EQ(harness.recipe().ordinateOrigin(harness.view()), dimensionPointOf(harness, "P2"));
    // From x = 60 to the hole at x = 45, which no other generator proposes.
    const auto toTheHole = proposalOn(harness, "LinearDimension [P2 M2]");
    ASSERT_NE(toTheHole, nullptr);
    EXPECT_TRUE(toTheHole->hasFootPrintOf(OrdinateDimGenAlgorithmDef::footPrint()));
}

TEST(ShapeDimensionGeneratorsTest, RecipeAndEngineOverridesReachTheGenerators)
{
    RecipeHarness harness = RecipeHarness::fromJson(kPlateWithTwoHoles);
    AlgoSettingStore& recipeStore = harness.settings().algoSettings;
    recipeStore.setAlgoSetting(std::make_shared<CircularDimAlgoSettings>(2000, 3333, 1e-6, 1e-4));
    recipeStore.setAlgoSetting(std::make_shared<AlgoSettings<OrdinateDimGenAlgorithmDef>>(TurnOff{}));
    recipeStore.setAlgoSetting(std::make_shared<AlgoSettings<SymmericWithOrdinateDimGenAlgorithmDef>>(TurnOff{}));
    recipeStore.setAlgoSetting(std::make_shared<SymmetricDimsGeneratorAlgoSetting>(
        100, static_cast<SymmetricDimsGeneratorAlgoSetting::Strategy>(7), 1e-6, 1e-4));
    harness.engine().settings().algoSettings.setAlgoSetting(
        std::make_shared<AlgoSettings<EdgeDimGenAlgoDef>>(TurnOff{}));
    ASSERT_TRUE(harness.engine().execute());

    const auto circle = proposalOn(harness, "CircularDimension [H1]");
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->priority(), 3333);
    EXPECT_FALSE(anyCarries(harness, OrdinateDimGenAlgorithmDef::footPrint()));
    EXPECT_FALSE(anyCarries(harness, SymmericWithOrdinateDimGenAlgorithmDef::footPrint()));
    EXPECT_EQ(harness.recipe().ordinateOrigin(harness.view()), nullptr);
    EXPECT_FALSE(anyCarries(harness, SymmetricDimsGeneratorDef::footPrint()));
    EXPECT_FALSE(anyCarries(harness, EdgeDimGenAlgoDef::footPrint()));
    // The others run with their registered defaults.
    EXPECT_TRUE(anyCarries(harness, OverallDimsGeneratorAlgoDef::footPrint()));
    EXPECT_TRUE(anyCarries(harness, SymmetricWithBaselineDimsGeneratorDef::footPrint()));
}

}  // namespace
}  // namespace Vemo
