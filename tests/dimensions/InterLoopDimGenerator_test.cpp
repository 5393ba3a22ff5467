// Tests of the inter-loop dimension generator: the closest-point chain between neighbouring loops along x
// and y, the order of the loops from the datum corner, the baselines over the loops' datum points (with a
// circle's seam replaced by its centre and the view's datum point as the start), and the recipe's limit.
#include "vemo/dimensions/InterLoopDimGenerator.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using Lines = RequirementLines;

// A plate 100 x 60 with three holes of radius 5 rising from left to right: H1 (20, 20), H2 (50, 30),
// H3 (80, 40).
const char* const kThreeHolesJson = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 100, "y": 0}, "P3": {"x": 100, "y": 60}, "P4": {"x": 0, "y": 60},
             "H1": {"x": 20, "y": 20}, "H2": {"x": 50, "y": 30}, "H3": {"x": 80, "y": 40}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "C1": {"type": "SketchCircle", "center_point": "H1", "radius": 5},
             "C2": {"type": "SketchCircle", "center_point": "H2", "radius": 5},
             "C3": {"type": "SketchCircle", "center_point": "H3", "radius": 5}}
})";

// The plate with two holes one above the other at x 20, H1 (20, 20) and H2 (20, 45), and a ring: a full arc
// about R (60, 30) that starts and ends at its seam S (60, 20).
const char* const kStackedHolesAndRingJson = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 100, "y": 0}, "P3": {"x": 100, "y": 60}, "P4": {"x": 0, "y": 60},
             "H1": {"x": 20, "y": 20}, "H2": {"x": 20, "y": 45}, "R": {"x": 60, "y": 30}, "S": {"x": 60, "y": 20}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "C1": {"type": "SketchCircle", "center_point": "H1", "radius": 5},
             "C2": {"type": "SketchCircle", "center_point": "H2", "radius": 5},
             "A1": {"type": "SketchArc", "start_point": "S", "end_point": "S", "center_point": "R", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 4.71238898038469,
                    "end_angle": 4.71238898038469}}
})";

class InterLoopTest : public testing::Test {
protected:
    InterLoopDimGeneratorDef generator;

    Lines run(RecipeHarness& harness)
    {
        harness.recipe().clearConstraints();
        const auto result = harness.run(generator, GeneratorTestSupport::registeredDefault("InterLoopDimGenerator"));
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        return GeneratorTestSupport::requirementLines(harness);
    }
};

TEST_F(InterLoopTest, ChainsNeighbouringLoopsBetweenTheirClosestPoints)
{
    RecipeHarness harness = RecipeHarness::fromJson(kThreeHolesJson);
    ASSERT_EQ(harness.chainInfo().viewData.front().loops().size(), 4U);
    // Along x the outline, H1, H2, H3; each closest point widened to the view's points at its coordinate.
    // Then along y in the same way.
    EXPECT_EQ(run(harness),
              (Lines{{"LinearDimension [P1 H1] p1500 Green fp{17}", "LinearDimension [P4 H1] p1500 Green fp{17}"},
                     {"LinearDimension [H1 H2] p1500 Green fp{17}"},
                     {"LinearDimension [H2 H3] p1500 Green fp{17}"},
                     {"LinearDimension [P1 H1] p1500 Green fp{17}", "LinearDimension [P2 H1] p1500 Green fp{17}"},
                     {"LinearDimension [H1 H2] p1500 Green fp{17}"},
                     {"LinearDimension [H2 H3] p1500 Green fp{17}"}}));

    // From the largest x the loops are walked from the outline's right side; y is still walked upwards.
    harness.settings().datum = kDatumMaxXMinY;
    EXPECT_EQ(run(harness),
              (Lines{{"LinearDimension [H3 P2] p1500 Green fp{17}", "LinearDimension [H3 P3] p1500 Green fp{17}"},
                     {"LinearDimension [H2 H3] p1500 Green fp{17}"},
                     {"LinearDimension [H1 H2] p1500 Green fp{17}"},
                     {"LinearDimension [P1 H1] p1500 Green fp{17}", "LinearDimension [P2 H1] p1500 Green fp{17}"},
                     {"LinearDimension [H1 H2] p1500 Green fp{17}"},
                     {"LinearDimension [H2 H3] p1500 Green fp{17}"}}));

    // From the top right corner both passes walk down.
    harness.settings().datum = kDatumMaxXMaxY;
    EXPECT_EQ(run(harness),
              (Lines{{"LinearDimension [H3 P2] p1500 Green fp{17}", "LinearDimension [H3 P3] p1500 Green fp{17}"},
                     {"LinearDimension [H2 H3] p1500 Green fp{17}"},
                     {"LinearDimension [H1 H2] p1500 Green fp{17}"},
                     {"LinearDimension [H3 P4] p1500 Green fp{17}", "LinearDimension [H3 P3] p1500 Green fp{17}"},
                     {"LinearDimension [H2 H3] p1500 Green fp{17}"},
                     {"LinearDimension [H1 H2] p1500 Green fp{17}"}}));
}

TEST_F(InterLoopTest, LoopsWhoseClosestPointsShareACoordinateGetNothingAlongIt)
{
    RecipeHarness harness = RecipeHarness::fromJson(kStackedHolesAndRingJson);
    // Along x: outline, H1, H2 (both x 20: nothing between them), the ring (S and R at x 60; R is H2's
    // closest). Along y: outline, H1, the ring (its lowest point S shares y 20 with H1: nothing), H2.
    EXPECT_EQ(run(harness),
              (Lines{{"LinearDimension [P1 H1] p1500 Green fp{17}", "LinearDimension [P4 H2] p1500 Green fp{17}"},
                     {"LinearDimension [H1 S] p1500 Green fp{17}", "LinearDimension [H2 R] p1500 Green fp{17}"},
                     {"LinearDimension [P1 H1] p1500 Green fp{17}", "LinearDimension [P2 S] p1500 Green fp{17}"},
                     {"LinearDimension [R H2] p1500 Green fp{17}"}}));
}

TEST_F(InterLoopTest, BaselinesOverTheLoopsDatumPoints)
{
    RecipeHarness harness = RecipeHarness::fromJson(kThreeHolesJson);
    harness.settings().interLoopStrategy = 2;
    // Per axis one baseline from the lowest group (the outline's side) to every hole.
    EXPECT_EQ(run(harness),
              (Lines{{"LinearDimension [P1 H1] p1500 Green fp{17}", "LinearDimension [P4 H1] p1500 Green fp{17}"},
                     {"LinearDimension [P1 H2] p1500 Green fp{17}", "LinearDimension [P4 H2] p1500 Green fp{17}"},
                     {"LinearDimension [P1 H3] p1500 Green fp{17}", "LinearDimension [P4 H3] p1500 Green fp{17}"},
                     {"LinearDimension [P1 H1] p1500 Green fp{17}", "LinearDimension [P2 H1] p1500 Green fp{17}"},
                     {"LinearDimension [P1 H2] p1500 Green fp{17}", "LinearDimension [P2 H2] p1500 Green fp{17}"},
                     {"LinearDimension [P1 H3] p1500 Green fp{17}", "LinearDimension [P2 H3] p1500 Green fp{17}"}}));

    // From the view's datum point H2: every group from H2's; H2's own group gets nothing. The outline is
    // represented by its first point nearest to x 50 (P1, at x 0) and to y 30 (P1, at y 0).
    harness.settings().datum = kDatumPoint;
    harness.recipe().setDatum(harness.view(), NonFungibleDimensionPoint::get(harness.document().point("H2")));
    EXPECT_EQ(run(harness),
              (Lines{{"LinearDimension [P1 H2] p1500 Green fp{17}", "LinearDimension [P4 H2] p1500 Green fp{17}"},
                     {"LinearDimension [H1 H2] p1500 Green fp{17}"},
                     {"LinearDimension [H2 H3] p1500 Green fp{17}"},
                     {"LinearDimension [P1 H2] p1500 Green fp{17}", "LinearDimension [P2 H2] p1500 Green fp{17}"},
                     {"LinearDimension [H1 H2] p1500 Green fp{17}"},
                     {"LinearDimension [H2 H3] p1500 Green fp{17}"}}));
}

TEST_F(InterLoopTest, ACircleIsRepresentedByItsCentreRatherThanItsSeam)
{
    RecipeHarness harness = RecipeHarness::fromJson(kStackedHolesAndRingJson);
    harness.settings().interLoopStrategy = 2;
    // Along y the ring's datum point is its seam S (y 20, where H1 lies too); the ring is represented by its
    // centre R and gets a baseline to y 30 of its own. (Each place is widened to the view's points there, so
    // S still shows among the alternatives of the dimensions to H1's place and, along x, to the ring's.)
    EXPECT_EQ(run(harness),
              (Lines{{"LinearDimension [P1 H1] p1500 Green fp{17}", "LinearDimension [P4 H2] p1500 Green fp{17}"},
                     {"LinearDimension [P1 S] p1500 Green fp{17}", "LinearDimension [P4 R] p1500 Green fp{17}"},
                     {"LinearDimension [P1 H1] p1500 Green fp{17}", "LinearDimension [P2 S] p1500 Green fp{17}"},
                     {"LinearDimension [P1 R] p1500 Green fp{17}", "LinearDimension [P2 R] p1500 Green fp{17}"},
                     {"LinearDimension [P1 H2] p1500 Green fp{17}", "LinearDimension [P2 H2] p1500 Green fp{17}"}}));
}

TEST_F(InterLoopTest, SharedDrawings)
{
    {
        SCOPED_TRACE("a view with a single loop gets nothing");
        RecipeHarness harness(DrawingFixtures::rectangle());
        EXPECT_TRUE(run(harness).empty());
        harness.settings().interLoopStrategy = 2;
        EXPECT_TRUE(run(harness).empty());
        const HostDrawing block = DrawingFixtures::threeViewBlock();
        RecipeHarness blockHarness(block.view());
        EXPECT_TRUE(run(blockHarness).empty());
    }
    {
        SCOPED_TRACE("plate with two holes");
        const HostDrawing plate = DrawingFixtures::plateWithTwoHoles();
        RecipeHarness harness(plate.view());
        const Lines lines = run(harness);
        Lines named;
        for (const auto& requirement : lines) {
            named.push_back(plate.named(requirement));
        }
        // The outline's closest point to H1 (30, 30) is P1 or P4 (both 42.4 away), whichever comes first in
        // the outline's points; its place at x 0 holds both.
        ASSERT_EQ(named.size(), 3U);
        EXPECT_EQ(named[0], (std::vector<std::string>{"LinearDimension [P1 H1] p1500 Green fp{17}",
                                                      "LinearDimension [P4 H1] p1500 Green fp{17}"}));
        EXPECT_EQ(named[1], (std::vector<std::string>{"LinearDimension [H1 H2] p1500 Green fp{17}"}));
        EXPECT_EQ(named[2].size(), 2U);
    }
}

TEST_F(InterLoopTest, SettingsAndLimit)
{
    RecipeHarness harness = RecipeHarness::fromJson(kThreeHolesJson);
    harness.recipe().clearConstraints();
    harness.run(generator, std::make_shared<AlgoSettings<InterLoopDimGeneratorDef>>(700, 1e-6, 1e-4));
    EXPECT_EQ(harness.describe(harness.proposals().front()), "LinearDimension [P1 H1] p700 Green fp{17}");

    // Without a settings object: the registered default priority.
    harness.recipe().clearConstraints();
    IAutoDimensionGeneratorAlgorithm::Context context({{&harness.chainInfo().viewData.front(), &harness.recipe()}},
                                                      &harness.chainInfo(), &harness.recipe());
    EXPECT_TRUE(InterLoopDimGenerator(std::move(context)).execute());
    EXPECT_EQ(harness.describe(harness.proposals().front()), "LinearDimension [P1 H1] p1500 Green fp{17}");

    // The pass ends after the pair that passed the limit; the recipe refuses what the vertical pass tries.
    harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 1;
    EXPECT_EQ(run(harness),
              (Lines{{"LinearDimension [P1 H1] p1500 Green fp{17}", "LinearDimension [P4 H1] p1500 Green fp{17}"},
                     {"LinearDimension [H1 H2] p1500 Green fp{17}"}}));
    harness.settings().interLoopStrategy = 2;
    EXPECT_EQ(run(harness).size(), 2U);

    // A corner value outside 0 to 4 tells no loop's datum point: nothing.
    harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 1000;
    harness.settings().datum = static_cast<Datum>(9);
    EXPECT_TRUE(run(harness).empty());
    harness.settings().interLoopStrategy = 1;
    EXPECT_TRUE(run(harness).empty());
}

}  // namespace
}  // namespace Vemo
