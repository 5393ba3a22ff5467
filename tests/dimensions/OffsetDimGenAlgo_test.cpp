// Tests of the offset dimension generators: between the first line and every further line of each set of
// parallel lines of one loop (axis-aligned sets for one generator, inclined sets for the other), and between
// loops the nearest pair of parallel, not colinear lines for every direction two loops share.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/dimensions/AxialOffsetDimGenAlgo.h"
#include "vemo/dimensions/InterLoopOffsetDimGenAlgo.h"
#include "vemo/dimensions/NonAxialOffsetDimGenAlgo.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "GeneratorTestSupport.h"
#include "support/DrawingFixtures.h"
#include "support/GeneratorChecks.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using AxialDef = HostAlgorithmDef<AxialOffsetDimGenAlgo, AlgoSettings<AxialOffsetDimGenAlgoDef>>;
using NonAxialDef = HostAlgorithmDef<NonAxialOffsetDimGenAlgo, AlgoSettings<NonAxialOffsetDimGenAlgoDef>>;
using InterLoopDef = HostAlgorithmDef<InterLoopOffsetDimGenAlgo, AlgoSettings<InterLoopOffsetDimGenAlgoDef>>;

// The curves of every loop of the base view, by item id, in loop order.
std::vector<std::string> loopCurves(RecipeHarness& harness)
{
    std::vector<std::string> loops;
    for (const auto& loop : harness.chainInfo().viewData.front().loops()) {
        std::string text;
        for (const auto& curve : loop->curves()) {
            for (const auto& [id, held] : harness.document().curves) {
                if (held == curve) {
                    text += (text.empty() ? "" : " ") + id;
                }
            }
        }
        loops.push_back(text);
    }
    return loops;
}

template <class Def>
std::vector<std::string> run(RecipeHarness& harness, std::int64_t priority)
{
    Def def;
    EXPECT_TRUE(harness.run(def, std::make_shared<typename Def::SettingsType>(priority, 1e-6, 1e-4)).returned);
    return GeneratorChecks::descriptions(harness);
}

// A rectangle with a notch in its bottom edge: A (0, 0)-(10, 0) and C (20, 0)-(30, 0) are colinear halves of
// the bottom, B (10, 5)-(20, 5) the notch's top, D (30, 10)-(0, 10) the top; the sides are vertical.
const char* const kNotched = R"({
  "points": {"N1": {"x": 0, "y": 0}, "N2": {"x": 10, "y": 0}, "N3": {"x": 10, "y": 5}, "N4": {"x": 20, "y": 5},
             "N5": {"x": 20, "y": 0}, "N6": {"x": 30, "y": 0}, "N7": {"x": 30, "y": 10}, "N8": {"x": 0, "y": 10}},
  "curves": {"A": {"type": "SketchLine", "start_point": "N1", "end_point": "N2"},
             "V1": {"type": "SketchLine", "start_point": "N2", "end_point": "N3"},
             "B": {"type": "SketchLine", "start_point": "N3", "end_point": "N4"},
             "V2": {"type": "SketchLine", "start_point": "N4", "end_point": "N5"},
             "C": {"type": "SketchLine", "start_point": "N5", "end_point": "N6"},
             "V3": {"type": "SketchLine", "start_point": "N6", "end_point": "N7"},
             "D": {"type": "SketchLine", "start_point": "N7", "end_point": "N8"},
             "V4": {"type": "SketchLine", "start_point": "N8", "end_point": "N1"}}
})";

// The square of side 10 about (70, 10) turned by 30 degrees.
using generator_test::kTurnedSquare;

// Two squares of side 10: A at the origin (bottom AB, right AR, top AT, left AL) and B at (20, 0) (BB, BR, BT,
// BL). The bottoms are colinear, and so are the tops.
const char* const kTwoSquares = R"({
  "points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 10, "y": 0}, "A3": {"x": 10, "y": 10}, "A4": {"x": 0, "y": 10},
             "B1": {"x": 20, "y": 0}, "B2": {"x": 30, "y": 0}, "B3": {"x": 30, "y": 10}, "B4": {"x": 20, "y": 10}},
  "curves": {"AB": {"type": "SketchLine", "start_point": "A1", "end_point": "A2"},
             "AR": {"type": "SketchLine", "start_point": "A2", "end_point": "A3"},
             "AT": {"type": "SketchLine", "start_point": "A3", "end_point": "A4"},
             "AL": {"type": "SketchLine", "start_point": "A4", "end_point": "A1"},
             "BB": {"type": "SketchLine", "start_point": "B1", "end_point": "B2"},
             "BR": {"type": "SketchLine", "start_point": "B2", "end_point": "B3"},
             "BT": {"type": "SketchLine", "start_point": "B3", "end_point": "B4"},
             "BL": {"type": "SketchLine", "start_point": "B4", "end_point": "B1"}}
})";

TEST(OffsetDimGenAlgoTest, ParallelLinesOfOneLoop)
{
    struct Case {
        const char* name;
        std::string json;
        // The loop's curves as the engine's analysis orders them: the sets follow that order.
        std::vector<std::string> loops;
        std::vector<std::string> axial;
        std::vector<std::string> nonAxial;
    };
    const Case cases[] = {
        {"a rectangle: a horizontal and a vertical pair",
         DrawingFixtures::rectangleJson(),
         {"L1 L4 L3 L2"},
         {"OffsetDimension [L1 L3] p10 Green fp{81}", "OffsetDimension [L4 L2] p10 Green fp{81}"},
         {}},
        // Three horizontal lines L1, L5, L3 (in loop order) and three vertical ones: only pairs with the first.
        {"an L-shape: three parallel lines in each direction",
         DrawingFixtures::lShapeJson(),
         {"L1 L6 L5 L3 L4 L2"},
         {"OffsetDimension [L1 L5] p10 Green fp{81}", "OffsetDimension [L1 L3] p10 Green fp{81}",
          "OffsetDimension [L6 L4] p10 Green fp{81}", "OffsetDimension [L6 L2] p10 Green fp{81}"},
         {}},
        // A and C are colinear halves of the bottom edge: no dimension between them.
        {"a notched rectangle",
         kNotched,
         {"A V4 D V1 B V2 C V3"},
         {"OffsetDimension [A D] p10 Green fp{81}", "OffsetDimension [A B] p10 Green fp{81}",
          "OffsetDimension [V4 V1] p10 Green fp{81}", "OffsetDimension [V4 V2] p10 Green fp{81}",
          "OffsetDimension [V4 V3] p10 Green fp{81}"},
         {}},
        {"a turned square",
         kTurnedSquare,
         {"SL3 SL4 SL1 SL2"},
         {},
         {"OffsetDimension [SL3 SL1] p10 Green fp{82}", "OffsetDimension [SL4 SL2] p10 Green fp{82}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness axial = RecipeHarness::fromJson(c.json);
        EXPECT_EQ(loopCurves(axial), c.loops);
        EXPECT_EQ(run<AxialDef>(axial, 10), c.axial);
        RecipeHarness nonAxial = RecipeHarness::fromJson(c.json);
        EXPECT_EQ(run<NonAxialDef>(nonAxial, 10), c.nonAxial);
    }
}

TEST(OffsetDimGenAlgoTest, TheNearestPairBetweenTwoLoopsForEachSharedDirection)
{
    RecipeHarness harness = RecipeHarness::fromJson(kTwoSquares);
    EXPECT_EQ(loopCurves(harness), (std::vector<std::string>{"AB AL AT AR", "BB BL BT BR"}));
    // Horizontal: the bottoms and the tops are colinear; AB-BT and AT-BB both lie 10 apart, and the first
    // stays. Vertical: AR-BL, 10 apart, is the nearest.
    EXPECT_EQ(run<InterLoopDef>(harness, 10), (std::vector<std::string>{"OffsetDimension [AB BT] p10 Green fp{86}",
                                                                        "OffsetDimension [AR BL] p10 Green fp{86}"}));

    // One loop: no pair of loops.
    RecipeHarness single = RecipeHarness::fromJson(DrawingFixtures::rectangleJson());
    EXPECT_EQ(run<InterLoopDef>(single, 10), std::vector<std::string>());

    // The turned square shares no direction with the rectangle.
    RecipeHarness apart = RecipeHarness::fromJson(R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 0}, "P3": {"x": 40, "y": 20}, "P4": {"x": 0, "y": 20},
                 "S1": {"x": 68.16987298107781, "y": 3.169872981077806},
                 "S2": {"x": 76.83012701892219, "y": 8.169872981077806},
                 "S3": {"x": 71.83012701892219, "y": 16.830127018922195},
                 "S4": {"x": 63.16987298107781, "y": 11.830127018922195}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
                 "SL1": {"type": "SketchLine", "start_point": "S1", "end_point": "S2"},
                 "SL2": {"type": "SketchLine", "start_point": "S2", "end_point": "S3"},
                 "SL3": {"type": "SketchLine", "start_point": "S3", "end_point": "S4"},
                 "SL4": {"type": "SketchLine", "start_point": "S4", "end_point": "S1"}}
    })");
    EXPECT_EQ(run<InterLoopDef>(apart, 10), std::vector<std::string>());
}

TEST(OffsetDimGenAlgoTest, TheRecipeLimitStopsTheLoop)
{
    // Room for one requirement more: the loop stops after its first dimension.
    RecipeHarness axial = RecipeHarness::fromJson(DrawingFixtures::lShapeJson());
    axial.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
    EXPECT_EQ(run<AxialDef>(axial, 10), (std::vector<std::string>{"OffsetDimension [L1 L5] p10 Green fp{81}"}));

    RecipeHarness interLoop = RecipeHarness::fromJson(kTwoSquares);
    interLoop.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
    EXPECT_EQ(run<InterLoopDef>(interLoop, 10), (std::vector<std::string>{"OffsetDimension [AB BT] p10 Green fp{86}"}));
}

TEST(OffsetDimGenAlgoTest, NumbersFootprintsAndNames)
{
    EXPECT_EQ(AxialOffsetDimGenAlgo::kAlgoNum, 81U);
    EXPECT_EQ(NonAxialOffsetDimGenAlgo::kAlgoNum, 82U);
    EXPECT_EQ(InterLoopOffsetDimGenAlgo::kAlgoNum, 86U);
    EXPECT_EQ(AxialOffsetDimGenAlgo::footPrint(), BitSet<2>::single(81));
    EXPECT_EQ(NonAxialOffsetDimGenAlgo::footPrint(), BitSet<2>::single(82));
    EXPECT_EQ(InterLoopOffsetDimGenAlgo::footPrint(), BitSet<2>::single(86));
    EXPECT_EQ(AxialDef().name(), "AxialOffsetDimGenAlgo");
    EXPECT_EQ(NonAxialDef().name(), "NonAxialOffsetDimGenAlgo");
    EXPECT_EQ(InterLoopDef().name(), "InterLoopOffsetDimGenAlgo");
}

}  // namespace
}  // namespace Vemo
