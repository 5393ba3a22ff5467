// Tests of the built-in redundant dimension removal: which linear dimensions the walk along the world axes
// keeps (one per axis for each point, across the chained views), which angular dimensions the selection per
// view keeps, and what the final demotion does to the rest: yellow zone, a lower priority and footprint bit
// 23, with nothing deleted or merged.
#include "vemo/redundancy/RedundantDimensionRemovalAlgorithm.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorTestSupport.h"
#include "support/HostViewStubs.h"
#include "support/RecipeHarness.h"
#include "support/SketchJsonFixtures.h"
#include "support/SlantedDrawingFixtures.h"

namespace Vemo {
namespace {

using D = LinearDimension::Direction;

// Three points on a horizontal line at x = 0, 10 and 20, joined by two lines.
const char* const kThreePoints = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 20, "y": 0}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"}}
})";

// Two points joined by an inclined line.
const char* const kInclinedLine = R"({
  "points": {"A": {"x": 0, "y": 0}, "B": {"x": 30, "y": 40}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "A", "end_point": "B"}}
})";

RecipeHarness::RunResult runRemoval(RecipeHarness& harness, std::int64_t priorityValue = 50)
{
    RedundantDimensionRemovalAlgorithmDef def;
    return harness.run(
        def, std::make_shared<AlgoSettings<RedundantDimensionRemovalAlgorithmDef>>(priorityValue, 1e-6, 1e-4));
}

// A linear dimension between two points of the document, in a requirement of its own (or as an alternative
// of owner), with the priority and footprint given.
std::shared_ptr<LinearDimension> seedLinear(RecipeHarness& harness, const std::string& from, const std::string& to,
                                            D direction, std::int64_t priority,
                                            std::shared_ptr<NonFungibleConstraint> owner = nullptr,
                                            const BitSet<2>& footPrint = BitSet<2>())
{
    auto dimension =
        std::make_shared<LinearDimension>(harness.document().point(from), harness.document().point(to), direction);
    harness.seed(dimension, footPrint, priority, std::move(owner));
    return dimension;
}

std::shared_ptr<AngularDimension> seedAngular(RecipeHarness& harness, const std::string& first,
                                              const std::string& second, std::int64_t priority = 1)
{
    auto dimension = std::make_shared<AngularDimension>(harness.document().curveAs<IViewLine>(first),
                                                        harness.document().curveAs<IViewLine>(second));
    harness.seed(dimension, BitSet<2>(), priority);
    return dimension;
}

// The requirements as the geometry of their proposals ("LinearDimension [P1 P2]" ...), sorted, so that two
// recipes compare by what they hold whatever their order, zones, priorities and footprints.
std::vector<std::vector<std::string>> heldGeometry(const RecipeHarness& harness)
{
    std::vector<std::vector<std::string>> held;
    for (const auto& requirement : GeneratorTestSupport::requirementLines(harness)) {
        std::vector<std::string> proposals;
        for (const auto& line : requirement) {
            proposals.push_back(line.substr(0, line.find(']') + 1));
        }
        held.push_back(std::move(proposals));
    }
    std::sort(held.begin(), held.end());
    return held;
}

TEST(RedundantDimensionRemovalAlgorithm, KeepsTheChainAndDemotesTheRedundantOverallDimension)
{
    struct Case {
        const char* name;
        std::int64_t priorities[3];  // 0-10, 10-20, 0-20
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the chain outranks the overall dimension",
         {5, 4, 3},
         {"LinearDimension [P1 P2] p5 Green fp{}", "LinearDimension [P2 P3] p4 Green fp{}",
          "LinearDimension [P1 P3] p-47 Green|Yellow fp{23}"}},
        {"the overall dimension outranks the second link",
         {5, 4, 6},
         {"LinearDimension [P1 P2] p5 Green fp{}", "LinearDimension [P2 P3] p-46 Green|Yellow fp{23}",
          "LinearDimension [P1 P3] p6 Green fp{}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(kThreePoints);
        seedLinear(harness, "P1", "P2", D::Horizontal, c.priorities[0]);
        seedLinear(harness, "P2", "P3", D::Horizontal, c.priorities[1]);
        seedLinear(harness, "P1", "P3", D::Horizontal, c.priorities[2]);
        const auto result = runRemoval(harness);
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(harness.descriptions(), c.expected);
    }
}

TEST(RedundantDimensionRemovalAlgorithm, LowersByTheSettingsPriorityValue)
{
    RecipeHarness harness = RecipeHarness::fromJson(kThreePoints);
    seedLinear(harness, "P1", "P2", D::Horizontal, 5);
    seedLinear(harness, "P2", "P3", D::Horizontal, 4);
    seedLinear(harness, "P1", "P3", D::Horizontal, 3);
    ASSERT_TRUE(runRemoval(harness, 7).returned);
    EXPECT_EQ(harness.describe(harness.proposals().back()), "LinearDimension [P1 P3] p-4 Green|Yellow fp{23}");
    // The built-in table registers the removal enabled, lowering by 50.
    const auto registered = GeneratorTestSupport::registeredDefault("RedundantDimensionRemovalAlgorithm");
    ASSERT_NE(registered, nullptr);
    EXPECT_TRUE(registered->isEnabled());
    EXPECT_EQ(registered->priorityValue(), 50);
}

TEST(RedundantDimensionRemovalAlgorithm, KeepsOneDimensionPerAxisOfARectangleWithEveryDimensionProposed)
{
    RecipeHarness harness(DrawingFixtures::rectangle());
    // Every span across the rectangle, each in a requirement of its own, all alike in zone and priority, and
    // two spans of no length between the corners the walk starts from (x = 0, then y = 0).
    const std::pair<const char*, const char*> horizontal[] = {{"P1", "P2"}, {"P4", "P3"}, {"P1", "P3"}, {"P4", "P2"}};
    const std::pair<const char*, const char*> vertical[] = {{"P1", "P4"}, {"P2", "P3"}, {"P1", "P3"}, {"P2", "P4"}};
    for (const auto& [from, to] : horizontal) {
        seedLinear(harness, from, to, D::Horizontal, 1);
    }
    for (const auto& [from, to] : vertical) {
        seedLinear(harness, from, to, D::Vertical, 1);
    }
    seedLinear(harness, "P1", "P4", D::Horizontal, 1);
    seedLinear(harness, "P1", "P2", D::Vertical, 1);
    const auto before = harness.proposals();

    ASSERT_TRUE(runRemoval(harness).returned);
    // The corners at x = 60 are fixed along x by one dimension, those at y = 40 along y by one; the span
    // closest to the datum wins each. Vertical dimensions never fix along x, nor horizontal ones along y.
    EXPECT_EQ(harness.descriptions(), (std::vector<std::string>{
                                          "LinearDimension [P1 P2] p1 Green fp{}",
                                          "LinearDimension [P4 P3] p-49 Green|Yellow fp{23}",
                                          "LinearDimension [P1 P3] p-49 Green|Yellow fp{23}",
                                          "LinearDimension [P4 P2] p-49 Green|Yellow fp{23}",
                                          "LinearDimension [P1 P4] p1 Green fp{}",
                                          "LinearDimension [P2 P3] p-49 Green|Yellow fp{23}",
                                          "LinearDimension [P1 P3] p-49 Green|Yellow fp{23}",
                                          "LinearDimension [P2 P4] p-49 Green|Yellow fp{23}",
                                          "LinearDimension [P1 P4] p-49 Green|Yellow fp{23}",
                                          "LinearDimension [P1 P2] p-49 Green|Yellow fp{23}",
                                      }));
    // Nothing deleted or merged: the same proposals, one requirement each.
    EXPECT_EQ(harness.proposals(), before);
    EXPECT_EQ(harness.requirements().size(), before.size());
}

TEST(RedundantDimensionRemovalAlgorithm, ADistanceShownInTwoViewsIsNeededOnce)
{
    const HostDrawing block = DrawingFixtures::threeViewBlock();
    RecipeHarness harness(block.view());
    const auto seed = [&](const char* from, const char* to, D direction) {
        harness.seed(std::make_shared<LinearDimension>(block.point(from), block.point(to), direction), BitSet<2>(), 1);
    };
    seed("F1", "F2", D::Horizontal);  // the width, 60 along x, in the front view
    seed("T1", "T2", D::Horizontal);  // the width in the top view
    seed("F1", "F4", D::Vertical);    // the height, 40 along y, in the front view
    seed("R1", "R4", D::Vertical);    // the height in the right view
    seed("T1", "T4", D::Vertical);    // the depth, 30 along z, in the top view
    seed("R1", "R2", D::Horizontal);  // the depth in the right view
    ASSERT_TRUE(runRemoval(harness).returned);
    // Width and height: the base view's dimension outranks the other view's. Depth: neither view is the base
    // view; the right view's ranks above the top view's.
    EXPECT_EQ(block.named(harness.descriptions()), (std::vector<std::string>{
                                                       "LinearDimension [F1 F2] p1 Green fp{}",
                                                       "LinearDimension [T1 T2] p-49 Green|Yellow fp{23}",
                                                       "LinearDimension [F1 F4] p1 Green fp{}",
                                                       "LinearDimension [R1 R4] p-49 Green|Yellow fp{23}",
                                                       "LinearDimension [T1 T4] p-49 Green|Yellow fp{23}",
                                                       "LinearDimension [R1 R2] p1 Green fp{}",
                                                   }));
}

TEST(RedundantDimensionRemovalAlgorithm, AnotherViewsDimensionIsKeptWhenTheBaseViewHasNone)
{
    const HostDrawing block = DrawingFixtures::threeViewBlock();
    RecipeHarness harness(block.view());
    harness.seed(std::make_shared<LinearDimension>(block.point("T1"), block.point("T2"), D::Horizontal), BitSet<2>(),
                 1);
    harness.seed(std::make_shared<LinearDimension>(block.point("R1"), block.point("R4"), D::Vertical), BitSet<2>(), 1);
    ASSERT_TRUE(runRemoval(harness).returned);
    EXPECT_EQ(block.named(harness.descriptions()), (std::vector<std::string>{
                                                       "LinearDimension [T1 T2] p1 Green fp{}",
                                                       "LinearDimension [R1 R4] p1 Green fp{}",
                                                   }));
}

TEST(RedundantDimensionRemovalAlgorithm, AlignedDimensionOnAFreeLineFixesItsFarEndAlongOneAxisOnly)
{
    struct Case {
        const char* name;
        bool madeByAlignedGenerator;
        bool lineHeldHorizontal;
        const char* vertical;
    };
    const Case cases[] = {
        {"made by the aligned generator, line free", true, false, "LinearDimension [A B] p5 Green fp{}"},
        {"made by another generator", false, false, "LinearDimension [A B] p-45 Green|Yellow fp{23}"},
        {"made by the aligned generator, line held", true, true, "LinearDimension [A B] p-45 Green|Yellow fp{23}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(kInclinedLine);
        const BitSet<2> footPrint = c.madeByAlignedGenerator ? AlignedDimGenAlgoDef::footPrint() : BitSet<2>();
        const auto aligned = seedLinear(harness, "A", "B", D::Aligned, 10, nullptr, footPrint);
        const auto vertical = seedLinear(harness, "A", "B", D::Vertical, 5);
        if (c.lineHeldHorizontal) {
            harness.seed(std::make_shared<HorizontalConstraint>(harness.document().curveAs<IViewLine>("L1")));
        }
        ASSERT_TRUE(runRemoval(harness).returned);
        EXPECT_EQ(harness.describe(aligned).substr(0, 29), "LinearDimension [A B] p10 Gre");
        EXPECT_EQ(harness.describe(vertical), c.vertical);
    }
}

TEST(RedundantDimensionRemovalAlgorithm, LeavesARequirementWithANeededAlternativeWhole)
{
    RecipeHarness harness(DrawingFixtures::rectangle());
    const auto kept = seedLinear(harness, "P1", "P2", D::Horizontal, 1);
    seedLinear(harness, "P4", "P3", D::Horizontal, 1, harness.requirementOf(kept));
    seedLinear(harness, "P1", "P4", D::Vertical, 1);
    ASSERT_TRUE(runRemoval(harness).returned);
    EXPECT_EQ(GeneratorTestSupport::requirementLines(harness),
              (RequirementLines{{"LinearDimension [P1 P2] p1 Green fp{}", "LinearDimension [P4 P3] p1 Green fp{}"},
                                {"LinearDimension [P1 P4] p1 Green fp{}"}}));
}

TEST(RedundantDimensionRemovalAlgorithm, DemotesOnlyLinearAndAngularAlternatives)
{
    const HostDrawing plate = DrawingFixtures::plateWithTwoHoles();
    RecipeHarness harness(plate.view());
    const auto circle = std::dynamic_pointer_cast<IViewCircArc>(plate.curve("C1"));
    const auto diameter = std::make_shared<CircularDimension>(circle);
    harness.seed(diameter, BitSet<2>(), 7);
    // A zero-length span between points of the datum corner's group is never needed.
    const auto span = std::make_shared<LinearDimension>(plate.point("P1"), plate.point("P4"), D::Horizontal);
    harness.seed(span, BitSet<2>(), 3, harness.requirementOf(diameter));
    const auto alone = std::make_shared<CircularDimension>(std::dynamic_pointer_cast<IViewCircArc>(plate.curve("C2")));
    harness.seed(alone, BitSet<2>(), 7);
    ASSERT_TRUE(runRemoval(harness).returned);
    EXPECT_EQ(
        GeneratorTestSupport::requirementLines(harness, [&](const std::string& line) { return plate.named(line); }),
        (RequirementLines{{"CircularDimension [C1] p7 Green fp{}", "LinearDimension [P1 P4] p-47 Green|Yellow fp{23}"},
                          {"CircularDimension [C2] p7 Green fp{}"}}));
}

TEST(RedundantDimensionRemovalAlgorithm, ADominantAlternativeStaysDominantAndIsStillLoweredAndStamped)
{
    RecipeHarness harness = RecipeHarness::fromJson(kThreePoints);
    seedLinear(harness, "P1", "P2", D::Horizontal, 5);
    seedLinear(harness, "P2", "P3", D::Horizontal, 4);
    // All three points lie at the root's y: a vertical span between them fixes nothing.
    const auto across = seedLinear(harness, "P1", "P3", D::Vertical, 3);
    across->setZone(DimensionZone::Dominant);
    ASSERT_TRUE(runRemoval(harness).returned);
    EXPECT_EQ(harness.describe(across), "LinearDimension [P1 P3] p-47 Dominant fp{23}");
}

TEST(RedundantDimensionRemovalAlgorithm, WithoutPointsToWalkEveryLinearAndAngularRequirementIsDemoted)
{
    // Proposals on geometry of a sketch the engine was not built on: no walk reaches them.
    const auto other = std::make_shared<View>();
    const auto a = View::makePoint(other, KrGePoint3d(0, 0, 0), 1);
    const auto b = View::makePoint(other, KrGePoint3d(10, 0, 0), 2);
    const auto c = View::makePoint(other, KrGePoint3d(10, 10, 0), 3);
    const auto ab = View::makeLine(other, std::make_unique<KrGeLineSeg3d>(a->position(), b->position()), 4);
    const auto ac = View::makeLine(other, std::make_unique<KrGeLineSeg3d>(a->position(), c->position()), 5);

    RecipeHarness harness(nullptr);
    const auto linear = std::make_shared<LinearDimension>(a, b, D::Horizontal);
    harness.seed(linear, BitSet<2>(), 2);
    const auto angular = std::make_shared<AngularDimension>(ab, ac);
    harness.seed(angular, BitSet<2>(), 2);
    const auto result = runRemoval(harness);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    EXPECT_EQ(harness.describe(linear), "LinearDimension [1 2] p-48 Green|Yellow fp{23}");
    EXPECT_EQ(harness.describe(angular), "AngularDimension [4 5] p-48 Green|Yellow fp{23}");

    RecipeHarness empty(nullptr);
    EXPECT_TRUE(runRemoval(empty).returned);
    EXPECT_TRUE(empty.requirements().empty());
}

TEST(RedundantDimensionRemovalAlgorithm, NothingIsDeletedOrMergedInAFullRun)
{
    std::size_t demoted = 0;
    for (const auto& document : {DrawingFixtures::rectangle(), DrawingFixtures::lShape()}) {
        RecipeHarness with(document);
        ASSERT_TRUE(with.runPipeline());
        RecipeHarness without(document);
        without.settings().algoSettings.setAlgoSetting(
            RedundantDimensionRemovalAlgorithmDef().createAlgorithmSettings(TurnOff{}));
        ASSERT_TRUE(without.runPipeline());
        EXPECT_EQ(heldGeometry(with), heldGeometry(without));
        for (const auto& proposal : with.proposals()) {
            demoted += proposal->hasFootPrintOf(RedundantDimensionRemovalAlgorithmDef::footPrint()) ? 1 : 0;
        }
    }
    // The L-shape's chain links are demoted (see below); the rectangle keeps all it is given.
    EXPECT_EQ(demoted, 6U);
}

TEST(RedundantDimensionRemovalAlgorithm, TheLShapeKeepsOneBaselineDimensionPerCoordinate)
{
    RecipeHarness harness(DrawingFixtures::lShape());
    ASSERT_TRUE(harness.runPipeline());
    // The default strategy keeps the baseline dimensions: x = 60 and 20, y = 50 and 20 from the corner at the
    // origin. The chain links that repeat them are demoted, with their alternatives.
    // The offset-ends reducer lowers the alternatives whose ends differ across the measuring direction.
    EXPECT_EQ(GeneratorTestSupport::requirementLines(harness),
              (RequirementLines{{"LinearDimension [P1 P2] p4000 Green fp{2,10,15,20,32,45}",
                                 "LinearDimension [P6 P3] p3920 Green fp{2,10,15,20,21,32,45}"},
                                {"LinearDimension [P1 P6] p4000 Green fp{4,10,15,20,32,45}",
                                 "LinearDimension [P2 P5] p3920 Green fp{4,10,15,20,21,32,45}",
                                 "LinearDimension [P1 P5] p1120 Green fp{10,15,21}"},
                                {"LinearDimension [P1 P4] p2420 Green fp{3,4,10,15,21,32,45}",
                                 "LinearDimension [P2 P3] p2500 Green fp{3,4,10,15,32,45}"},
                                {"LinearDimension [P1 P4] p2420 Green fp{1,2,10,15,21,32,45}",
                                 "LinearDimension [P6 P5] p2500 Green fp{1,2,10,15,32,45}"},
                                {"LinearDimension [P4 P3] p1150 Green|Yellow fp{1,10,15,23}",
                                 "LinearDimension [P5 P3] p1070 Green|Yellow fp{1,10,15,21,23}",
                                 "LinearDimension [P4 P2] p1070 Green|Yellow fp{1,10,15,21,23}"},
                                {"LinearDimension [P4 P5] p1150 Green|Yellow fp{3,10,15,23}",
                                 "LinearDimension [P3 P5] p1070 Green|Yellow fp{3,10,15,21,23}",
                                 "LinearDimension [P4 P6] p1070 Green|Yellow fp{3,10,15,21,23}"}}));
}

// ---------------------------------------------------------------------------------------------
// Angular selection.

TEST(RedundantDimensionRemovalAlgorithm, TrapezoidNeedsOneAngleForEachSlantedSideAndNoReferenceLine)
{
    // The trapezoid has horizontal sides, so no side is the reference: each slanted side needs an angle. Its
    // slanted sides L2 and L4 are equally long and equally inclined; L4's midpoint is the lesser, so an
    // angle between the two is recorded for L4.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> angles;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"each slanted side to the base, and the angle between them",
         {{"L1", "L2"}, {"L1", "L4"}, {"L2", "L4"}},
         {"AngularDimension [L1 L2] p1 Green fp{}", "AngularDimension [L1 L4] p1 Green fp{}",
          "AngularDimension [L2 L4] p-49 Green|Yellow fp{23}"}},
        {"the angle between them first: L4 takes it, L2 then takes the one to the base",
         {{"L2", "L4"}, {"L1", "L2"}},
         {"AngularDimension [L2 L4] p1 Green fp{}", "AngularDimension [L1 L2] p1 Green fp{}"}},
        {"the angle between them first: L4 takes it, and gives it up for the one to the top",
         {{"L2", "L4"}, {"L3", "L4"}},
         {"AngularDimension [L2 L4] p-49 Green|Yellow fp{23}", "AngularDimension [L3 L4] p1 Green fp{}"}},
        {"an angle between the two horizontal sides is never kept",
         {{"L1", "L3"}, {"L1", "L2"}},
         {"AngularDimension [L1 L3] p-49 Green|Yellow fp{23}", "AngularDimension [L1 L2] p1 Green fp{}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(SlantedDrawingFixtures::trapezoid());
        for (const auto& [first, second] : c.angles) {
            seedAngular(harness, first, second);
        }
        ASSERT_TRUE(runRemoval(harness).returned);
        EXPECT_EQ(harness.descriptions(), c.expected);
    }
}

TEST(RedundantDimensionRemovalAlgorithm, AViewOfSlantedLinesOnlyLeavesItsLongestLineWithoutAngle)
{
    // Every side of the tilted rectangle is slanted. L1 and L3 are the longest; L1 makes the smaller angle
    // with the x axis, so it is the reference and needs no angle; each other side keeps one.
    RecipeHarness harness(SlantedDrawingFixtures::tiltedRectangle());
    seedAngular(harness, "L1", "L2");
    seedAngular(harness, "L2", "L3");
    seedAngular(harness, "L3", "L4");
    seedAngular(harness, "L4", "L1");
    ASSERT_TRUE(runRemoval(harness).returned);
    // L2 takes L1-L2, L3 takes L2-L3, L4 takes L3-L4 and then L4-L1, which ranks above it.
    EXPECT_EQ(harness.descriptions(), (std::vector<std::string>{
                                          "AngularDimension [L1 L2] p1 Green fp{}",
                                          "AngularDimension [L2 L3] p1 Green fp{}",
                                          "AngularDimension [L3 L4] p-49 Green|Yellow fp{23}",
                                          "AngularDimension [L4 L1] p1 Green fp{}",
                                      }));
}

TEST(RedundantDimensionRemovalAlgorithm, ASlantedLineKeepsTheFirstAngleUnlessABetterRankedOneFollows)
{
    struct Case {
        std::int64_t first;
        std::int64_t second;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {5, 3, {"AngularDimension [L1 L2] p5 Green fp{}", "AngularDimension [L3 L2] p-47 Green|Yellow fp{23}"}},
        {3, 5, {"AngularDimension [L1 L2] p-47 Green|Yellow fp{23}", "AngularDimension [L3 L2] p5 Green fp{}"}},
        {4, 4, {"AngularDimension [L1 L2] p4 Green fp{}", "AngularDimension [L3 L2] p-46 Green|Yellow fp{23}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        // Both angles fix the trapezoid's slanted side L2 against a horizontal side.
        RecipeHarness harness(SlantedDrawingFixtures::trapezoid());
        seedAngular(harness, "L1", "L2", c.first);
        seedAngular(harness, "L3", "L2", c.second);
        ASSERT_TRUE(runRemoval(harness).returned);
        EXPECT_EQ(harness.descriptions(), c.expected);
    }
}

// An angular dimension in a ready-made requirement of its own, appended without the recipe's test for an
// equivalent proposal (as existing dimensions are copied into a recipe), so that two angles between the same
// lines can stand side by side.
std::shared_ptr<AngularDimension> appendAngular(RecipeHarness& harness, const std::string& first,
                                                const std::string& second, std::int64_t priority)
{
    auto dimension = std::make_shared<AngularDimension>(harness.document().curveAs<IViewLine>(first),
                                                        harness.document().curveAs<IViewLine>(second));
    dimension->setPriority(priority);
    harness.recipe().addDimension(std::make_shared<NonFungibleConstraint>(dimension));
    return dimension;
}

TEST(RedundantDimensionRemovalAlgorithm, OfTwoAnglesBetweenTheReferenceAndAnotherLineTheFirstIsKeptUnlessOutranked)
{
    struct Case {
        std::int64_t first;
        std::int64_t second;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {5, 3, {"AngularDimension [L1 L2] p5 Green fp{}", "AngularDimension [L2 L1] p-47 Green|Yellow fp{23}"}},
        {3, 5, {"AngularDimension [L1 L2] p-47 Green|Yellow fp{23}", "AngularDimension [L2 L1] p5 Green fp{}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        // L1 is the tilted rectangle's reference line: both angles are recorded for L2.
        RecipeHarness harness(SlantedDrawingFixtures::tiltedRectangle());
        appendAngular(harness, "L1", "L2", c.first);
        appendAngular(harness, "L2", "L1", c.second);
        ASSERT_TRUE(runRemoval(harness).returned);
        EXPECT_EQ(harness.descriptions(), c.expected);
    }
}

TEST(RedundantDimensionRemovalAlgorithm, TwoAnglesBetweenTheSameFreeSlantedLinesAreBothKept)
{
    // Neither of the trapezoid's slanted sides holds an angle: the first goes to the lesser side (L4), the
    // second to the other (L2).
    RecipeHarness harness(SlantedDrawingFixtures::trapezoid());
    appendAngular(harness, "L2", "L4", 1);
    appendAngular(harness, "L4", "L2", 1);
    ASSERT_TRUE(runRemoval(harness).returned);
    EXPECT_EQ(harness.descriptions(), (std::vector<std::string>{"AngularDimension [L2 L4] p1 Green fp{}",
                                                                "AngularDimension [L4 L2] p1 Green fp{}"}));
}

// A host line that may carry the exemption flag.
class ExemptLine : public HostStubs::OwnedStub<HostStubs::StubLine> {
public:
    ExemptLine(const std::shared_ptr<IView>& view, HostStubs::CurveParts parts, bool exempt)
        : OwnedStub(view, std::move(parts)),
          mExempt(exempt)
    {}
    bool isExempt() const override { return mExempt; }

private:
    bool mExempt;
};

TEST(RedundantDimensionRemovalAlgorithm, AnAngleBetweenTwoExemptLinesIsAlwaysKept)
{
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "the view lists the lines" : "the view has no line");
        auto view = std::make_shared<HostStubs::StubView>();
        view->viewId = 1;
        view->position = KrGePoint3d(0, 0, 100);
        view->up = KrGeVector3d::kYAxis;
        const auto point = [&](double x, double y, std::uint64_t id) {
            auto made = std::make_shared<HostStubs::StubPoint>(view, KrGePoint3d(x, y, 0), id);
            view->pointList.push_back(made);
            return made;
        };
        const auto o = point(0, 0, 1);
        const auto a = point(10, 0, 2);
        const auto b = point(10, 5, 3);
        const auto c = point(5, 10, 4);
        const auto line = [&](const std::shared_ptr<HostStubs::StubPoint>& start,
                              const std::shared_ptr<HostStubs::StubPoint>& end, std::uint64_t id, bool exempt) {
            HostStubs::CurveParts parts;
            parts.curve = std::make_unique<KrGeLineSeg3d>(start->position(), end->position());
            parts.start = start;
            parts.end = end;
            parts.id = id;
            auto made = std::make_shared<ExemptLine>(view, std::move(parts), exempt);
            start->linkCurve(made);
            end->linkCurve(made);
            if (listed) {
                view->edgeList.push_back(made);
            }
            return made;
        };
        const auto h = line(o, a, 5, false);
        const auto e1 = line(o, b, 6, true);
        const auto e2 = line(o, c, 7, true);

        RecipeHarness harness(view);
        const auto toE1 = std::make_shared<AngularDimension>(h, e1);
        const auto toE2 = std::make_shared<AngularDimension>(h, e2);
        const auto between = std::make_shared<AngularDimension>(e1, e2);
        harness.seed(toE1, BitSet<2>(), 1);
        harness.seed(toE2, BitSet<2>(), 1);
        harness.seed(between, BitSet<2>(), 1);
        ASSERT_TRUE(runRemoval(harness).returned);
        // Without the exemption the angle between e1 and e2 would go: both lines hold an angle to h already,
        // each of which ranks above it.
        const std::string kept = listed ? "p1 Green fp{}" : "p-49 Green|Yellow fp{23}";
        EXPECT_EQ(harness.describe(toE1), "AngularDimension [5 6] " + kept);
        EXPECT_EQ(harness.describe(toE2), "AngularDimension [5 7] " + kept);
        EXPECT_EQ(harness.describe(between), "AngularDimension [6 7] " + kept);
    }
}

// Loose lines for the line tests.
const char* const kLines = R"({
  "points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 10, "y": 0}, "B2": {"x": 0, "y": 20}, "D1": {"x": 0, "y": 5},
             "D2": {"x": 10, "y": 5}, "E1": {"x": 20, "y": 0}, "E2": {"x": 30, "y": 0}, "S2": {"x": 6, "y": 8},
             "N2": {"x": 10, "y": 1e-10}, "C0": {"x": 50, "y": 50}},
  "curves": {"La": {"type": "SketchLine", "start_point": "A1", "end_point": "A2"},
             "Lb": {"type": "SketchLine", "start_point": "A1", "end_point": "B2"},
             "Lc": {"type": "SketchLine", "start_point": "A2", "end_point": "A1"},
             "Ld": {"type": "SketchLine", "start_point": "D1", "end_point": "D2"},
             "Le": {"type": "SketchLine", "start_point": "E1", "end_point": "E2"},
             "Ls": {"type": "SketchLine", "start_point": "A1", "end_point": "S2"},
             "Ln": {"type": "SketchLine", "start_point": "A1", "end_point": "N2"},
             "Ci": {"type": "SketchCircle", "center_point": "C0", "radius": 5}}
})";

TEST(RedundantDimensionRemovalAlgorithm, SlantedLinesAreLineSegmentsNeitherHorizontalNorVertical)
{
    const SketchDocument lines = SketchJsonFixtures::read(kLines);
    EXPECT_TRUE(isSlantedLine(lines.curve("Ls")));
    EXPECT_FALSE(isSlantedLine(lines.curve("La")));
    EXPECT_FALSE(isSlantedLine(lines.curve("Lb")));
    EXPECT_FALSE(isSlantedLine(lines.curve("Ln")));  // off horizontal by 1e-11 rad, within 1e-8
    EXPECT_FALSE(isSlantedLine(lines.curve("Ci")));
    EXPECT_FALSE(isSlantedLine(nullptr));
}

TEST(RedundantDimensionRemovalAlgorithm, ReferenceLinesOrderByLengthThenAngleThenMidpoint)
{
    const SketchDocument lines = SketchJsonFixtures::read(kLines);
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    const Case cases[] = {
        {"La", "Lb", true},   // Lb is longer
        {"Lb", "La", false},  //
        {"Lc", "La", true},   // equally long; Lc, drawn the other way, makes the greater angle with x
        {"La", "Lc", false},  //
        {"La", "Ld", true},   // equally long and inclined; Ld's midpoint has the greater y
        {"Ld", "La", false},  //
        {"La", "Le", true},   // Le's midpoint has the greater x
        {"La", "La", false},  // equal
        {"Ci", "La", true},   // a circle counts as a line of no length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " < " + c.b);
        EXPECT_EQ(referenceLineLess(lines.curve(c.a), lines.curve(c.b)), c.less);
    }
}

}  // namespace
}  // namespace Vemo
