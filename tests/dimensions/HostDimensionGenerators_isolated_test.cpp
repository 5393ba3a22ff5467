// The host-registered dimension generators and the concentric-circles merger run through an engine: a host
// registers their definitions (with the analysis that sets the datums they read) and the recipe's pipeline
// runs them on the sample sketch with an ellipse and two splines and on small sketches of the other kinds.
// A program of its own: the definitions stay registered for the rest of the process.
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/Dimensions.h"
#include "vemo/Modifiers.h"
#include "vemo/analysis/DatumIdentifierAlgo.h"
#include "vemo/analysis/FixedPointIdentifierAlgo.h"
#include "vemo/analysis/LoopDatumIdentifierAlgo.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmType.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorTestSupport.h"
#include "support/RecipeHarness.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

// The stage the datum analysis runs at during the engine's initialisation, after the loops.
constexpr AlgorithmType kDatumStage = static_cast<AlgorithmType>(10);

// Hands the definition over to the process-wide manager and then registers its default settings in
// a second call. Nothing here checks that the two belong together, so the caller must pass
// settings of the type named in the definition's HostAlgorithmDef.
template <class Def>
void registerEnabled(std::unique_ptr<Def> def, std::shared_ptr<IAlgoSettings> settings)
{
    auto& manager = AutoDimensionAlgoManager::getManager();
    manager.registerAlgoDef(std::move(def));
    manager.registerDefaultSetting(std::move(settings));
}

// What a host registers: the datum analysis, every generator of this family and the merger.
void registerHostDefinitions()
{
    // The returned interface is dropped: the call is made for its effect, ahead of the first
    // registration.
    TestHost::globalInterface();
    // This analysis and the next two are given kDatumStage explicitly, because the generators that
    // read datums depend on the analyses having run during initialisation. Their settings are
    // built from the TurnOn tag, without a priority or tolerances.
    registerEnabled(
        std::make_unique<HostAlgorithmDef<DatumIdentifierAlgo, AlgoSettings<DatumIdentifierAlgoDef>, 36>>(kDatumStage),
        std::make_shared<AlgoSettings<DatumIdentifierAlgoDef>>(TurnOn{}));
    registerEnabled(
        std::make_unique<HostAlgorithmDef<FixedPointIdentifierAlgo, AlgoSettings<FixedPointIdentifierAlgoDef>, 24>>(
            kDatumStage),
        std::make_shared<AlgoSettings<FixedPointIdentifierAlgoDef>>(TurnOn{}));
    registerEnabled(
        std::make_unique<HostAlgorithmDef<LoopDatumIdentifierAlgo, AlgoSettings<LoopDatumIdentifierAlgoDef>, 48>>(
            kDatumStage),
        std::make_shared<AlgoSettings<LoopDatumIdentifierAlgoDef>>(TurnOn{}));

    // The first settings argument is the priority that proposals carry. No algorithm number is
    // written for the generators, so hostNumbers and the bits tested below rely on the number each
    // HostAlgorithmDef has by default; a number that changes there must change in those lists too.
    registerEnabled(
        std::make_unique<
            HostAlgorithmDef<EllipticalDiameterDimGenAlgo, AlgoSettings<EllipticalDiameterDimGenAlgoDef>>>(),
        std::make_shared<AlgoSettings<EllipticalDiameterDimGenAlgoDef>>(100, 1e-6, 1e-4));
    // The priority is 90 here against 100 for the diameter form, so the two kinds of proposal for
    // one ellipse do not tie.
    registerEnabled(
        std::make_unique<HostAlgorithmDef<EllipticalRadiusDimGenAlgo, AlgoSettings<EllipticalRadiusDimGenAlgoDef>>>(),
        std::make_shared<AlgoSettings<EllipticalRadiusDimGenAlgoDef>>(90, 1e-6, 1e-4));
    registerEnabled(std::make_unique<HostAlgorithmDef<ThreePointAngularDimensionGeneratorAlgo,
                                                      AlgoSettings<ThreePointAngularDimensionGeneratorAlgoDef>>>(),
                    std::make_shared<AlgoSettings<ThreePointAngularDimensionGeneratorAlgoDef>>(100, 1e-6, 1e-4));
    registerEnabled(
        std::make_unique<HostAlgorithmDef<InterLoopAngularDimGenAlgo, AlgoSettings<InterLoopAngularDimGenAlgoDef>>>(),
        std::make_shared<AlgoSettings<InterLoopAngularDimGenAlgoDef>>(100, 1e-6, 1e-4));
    registerEnabled(std::make_unique<HostAlgorithmDef<CVSplineDimGenAlgo, CVSplineDimGenAlgoSettings>>(),
                    std::make_shared<CVSplineDimGenAlgoSettings>(100, 50));
    registerEnabled(std::make_unique<HostAlgorithmDef<FitPointSplineDimGenAlgo, FitPointSplineDimGenAlgoSettings>>(),
                    std::make_shared<FitPointSplineDimGenAlgoSettings>(100, 50));
    // Unlike the other generators, this one gets its stage as a constructor argument. The registry
    // test checks the outcome: bit 90 must be in the generator footprint.
    registerEnabled(std::make_unique<
                        HostAlgorithmDef<ConcentricCirclesDimensionGeneratorAlgo, ConcentricCirclesDimGenAlgoSettings>>(
                        AlgorithmType::DimensionGenerator),
                    std::make_shared<ConcentricCirclesDimGenAlgoSettings>(100, 100, 100));
    registerEnabled(
        std::make_unique<HostAlgorithmDef<DatumToFixedPointDimGenAlgo, DatumToFixedPointDimGenAlgoSettings>>(),
        std::make_shared<DatumToFixedPointDimGenAlgoSettings>(100, 50));
    registerEnabled(
        std::make_unique<HostAlgorithmDef<ViewDatumToLoopDatumDimGenAlgo, ViewDatumToLoopDatumDimGenAlgoSettings>>(),
        std::make_shared<ViewDatumToLoopDatumDimGenAlgoSettings>(100, 50));
    registerEnabled(std::make_unique<HostAlgorithmDef<LinearDiameterDimensionGeneratorAlgo,
                                                      AlgoSettings<LinearDiameterDimensionGeneratorAlgoDef>>>(),
                    std::make_shared<AlgoSettings<LinearDiameterDimensionGeneratorAlgoDef>>(100, 1e-6, 1e-4));
    registerEnabled(std::make_unique<HostAlgorithmDef<AxialOffsetDimGenAlgo, AlgoSettings<AxialOffsetDimGenAlgoDef>>>(),
                    std::make_shared<AlgoSettings<AxialOffsetDimGenAlgoDef>>(100, 1e-6, 1e-4));
    registerEnabled(
        std::make_unique<HostAlgorithmDef<NonAxialOffsetDimGenAlgo, AlgoSettings<NonAxialOffsetDimGenAlgoDef>>>(),
        std::make_shared<AlgoSettings<NonAxialOffsetDimGenAlgoDef>>(100, 1e-6, 1e-4));
    registerEnabled(
        std::make_unique<HostAlgorithmDef<InterLoopOffsetDimGenAlgo, AlgoSettings<InterLoopOffsetDimGenAlgoDef>>>(),
        std::make_shared<AlgoSettings<InterLoopOffsetDimGenAlgoDef>>(100, 1e-6, 1e-4));
    // The merger is registered with the number 120 and no stage argument. It belongs in
    // hostNumbers so that it stays on in the pipeline runs, but not among the generator bits.
    registerEnabled(
        std::make_unique<HostAlgorithmDef<ConcentricCirclesDimAndCircularDimMergerAlgo,
                                          AlgoSettings<ConcentricCirclesDimAndCircularDimMergerAlgoDef>, 120>>(),
        std::make_shared<AlgoSettings<ConcentricCirclesDimAndCircularDimMergerAlgoDef>>(TurnOn{}));
}

// The registry is shared by all tests of the suite, while each pipeline test builds its own
// harnesses, so proposals from one sketch do not mix with those of another.
class HostDimensionGeneratorsTest : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite. A per-test SetUp would
    // register the same definitions again in the shared manager for each test.
    static void SetUpTestSuite() { registerHostDefinitions(); }

    // Runs the pipeline with only this program's host definitions on, so that what they propose is not
    // absorbed by the equivalent proposals of the built-in generators that run before them.
    static bool runHostPipeline(RecipeHarness& harness)
    {
        // The numbers of the thirteen generators registered above and of the merger, 120. A
        // generator added to registerHostDefinitions needs its number here as well, or its name is
        // not among those left on and its expected proposals will be missing.
        static const std::set<std::uint32_t> hostNumbers = {68,  69,  81,  82,  86,  90,  103,
                                                            104, 108, 110, 113, 114, 120, 121};
        std::set<std::string> names;
        // Numbers are turned into names because leaveOnly selects by name. A number that no
        // registered definition has adds nothing and raises no error here; the registry test is
        // what reports a missing generator.
        for (const auto& def : AutoDimensionAlgoManager::getManager().getAlgoDefs()) {
            if (hostNumbers.count(def->getAlgoNum()) != 0) {
                names.insert(def->name());
            }
        }
        // Must come before runPipeline, since the choice of algorithms has to be in place when the
        // pipeline starts.
        GeneratorTestSupport::leaveOnly(harness, names);
        return harness.runPipeline();
    }

    // "<type> [<geometry>]" of every proposal that carries the footprint bit, in the harness's order.
    static std::vector<std::string> madeBy(const RecipeHarness& harness, std::size_t bit)
    {
        std::vector<std::string> lines;
        for (const auto& proposal : harness.proposals()) {
            // The footprint can be tested for one bit at a time, so a proposal that carries
            // several bits is listed under each of them.
            if (proposal->footPrintValue().test(bit)) {
                const std::string text = harness.describe(proposal);
                // Cuts after the first ']', so "HoleAndThreadNote [C1 C2] p3500 Green fp{29}"
                // becomes "HoleAndThreadNote [C1 C2]". Proposals that differ only in the part cut
                // off give equal lines and appear as repeats. Without a ']' the find result npos
                // plus 1 wraps to 0 and the line is empty.
                lines.push_back(text.substr(0, text.find(']') + 1));
            }
        }
        return lines;
    }
};

// Returns the whole file as text. A file that cannot be opened gives an empty string, so a wrong
// name shows up only when the caller parses the result.
std::string readSample(const std::string& name)
{
    std::ifstream in(std::string(VEMO_SOURCE_DIR) + "/examples/sketches/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using ::testing::UnorderedElementsAre;

TEST_F(HostDimensionGeneratorsTest, TheRegistryHoldsTheGeneratorsAtTheGeneratorStage)
{
    const BitSet<2>& generators = AutoDimensionAlgoManager::getManager().getDimGeneratorFootprint();
    // EXPECT rather than ASSERT lets the loop go on after a failure, and the streamed bit names
    // each generator that is missing.
    for (const std::size_t bit : {68, 69, 81, 82, 86, 90, 103, 104, 108, 110, 113, 114, 121}) {
        EXPECT_TRUE(generators.test(bit)) << bit;
    }
    EXPECT_FALSE(generators.test(120)) << "the merger is a priority modifier";
}

TEST_F(HostDimensionGeneratorsTest, TheSampleSketchWithAnEllipseAndTwoSplines)
{
    RecipeHarness harness = RecipeHarness::fromJson(readSample("ellipse_and_splines.json"));
    // A failed run ends the test here, since the lists below would say nothing about the
    // generators.
    ASSERT_TRUE(runHostPipeline(harness));
    // The matcher ignores order but counts repeats, so exactly two proposals on E1 must carry this
    // bit.
    EXPECT_THAT(madeBy(harness, 69), UnorderedElementsAre("EllipticalDimension [E1]", "EllipticalDimension [E1]"));
    // The text is the same as for bit 69; only the footprint bit tells the two generators'
    // proposals apart.
    EXPECT_THAT(madeBy(harness, 68), UnorderedElementsAre("EllipticalDimension [E1]", "EllipticalDimension [E1]"));
    // The control-point spline's polygon Q0 .. Q3 (the recipe's default strategy 0).
    EXPECT_THAT(madeBy(harness, 114),
                UnorderedElementsAre("LinearDimension [Q0 Q1]", "LinearDimension [Q1 Q2]", "LinearDimension [Q2 Q3]",
                                     "AngularDimension [CE1 CE2]", "AngularDimension [CE2 CE3]"));
    // The fit points F1 (50, 0), F2 (70, 15), F3 (90, 0) as baselines to the loop datum F1.
    EXPECT_THAT(madeBy(harness, 113),
                UnorderedElementsAre("HorizontalConstraint [F1 F3]", "LinearDimension [F2 F1]",
                                     "LinearDimension [F3 F1]", "LinearDimension [F2 F1]", "LinearDimension [F3 F1]"));
}

TEST_F(HostDimensionGeneratorsTest, ConcentricCirclesAndASlotAndOffsets)
{
    // Both circles name the same centre point O, which makes them concentric. One dimension
    // holding both is expected, with the merger switched on in the same run.
    RecipeHarness circles = RecipeHarness::fromJson(R"({
      "points": {"O": {"x": 0, "y": 0}},
      "curves": {"C1": {"type": "SketchCircle", "center_point": "O", "radius": 10},
                 "C2": {"type": "SketchCircle", "center_point": "O", "radius": 20}}
    })");
    ASSERT_TRUE(runHostPipeline(circles));
    EXPECT_THAT(madeBy(circles, 90), UnorderedElementsAre("ConcentricCirclesDimension [C1 C2]"));

    RecipeHarness slot(DrawingFixtures::circularSlot());
    ASSERT_TRUE(runHostPipeline(slot));
    EXPECT_THAT(madeBy(slot, 110), UnorderedElementsAre("ThreePointAngularDimension [C3 C1 C2]"));

    RecipeHarness rectangle(DrawingFixtures::rectangle());
    ASSERT_TRUE(runHostPipeline(rectangle));
    // One offset per pair of parallel sides. The order of the two proposals is free, but the order
    // of names inside the brackets is compared exactly.
    EXPECT_THAT(madeBy(rectangle, 81), UnorderedElementsAre("OffsetDimension [L1 L3]", "OffsetDimension [L4 L2]"));
}

// A stepped half profile above the centerline CL, which runs along y = 0 from P0 to P5. H1 lies at
// distance 10 from it and H2 at distance 15, giving diameters of 20 and 30.
TEST_F(HostDimensionGeneratorsTest, ATurnedProfile)
{
    RecipeHarness harness = RecipeHarness::fromJson(R"({
      "points": {"P0": {"x": 0, "y": 0}, "P1": {"x": 0, "y": 10}, "P2": {"x": 40, "y": 10}, "P3": {"x": 40, "y": 15},
                 "P4": {"x": 100, "y": 15}, "P5": {"x": 100, "y": 0}},
      "curves": {"CL": {"type": "SketchLine", "start_point": "P0", "end_point": "P5", "centerline": true,
                        "construction_geom": true},
                 "S1": {"type": "SketchLine", "start_point": "P0", "end_point": "P1"},
                 "H1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "S2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "H2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "S3": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"}}
    })");
    ASSERT_TRUE(runHostPipeline(harness));
    // Each step is proposed three times, by its line and by both its end points: P1, H1, P2 and
    // then P3, H2, P4. P0 and P5 lie on the axis and have no diameter, and the lines S1, S2 and S3
    // stand across it, so none of these appears.
    EXPECT_THAT(madeBy(harness, 121),
                UnorderedElementsAre("LinearDiameterDimension [CL P1]", "LinearDiameterDimension [CL H1]",
                                     "LinearDiameterDimension [CL P2]", "LinearDiameterDimension [CL P3]",
                                     "LinearDiameterDimension [CL H2]", "LinearDiameterDimension [CL P4]"));
}

}  // namespace
}  // namespace Vemo
