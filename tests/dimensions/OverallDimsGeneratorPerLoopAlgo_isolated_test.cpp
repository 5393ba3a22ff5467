// Tests of the per-loop overall dimension generator, which a host registers: its number and footprint
// static, one pair of overall dimensions per loop, run on its own and in the pipeline of the built-in
// table with the host's definition registered (a program of its own: the registration stays for the rest
// of the process).
#include "vemo/dimensions/OverallDimsGeneratorPerLoopAlgo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "GeneratorTestSupport.h"
#include "support/RecipeHarness.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

using generator_test::grouped;
using generator_test::Grouped;
using generator_test::printed;

using PerLoopDef = HostAlgorithmDef<OverallDimsGeneratorPerLoopAlgo, OverallDimsGeneratorPerLoopAlgoSettings>;

// Two rectangles: 40 by 20 at the origin and 10 by 30 to the right of it.
const char* const kTwoRectangles = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 0}, "P3": {"x": 40, "y": 20}, "P4": {"x": 0, "y": 20},
             "Q1": {"x": 60, "y": 5}, "Q2": {"x": 70, "y": 5}, "Q3": {"x": 70, "y": 35}, "Q4": {"x": 60, "y": 35}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "M1": {"type": "SketchLine", "start_point": "Q1", "end_point": "Q2"},
             "M2": {"type": "SketchLine", "start_point": "Q2", "end_point": "Q3"},
             "M3": {"type": "SketchLine", "start_point": "Q3", "end_point": "Q4"},
             "M4": {"type": "SketchLine", "start_point": "Q4", "end_point": "Q1"}}
})";

// The host's registration, once: the definition at the family's stage with an enabled default.
void registerPerLoop()
{
    static const bool registered = [] {
        TestHost::globalInterface();
        auto& manager = AutoDimensionAlgoManager::getManager();
        manager.registerAlgoDef(std::make_unique<PerLoopDef>());
        manager.registerDefaultSetting(std::make_shared<OverallDimsGeneratorPerLoopAlgoSettings>(4000, 1, 1e-6));
        return true;
    }();
    (void)registered;
}

TEST(OverallDimsGeneratorPerLoopAlgoTest, NumberFootprintAndName)
{
    EXPECT_EQ(OverallDimsGeneratorPerLoopAlgo::kAlgoNum, 52U);
    EXPECT_EQ(&OverallDimsGeneratorPerLoopAlgo::footPrint(), &OverallDimsGeneratorPerLoopAlgo::footPrint());
    EXPECT_EQ(OverallDimsGeneratorPerLoopAlgo::footPrint().word(0), std::uint64_t{1} << 52);
    EXPECT_EQ(OverallDimsGeneratorPerLoopAlgo::footPrint().word(1), 0U);
    PerLoopDef def;
    EXPECT_EQ(def.name(), "OverallDimsGeneratorPerLoopAlgo");
    EXPECT_EQ(def.getAlgoNum(), 52U);
    EXPECT_EQ(def.type(), AlgorithmType::DimensionGenerator);
}

TEST(OverallDimsGeneratorPerLoopAlgoTest, OnePairOfOverallDimensionsPerLoop)
{
    registerPerLoop();
    RecipeHarness harness = RecipeHarness::fromJson(kTwoRectangles);
    ASSERT_EQ(generator_test::baseViewData(harness).loops().size(), 2U);
    PerLoopDef def;
    const auto result = harness.run(def, std::make_shared<OverallDimsGeneratorPerLoopAlgoSettings>(4000, 1, 1e-6));
    EXPECT_TRUE(result.returned);
    // The helper widens each side to every point of the view at its coordinate: none is shared here.
    const Grouped expected = {
        {"LinearDimension [P1 P2] p4000 Green fp{52}", "LinearDimension [P4 P3] p4000 Green fp{52}"},
        {"LinearDimension [P1 P4] p4000 Green fp{52}", "LinearDimension [P2 P3] p4000 Green fp{52}"},
        {"LinearDimension [Q1 Q2] p4000 Green fp{52}", "LinearDimension [Q4 Q3] p4000 Green fp{52}"},
        {"LinearDimension [Q1 Q4] p4000 Green fp{52}", "LinearDimension [Q2 Q3] p4000 Green fp{52}"},
    };
    EXPECT_EQ(grouped(harness), expected) << printed(grouped(harness));
}

TEST(OverallDimsGeneratorPerLoopAlgoTest, ActualOverallPerLoopComparesTheLoopsOwnCurves)
{
    registerPerLoop();
    RecipeHarness harness = RecipeHarness::fromJson(kTwoRectangles);
    harness.settings().useActualOverall = true;
    ASSERT_TRUE(generator_test::runConstructed<OverallDimsGeneratorPerLoopAlgo>(
        harness, std::make_shared<OverallDimsGeneratorPerLoopAlgoSettings>(4000, 9, 1e-6)));
    ASSERT_EQ(harness.requirements().size(), 4U);
    for (const auto& proposal : harness.proposals()) {
        EXPECT_EQ(proposal->priority(), 9);
    }
    // Plain settings keep their priority and take the TurnOn actual-overall priority.
    RecipeHarness plain = RecipeHarness::fromJson(kTwoRectangles);
    plain.settings().useActualOverall = true;
    ASSERT_TRUE(generator_test::runConstructed<OverallDimsGeneratorPerLoopAlgo>(
        plain, std::make_shared<AlgoSettings<OverallDimsGeneratorPerLoopAlgoDef>>(4000, 1e-6, 1e-4)));
    for (const auto& proposal : plain.proposals()) {
        EXPECT_EQ(proposal->priority(), 1);
    }
}

TEST(OverallDimsGeneratorPerLoopAlgoTest, RunsInThePipelineWithTheHostsDefault)
{
    registerPerLoop();
    RecipeHarness harness = RecipeHarness::fromJson(kTwoRectangles);
    ASSERT_TRUE(harness.runPipeline());
    // Each loop's overall dimensions carry bit 52, next to whatever other generators proposed the same.
    std::size_t perLoop = 0;
    for (const auto& proposal : harness.proposals()) {
        if (proposal->hasFootPrintOf(OverallDimsGeneratorPerLoopAlgo::footPrint())) {
            ++perLoop;
            EXPECT_GE(proposal->priority(), 4000);
        }
    }
    EXPECT_EQ(perLoop, 8U);
}

}  // namespace
}  // namespace Vemo
