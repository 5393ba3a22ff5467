// Tests of the view-datum-to-loop-datum generator: constraints between loop datums that share a coordinate,
// dimensions from the loop datums to the view's datum (baseline) or from one coordinate group to the next
// (chain) as the recipe's interLoopStrategy says, the loops that contribute no datum, the end of the run at a
// view without datum, and its settings keys.
#include "vemo/dimensions/ViewDatumToLoopDatumDimGenAlgo.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorChecks.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using ViewDatumToLoopDatumDef =
    HostAlgorithmDef<ViewDatumToLoopDatumDimGenAlgo, ViewDatumToLoopDatumDimGenAlgoSettings>;

// Two squares of side 2, A with its corner A1 at (0, 0) and B with B1 at (0, 5) (lines AL1 A1-A2 along the
// bottom, AL4 A4-A1 on the left, likewise for B), and a lone point V at (10, 0).
const char* const kTwoSquares = R"({
  "points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 2, "y": 0}, "A3": {"x": 2, "y": 2}, "A4": {"x": 0, "y": 2},
             "B1": {"x": 0, "y": 5}, "B2": {"x": 2, "y": 5}, "B3": {"x": 2, "y": 7}, "B4": {"x": 0, "y": 7},
             "V": {"x": 10, "y": 0}},
  "curves": {"AL1": {"type": "SketchLine", "start_point": "A1", "end_point": "A2"},
             "AL2": {"type": "SketchLine", "start_point": "A2", "end_point": "A3"},
             "AL3": {"type": "SketchLine", "start_point": "A3", "end_point": "A4"},
             "AL4": {"type": "SketchLine", "start_point": "A4", "end_point": "A1"},
             "BL1": {"type": "SketchLine", "start_point": "B1", "end_point": "B2"},
             "BL2": {"type": "SketchLine", "start_point": "B2", "end_point": "B3"},
             "BL3": {"type": "SketchLine", "start_point": "B3", "end_point": "B4"},
             "BL4": {"type": "SketchLine", "start_point": "B4", "end_point": "B1"}}
})";

std::shared_ptr<ViewDatumToLoopDatumDimGenAlgoSettings> settings()
{
    return std::make_shared<ViewDatumToLoopDatumDimGenAlgoSettings>(100, 9);
}

RecipeHarness twoSquares(std::uint16_t interLoopStrategy, const char* viewDatum = "V")
{
    RecipeHarness harness = RecipeHarness::fromJson(kTwoSquares);
    harness.settings().interLoopStrategy = interLoopStrategy;
    GeneratorChecks::setLoopDatum(harness, "AL1", "A1");
    GeneratorChecks::setLoopDatum(harness, "BL1", "B1");
    GeneratorChecks::setViewDatum(harness, viewDatum);
    return harness;
}

std::vector<std::string> run(RecipeHarness& harness, const std::shared_ptr<IAlgoSettings>& settings,
                             bool expectedResult = true)
{
    ViewDatumToLoopDatumDef def;
    const auto result = harness.run(def, settings);
    EXPECT_TRUE(result.executed);
    EXPECT_EQ(result.returned, expectedResult);
    return GeneratorChecks::descriptions(harness);
}

TEST(ViewDatumToLoopDatumDimGenAlgoTest, BaselineToTheViewDatum)
{
    RecipeHarness harness = twoSquares(0);
    // The x group of A1 and B1, then the y groups of A1 and of B1; every dimension with its offset dimension
    // (a line at the loop datum across the measuring direction, to V). A1 shares V's y: a vertical dimension of
    // length 0 keeps them level.
    EXPECT_EQ(run(harness, settings()), (std::vector<std::string>{
                                            "VerticalConstraint [A1 B1] p9 Green fp{108}",
                                            "LinearDimension H [A1 V] p100 Green fp{108}",
                                            "OffsetDimension [AL4 V] p100 Green fp{108}",
                                            "LinearDimension H [B1 V] p100 Green fp{108}",
                                            "OffsetDimension [BL4 V] p100 Green fp{108}",
                                            "LinearDimension V [A1 V] p100 Green fp{108}",
                                            "OffsetDimension [AL1 V] p100 Green fp{108}",
                                            "LinearDimension V [B1 V] p100 Green fp{108}",
                                            "OffsetDimension [BL1 V] p100 Green fp{108}",
                                        }));
}

TEST(ViewDatumToLoopDatumDimGenAlgoTest, ChainFromGroupToGroup)
{
    // interLoopStrategy 1 (the recipe's default): one x group, so no horizontal dimension; the y groups of A1
    // and B1 are chained; the view datum is not used.
    RecipeHarness harness = twoSquares(1);
    EXPECT_EQ(run(harness, settings()), (std::vector<std::string>{
                                            "VerticalConstraint [A1 B1] p9 Green fp{108}",
                                            "LinearDimension V [A1 B1] p100 Green fp{108}",
                                            "OffsetDimension [AL1 BL1] p100 Green fp{108}",
                                        }));
}

TEST(ViewDatumToLoopDatumDimGenAlgoTest, ALoopDatumAtTheViewDatumGetsNoDimensionToIt)
{
    RecipeHarness harness = twoSquares(2, "A1");
    EXPECT_EQ(run(harness, settings()), (std::vector<std::string>{
                                            "VerticalConstraint [A1 B1] p9 Green fp{108}",
                                            "LinearDimension H [B1 A1] p100 Green fp{108}",
                                            "OffsetDimension [BL4 A1] p100 Green fp{108}",
                                            "LinearDimension V [B1 A1] p100 Green fp{108}",
                                            "OffsetDimension [BL1 AL1] p100 Green fp{108}",
                                        }));
}

TEST(ViewDatumToLoopDatumDimGenAlgoTest, LoopsThatContributeNoDatum)
{
    struct Case {
        const char* name;
        // Adds a loop with a datum to the view data.
        void (*addLoop)(RecipeHarness& harness);
    };
    // (The loop classification of the engine never names a loop SinglePoint, so the third rule, a loop of that
    // shape, has no case here.)
    const Case cases[] = {
        {"a lone point loop (no curve, one point)",
         [](RecipeHarness& harness) {
             const auto point = NonFungibleDimensionPoint::get(harness.document().point("P"));
             auto loop = std::make_shared<Loop>(Loop::Curves{}, Loop::Points{point});
             loop->set_datum(point);
             harness.chainInfo().viewData.front().addLoop(loop);
         }},
        {"a lone tangent handle",
         [](RecipeHarness& harness) {
             const auto point = NonFungibleDimensionPoint::get(harness.document().point("H2"));
             auto loop = std::make_shared<Loop>(Loop::Curves{harness.document().curve("H")}, Loop::Points{point});
             loop->set_datum(point);
             harness.chainInfo().viewData.front().addLoop(loop);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A square with its datum at S1, the view datum at S1 too, a lone point P at (7, 3) and a tangent handle
        // H from the fit point H1 of a spline to H2 (6, 9).
        RecipeHarness harness = RecipeHarness::fromJson(R"({
          "points": {"S1": {"x": 0, "y": 0}, "S2": {"x": 2, "y": 0}, "S3": {"x": 2, "y": 2}, "S4": {"x": 0, "y": 2},
                     "P": {"x": 7, "y": 3}, "H1": {"x": 5, "y": 8}, "H2": {"x": 6, "y": 9}, "H3": {"x": 9, "y": 8}},
          "curves": {"L1": {"type": "SketchLine", "start_point": "S1", "end_point": "S2"},
                     "L2": {"type": "SketchLine", "start_point": "S2", "end_point": "S3"},
                     "L3": {"type": "SketchLine", "start_point": "S3", "end_point": "S4"},
                     "L4": {"type": "SketchLine", "start_point": "S4", "end_point": "S1"},
                     "FS": {"type": "SketchFittedSpline", "start_point": "H1", "end_point": "H3",
                            "fit_points": [{"x": 5, "y": 8}, {"x": 9, "y": 8}], "degree": 3, "periodic": false,
                            "rational": false, "knots": [0, 0, 0, 0, 1, 1, 1, 1],
                            "control_points": [{"x": 5, "y": 8}, {"x": 6, "y": 9}, {"x": 8, "y": 9}, {"x": 9, "y": 8}]},
                     "H": {"type": "TangentHandle", "start_point": "H1", "end_point": "H2", "Tangent": {"x": 1, "y": 1},
                           "Curves": ["FS"], "FitPoint": "H1"}}
        })");
        GeneratorChecks::setLoopDatum(harness, "L1", "S1");
        GeneratorChecks::setViewDatum(harness, "S1");
        c.addLoop(harness);
        EXPECT_EQ(run(harness, settings()), std::vector<std::string>());
    }
}

TEST(ViewDatumToLoopDatumDimGenAlgoTest, AViewWithoutDatumEndsTheRun)
{
    const HostDrawing block = DrawingFixtures::threeViewBlock();
    RecipeHarness harness(block.view());
    harness.settings().interLoopStrategy = 0;
    auto& views = harness.chainInfo().viewData;
    ASSERT_EQ(views.size(), 3U);
    harness.recipe().resetDatum();
    const auto datumOf = [&block](const char* name) { return NonFungibleDimensionPoint::get(block.point(name)); };
    // The front view and the right view have a datum, the top view between them has none.
    views[0].loops().front()->set_datum(datumOf("F1"));
    harness.recipe().setDatum(views[0].view(), datumOf("F3"));
    views[2].loops().front()->set_datum(datumOf("R1"));
    harness.recipe().setDatum(views[2].view(), datumOf("R3"));

    EXPECT_EQ(block.named(run(harness, settings(), false)), (std::vector<std::string>{
                                                                "LinearDimension H [F1 F3] p100 Green fp{108}",
                                                                "OffsetDimension [FL4 FL2] p100 Green fp{108}",
                                                                "LinearDimension V [F1 F3] p100 Green fp{108}",
                                                                "OffsetDimension [FL1 FL3] p100 Green fp{108}",
                                                            }));
}

TEST(ViewDatumToLoopDatumDimGenAlgoTest, SettingsOfAnotherClassGivePriorityOne)
{
    RecipeHarness harness = twoSquares(1);
    EXPECT_EQ(run(harness, std::make_shared<AlgoSettings<ViewDatumToLoopDatumDimGenAlgoDef>>(100, 1e-6, 1e-4)),
              (std::vector<std::string>{"VerticalConstraint [A1 B1] p1 Green fp{108}",
                                        "LinearDimension V [A1 B1] p1 Green fp{108}",
                                        "OffsetDimension [AL1 BL1] p1 Green fp{108}"}));
}

TEST(ViewDatumToLoopDatumDimGenAlgoTest, SettingsConstructorsAndKeys)
{
    const ViewDatumToLoopDatumDimGenAlgoSettings on{TurnOn{}};
    const ViewDatumToLoopDatumDimGenAlgoSettings off{TurnOff{}};
    const ViewDatumToLoopDatumDimGenAlgoSettings byDefault;
    for (const auto* s : {&on, &off, &byDefault}) {
        EXPECT_EQ(s->priorityValue(), 1);
        EXPECT_EQ(s->constraintPriority(), 1);
        EXPECT_EQ(s->linearTolerance(), 1e-6);
        EXPECT_EQ(s->angularTolerance(), 1e-4);
    }
    EXPECT_FALSE(off.isEnabled());
    EXPECT_EQ(on.algoDefDescription(), "ViewDatumToLoopDatumDimGenAlgo");

    ViewDatumToLoopDatumDimGenAlgoSettings values(3, -4, 0.5, 0.25);
    EXPECT_EQ(GeneratorChecks::keyValues(values.serialize()),
              (std::vector<std::pair<std::string, std::string>>{{"Enabled", "1"},
                                                                {"PriorityValue", "3"},
                                                                {"LinearTolerance", "0.500000"},
                                                                {"AngularTolerance", "0.250000"},
                                                                {"ViewDatumToLoopDatumConstraintPriority", "-4"}}));
    ViewDatumToLoopDatumDimGenAlgoSettings read{TurnOn{}};
    read.deserialize(values.serialize());
    EXPECT_EQ(read.constraintPriority(), -4);
    read.deserializeKeyValue("DatumToFixedPointConstraintPriority", "8");
    EXPECT_EQ(read.constraintPriority(), -4);
    EXPECT_THROW(read.deserializeKeyValue("ViewDatumToLoopDatumConstraintPriority", ""), std::invalid_argument);
}

TEST(ViewDatumToLoopDatumDimGenAlgoTest, NumberAndTheFootprintTheRedundancyRemoversTest)
{
    EXPECT_EQ(ViewDatumToLoopDatumDimGenAlgo::kAlgoNum, 108U);
    EXPECT_EQ(ViewDatumToLoopDatumDimGenAlgo::footPrint(), BitSet<2>::single(108));
    EXPECT_EQ(ViewDatumToLoopDatumDimGenAlgo::footPrint().word(1), std::uint64_t{1} << 44);
    EXPECT_EQ(&ViewDatumToLoopDatumDimGenAlgo::footPrint(), &ViewDatumToLoopDatumDimGenAlgo::footPrint());
    EXPECT_EQ(ViewDatumToLoopDatumDef().name(), "ViewDatumToLoopDatumDimGenAlgo");
}

}  // namespace
}  // namespace Vemo
