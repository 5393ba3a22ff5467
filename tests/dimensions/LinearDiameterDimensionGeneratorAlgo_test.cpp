// Tests of the linear diameter dimension generator: every straight edge of a half profile and the edges on
// one side of a mirrored full profile, measured across the view's one centre line; points on the centre
// line, tangency points and points met twice; the views it leaves alone.
#include "vemo/dimensions/LinearDiameterDimensionGeneratorAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/GeneratorChecks.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using LinearDiameterDef =
    HostAlgorithmDef<LinearDiameterDimensionGeneratorAlgo, AlgoSettings<LinearDiameterDimensionGeneratorAlgoDef>>;

struct Pt {
    const char* id;
    double x;
    double y;
};
struct Ln {
    const char* id;
    const char* start;
    const char* end;
    bool centreLine = false;
};

std::string sketch(const std::vector<Pt>& points, const std::vector<Ln>& lines, const std::string& extraCurves = "")
{
    std::string text = "{\"points\": {";
    for (std::size_t i = 0; i < points.size(); ++i) {
        text += (i == 0 ? "\"" : ", \"") + std::string(points[i].id) + "\": {\"x\": " + std::to_string(points[i].x) +
                ", \"y\": " + std::to_string(points[i].y) + "}";
    }
    text += "}, \"curves\": {";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? "\"" : ", \"") + std::string(lines[i].id) +
                "\": {\"type\": \"SketchLine\", \"start_point\": \"" + lines[i].start + "\", \"end_point\": \"" +
                lines[i].end + "\"" +
                (lines[i].centreLine ? ", \"centerline\": true, \"construction_geom\": true" : "") + "}";
    }
    return text + extraCurves + "}}";
}

std::vector<std::string> run(RecipeHarness& harness)
{
    LinearDiameterDef def;
    EXPECT_TRUE(
        harness.run(def, std::make_shared<AlgoSettings<LinearDiameterDimensionGeneratorAlgoDef>>(77, 1e-6, 1e-4))
            .returned);
    return GeneratorChecks::descriptions(harness);
}

// A stepped shaft drawn above the centre line CL (0, 0)-(100, 0), touching it at P0 and P6: shoulder S1 up to
// P1 (0, 10), step H1 to P2 (40, 10), a slanted edge K up to P3 (45, 12), shoulder S2 to P4 (45, 15), step H2
// to P5 (100, 15) and shoulder S3 down to P6 (100, 0).
const std::vector<Pt> kShaftPoints = {{"P0", 0, 0},   {"P1", 0, 10},   {"P2", 40, 10}, {"P3", 45, 12},
                                      {"P4", 45, 15}, {"P5", 100, 15}, {"P6", 100, 0}};
const std::vector<Ln> kShaftLines = {{"CL", "P0", "P6", true}, {"S1", "P0", "P1"}, {"H1", "P1", "P2"},
                                     {"K", "P2", "P3"},        {"S2", "P3", "P4"}, {"H2", "P4", "P5"},
                                     {"S3", "P5", "P6"}};

// The same steps mirrored below the centre line CL (-10, 0)-(110, 0), which the end edges cross: E1 from
// (0, -10) up to (0, 10), E2 to (40, 10), E3 to (40, 15), E4 to (100, 15), E5 down to (100, -15) and back
// along the mirrored steps E6 .. E8.
const std::vector<Pt> kMirroredPoints = {{"Q1", 0, -10},  {"Q2", 0, 10},    {"Q3", 40, 10},  {"Q4", 40, 15},
                                         {"Q5", 100, 15}, {"Q6", 100, -15}, {"Q7", 40, -15}, {"Q8", 40, -10},
                                         {"C1", -10, 0},  {"C2", 110, 0}};
const std::vector<Ln> kMirroredLines = {{"CL", "C1", "C2", true}, {"E1", "Q1", "Q2"}, {"E2", "Q2", "Q3"},
                                        {"E3", "Q3", "Q4"},       {"E4", "Q4", "Q5"}, {"E5", "Q5", "Q6"},
                                        {"E6", "Q6", "Q7"},       {"E7", "Q7", "Q8"}, {"E8", "Q8", "Q1"}};

TEST(LinearDiameterDimensionGeneratorAlgoTest, AHalfProfileAboveTheCentreLine)
{
    RecipeHarness harness = RecipeHarness::fromJson(sketch(kShaftPoints, kShaftLines));
    // Steps get line diameters; the other edges point diameters at their ends off the centre line (not P0 and
    // P6), P3, shared by K and S2, once.
    EXPECT_EQ(run(harness), (std::vector<std::string>{
                                "LinearDiameterDimension [CL P1] p77 Green fp{121}",
                                "LinearDiameterDimension [CL H1] p77 Green fp{121}",
                                "LinearDiameterDimension [CL P2] p77 Green fp{121}",
                                "LinearDiameterDimension [CL P3] p77 Green fp{121}",
                                "LinearDiameterDimension [CL P4] p77 Green fp{121}",
                                "LinearDiameterDimension [CL H2] p77 Green fp{121}",
                                "LinearDiameterDimension [CL P5] p77 Green fp{121}",
                            }));
}

TEST(LinearDiameterDimensionGeneratorAlgoTest, AMirroredProfileGetsTheEdgesOnTheLeftOfTheCentreLine)
{
    RecipeHarness harness = RecipeHarness::fromJson(sketch(kMirroredPoints, kMirroredLines));
    // Only E2, E3 and E4 start on or left of the centre line's direction and end strictly left of it; E1
    // crosses from the right and gets nothing.
    EXPECT_EQ(run(harness), (std::vector<std::string>{
                                "LinearDiameterDimension [CL E2] p77 Green fp{121}",
                                "LinearDiameterDimension [CL Q3] p77 Green fp{121}",
                                "LinearDiameterDimension [CL Q4] p77 Green fp{121}",
                                "LinearDiameterDimension [CL E4] p77 Green fp{121}",
                            }));
}

TEST(LinearDiameterDimensionGeneratorAlgoTest, TangencyPointsGetNoPointDiameter)
{
    // A half profile with a fillet A about (30, 15) from R2 (30, 10), tangent to the step H1, to R3 (35, 15),
    // tangent to the shoulder S2.
    const std::vector<Pt> points = {{"R0", 0, 0},   {"R1", 0, 10},   {"R2", 30, 10}, {"R3", 35, 15},
                                    {"R4", 35, 20}, {"R5", 100, 20}, {"R6", 100, 0}, {"RC", 30, 15}};
    const std::vector<Ln> lines = {{"CL", "R0", "R6", true}, {"S1", "R0", "R1"}, {"H1", "R1", "R2"},
                                   {"S2", "R3", "R4"},       {"H2", "R4", "R5"}, {"S3", "R5", "R6"}};
    RecipeHarness harness = RecipeHarness::fromJson(
        sketch(points, lines,
               R"(, "A": {"type": "SketchArc", "start_point": "R2", "end_point": "R3", "center_point": "RC",
                          "radius": 5, "reference_vector": {"x": 1}, "start_angle": 4.71238898038469,
                          "end_angle": 6.283185307179586})"));
    EXPECT_EQ(run(harness), (std::vector<std::string>{
                                "LinearDiameterDimension [CL R1] p77 Green fp{121}",
                                "LinearDiameterDimension [CL H1] p77 Green fp{121}",
                                "LinearDiameterDimension [CL R4] p77 Green fp{121}",
                                "LinearDiameterDimension [CL H2] p77 Green fp{121}",
                                "LinearDiameterDimension [CL R5] p77 Green fp{121}",
                            }));
}

TEST(LinearDiameterDimensionGeneratorAlgoTest, ALoopLineThroughTheOriginThatMissesTheCentreLineIsNoCrossing)
{
    // The centre line CL (-30, 20)-(30, 20) between two mirrored loops: U below it, whose edge UL1 runs through
    // the origin, and W above it. Neither loop meets the centre line, so the view is a mirrored profile: only
    // W's edges, on the left of the centre line's direction, get diameters. Were the origin, which a failed
    // intersection query leaves behind, taken as a meeting point, UL1 would count as touching the centre line
    // (U, the first loop, has its points on one side) and U's edges would be dimensioned too.
    const std::vector<Pt> points = {{"U1", -10, 5}, {"U2", 10, -5}, {"U3", 10, -10}, {"U4", -10, -10}, {"W1", -10, 35},
                                    {"W2", 10, 45}, {"W3", 10, 50}, {"W4", -10, 50}, {"C1", -30, 20},  {"C2", 30, 20}};
    const std::vector<Ln> lines = {{"CL", "C1", "C2", true}, {"UL1", "U1", "U2"}, {"UL2", "U2", "U3"},
                                   {"UL3", "U3", "U4"},      {"UL4", "U4", "U1"}, {"WL1", "W1", "W2"},
                                   {"WL2", "W2", "W3"},      {"WL3", "W3", "W4"}, {"WL4", "W4", "W1"}};
    RecipeHarness harness = RecipeHarness::fromJson(sketch(points, lines));
    const auto& loops = harness.chainInfo().viewData.front().loops();
    ASSERT_FALSE(loops.empty());
    ASSERT_EQ(loops.front(), GeneratorChecks::loopOfCurve(harness, "UL1")) << "U must be the first loop";
    EXPECT_EQ(run(harness), (std::vector<std::string>{
                                "LinearDiameterDimension [CL W1] p77 Green fp{121}",
                                "LinearDiameterDimension [CL W2] p77 Green fp{121}",
                                "LinearDiameterDimension [CL W3] p77 Green fp{121}",
                                "LinearDiameterDimension [CL WL3] p77 Green fp{121}",
                                "LinearDiameterDimension [CL W4] p77 Green fp{121}",
                            }));
}

TEST(LinearDiameterDimensionGeneratorAlgoTest, ViewsLeftAlone)
{
    struct Case {
        const char* name;
        std::string json;
    };
    std::vector<Ln> twoCentreLines = kShaftLines;
    twoCentreLines.push_back({"CM", "P1", "P5", true});
    std::vector<Pt> verticalPoints = kMirroredPoints;
    verticalPoints.push_back({"V1", 45, -20});
    verticalPoints.push_back({"V2", 45, 20});
    std::vector<Ln> verticalCentre(kMirroredLines.begin() + 1, kMirroredLines.end());
    verticalCentre.push_back({"CV", "V1", "V2", true});
    std::vector<Ln> noCentre(kShaftLines.begin() + 1, kShaftLines.end());
    const Case cases[] = {
        {"two centre lines", sketch(kShaftPoints, twoCentreLines)},
        // The raster is mirror-symmetric about a horizontal axis only; the centre line is vertical.
        {"a vertical centre line across a profile symmetric about a horizontal axis",
         sketch(verticalPoints, verticalCentre)},
        {"no centre line", sketch(kShaftPoints, noCentre)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(c.json);
        EXPECT_EQ(run(harness), std::vector<std::string>());
    }
}

TEST(LinearDiameterDimensionGeneratorAlgoTest, TheRecipeRefusesWhatNoLongerFits)
{
    RecipeHarness harness = RecipeHarness::fromJson(sketch(kShaftPoints, kShaftLines));
    harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 1;
    EXPECT_EQ(run(harness), (std::vector<std::string>{"LinearDiameterDimension [CL P1] p77 Green fp{121}",
                                                      "LinearDiameterDimension [CL H1] p77 Green fp{121}"}));
}

TEST(LinearDiameterDimensionGeneratorAlgoTest, NumberFootprintAndName)
{
    EXPECT_EQ(LinearDiameterDimensionGeneratorAlgo::kAlgoNum, 121U);
    EXPECT_EQ(LinearDiameterDimensionGeneratorAlgo::footPrint(), BitSet<2>::single(121));
    EXPECT_EQ(LinearDiameterDef().name(), "LinearDiameterDimensionGeneratorAlgo");
}

}  // namespace
}  // namespace Vemo
