// The chain, baseline, tangency, inter-loop and note generators and the strategy and similar-hole modifiers
// run through the engine with the built-in table: in the table's order (every generator before the
// modifiers) and with the settings the engine resolves. The other registered definitions are switched off
// for the recipe, so that what these rows do shows alone. A program of its own, so that its registry holds
// the built-in table and nothing a test registers.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using Lines = RequirementLines;

const std::set<std::string>& theseRows()
{
    static const std::set<std::string> rows = {
        "HorizontalChainDimGenAlgorithm", "HorizontalBaseLineDimGenAlgorithm",
        "VerticalChainDimGenAlgorithm",   "VerticalBaseLineDimGenAlgorithm",
        "TangencyPointDimGenAlgorithm",   "InterLoopDimGenerator",
        "HoleAndThreadNoteGeneratorAlgo", "DimensionPriorityModifierByStrategyAlgo",
        "SimilarHoleIdentifierAlgo",
    };
    return rows;
}

// A host hole feature that reports every hole of its class alike.
class AlikeHole : public HoleFeature {
public:
    bool isSimilarTo(const std::shared_ptr<Feature>& other) const override
    {
        return std::dynamic_pointer_cast<AlikeHole>(other) != nullptr;
    }
};

TEST(AxisAndNotePipelineTest, TheStrategyKeepsTheBaselineDimensionsOfTheLShape)
{
    RecipeHarness harness(DrawingFixtures::lShape());
    GeneratorTestSupport::leaveOnly(harness, theseRows());
    ASSERT_TRUE(harness.runPipeline());
    // A dimension both a chain and a baseline generator proposed stays green; the chain's own go red under the
    // default strategy 2. Every linear dimension carries the strategy modifier's bit; the sort puts the red
    // ones last.
    EXPECT_EQ(GeneratorTestSupport::requirementLines(harness),
              (Lines{
                  {"LinearDimension [P1 P2] p100 Green fp{2,10}", "LinearDimension [P6 P3] p100 Green fp{2,10}"},
                  {"LinearDimension [P1 P6] p100 Green fp{4,10}", "LinearDimension [P2 P5] p100 Green fp{4,10}"},
                  {"LinearDimension [P1 P4] p100 Green fp{3,4,10}", "LinearDimension [P2 P3] p100 Green fp{3,4,10}"},
                  {"LinearDimension [P1 P4] p100 Green fp{1,2,10}", "LinearDimension [P6 P5] p100 Green fp{1,2,10}"},
                  {"LinearDimension [P4 P3] p100 Green|Red fp{1,10}", "LinearDimension [P5 P3] p100 Green|Red fp{1,10}",
                   "LinearDimension [P4 P2] p100 Green|Red fp{1,10}"},
                  {"LinearDimension [P4 P5] p100 Green|Red fp{3,10}", "LinearDimension [P3 P5] p100 Green|Red fp{3,10}",
                   "LinearDimension [P4 P6] p100 Green|Red fp{3,10}"},
              }));

    // Strategy 1 keeps the chain instead: the baseline's own dimensions go red.
    RecipeHarness chain(DrawingFixtures::lShape());
    GeneratorTestSupport::leaveOnly(chain, theseRows());
    chain.settings().strategy = 1;
    ASSERT_TRUE(chain.runPipeline());
    const Lines lines = GeneratorTestSupport::requirementLines(chain);
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_EQ(lines[4], (std::vector<std::string>{"LinearDimension [P1 P2] p100 Green|Red fp{2,10}",
                                                  "LinearDimension [P6 P3] p100 Green|Red fp{2,10}"}));
    EXPECT_EQ(lines[5], (std::vector<std::string>{"LinearDimension [P1 P6] p100 Green|Red fp{4,10}",
                                                  "LinearDimension [P2 P5] p100 Green|Red fp{4,10}"}));
}

TEST(AxisAndNotePipelineTest, ThePlateGetsItsNoteItsHolesPlacesAndItsSizes)
{
    const HostDrawing plate = DrawingFixtures::plateWithTwoHoles();
    RecipeHarness harness(plate.view());
    GeneratorTestSupport::leaveOnly(harness, theseRows());
    ASSERT_TRUE(harness.runPipeline());
    const auto named = [&plate](const std::string& line) { return plate.named(line); };
    EXPECT_EQ(GeneratorTestSupport::requirementLines(harness, named),
              (Lines{
                  {"HoleAndThreadNote [C1 C2] p3500 Green fp{29}"},
                  {"LinearDimension [H1 H2] p1500 Green fp{10,17}"},
                  {"LinearDimension [P1 H1] p1500 Green fp{10,17}", "LinearDimension [P4 H1] p1500 Green fp{10,17}"},
                  {"LinearDimension [P1 H1] p1500 Green fp{10,17}", "LinearDimension [P2 H2] p1500 Green fp{10,17}"},
                  {"LinearDimension [P1 P2] p100 Green fp{1,2,10}", "LinearDimension [P4 P3] p100 Green fp{1,2,10}"},
                  {"LinearDimension [P1 P4] p100 Green fp{3,4,10}", "LinearDimension [P2 P3] p100 Green fp{3,4,10}"},
              }));
}

TEST(AxisAndNotePipelineTest, AlikeHolesAreNotedOnceAndTheSettingsAreResolved)
{
    const HostDrawing plate =
        DrawingFixtures::plateWithTwoHoles(std::make_shared<AlikeHole>(), std::make_shared<AlikeHole>());
    RecipeHarness harness(plate.view());
    GeneratorTestSupport::leaveOnly(harness, theseRows());
    // The recipe's own settings of the inter-loop generator win over the registered default.
    harness.settings().algoSettings.setAlgoSetting(
        std::make_shared<AlgoSettings<InterLoopDimGeneratorDef>>(700, 1e-6, 1e-4));
    ASSERT_TRUE(harness.runPipeline());
    const Lines lines = GeneratorTestSupport::requirementLines(
        harness, [&plate](const std::string& line) { return plate.named(line); });
    ASSERT_FALSE(lines.empty());
    // The two notes, made apart, were merged by the similar hole identifier after every generator ran.
    EXPECT_EQ(lines.front(), (std::vector<std::string>{"HoleAndThreadNote [C1] p3500 Green fp{29}",
                                                       "HoleAndThreadNote [C2] p3500 Green fp{29}"}));
    EXPECT_EQ(lines[1], (std::vector<std::string>{"LinearDimension [H1 H2] p700 Green fp{10,17}"}));

    // Without a preference for notes the note generator does not run.
    RecipeHarness dimensionsOnly(plate.view());
    GeneratorTestSupport::leaveOnly(dimensionsOnly, theseRows());
    dimensionsOnly.settings().preferHoleAndThreadNoteOverDimension = false;
    ASSERT_TRUE(dimensionsOnly.runPipeline());
    EXPECT_TRUE(dimensionsOnly.proposals(ConstraintType::HoleAndThreadNote).empty());
    EXPECT_EQ(dimensionsOnly.requirements().size(), 5U);
}

}  // namespace
}  // namespace Vemo
