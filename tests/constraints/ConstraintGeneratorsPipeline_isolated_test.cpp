// The constraint generators registered by a host: definitions over every generator (and the colinear line
// analysis the collinear generator reads) run in the engine's pipeline for a recipe and propose their
// constraints there. A program of its own, since it registers definitions.
#include <cstdint>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "vemo/Constraints.h"
#include "vemo/analysis/ColinearLinesGeneratorAlgorithm.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "constraints/ConstraintTestSupport.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

// A plate with two equal holes (one with a concentric circle), a hexagon about a point, three single points
// on a diagonal and a single point in the middle of the plate's bottom edge.
const char* const kPlate = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 100, "y": 0}, "P3": {"x": 100, "y": 60}, "P4": {"x": 0, "y": 60},
             "C1": {"x": 20, "y": 40}, "C2": {"x": 80, "y": 40}, "M": {"x": 50, "y": 0},
             "S1": {"x": 10, "y": 10}, "S2": {"x": 15, "y": 15}, "S3": {"x": 20, "y": 20},
             "X0": {"x": 150, "y": 30},
             "X1": {"x": 160, "y": 30}, "X2": {"x": 155, "y": 38.660254037844386},
             "X3": {"x": 145, "y": 38.660254037844386}, "X4": {"x": 140, "y": 30},
             "X5": {"x": 145, "y": 21.339745962155614}, "X6": {"x": 155, "y": 21.339745962155614}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "H1": {"type": "SketchCircle", "center_point": "C1", "radius": 6},
             "H2": {"type": "SketchCircle", "center_point": "C2", "radius": 6},
             "H3": {"type": "SketchCircle", "center_point": "C1", "radius": 3},
             "G1": {"type": "SketchLine", "start_point": "X1", "end_point": "X2"},
             "G2": {"type": "SketchLine", "start_point": "X2", "end_point": "X3"},
             "G3": {"type": "SketchLine", "start_point": "X3", "end_point": "X4"},
             "G4": {"type": "SketchLine", "start_point": "X4", "end_point": "X5"},
             "G5": {"type": "SketchLine", "start_point": "X5", "end_point": "X6"},
             "G6": {"type": "SketchLine", "start_point": "X6", "end_point": "X1"}}
})";

// Hands the manager a definition for the given stage, which it then owns, together with default
// settings built from TurnOn; the test passes no settings of its own to the pipeline. Def has to
// name its settings class as SettingsType, and that class has to be constructible from TurnOn.
template <class Def>
void registerWithDefaults(AlgorithmType stage)
{
    auto& manager = AutoDimensionAlgoManager::getManager();
    manager.registerAlgoDef(std::make_unique<Def>(stage));
    manager.registerDefaultSetting(std::make_shared<typename Def::SettingsType>(TurnOn{}));
}

// The definitions go into the shared manager, not into a harness, so they outlast this function
// and a second call would register them again. Call it once, before the pipeline runs.
void registerTheGenerators()
{
    // The analysis gets stage 6 while the generators get kConstraintStage: the collinear generator
    // ties lines only from the groups that this analysis has put in the views.
    registerWithDefaults<
        HostAlgorithmDef<ColinearLinesGeneratorAlgorithm, AlgoSettings<ColinearLinesGeneratorAlgorithmDef>, 14>>(
        static_cast<AlgorithmType>(6));
    registerWithDefaults<HostAlgorithmDef<AxialConstraintGeneratorAlgo, AlgoSettings<AxialConstraintGeneratorAlgoDef>>>(
        kConstraintStage);
    // This generator has a settings class of its own instead of AlgoSettings over its built-in
    // definition, as do the equal and perpendicular generators below.
    registerWithDefaults<HostAlgorithmDef<InterLoopAxialPointConstraintGeneratorAlgo,
                                          InterLoopAxialPointConstraintGeneratorAlgoSettings>>(kConstraintStage);
    registerWithDefaults<HostAlgorithmDef<InterLoopParallelConstraintGeneratorAlgo,
                                          AlgoSettings<InterLoopParallelConstraintGeneratorAlgoDef>>>(kConstraintStage);
    registerWithDefaults<HostAlgorithmDef<InterLoopPerpendicularConstraintGeneratorAlgo,
                                          AlgoSettings<InterLoopPerpendicularConstraintGeneratorAlgoDef>>>(
        kConstraintStage);
    registerWithDefaults<
        HostAlgorithmDef<CoincidentConstraintGeneratorAlgo, AlgoSettings<CoincidentConstraintGeneratorAlgoDef>>>(
        kConstraintStage);
    registerWithDefaults<
        HostAlgorithmDef<CollinearConstraintGeneratorAlgo, AlgoSettings<CollinearConstraintGeneratorAlgoDef>>>(
        kConstraintStage);
    registerWithDefaults<
        HostAlgorithmDef<ConcentricConstraintGeneratorAlgo, AlgoSettings<ConcentricConstraintGeneratorAlgoDef>>>(
        kConstraintStage);
    registerWithDefaults<HostAlgorithmDef<EqualConstraintGeneratorAlgo, EqualConstraintGeneratorAlgoSettings>>(
        kConstraintStage);
    registerWithDefaults<
        HostAlgorithmDef<MidPointConstraintGeneratorAlgo, AlgoSettings<MidPointConstraintGeneratorAlgoDef>>>(
        kConstraintStage);
    // Registered although the plate gives it nothing to add; the test checks that through the
    // absence of bit 115.
    registerWithDefaults<HostAlgorithmDef<MissingOffsetCurveDimensionGeneratorAlgo,
                                          AlgoSettings<MissingOffsetCurveDimensionGeneratorAlgoDef>>>(kConstraintStage);
    registerWithDefaults<
        HostAlgorithmDef<ParallelConstraintGeneratorAlgo, AlgoSettings<ParallelConstraintGeneratorAlgoDef>>>(
        kConstraintStage);
    registerWithDefaults<
        HostAlgorithmDef<PerpendicularConstraintGeneratorAlgo, PerpendicularConstraintGeneratorAlgoSettings>>(
        kConstraintStage);
    registerWithDefaults<
        HostAlgorithmDef<PolygonConstraintGeneratorAlgo, AlgoSettings<PolygonConstraintGeneratorAlgoDef>>>(
        kConstraintStage);
    registerWithDefaults<
        HostAlgorithmDef<EqualParameterGeneratorAlgo, AlgoSettings<EqualParameterGeneratorAlgoDef>, 121>>(
        kConstraintStage);
}

// Works from footprints: an algorithm marks its proposals with the bit of its number, for example
// 56 for the coincident, 57 for the collinear and 62 for the concentric generator. The union of
// the bits over all proposals then tells which algorithms took part.
TEST(ConstraintGeneratorsPipeline, EveryGeneratorProposesInThePipeline)
{
    TestHost::globalInterface();
    registerTheGenerators();
    // One sketch has to feed many generators, so a changed shape can silence one of them: M at
    // (50,0) is both on L1 and at its middle, H1 and H3 share the centre C1, and H1 and H2 share
    // the radius 6.
    RecipeHarness harness = harnessFor(kPlate);
    // An assertion, since the checks below would say nothing about the generators if the run had
    // failed.
    ASSERT_TRUE(harness.runPipeline());

    std::set<std::uint32_t> bits;
    for (const auto& proposal : harness.proposals()) {
        // The bound has to exceed the highest number checked, 115; a bit at 128 or above would go
        // unseen.
        for (std::uint32_t bit = 0; bit < 128; ++bit) {
            if (proposal->footPrintValue().test(bit)) {
                bits.insert(bit);
            }
        }
    }
    // The sketch has no offset constraints, so the missing offset-curve dimension generator adds nothing.
    for (const std::uint32_t number : {51u, 56u, 57u, 58u, 59u, 62u, 64u, 66u, 67u, 71u, 95u, 98u}) {
        // A set counts a value as 0 or 1, so this asks for at least one proposal with the bit, not
        // exactly one. As an expectation it lets the loop go on and report each missing number.
        EXPECT_EQ(bits.count(number), 1u) << "no proposal of algorithm " << number;
    }
    EXPECT_EQ(bits.count(115u), 0u);
    // No two lines of the plate and the hexagon are colinear, so this rests on single points such
    // as S1, S2 and S3 on y = x.
    EXPECT_FALSE(harness.proposals(ConstraintType::CollinearConstraint).empty());
    // The corners lie 10 from X0: X2 is off by (5, 8.66), and 25 + 75 = 100. A corner moved alone
    // would spoil the regular shape.
    EXPECT_FALSE(harness.proposals(ConstraintType::PolygonConstraint).empty());
}

}  // namespace
}  // namespace Vemo
