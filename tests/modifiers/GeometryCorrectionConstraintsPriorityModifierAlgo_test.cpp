// The geometry-correction constraint priority modifier: coincident constraints whose geometries lie apart
// by more than 1e-6 but at most the linear tolerance are raised, the more the closer they lie, once per
// view of the chain.
#include "vemo/modifiers/GeometryCorrectionConstraintsPriorityModifierAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "modifiers/PatternModifierTestSupport.h"
#include "support/DrawingFixtures.h"

namespace Vemo {
namespace {

using namespace PatternModifierTest;

using CorrectionSettings = AlgoSettings<GeometryCorrectionConstraintsPriorityModifierAlgoDef>;
using CorrectionDef = HostAlgorithmDef<GeometryCorrectionConstraintsPriorityModifierAlgo, CorrectionSettings>;

// Only the linear tolerance varies from test to test. The first and last arguments stay at 1 and
// 1e-4, so a difference in the raises comes from the gaps, the number of coincident constraints or
// the number of views.
std::shared_ptr<IAlgoSettings> withLinearTolerance(double tolerance)
{
    return std::make_shared<CorrectionSettings>(1, tolerance, 1e-4);
}

// Pairs of points apart by 0.005 (A), 0.0099 (B), 0.02 (C) and 0 (D), six far pairs (F), and a point E
// 0.002 above the line L.
const char* const kGaps = R"({
  "points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 0.005, "y": 0},
             "B1": {"x": 10, "y": 0}, "B2": {"x": 10.0099, "y": 0},
             "C1": {"x": 20, "y": 0}, "C2": {"x": 20.02, "y": 0},
             "D1": {"x": 30, "y": 0}, "D2": {"x": 30, "y": 0},
             "F1": {"x": 0, "y": 50}, "F2": {"x": 10, "y": 50}, "F3": {"x": 20, "y": 50}, "F4": {"x": 30, "y": 50},
             "L1": {"x": 0, "y": 100}, "L2": {"x": 40, "y": 100}, "E": {"x": 20, "y": 100.002}},
  "curves": {"L": {"type": "SketchLine", "start_point": "L1", "end_point": "L2"}}
})";

// Returns the base type so that the result fits the seed lists next to other kinds of constraint.
// Each call makes a new object, so a test has to keep the pointer if it wants to check that
// constraint after the run.
std::shared_ptr<FungibleConstraint> coincident(const SketchDocument& d, const std::string& a, const std::string& b)
{
    return std::make_shared<CoincidentConstraint>(d.point(a), d.point(b));
}

// The expected raise is 2 x count x (1 - gap / tolerance), cut to a whole number. With tolerance
// 0.01 and ten constraints, A gives 1 - 0.005 / 0.01 = 0.5 and so 10, while B gives 1 - 0.0099 /
// 0.01 = 0.01 and so 0.2, which becomes 0.
TEST(GeometryCorrectionConstraintsPriorityModifierAlgo, RaisesByTheClosenessOfTheGap)
{
    RecipeHarness harness = RecipeHarness::fromJson(kGaps);
    const SketchDocument& d = harness.document();
    const auto a = coincident(d, "A1", "A2");
    const auto b = coincident(d, "B1", "B2");
    const auto c = coincident(d, "C1", "C2");
    const auto same = coincident(d, "D1", "D2");
    // The user's own constraints count and are raised like the others.
    std::vector<Seed> seeds = {user(a), generated(b), generated(c), generated(same)};
    // These pairs lie at least 10 apart, far over the tolerance, and serve only to bring the count
    // from four to ten. With one pair fewer, the raise of A would be 2 x 9 x 0.5 = 9.
    for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{
             {"F1", "F2"}, {"F1", "F3"}, {"F1", "F4"}, {"F2", "F3"}, {"F2", "F4"}, {"F3", "F4"}}) {
        seeds.push_back(generated(coincident(d, first, second)));
    }
    // Not a coincident constraint: not counted, not raised.
    const auto horizontal = std::make_shared<HorizontalConstraint>(d.curveAs<IViewLine>("L"));
    // This is the eleventh seed, yet the count must stay ten: if it were included, A would rise by
    // 2 x 11 x 0.5 = 11.
    seeds.push_back(generated(horizontal));
    seedAll(harness, seeds);
    runAndDescribe<CorrectionDef>(harness, withLinearTolerance(0.01));
    // Ten coincident constraints: 0.005 apart raises by 2 x 10 x 0.5, 0.0099 apart by 0 (0.2 truncated).
    EXPECT_EQ(a->priority(), kSeedPriority + 10);
    EXPECT_TRUE(a->isInZone(DimensionZone::Dominant));
    EXPECT_EQ(b->priority(), kSeedPriority);
    // The footprint is what tells B, which qualified with a raise of 0, from a constraint that was
    // passed over, because the priority is the same in both cases.
    EXPECT_TRUE(b->hasFootPrintOf(GeometryCorrectionConstraintsPriorityModifierAlgo::footPrint()));
    // One constraint from each side of the accepted range: C is 0.02 apart and exceeds the
    // tolerance, D has gap 0 and does not exceed 1e-6.
    for (const auto& untouched : {c, same}) {
        EXPECT_EQ(untouched->priority(), kSeedPriority);
        EXPECT_FALSE(untouched->hasFootPrintOf(GeometryCorrectionConstraintsPriorityModifierAlgo::footPrint()));
    }
    EXPECT_EQ(horizontal->priority(), kSeedPriority);
}

TEST(GeometryCorrectionConstraintsPriorityModifierAlgo, APointNearALine)
{
    RecipeHarness harness = RecipeHarness::fromJson(kGaps);
    const SketchDocument& d = harness.document();
    // E sits above the middle of L, 20 from either end in x, so a gap of 0.002 can only come from
    // measuring to the line itself and not to its end points. The closeness is 1 - 0.002 / 0.01 =
    // 0.8.
    const auto nearLine = std::make_shared<CoincidentConstraint>(d.point("E"), d.curve("L"));
    // The three far pairs are 10, 20 and 30 apart. They do not qualify themselves but raise the
    // count to four, which the expected value depends on.
    seedAll(harness, {generated(nearLine), generated(coincident(d, "F1", "F2")), generated(coincident(d, "F1", "F3")),
                      generated(coincident(d, "F1", "F4"))});
    runAndDescribe<CorrectionDef>(harness, withLinearTolerance(0.01));
    // Four coincident constraints: 2 x 4 x 0.8 = 6.4.
    EXPECT_EQ(nearLine->priority(), kSeedPriority + 6);
}

TEST(GeometryCorrectionConstraintsPriorityModifierAlgo, NothingQualifiesUnderTheDefaultTolerance)
{
    RecipeHarness harness = RecipeHarness::fromJson(kGaps);
    const auto a = coincident(harness.document(), "A1", "A2");
    seedAll(harness, {generated(a)});
    // A tolerance of 1e-6 equals the lower bound of the gap, so no gap can be above the one and
    // within the other. The pair 0.005 apart therefore gets neither a raise nor the footprint.
    runAndDescribe<CorrectionDef>(harness, withLinearTolerance(1e-6));
    EXPECT_EQ(a->priority(), kSeedPriority);
    EXPECT_FALSE(a->hasFootPrintOf(GeometryCorrectionConstraintsPriorityModifierAlgo::footPrint()));
}

// The raise is repeated once per view of the chain: a one-view chain raises once, a three-view chain three
// times. Tolerance 100, four coincident constraints between the corners of one rectangle.
TEST(GeometryCorrectionConstraintsPriorityModifierAlgo, RaisesOncePerViewOfTheChain)
{
    // The raise held here is the whole-number raise of a single view; the three-view block
    // multiplies it by the number of views.
    struct Corners {
        std::string first;
        std::string second;
        std::int64_t raise;
    };
    // 2 x 4 x (1 - d / 100): 60 apart 3.2, 40 apart 4.8, 72.1 apart 2.2.
    const std::vector<Corners> oneView = {{"P1", "P2", 3}, {"P1", "P4", 4}, {"P1", "P3", 2}, {"P2", "P3", 4}};
    {
        SCOPED_TRACE("one view");
        RecipeHarness harness = RecipeHarness::fromJson(DrawingFixtures::rectangleJson());
        std::vector<std::shared_ptr<FungibleConstraint>> made;
        // The run has to wait until all four are seeded, because the count enters each raise. With
        // P1 and P2 alone, 60 apart, the result would be 2 x 1 x 0.4 = 0.8, which is cut to 0.
        for (const Corners& corners : oneView) {
            made.push_back(coincident(harness.document(), corners.first, corners.second));
            seedAll(harness, {generated(made.back())});
        }
        // The view count is a precondition of the expected numbers, so a mismatch stops the test
        // here instead of showing up as wrong priorities.
        ASSERT_EQ(harness.chainInfo().viewData.size(), 1u);
        runAndDescribe<CorrectionDef>(harness, withLinearTolerance(100));
        for (std::size_t k = 0; k < oneView.size(); ++k) {
            EXPECT_EQ(made[k]->priority(), kSeedPriority + oneView[k].raise) << oneView[k].first << oneView[k].second;
        }
    }
    {
        SCOPED_TRACE("three views");
        // Declared before the harness and so destroyed after it. The harness is built on this
        // drawing's view, and the constraint points are taken from the same drawing.
        const HostDrawing block = DrawingFixtures::threeViewBlock();
        RecipeHarness harness(block.view());
        const std::vector<Corners> frontCorners = {{"F1", "F2", 3}, {"F1", "F4", 4}, {"F1", "F3", 2}, {"F2", "F3", 4}};
        std::vector<std::shared_ptr<FungibleConstraint>> made;
        for (const Corners& corners : frontCorners) {
            made.push_back(
                std::make_shared<CoincidentConstraint>(block.point(corners.first), block.point(corners.second)));
            seedAll(harness, {generated(made.back())});
        }
        ASSERT_EQ(harness.chainInfo().viewData.size(), 3u);
        runAndDescribe<CorrectionDef>(harness, withLinearTolerance(100));
        // Each round is cut to a whole number before the next one is added. At 40 apart that makes
        // 4 + 4 + 4 = 12, whereas cutting once at the end would give 3 x 4.8 = 14.4 and so 14.
        for (std::size_t k = 0; k < frontCorners.size(); ++k) {
            EXPECT_EQ(made[k]->priority(), kSeedPriority + 3 * frontCorners[k].raise)
                << frontCorners[k].first << frontCorners[k].second;
        }
    }
}

TEST(GeometryCorrectionConstraintsPriorityModifierAlgo, AnEmptyContextReturnsFalse)
{
    GeometryCorrectionConstraintsPriorityModifierAlgo algorithm{IRedundantDimensionRemovalAlgorithm::Context()};
    // The settings are supplied before the run, so the false result cannot be put down to missing
    // settings.
    algorithm.algoSettings(withLinearTolerance(0.01));
    IAutoDimensionAlgorithm& run = algorithm;
    EXPECT_FALSE(run.execute());
}

}  // namespace
}  // namespace Vemo
