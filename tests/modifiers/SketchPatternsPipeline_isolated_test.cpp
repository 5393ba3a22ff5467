// The symmetry and tangent generators and the slot, rectangle and geometry-correction modifiers as a host
// registers them: their definitions run in the engine's pipeline for a recipe of the slotted plate sample,
// the generators at the dimension generators' stage and the modifiers after them. A program of its own,
// since it registers definitions.
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/Constraints.h"
#include "vemo/Modifiers.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/GeneratorTestSupport.h"
#include "support/RecipeHarness.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

// Handed to the definitions of the four generators. The three modifiers are registered without a
// stage and so keep the default of their definition.
constexpr AlgorithmType kGeneratorStage = AlgorithmType::DimensionGenerator;

// Registers one definition and its default settings with the manager. The stage pack holds one
// value for a generator and is empty for a modifier, in which case Def is default-constructed. Def
// cannot be deduced from the arguments and has to be named by the caller.
template <class Def, class... Stage>
void registerEnabled(std::shared_ptr<IAlgoSettings> settings, Stage... stage)
{
    auto& manager = AutoDimensionAlgoManager::getManager();
    manager.registerAlgoDef(std::make_unique<Def>(stage...));
    manager.registerDefaultSetting(std::move(settings));
}

// The registrations are made in SetUpTestSuite, which googletest runs once before the first test
// of the suite. Moving them to SetUp would register every definition again for the second test.
class SketchPatternsPipeline : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestHost::globalInterface();
        // The 30 is the priority a generated tangency starts with; the slot modifier below adds
        // its 1000 to it, which gives the 1030 expected in the last test.
        registerEnabled<HostAlgorithmDef<TangentAndSmoothConstraintGeneratorAlgo,
                                         AlgoSettings<TangentAndSmoothConstraintGeneratorAlgoDef>>>(
            std::make_shared<AlgoSettings<TangentAndSmoothConstraintGeneratorAlgoDef>>(30, 1e-6, 1e-4),
            kGeneratorStage);
        registerEnabled<
            HostAlgorithmDef<SymmetryConstraintGeneratorAlgo, AlgoSettings<SymmetryConstraintGeneratorAlgoDef>>>(
            std::make_shared<AlgoSettings<SymmetryConstraintGeneratorAlgoDef>>(30, 1e-6, 1e-4), kGeneratorStage);
        registerEnabled<
            HostAlgorithmDef<ParallelConstraintGeneratorAlgo, AlgoSettings<ParallelConstraintGeneratorAlgoDef>>>(
            std::make_shared<AlgoSettings<ParallelConstraintGeneratorAlgoDef>>(30, 1e-6, 1e-4), kGeneratorStage);
        registerEnabled<
            HostAlgorithmDef<PerpendicularConstraintGeneratorAlgo, PerpendicularConstraintGeneratorAlgoSettings>>(
            std::make_shared<PerpendicularConstraintGeneratorAlgoSettings>(30, 30), kGeneratorStage);
        registerEnabled<HostAlgorithmDef<SlotConstraintsPriorityIncreasingAlgo,
                                         AlgoSettings<SlotConstraintsPriorityIncreasingAlgoDef>>>(
            std::make_shared<AlgoSettings<SlotConstraintsPriorityIncreasingAlgoDef>>(1000, 1e-6, 1e-4));
        // The 700 is what a perpendicular constraint of a rectangle gains: 30 from its generator
        // plus 700 makes 730.
        registerEnabled<HostAlgorithmDef<RectangularLoopConstraintPriorityIncreasingAlgo,
                                         RectangularLoopConstraintPriorityIncreasingAlgoSettings>>(
            std::make_shared<RectangularLoopConstraintPriorityIncreasingAlgoSettings>(500, 700, 1));
        registerEnabled<HostAlgorithmDef<GeometryCorrectionConstraintsPriorityModifierAlgo,
                                         AlgoSettings<GeometryCorrectionConstraintsPriorityModifierAlgoDef>>>(
            std::make_shared<AlgoSettings<GeometryCorrectionConstraintsPriorityModifierAlgoDef>>(TurnOn{}));
    }
};

// VEMO_SOURCE_DIR has to be defined by the build as a string. If the file cannot be opened,
// nothing is copied and the result is an empty string, so the failure appears where the caller
// parses the text.
std::string readSample(const std::string& name)
{
    std::ifstream in(std::string(VEMO_SOURCE_DIR) + "/examples/sketches/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(SketchPatternsPipeline, TheDefinitionsTakeTheirNumbersAndStages)
{
    std::set<std::uint32_t> numbers;
    for (const auto& def : AutoDimensionAlgoManager::getManager().getAlgoDefs()) {
        numbers.insert(def->getAlgoNum());
    }
    // The set drops repeated numbers, so a count of 1 means present, not registered exactly once.
    // The numbers 63 and 102 return in the next test as the footprints of the tangent generator
    // and the slot modifier.
    for (const std::uint32_t number : {63u, 123u, 102u, 101u, 125u}) {
        EXPECT_EQ(numbers.count(number), 1u) << number;
    }
    // One bit per algorithm number, set for generators. Testing set and clear bits together shows
    // that the stage argument took effect and that definitions registered without it did not land
    // among the generators.
    const BitSet<2>& generators = AutoDimensionAlgoManager::getManager().getDimGeneratorFootprint();
    EXPECT_TRUE(generators.test(63));
    EXPECT_TRUE(generators.test(123));
    EXPECT_FALSE(generators.test(102));
    EXPECT_FALSE(generators.test(101));
    EXPECT_FALSE(generators.test(125));
}

// The slotted plate: a plate with an overall slot whose four joins are tangent. (The sketch's own
// constraints reach a recipe only through an existing-dimension generator, which this host does not
// register.)
TEST_F(SketchPatternsPipeline, TheSlotsTangenciesAndThePlatesRelationsAreRaised)
{
    RecipeHarness harness = RecipeHarness::fromJson(readSample("slotted_plate.json"));
    // The list repeats the seven algorithms registered in SetUpTestSuite, so a change there has to
    // be matched here.
    GeneratorTestSupport::leaveOnly(
        harness, {"TangentAndSmoothConstraintGeneratorAlgo", "SymmetryConstraintGeneratorAlgo",
                  "ParallelConstraintGeneratorAlgo", "PerpendicularConstraintGeneratorAlgo",
                  "SlotConstraintsPriorityIncreasingAlgo", "RectangularLoopConstraintPriorityIncreasingAlgo",
                  "GeometryCorrectionConstraintsPriorityModifierAlgo"});
    ASSERT_TRUE(harness.runPipeline());
    // A set makes the comparison independent of the order in which the pipeline produces the
    // tangencies.
    std::set<std::string> tangents;
    for (const auto& proposal : harness.proposals(ConstraintType::TangentConstraint)) {
        const std::string text = harness.describe(proposal);
        tangents.insert(text);
    }
    // The slot modifier adds 102 to the footprint and keeps the generator's 63, so each text shows
    // both who made the proposal and who raised it.
    EXPECT_EQ(tangents, (std::set<std::string>{"TangentConstraint [SL1 SA1] p1030 Green fp{63,102}",
                                               "TangentConstraint [SL1 SA2] p1030 Green fp{63,102}",
                                               "TangentConstraint [SA1 SL2] p1030 Green fp{63,102}",
                                               "TangentConstraint [SL2 SA2] p1030 Green fp{63,102}"}));
    // The plate is a rectangle: one perpendicular constraint of its corners is raised.
    int raisedPerpendiculars = 0;
    // Perpendicular constraints without the rectangle modifier's footprint are skipped, since
    // their priority is not the subject here.
    for (const auto& proposal : harness.proposals(ConstraintType::PerpendicularConstraint)) {
        if (proposal->hasFootPrintOf(RectangularLoopConstraintPriorityIncreasingAlgo::footPrint())) {
            ++raisedPerpendiculars;
            EXPECT_EQ(proposal->priority(), 730);
        }
    }
    // Without this count the loop would pass even if nothing had been raised. One is enough for a
    // rectangle: with opposite sides parallel, one right angle settles the other three.
    EXPECT_EQ(raisedPerpendiculars, 1);
}

}  // namespace
}  // namespace Vemo
