// Tests of the small dimension modifier: linear dimensions shorter than the recipe's distance threshold,
// small steps between the baseline dimensions of a loop and between the mirrored symmetric dimensions of
// a symmetric loop go to the yellow zone.
#include "vemo/modifiers/SmallDimPriorityModifierAlgo.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/dimensions/SymmetricDimsGenerator.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/GeneratorTestSupport.h"
#include "support/ModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using ModifierTestSupport::bits;
using ModifierTestSupport::linear;
using ModifierTestSupport::polygonJson;
using D = LinearDimension::Direction;

// A plate 20 wide whose upper edge steps down at x = 10, 10.1 and 10.2: P1 (0, 0), P2 (20, 0), P3 (20, 3),
// P4 (10.2, 3), P5 (10.2, 2), P6 (10.1, 2), P7 (10.1, 1), P8 (10, 1), P9 (10, 0.5), P10 (0, 0.5).
std::string stepsJson(const char* lastStep = "10.2")
{
    return polygonJson({{"0", "0"},
                        {"20", "0"},
                        {"20", "3"},
                        {lastStep, "3"},
                        {lastStep, "2"},
                        {"10.1", "2"},
                        {"10.1", "1"},
                        {"10", "1"},
                        {"10", "0.5"},
                        {"0", "0.5"}});
}

// The same plate, its step at x = 10.2 rounded: a line from P5 (10.4, 2) to P6 (10.2, 2), an arc about
// C1 (10.2, 1.8) of radius 0.2 from P6 to P7 (10, 1.8), the line down to P8 (10, 0.5), then P9 (0, 0.5). P6 is
// a tangency point with a horizontal tangent, P7 one with a vertical tangent.
const std::string& roundedStepJson()
{
    static const std::string json = R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 30, "y": 0}, "P3": {"x": 30, "y": 3},
                 "P4": {"x": 10.4, "y": 3}, "P5": {"x": 10.4, "y": 2}, "P6": {"x": 10.2, "y": 2},
                 "P7": {"x": 10, "y": 1.8}, "P8": {"x": 10, "y": 0.5}, "P9": {"x": 0, "y": 0.5},
                 "C1": {"x": 10.2, "y": 1.8}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
                 "A1": {"type": "SketchArc", "start_point": "P6", "end_point": "P7", "center_point": "C1",
                        "radius": 0.2, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 1.5707963267948966, "end_angle": 3.141592653589793},
                 "L6": {"type": "SketchLine", "start_point": "P7", "end_point": "P8"},
                 "L7": {"type": "SketchLine", "start_point": "P8", "end_point": "P9"},
                 "L8": {"type": "SketchLine", "start_point": "P9", "end_point": "P1"}}
    })";
    return json;
}

// A bar 10 long symmetric about y = 0 whose left part is 0.1 higher on each side: P1 (0, -2.1), P2 (4, -2.1),
// P3 (4, -2), P4 (10, -2), P5 (10, 2), P6 (4, 2), P7 (4, 2.1), P8 (0, 2.1).
std::string symmetricBarJson()
{
    return polygonJson(
        {{"0", "-2.1"}, {"4", "-2.1"}, {"4", "-2"}, {"10", "-2"}, {"10", "2"}, {"4", "2"}, {"4", "2.1"}, {"0", "2.1"}});
}

// The descriptions of the proposals the modifier moved.
std::set<std::string> moved(const RecipeHarness& harness)
{
    std::set<std::string> lines;
    for (const auto& proposal : harness.proposals()) {
        if (proposal->hasFootPrintOf(SmallDimPriorityModifierAlgoDef::footPrint())) {
            EXPECT_TRUE(proposal->isInZone(DimensionZone::Yellow)) << harness.describe(proposal);
            lines.insert(harness.describe(proposal));
        } else {
            EXPECT_FALSE(proposal->isInZone(DimensionZone::Yellow)) << harness.describe(proposal);
        }
    }
    return lines;
}

class SmallDimPriorityModifierAlgoTest : public testing::Test {
protected:
    static RecipeHarness::RunResult runModifier(RecipeHarness& harness)
    {
        SmallDimPriorityModifierAlgoDef modifier;
        return harness.run(modifier, GeneratorTestSupport::registeredDefault("SmallDimPriorityModifierAlgo"));
    }
};

// A length within 1e-6 of the threshold is not shorter; the chamfer generator's dimensions stay whatever
// their length; only linear dimensions are measured.
TEST_F(SmallDimPriorityModifierAlgoTest, LinearDimensionsShorterThanTheThresholdMove)
{
    struct Case {
        double threshold;
        std::set<std::string> expected;
    };
    const std::string p8p6 = "LinearDimension [P8 P6] p100 Green|Yellow fp{1,13}";
    const std::string p6p4 = "LinearDimension [P6 P4] p100 Green|Yellow fp{1,13}";
    const std::string p10p9 = "LinearDimension [P10 P9] p100 Green|Yellow fp{3,13}";
    const std::string p8p7 = "LinearDimension [P8 P7] p100 Green|Yellow fp{13,39}";
    const Case cases[] = {
        {0.3, {p8p6, p6p4, p10p9, p8p7}},
        {0.2, {p8p6, p10p9, p8p7}},
        {0.05, {p10p9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threshold);
        // The last step at 10.2999995: 0.1999995 from x = 10.1.
        RecipeHarness harness = RecipeHarness::fromJson(stepsJson("10.2999995"));
        harness.settings().distanceThreshold = c.threshold;
        const SketchDocument& doc = harness.document();
        harness.seed(linear(doc, "P8", "P6", D::Horizontal), bits({1}), 100);   // 0.1
        harness.seed(linear(doc, "P6", "P4", D::Horizontal), bits({1}), 100);   // 0.1999995
        harness.seed(linear(doc, "P7", "P9", D::Horizontal), bits({27}), 100);  // 0.1, the chamfer generator's
        harness.seed(linear(doc, "P9", "P8", D::Vertical), bits({3}), 100);     // 0.5
        harness.seed(linear(doc, "P10", "P9", D::Vertical), bits({3}), 100);    // 0
        harness.seed(linear(doc, "P8", "P7", D::Aligned), bits({39}), 100);     // 0.1
        harness.seed(std::make_shared<OffsetDimension>(doc.curveAs<IViewLine>("L6"),
                                                       std::shared_ptr<IViewPoint>(doc.point("P8"))),
                     bits({15}), 100);  // 0.1
        const auto result = runModifier(harness);
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(moved(harness), c.expected);
    }
}

// The baseline generator's dimensions of the stepped plate all start at x = 0: the steps to x = 10.1 and
// x = 10.2 are 0.1 each and move; x = 10 is 10 from the baseline, and the farthest group, at x = 20, is
// never examined.
TEST_F(SmallDimPriorityModifierAlgoTest, SmallStepsBetweenTheBaselineGeneratorsDimensionsMove)
{
    RecipeHarness harness = RecipeHarness::fromJson(stepsJson());
    HorizontalBaseLineDimGenAlgorithmDef horizontalBaseline;
    VerticalBaseLineDimGenAlgorithmDef verticalBaseline;
    harness.runInOrder(
        {{horizontalBaseline, GeneratorTestSupport::registeredDefault("HorizontalBaseLineDimGenAlgorithm")},
         {verticalBaseline, GeneratorTestSupport::registeredDefault("VerticalBaseLineDimGenAlgorithm")}});
    ASSERT_EQ(harness.requirements().size(), 8U);
    runModifier(harness);
    EXPECT_EQ(moved(harness), (std::set<std::string>{
                                  "LinearDimension [P1 P7] p100 Green|Yellow fp{2,13}",
                                  "LinearDimension [P10 P7] p100 Green|Yellow fp{2,13}",
                                  "LinearDimension [P10 P6] p100 Green|Yellow fp{2,13}",
                                  "LinearDimension [P1 P5] p100 Green|Yellow fp{2,13}",
                                  "LinearDimension [P10 P5] p100 Green|Yellow fp{2,13}",
                                  "LinearDimension [P10 P4] p100 Green|Yellow fp{2,13}",
                              }));
}

// Each side of the baseline from the group next to it outwards: the first examined group is compared with
// the baseline, each later one with the previous examined group; the farthest group is never examined.
TEST_F(SmallDimPriorityModifierAlgoTest, EachSideOfTheBaselineStepsOutwards)
{
    struct Seed {
        const char* start;
        const char* end;
        bool moves;
    };
    struct Case {
        const char* name;
        std::vector<Seed> seeds;
    };
    const Case cases[] = {
        // Above a baseline at x = 0: to 10, 10.1, 10.2 and 20.
        {"above", {{"P1", "P9", false}, {"P1", "P7", true}, {"P1", "P5", true}, {"P1", "P2", false}}},
        // Below a baseline at x = 20: from 0, 10, 10.1 and 10.2; the group at 0 is the farthest.
        {"below", {{"P10", "P2", false}, {"P9", "P2", true}, {"P7", "P2", true}, {"P5", "P2", false}}},
        // Two groups: the second, 0.1 from the first, is the farthest and stays.
        {"farthest", {{"P1", "P9", false}, {"P1", "P7", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(stepsJson());
        std::vector<std::shared_ptr<LinearDimension>> dimensions;
        for (const auto& seed : c.seeds) {
            dimensions.push_back(linear(harness.document(), seed.start, seed.end, D::Horizontal));
            harness.seed(dimensions.back(), bits({2}), 100);
        }
        runModifier(harness);
        for (std::size_t i = 0; i < dimensions.size(); ++i) {
            EXPECT_EQ(dimensions[i]->isInZone(DimensionZone::Yellow), c.seeds[i].moves) << i;
            EXPECT_EQ(dimensions[i]->hasFootPrintOf(SmallDimPriorityModifierAlgoDef::footPrint()), c.seeds[i].moves)
                << i;
        }
    }
}

// A group whose dimensions all end on tangency points whose tangent runs across the dimension is passed
// over and does not become the reference of the next step: from x = 10 the next examined group, at 10.4,
// is 0.4 away.
TEST_F(SmallDimPriorityModifierAlgoTest, AGroupEndingOnSlantedTangencyPointsIsPassedOver)
{
    RecipeHarness harness = RecipeHarness::fromJson(roundedStepJson());
    const SketchDocument& doc = harness.document();
    // One loop holding the rounded step, so that the dimensions are judged.
    ASSERT_EQ(harness.chainInfo().viewData.front().loops().size(), 1U);
    const auto& loopPoints = harness.chainInfo().viewData.front().loops().front()->points();
    ASSERT_TRUE(std::any_of(loopPoints.begin(), loopPoints.end(), [&doc](const auto& point) {
        return point == NonFungibleDimensionPoint::get(doc.point("P6"));
    }));
    // To x = 10 (P7, whose tangent is vertical), 10.2 (P6), 10.4 and 30.
    for (const char* end : {"P7", "P6", "P5", "P2"}) {
        harness.seed(linear(doc, "P1", end, D::Horizontal), bits({2}), 100);
    }
    runModifier(harness);
    EXPECT_EQ(moved(harness), (std::set<std::string>{}));

    // With a corner in place of the rounded step at 10.2, the steps to 10.2 and to 10.4 are 0.2 each.
    RecipeHarness corner = RecipeHarness::fromJson(polygonJson({{"0", "0"},
                                                                {"30", "0"},
                                                                {"30", "3"},
                                                                {"10.4", "3"},
                                                                {"10.4", "2"},
                                                                {"10.2", "2"},
                                                                {"10.2", "1.8"},
                                                                {"10", "1.8"},
                                                                {"10", "0.5"},
                                                                {"0", "0.5"}}));
    for (const char* end : {"P8", "P6", "P5", "P2"}) {
        corner.seed(linear(corner.document(), "P1", end, D::Horizontal), bits({2}), 100);
    }
    runModifier(corner);
    EXPECT_EQ(moved(corner), (std::set<std::string>{"LinearDimension [P1 P6] p100 Green|Yellow fp{2,13}",
                                                    "LinearDimension [P1 P5] p100 Green|Yellow fp{2,13}"}));
}

// The symmetric generator's vertical dimensions of the bar reach y = -2.1 .. 2.1 and y = -2 .. 2: in the
// lower half the step from -2.1 to -2 is 0.1, so the dimensions listed at -2 move.
TEST_F(SmallDimPriorityModifierAlgoTest, SmallStepsBetweenMirroredSymmetricDimensionsMove)
{
    for (const bool symmetryKnown : {true, false}) {
        SCOPED_TRACE(symmetryKnown ? "symmetry bytes for every loop" : "no symmetry bytes");
        RecipeHarness harness = RecipeHarness::fromJson(symmetricBarJson());
        ASSERT_EQ(harness.chainInfo().viewData.front().getLoopSymmetryInfo(), (std::vector<unsigned char>{1}));
        SymmetricDimsGeneratorDef symmetric;
        ASSERT_TRUE(harness.run(symmetric, GeneratorTestSupport::registeredDefault("SymmetricDimsGenerator")).executed);
        if (!symmetryKnown) {
            harness.chainInfo().viewData.front().setLoopSymmetryInfo({});
        }
        runModifier(harness);
        EXPECT_EQ(GeneratorTestSupport::requirementLines(harness),
                  (RequirementLines{
                      {"LinearDimension [P1 P8] p100 Green fp{19}", "LinearDimension [P2 P7] p100 Green fp{19}"},
                      symmetryKnown ? std::vector<std::string>{"LinearDimension [P3 P6] p100 Green|Yellow fp{13,19}",
                                                               "LinearDimension [P4 P5] p100 Green|Yellow fp{13,19}"}
                                    : std::vector<std::string>{"LinearDimension [P3 P6] p100 Green fp{19}",
                                                               "LinearDimension [P4 P5] p100 Green fp{19}"},
                  }));
    }
}

// Built from its public constructor; a context without a recipe does nothing.
TEST_F(SmallDimPriorityModifierAlgoTest, BuiltFromItsPublicConstructor)
{
    RecipeHarness harness = RecipeHarness::fromJson(stepsJson());
    const auto small = linear(harness.document(), "P8", "P6", D::Horizontal);
    harness.seed(small, bits({1}), 100);
    IAutoDimensionPriorityModifierAlgorithm::Context context(
        {{&harness.chainInfo().viewData.front(), &harness.recipe()}}, &harness.chainInfo(), &harness.recipe());
    SmallDimPriorityModifierAlgo algorithm(std::move(context));
    EXPECT_TRUE(algorithm.execute());
    EXPECT_EQ(harness.describe(small), "LinearDimension [P8 P6] p100 Green|Yellow fp{1,13}");
    SmallDimPriorityModifierAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
