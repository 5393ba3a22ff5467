// Tests of the chamfer dimension generator: the legs of the chamfers of a view (equal chamfers sharing one
// requirement per direction), the spans of the sides beside them (shared sides always, the sides no other
// chamfer shares only with a datum point of the view), the baseline datums, the recipe limit, and a run
// through the engine with the built-in table.
#include "vemo/dimensions/ChamferDimGenAlgo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/RecipeHarness.h"
#include "support/SlantedDrawingFixtures.h"
#include "support/SlantedTestSupport.h"

namespace Vemo {
namespace {

using SlantedTest::Requirements;

Requirements chamferDimensions(RecipeHarness& harness)
{
    ChamferDimGenAlgoDef def;
    const auto result = harness.run(def, std::make_shared<AlgoSettings<ChamferDimGenAlgoDef>>(1100, 5475.0, 0.0));
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    return SlantedTest::requirementsOf(harness);
}

// The view's dimension point at the sketch's point.
std::shared_ptr<NonFungibleDimensionPoint> dimensionPointOf(RecipeHarness& harness, const std::string& id)
{
    return findNonFungibleDimensionPoint(harness.chainInfo().viewData.front().getDimensionPoints(),
                                         harness.document().point(id));
}

TEST(ChamferDimGenAlgoTest, DimensionsTheLegsOfTheChamfersAndTheSidesTheyShare)
{
    struct Case {
        const char* name;
        std::function<SketchDocument()> sketch;
        Requirements expected;
    };
    const Case cases[] = {
        // One chamfer, no datum point of the view: the two legs, each widened to the view's points at the
        // coordinates of its ends.
        {"chamfered rectangle",
         &DrawingFixtures::chamferedRectangle,
         {{"LinearDimension(H) [P4 P3] p1100 Green fp{27}", "LinearDimension(H) [P4 P2] p1100 Green fp{27}"},
          {"LinearDimension(V) [P3 P4] p1100 Green fp{27}", "LinearDimension(V) [P3 P5] p1100 Green fp{27}"}}},
        // Four equal chamfers: the four horizontal legs are alternatives of one requirement, the four
        // vertical legs of another; each side with chamfers at both ends spans the part (the opposite sides
        // give the same dimensions, which the first ones absorb).
        {"four chamfers",
         &SlantedDrawingFixtures::fourChamfers,
         {{"LinearDimension(H) [P2 P3] p1100 Green fp{27}", "LinearDimension(H) [P5 P4] p1100 Green fp{27}",
           "LinearDimension(H) [P8 P1] p1100 Green fp{27}", "LinearDimension(H) [P7 P6] p1100 Green fp{27}"},
          {"LinearDimension(V) [P1 P8] p1100 Green fp{27}", "LinearDimension(V) [P2 P3] p1100 Green fp{27}",
           "LinearDimension(V) [P7 P6] p1100 Green fp{27}", "LinearDimension(V) [P4 P5] p1100 Green fp{27}"},
          {"LinearDimension(H) [P8 P3] p1100 Green fp{27}", "LinearDimension(H) [P7 P4] p1100 Green fp{27}"},
          {"LinearDimension(V) [P1 P6] p1100 Green fp{27}", "LinearDimension(V) [P2 P5] p1100 Green fp{27}"}}},
        // Chamfers of different lengths keep their legs apart; the side they share spans the part's height.
        {"unequal chamfers",
         &SlantedDrawingFixtures::unequalChamfers,
         {{"LinearDimension(H) [P2 P3] p1100 Green fp{27}", "LinearDimension(H) [P2 P4] p1100 Green fp{27}"},
          {"LinearDimension(V) [P1 P3] p1100 Green fp{27}", "LinearDimension(V) [P2 P3] p1100 Green fp{27}"},
          {"LinearDimension(H) [P5 P4] p1100 Green fp{27}", "LinearDimension(H) [P5 P3] p1100 Green fp{27}"},
          {"LinearDimension(V) [P4 P5] p1100 Green fp{27}", "LinearDimension(V) [P4 P6] p1100 Green fp{27}"},
          {"LinearDimension(V) [P1 P6] p1100 Green fp{27}", "LinearDimension(V) [P2 P5] p1100 Green fp{27}"}}},
        // Chamfers within 1e-6 of one length share their legs' requirements.
        {"chamfers 2 and 2.0000005 long",
         [] { return SlantedDrawingFixtures::rectangleWithTwoChamfers(2.0, 2.0000005); },
         {{"LinearDimension(H) [P2 P3] p1100 Green fp{27}", "LinearDimension(H) [P5 P4] p1100 Green fp{27}"},
          {"LinearDimension(V) [P1 P3] p1100 Green fp{27}", "LinearDimension(V) [P2 P3] p1100 Green fp{27}",
           "LinearDimension(V) [P4 P5] p1100 Green fp{27}", "LinearDimension(V) [P4 P6] p1100 Green fp{27}"},
          {"LinearDimension(V) [P1 P6] p1100 Green fp{27}", "LinearDimension(V) [P2 P5] p1100 Green fp{27}"}}},
        // Two chamfers sharing an inclined side: paired, but no span.
        {"tilted rectangle with two chamfers",
         &SlantedDrawingFixtures::tiltedRectangleWithTwoChamfers,
         {{"LinearDimension(H) [P2 P3] p1100 Green fp{27}", "LinearDimension(H) [P6 P1] p1100 Green fp{27}"},
          {"LinearDimension(V) [P2 P3] p1100 Green fp{27}", "LinearDimension(V) [P1 P6] p1100 Green fp{27}"}}},
        // A chamfer between two inclined lines still has legs.
        {"chamfer between inclined lines",
         &SlantedDrawingFixtures::chamferBetweenInclinedLines,
         {{"LinearDimension(H) [P2 P3] p1100 Green fp{27}"}, {"LinearDimension(V) [P2 P3] p1100 Green fp{27}"}}},
        // No chamfer: a short line beside a spline, or between two arcs.
        {"chamfer beside a spline", &SlantedDrawingFixtures::chamferBesideSpline, {}},
        {"straight slot", &DrawingFixtures::straightSlot, {}},
        {"filleted rectangle", &DrawingFixtures::filletedRectangle, {}},
        {"rectangle", &DrawingFixtures::rectangle, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(c.sketch());
        // A chain recipe: the spans run over the chamfer groups alone.
        harness.settings().strategy = 1;
        EXPECT_EQ(chamferDimensions(harness), c.expected);
    }
}

TEST(ChamferDimGenAlgoTest, ABaselineRecipeStartsTheSharedSpansAtTheViewsDatumPoints)
{
    // The four chamfers span the whole part, so from the datum corner the spans come out the same.
    RecipeHarness harness(SlantedDrawingFixtures::fourChamfers());
    ASSERT_EQ(harness.settings().strategy, 2);
    const Requirements requirements = chamferDimensions(harness);
    ASSERT_EQ(requirements.size(), 4U);
    EXPECT_EQ(requirements[2], (SlantedTest::Requirement{"LinearDimension(H) [P8 P3] p1100 Green fp{27}",
                                                         "LinearDimension(H) [P7 P4] p1100 Green fp{27}"}));
    EXPECT_EQ(requirements[3], (SlantedTest::Requirement{"LinearDimension(V) [P1 P6] p1100 Green fp{27}",
                                                         "LinearDimension(V) [P2 P5] p1100 Green fp{27}"}));
}

TEST(ChamferDimGenAlgoTest, ADatumPointOfTheViewGivesTheUnsharedSidesTheirSpans)
{
    struct Case {
        const char* name;
        bool withDatumPoint;
        Requirements expected;
    };
    const Requirements legs = {
        {"LinearDimension(H) [P4 P3] p1100 Green fp{27}", "LinearDimension(H) [P4 P2] p1100 Green fp{27}"},
        {"LinearDimension(V) [P3 P4] p1100 Green fp{27}", "LinearDimension(V) [P3 P5] p1100 Green fp{27}"}};
    Requirements withSpans = legs;
    // The vertical side L2 spans the part's height, the horizontal side L4 its width.
    withSpans.push_back(
        {"LinearDimension(V) [P1 P5] p1100 Green fp{27}", "LinearDimension(V) [P2 P4] p1100 Green fp{27}"});
    withSpans.push_back(
        {"LinearDimension(H) [P1 P2] p1100 Green fp{27}", "LinearDimension(H) [P5 P3] p1100 Green fp{27}"});
    const Case cases[] = {{"no datum point", false, legs}, {"datum point P1", true, withSpans}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(DrawingFixtures::chamferedRectangle());
        harness.settings().strategy = 1;
        if (c.withDatumPoint) {
            harness.recipe().setDatum(harness.view(), dimensionPointOf(harness, "P1"));
        }
        EXPECT_EQ(chamferDimensions(harness), c.expected);
    }

    // In a baseline recipe a span from the datum corner to the datum point itself measures nothing.
    RecipeHarness baseline(DrawingFixtures::chamferedRectangle());
    baseline.recipe().setDatum(baseline.view(), dimensionPointOf(baseline, "P1"));
    EXPECT_EQ(chamferDimensions(baseline), legs);
}

TEST(ChamferDimGenAlgoTest, StopsAtTheRecipeLimitWhileMakingTheSpans)
{
    struct Case {
        std::uint64_t limit;
        std::size_t requirements;
    };
    // The legs are made without a limit test (the recipe refuses what is over its limit); the run ends after
    // the first span that leaves the recipe past its limit.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {100, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        RecipeHarness harness(SlantedDrawingFixtures::fourChamfers());
        harness.settings().strategy = 1;
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = c.limit;
        EXPECT_EQ(chamferDimensions(harness).size(), c.requirements);
    }
}

TEST(ChamferDimGenAlgoTest, TheBuiltInTableRunsItWithItsDefaults)
{
    RecipeHarness harness(DrawingFixtures::chamferedRectangle());
    SlantedTest::runOnly(harness, {ChamferDimGenAlgoDef::kAlgoNum});
    ASSERT_TRUE(harness.runPipeline());
    EXPECT_EQ(SlantedTest::sortedRequirementsOf(harness),
              (Requirements{
                  {"LinearDimension(H) [P4 P3] p1100 Green fp{27}", "LinearDimension(H) [P4 P2] p1100 Green fp{27}"},
                  {"LinearDimension(V) [P3 P4] p1100 Green fp{27}", "LinearDimension(V) [P3 P5] p1100 Green fp{27}"}}));
}

}  // namespace
}  // namespace Vemo
