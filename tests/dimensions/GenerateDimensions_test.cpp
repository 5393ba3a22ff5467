// Tests of the chain, baseline and tangency walks and of the five generators that consist of them (the
// horizontal and vertical chain and baseline generators and the tangency point generator): what each
// proposes on the shared drawings with its registered default settings, the direction of the walk from the
// datum corner, the view's datum point as the start of baselines, the tangency walk across tangent
// stretches, and the recipe's limit.
#include "vemo/dimensions/GenerateDimensions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/dimensions/HorizontalBaseLineDimGenAlgorithm.h"
#include "vemo/dimensions/HorizontalChainDimGenAlgorithm.h"
#include "vemo/dimensions/TangencyPointDimGenAlgorithm.h"
#include "vemo/dimensions/VerticalBaseLineDimGenAlgorithm.h"
#include "vemo/dimensions/VerticalChainDimGenAlgorithm.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using Lines = RequirementLines;
using Rename = std::function<std::string(const std::string&)>;

// The definitions, made once, by the names the table registers them under.
struct Generators {
    HorizontalChainDimGenAlgorithmDef horizontalChain;
    HorizontalBaseLineDimGenAlgorithmDef horizontalBaseline;
    VerticalChainDimGenAlgorithmDef verticalChain;
    VerticalBaseLineDimGenAlgorithmDef verticalBaseline;
    TangencyPointDimGenAlgoDef tangency;

    IAutoDimensionAlgorithmDef& byName(const std::string& name)
    {
        IAutoDimensionAlgorithmDef* all[] = {&horizontalChain, &horizontalBaseline, &verticalChain, &verticalBaseline,
                                             &tangency};
        for (auto* def : all) {
            if (def->name() == name) {
                return *def;
            }
        }
        ADD_FAILURE() << name;
        return horizontalChain;
    }
};

// Runs the named generator alone on a cleared recipe with its registered default settings; the proposals
// by requirement.
Lines runAlone(RecipeHarness& harness, Generators& generators, const std::string& name, const Rename& rename = {})
{
    harness.recipe().clearConstraints();
    const auto result = harness.run(generators.byName(name), GeneratorTestSupport::registeredDefault(name));
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    return GeneratorTestSupport::requirementLines(harness, rename);
}

constexpr const char* kHChain = "HorizontalChainDimGenAlgorithm";
constexpr const char* kHBase = "HorizontalBaseLineDimGenAlgorithm";
constexpr const char* kVChain = "VerticalChainDimGenAlgorithm";
constexpr const char* kVBase = "VerticalBaseLineDimGenAlgorithm";
constexpr const char* kTangency = "TangencyPointDimGenAlgorithm";

struct Expected {
    const char* generator;
    Lines lines;
};

void expectAll(RecipeHarness& harness, const std::vector<Expected>& expected, const Rename& rename = {})
{
    Generators generators;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.generator);
        EXPECT_EQ(runAlone(harness, generators, e.generator, rename), e.lines);
    }
}

// ---------------------------------------------------------------------------------------------
// The generators on the shared drawings, each with the priority and footprint bit of its row.

TEST(AxisGeneratorsTest, Rectangle)
{
    RecipeHarness harness(DrawingFixtures::rectangle());
    expectAll(harness,
              {
                  {kHChain, {{"LinearDimension [P1 P2] p100 Green fp{1}", "LinearDimension [P4 P3] p100 Green fp{1}"}}},
                  {kHBase, {{"LinearDimension [P1 P2] p100 Green fp{2}", "LinearDimension [P4 P3] p100 Green fp{2}"}}},
                  {kVChain, {{"LinearDimension [P1 P4] p100 Green fp{3}", "LinearDimension [P2 P3] p100 Green fp{3}"}}},
                  {kVBase, {{"LinearDimension [P1 P4] p100 Green fp{4}", "LinearDimension [P2 P3] p100 Green fp{4}"}}},
                  // Corners only: no stretch of tangent curves to step across.
                  {kTangency, {}},
              });
}

TEST(AxisGeneratorsTest, ChamferedRectangle)
{
    RecipeHarness harness(DrawingFixtures::chamferedRectangle());
    expectAll(harness, {
                           // x 0 -> 50 -> 60; P2 at x 60, which no point of x 50 chose, pairs with P4.
                           {kHChain,
                            {{"LinearDimension [P1 P4] p100 Green fp{1}", "LinearDimension [P5 P4] p100 Green fp{1}"},
                             {"LinearDimension [P4 P3] p100 Green fp{1}", "LinearDimension [P4 P2] p100 Green fp{1}"}}},
                           {kHBase,
                            {{"LinearDimension [P1 P4] p100 Green fp{2}", "LinearDimension [P5 P4] p100 Green fp{2}"},
                             {"LinearDimension [P1 P2] p100 Green fp{2}", "LinearDimension [P5 P3] p100 Green fp{2}"}}},
                           {kVChain,
                            {{"LinearDimension [P1 P3] p100 Green fp{3}", "LinearDimension [P2 P3] p100 Green fp{3}"},
                             {"LinearDimension [P3 P4] p100 Green fp{3}", "LinearDimension [P3 P5] p100 Green fp{3}"}}},
                           {kVBase,
                            {{"LinearDimension [P1 P3] p100 Green fp{4}", "LinearDimension [P2 P3] p100 Green fp{4}"},
                             {"LinearDimension [P1 P5] p100 Green fp{4}", "LinearDimension [P2 P4] p100 Green fp{4}"}}},
                           {kTangency, {}},
                       });
}

TEST(AxisGeneratorsTest, FilletedRectangle)
{
    RecipeHarness harness(DrawingFixtures::filletedRectangle());
    expectAll(harness, {
                           // The fillet's centre C1 shares x with P4 and y with P3.
                           {kHChain,
                            {{"LinearDimension [P1 C1] p100 Green fp{1}", "LinearDimension [P5 P4] p100 Green fp{1}"},
                             {"LinearDimension [C1 P3] p100 Green fp{1}", "LinearDimension [P4 P3] p100 Green fp{1}",
                              "LinearDimension [C1 P2] p100 Green fp{1}"}}},
                           {kHBase,
                            {{"LinearDimension [P1 C1] p100 Green fp{2}", "LinearDimension [P5 P4] p100 Green fp{2}"},
                             {"LinearDimension [P1 P2] p100 Green fp{2}", "LinearDimension [P5 P3] p100 Green fp{2}"}}},
                           {kVChain,
                            {{"LinearDimension [P1 C1] p100 Green fp{3}", "LinearDimension [P2 P3] p100 Green fp{3}"},
                             {"LinearDimension [C1 P4] p100 Green fp{3}", "LinearDimension [P3 P4] p100 Green fp{3}",
                              "LinearDimension [C1 P5] p100 Green fp{3}"}}},
                           {kVBase,
                            {{"LinearDimension [P1 C1] p100 Green fp{4}", "LinearDimension [P2 P3] p100 Green fp{4}"},
                             {"LinearDimension [P1 P5] p100 Green fp{4}", "LinearDimension [P2 P4] p100 Green fp{4}"}}},
                           // The fillet's tangency points share their coordinates with its centre, which is no tangency
                           // point: every group holds a plain point, so there is no stretch to step across.
                           {kTangency, {}},
                       });
}

TEST(AxisGeneratorsTest, Slots)
{
    {
        SCOPED_TRACE("straight slot");
        RecipeHarness harness(DrawingFixtures::straightSlot());
        expectAll(harness,
                  {
                      {kHChain,
                       {{"LinearDimension [P1 P2] p100 Green fp{1}", "LinearDimension [C1 C2] p100 Green fp{1}",
                         "LinearDimension [P4 P3] p100 Green fp{1}"}}},
                      {kVBase,
                       {{"LinearDimension [P1 C1] p100 Green fp{4}", "LinearDimension [P2 C2] p100 Green fp{4}"},
                        {"LinearDimension [P1 P4] p100 Green fp{4}", "LinearDimension [P2 P3] p100 Green fp{4}"}}},
                      {kTangency, {}},
                  });
    }
    {
        SCOPED_TRACE("circular slot");
        RecipeHarness harness(DrawingFixtures::circularSlot());
        expectAll(harness,
                  {
                      // Four points at x 0, one at each of x 40, 50 and 60.
                      {kHChain,
                       {{"LinearDimension [C1 P1] p100 Green fp{1}", "LinearDimension [P4 P1] p100 Green fp{1}",
                         "LinearDimension [C3 P1] p100 Green fp{1}", "LinearDimension [P3 P1] p100 Green fp{1}"},
                        {"LinearDimension [P1 C2] p100 Green fp{1}"},
                        {"LinearDimension [C2 P2] p100 Green fp{1}"}}},
                      {kHBase,
                       {{"LinearDimension [C1 P1] p100 Green fp{2}", "LinearDimension [P4 P1] p100 Green fp{2}",
                         "LinearDimension [C3 P1] p100 Green fp{2}", "LinearDimension [P3 P1] p100 Green fp{2}"},
                        {"LinearDimension [C1 C2] p100 Green fp{2}", "LinearDimension [P4 C2] p100 Green fp{2}",
                         "LinearDimension [C3 C2] p100 Green fp{2}", "LinearDimension [P3 C2] p100 Green fp{2}"},
                        {"LinearDimension [C1 P2] p100 Green fp{2}", "LinearDimension [P4 P2] p100 Green fp{2}",
                         "LinearDimension [C3 P2] p100 Green fp{2}", "LinearDimension [P3 P2] p100 Green fp{2}"}}},
                      {kTangency, {}},
                  });
    }
}

TEST(AxisGeneratorsTest, LShape)
{
    RecipeHarness harness(DrawingFixtures::lShape());
    expectAll(harness, {
                           {kHChain,
                            {{"LinearDimension [P1 P4] p100 Green fp{1}", "LinearDimension [P6 P5] p100 Green fp{1}"},
                             {"LinearDimension [P4 P3] p100 Green fp{1}", "LinearDimension [P5 P3] p100 Green fp{1}",
                              "LinearDimension [P4 P2] p100 Green fp{1}"}}},
                           {kHBase,
                            {{"LinearDimension [P1 P4] p100 Green fp{2}", "LinearDimension [P6 P5] p100 Green fp{2}"},
                             {"LinearDimension [P1 P2] p100 Green fp{2}", "LinearDimension [P6 P3] p100 Green fp{2}"}}},
                           {kVChain,
                            {{"LinearDimension [P1 P4] p100 Green fp{3}", "LinearDimension [P2 P3] p100 Green fp{3}"},
                             {"LinearDimension [P4 P5] p100 Green fp{3}", "LinearDimension [P3 P5] p100 Green fp{3}",
                              "LinearDimension [P4 P6] p100 Green fp{3}"}}},
                           {kVBase,
                            {{"LinearDimension [P1 P4] p100 Green fp{4}", "LinearDimension [P2 P3] p100 Green fp{4}"},
                             {"LinearDimension [P1 P6] p100 Green fp{4}", "LinearDimension [P2 P5] p100 Green fp{4}"}}},
                           {kTangency, {}},
                       });
}

TEST(AxisGeneratorsTest, PlateAndBlock)
{
    {
        SCOPED_TRACE("plate: a circle loop holds one point, so only the outline is walked");
        const HostDrawing plate = DrawingFixtures::plateWithTwoHoles();
        RecipeHarness harness(plate.view());
        const Rename rename = [&plate](const std::string& line) { return plate.named(line); };
        expectAll(
            harness,
            {
                {kHChain, {{"LinearDimension [P1 P2] p100 Green fp{1}", "LinearDimension [P4 P3] p100 Green fp{1}"}}},
                {kVChain, {{"LinearDimension [P1 P4] p100 Green fp{3}", "LinearDimension [P2 P3] p100 Green fp{3}"}}},
            },
            rename);
    }
    {
        SCOPED_TRACE("block: every view of the chain, in chain order");
        const HostDrawing block = DrawingFixtures::threeViewBlock();
        RecipeHarness harness(block.view());
        const Rename rename = [&block](const std::string& line) { return block.named(line); };
        expectAll(harness,
                  {
                      {kHBase,
                       {{"LinearDimension [F1 F2] p100 Green fp{2}", "LinearDimension [F4 F3] p100 Green fp{2}"},
                        {"LinearDimension [T1 T2] p100 Green fp{2}", "LinearDimension [T4 T3] p100 Green fp{2}"},
                        {"LinearDimension [R1 R2] p100 Green fp{2}", "LinearDimension [R4 R3] p100 Green fp{2}"}}},
                      {kVChain,
                       {{"LinearDimension [F1 F4] p100 Green fp{3}", "LinearDimension [F2 F3] p100 Green fp{3}"},
                        {"LinearDimension [T1 T4] p100 Green fp{3}", "LinearDimension [T2 T3] p100 Green fp{3}"},
                        {"LinearDimension [R1 R4] p100 Green fp{3}", "LinearDimension [R2 R3] p100 Green fp{3}"}}},
                  },
                  rename);
    }
}

// A loop along x: the bottom edge is split at x 10 and x 40 by points joining two collinear lines, which are
// tangency points whose tangent runs along x; every other point is a corner. In walking order the groups at
// x 0, 10, 20, 30, 40, 50 are plain, tangency only, plain, plain, tangency only, plain.
const char* const kSplitBottomJson = R"({
  "points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 10, "y": 0}, "A3": {"x": 20, "y": 0}, "A4": {"x": 20, "y": 5},
             "A5": {"x": 30, "y": 5}, "A6": {"x": 30, "y": 0}, "A7": {"x": 40, "y": 0}, "A8": {"x": 50, "y": 0},
             "A9": {"x": 50, "y": 20}, "A10": {"x": 0, "y": 20}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "A1", "end_point": "A2"},
             "L2": {"type": "SketchLine", "start_point": "A2", "end_point": "A3"},
             "L3": {"type": "SketchLine", "start_point": "A3", "end_point": "A4"},
             "L4": {"type": "SketchLine", "start_point": "A4", "end_point": "A5"},
             "L5": {"type": "SketchLine", "start_point": "A5", "end_point": "A6"},
             "L6": {"type": "SketchLine", "start_point": "A6", "end_point": "A7"},
             "L7": {"type": "SketchLine", "start_point": "A7", "end_point": "A8"},
             "L8": {"type": "SketchLine", "start_point": "A8", "end_point": "A9"},
             "L9": {"type": "SketchLine", "start_point": "A9", "end_point": "A10"},
             "L10": {"type": "SketchLine", "start_point": "A10", "end_point": "A1"}}
})";

TEST(AxisGeneratorsTest, TangencyDimensionsStepAcrossTangentStretchesFromTheFirstPlainGroup)
{
    RecipeHarness harness = RecipeHarness::fromJson(kSplitBottomJson);
    Generators generators;
    // From x 0 to x 20 and from x 0 to x 50; x 30 follows a plain group and gets nothing. Along y every group
    // is plain (the split points' tangent runs across y), so the vertical walk adds nothing.
    EXPECT_EQ(runAlone(harness, generators, kTangency),
              (Lines{{"LinearDimension [A1 A3] p1100 Green fp{6}", "LinearDimension [A10 A4] p1100 Green fp{6}"},
                     {"LinearDimension [A1 A8] p1100 Green fp{6}", "LinearDimension [A10 A9] p1100 Green fp{6}"}}));

    // From the high side (datum 1) the walk starts at x 50 and steps across x 40 to x 30.
    harness.settings().datum = kDatumMaxXMinY;
    EXPECT_EQ(runAlone(harness, generators, kTangency),
              (Lines{{"LinearDimension [A6 A8] p1100 Green fp{6}", "LinearDimension [A5 A9] p1100 Green fp{6}"},
                     {"LinearDimension [A1 A8] p1100 Green fp{6}", "LinearDimension [A10 A9] p1100 Green fp{6}"}}));
}

// ---------------------------------------------------------------------------------------------
// The walk itself, on one loop through a helper.

// A triangle with points at x 0, 10 and 40, and a small triangle above it with points at x 25, 30, 35.
const char* const kTwoTrianglesJson = R"({
  "points": {"A": {"x": 0, "y": 0}, "B": {"x": 40, "y": 0}, "C": {"x": 10, "y": 30},
             "D": {"x": 25, "y": 100}, "E": {"x": 35, "y": 100}, "F": {"x": 30, "y": 110}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "A", "end_point": "B"},
             "L2": {"type": "SketchLine", "start_point": "B", "end_point": "C"},
             "L3": {"type": "SketchLine", "start_point": "C", "end_point": "A"},
             "L4": {"type": "SketchLine", "start_point": "D", "end_point": "E"},
             "L5": {"type": "SketchLine", "start_point": "E", "end_point": "F"},
             "L6": {"type": "SketchLine", "start_point": "F", "end_point": "D"}}
})";

class WalkTest : public testing::Test {
protected:
    RecipeHarness harness = RecipeHarness::fromJson(kTwoTrianglesJson);
    AutoDimensionViewData& viewData = harness.chainInfo().viewData.front();
    AutoDimensionViewDataDimGeneratorContext element{&viewData, &harness.recipe()};

    std::shared_ptr<NonFungibleDimensionPoint> at(const char* id) const
    {
        return NonFungibleDimensionPoint::get(harness.document().point(id));
    }
    // The index of the loop that holds the point.
    std::uint32_t loopOf(const char* id) const
    {
        const auto& loops = viewData.loops();
        for (std::uint32_t i = 0; i < loops.size(); ++i) {
            for (const auto& point : loops[i]->points()) {
                if (point == at(id)) {
                    return i;
                }
            }
        }
        ADD_FAILURE() << "no loop holds " << id;
        return 0;
    }
    const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& lowerLoop() const
    {
        return viewData.loops()[loopOf("A")]->points();
    }
    Lines walk(Datum datum, bool chain, const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& datumPoints,
               int axis = 0)
    {
        harness.recipe().clearConstraints();
        AxisAlignedLinearDimensionCreateHelper helper(element, axis, BitSet<2>::single(2), 100);
        generateDimensions(helper, datum, lowerLoop(), false, chain, datumPoints);
        return GeneratorTestSupport::requirementLines(harness);
    }
};

TEST_F(WalkTest, ChainAndBaselineFromEitherSide)
{
    ASSERT_EQ(viewData.loops().size(), 2U);
    struct Case {
        const char* name;
        Datum datum;
        bool chain;
        Lines expected;
    };
    const Case cases[] = {
        {"chain from the low side",
         kDatumMinXMinY,
         true,
         {{"LinearDimension [A C] p100 Green fp{2}"}, {"LinearDimension [C B] p100 Green fp{2}"}}},
        {"baseline from the low side",
         kDatumMinXMinY,
         false,
         {{"LinearDimension [A C] p100 Green fp{2}"}, {"LinearDimension [A B] p100 Green fp{2}"}}},
        // Walked from x 40; each dimension still starts at its smaller coordinate.
        {"baseline from the high side",
         kDatumMaxXMinY,
         false,
         {{"LinearDimension [C B] p100 Green fp{2}"}, {"LinearDimension [A B] p100 Green fp{2}"}}},
        {"chain from the high side",
         kDatumMaxXMaxY,
         true,
         {{"LinearDimension [C B] p100 Green fp{2}"}, {"LinearDimension [A C] p100 Green fp{2}"}}},
        // Corner 2 lies on the low side of x.
        {"baseline from corner 2",
         kDatumMinXMaxY,
         false,
         {{"LinearDimension [A C] p100 Green fp{2}"}, {"LinearDimension [A B] p100 Green fp{2}"}}},
        // Any other value walks like corner 0.
        {"baseline for an unknown corner",
         static_cast<Datum>(9),
         false,
         {{"LinearDimension [A C] p100 Green fp{2}"}, {"LinearDimension [A B] p100 Green fp{2}"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(walk(c.datum, c.chain, {}), c.expected);
    }
}

TEST_F(WalkTest, BaselineFromDatumPoints)
{
    const std::vector<std::shared_ptr<NonFungibleDimensionPoint>> datumPoints{at("D")};
    // Every group from the datum's coordinate x 25.
    const Lines fromDatum{{"LinearDimension [A D] p100 Green fp{2}"},
                          {"LinearDimension [C D] p100 Green fp{2}"},
                          {"LinearDimension [D B] p100 Green fp{2}"}};
    EXPECT_EQ(walk(kDatumPoint, false, datumPoints), fromDatum);
    EXPECT_EQ(walk(kDatumMinXMinY, false, datumPoints), fromDatum);
    // A walk from the high side never starts from datum points, and a chain never reads them.
    EXPECT_EQ(walk(kDatumMaxXMinY, false, datumPoints),
              (Lines{{"LinearDimension [C B] p100 Green fp{2}"}, {"LinearDimension [A B] p100 Green fp{2}"}}));
    EXPECT_EQ(walk(kDatumPoint, true, datumPoints),
              (Lines{{"LinearDimension [A C] p100 Green fp{2}"}, {"LinearDimension [C B] p100 Green fp{2}"}}));
}

TEST_F(WalkTest, FewerThanTwoPlacesGiveNothing)
{
    AxisAlignedLinearDimensionCreateHelper helper(element, 0, BitSet<2>::single(2), 100);
    generateDimensions(helper, kDatumMinXMinY, {at("A")}, false, true, {});
    generateDimensions(helper, kDatumMinXMinY, {}, true, true, {});
    // A and B share y: one place along y.
    AxisAlignedLinearDimensionCreateHelper vertical(element, 1, BitSet<2>::single(2), 100);
    generateDimensions(vertical, kDatumMinXMinY, {at("A"), at("B")}, false, true, {});
    generateDimensions(vertical, kDatumMinXMinY, {at("A"), at("B")}, true, true, {});
    EXPECT_TRUE(harness.requirements().empty());
}

TEST_F(WalkTest, TheViewsDatumPointStartsTheBaselinesOfEveryLoop)
{
    Generators generators;
    harness.settings().datum = kDatumPoint;
    harness.recipe().setDatum(viewData.view(), at("D"));
    EXPECT_EQ(viewDatumPosition(element), KrGePoint3d(25, 100, 0));
    // Every group of both loops from x 25; the group of D itself gets nothing.
    EXPECT_EQ(runAlone(harness, generators, kHBase), (Lines{{"LinearDimension [A D] p100 Green fp{2}"},
                                                            {"LinearDimension [C D] p100 Green fp{2}"},
                                                            {"LinearDimension [D B] p100 Green fp{2}"},
                                                            {"LinearDimension [D F] p100 Green fp{2}"},
                                                            {"LinearDimension [D E] p100 Green fp{2}"}}));
    // The chain generator looks the datum up at the origin, and a chain reads no datum points anyway.
    EXPECT_EQ(runAlone(harness, generators, kHChain), (Lines{{"LinearDimension [A C] p100 Green fp{1}"},
                                                             {"LinearDimension [C B] p100 Green fp{1}"},
                                                             {"LinearDimension [D F] p100 Green fp{1}"},
                                                             {"LinearDimension [F E] p100 Green fp{1}"}}));

    // Without a datum point of the view the datum position is the origin, where the view has no point: the
    // baselines start from the first group of each loop.
    harness.recipe().setDatum(viewData.view(), nullptr);
    EXPECT_EQ(viewDatumPosition(element), KrGePoint3d::kOrigin);
}

TEST_F(WalkTest, LoopIndicesBeyondTheViewsLoopsArePassedOver)
{
    Generators generators;
    viewData.setUniqueLoops({{7}, {loopOf("D")}, {2}});
    EXPECT_EQ(runAlone(harness, generators, kHChain),
              (Lines{{"LinearDimension [D F] p100 Green fp{1}"}, {"LinearDimension [F E] p100 Green fp{1}"}}));
}

// ---------------------------------------------------------------------------------------------
// Settings and the recipe's limit.

TEST(AxisGeneratorsTest, PriorityFromTheSettingsOrTheRegisteredDefault)
{
    RecipeHarness harness(DrawingFixtures::rectangle());
    HorizontalChainDimGenAlgorithmDef chain;
    ASSERT_TRUE(harness.run(chain, std::make_shared<AlgoSettings<HorizontalChainDimGenAlgorithmDef>>(250, 1e-6, 1e-4))
                    .executed);
    EXPECT_EQ(harness.describe(harness.proposals().front()), "LinearDimension [P1 P2] p250 Green fp{1}");

    // Built from its public constructor on a context and run without a settings object.
    struct Case {
        std::function<std::unique_ptr<IAutoDimensionAlgorithm>(IAutoDimensionGeneratorAlgorithm::Context)> make;
        std::string expected;
    };
    const Case cases[] = {
        {[](auto context) { return std::make_unique<HorizontalChainDimGenAlgorithm>(std::move(context)); },
         "LinearDimension [P1 P2] p100 Green fp{1}"},
        {[](auto context) { return std::make_unique<HorizontalBaseLineDimGenAlgorithm>(std::move(context)); },
         "LinearDimension [P1 P2] p100 Green fp{2}"},
        {[](auto context) { return std::make_unique<VerticalChainDimGenAlgorithm>(std::move(context)); },
         "LinearDimension [P1 P4] p100 Green fp{3}"},
        {[](auto context) { return std::make_unique<VerticalBaseLineDimGenAlgorithm>(std::move(context)); },
         "LinearDimension [P1 P4] p100 Green fp{4}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        harness.recipe().clearConstraints();
        IAutoDimensionGeneratorAlgorithm::Context context({{&harness.chainInfo().viewData.front(), &harness.recipe()}},
                                                          &harness.chainInfo(), &harness.recipe());
        const auto algorithm = c.make(std::move(context));
        EXPECT_TRUE(algorithm->execute());
        ASSERT_FALSE(harness.proposals().empty());
        EXPECT_EQ(harness.describe(harness.proposals().front()), c.expected);
    }

    RecipeHarness split = RecipeHarness::fromJson(kSplitBottomJson);
    IAutoDimensionGeneratorAlgorithm::Context context({{&split.chainInfo().viewData.front(), &split.recipe()}},
                                                      &split.chainInfo(), &split.recipe());
    EXPECT_TRUE(TangencyPointDimGenAlgorithm(std::move(context)).execute());
    EXPECT_EQ(split.describe(split.proposals().front()), "LinearDimension [A1 A3] p1100 Green fp{6}");
}

TEST(AxisGeneratorsTest, TheRecipesLimitEndsTheWalkAndTheRun)
{
    Generators generators;
    {
        SCOPED_TRACE("inside a walk: the step that passes the limit is the last");
        RecipeHarness harness(DrawingFixtures::circularSlot());
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 1;
        const Lines lines = runAlone(harness, generators, kHChain);
        ASSERT_EQ(lines.size(), 2U);
        EXPECT_EQ(lines[1], (std::vector<std::string>{"LinearDimension [P1 C2] p100 Green fp{1}"}));
    }
    {
        SCOPED_TRACE("between views: no view is started once the limit is passed");
        const HostDrawing block = DrawingFixtures::threeViewBlock();
        RecipeHarness harness(block.view());
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 1;
        const Rename rename = [&block](const std::string& line) { return block.named(line); };
        // The top view is started with the recipe at its limit; once its first dimension has passed the
        // limit, the recipe refuses the dimension's alternative too.
        EXPECT_EQ(runAlone(harness, generators, kVBase, rename),
                  (Lines{{"LinearDimension [F1 F4] p100 Green fp{4}", "LinearDimension [F2 F3] p100 Green fp{4}"},
                         {"LinearDimension [T1 T4] p100 Green fp{4}"}}));
        // At the limit already: nothing at all.
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
        harness.recipe().clearConstraints();
        harness.seed(
            std::make_shared<LinearDimension>(block.point("F1"), block.point("F2"), LinearDimension::Horizontal));
        harness.run(generators.byName(kTangency));
        harness.run(generators.byName(kHChain));
        EXPECT_EQ(harness.requirements().size(), 1U);
    }
}

}  // namespace
}  // namespace Vemo
