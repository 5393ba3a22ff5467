// Tests of the edge dimension generator: the length of every horizontal and vertical line of the loops,
// carried on to the far end of a tangent arc that ends level or plumb, the lines it leaves alone, and the
// recipe limit, which it tests before each view only.
#include "vemo/dimensions/EdgeDimGenAlgo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeCircArc3d.h"

#include "GeneratorTestSupport.h"
#include "support/HostViewStubs.h"
#include "support/RecipeHarness.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using generator_test::grouped;
using generator_test::Grouped;
using generator_test::printed;

std::shared_ptr<IAlgoSettings> registeredDefault()
{
    return std::make_shared<AlgoSettings<EdgeDimGenAlgoDef>>(1200, 1e-6, 1e-4);
}

const char* const kRectangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 0}, "P3": {"x": 40, "y": 20}, "P4": {"x": 0, "y": 20}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// The rectangle's lower right corner rounded: the bottom line runs into a quarter arc about C from P2 to
// P3, whose tangent at P3 is vertical.
const char* const kFilletedCorner = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 30, "y": 0}, "C": {"x": 30, "y": 5}, "P3": {"x": 35, "y": 5},
             "P4": {"x": 35, "y": 20}, "P5": {"x": 0, "y": 20}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "C", "radius": 5,
                    "reference_vector": {"x": 1}, "start_angle": 4.71238898038469, "end_angle": 0},
             "L2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L3": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
             "L4": {"type": "SketchLine", "start_point": "P5", "end_point": "P1"}}
})";

// A bar with a round right end: the bottom line runs into a half arc about C from P2 to P3, whose tangent
// at P3 is horizontal.
const char* const kRoundEnd = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 30, "y": 0}, "C": {"x": 30, "y": 5}, "P3": {"x": 30, "y": 10},
             "P4": {"x": 0, "y": 10}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "C", "radius": 5,
                    "reference_vector": {"x": 1}, "start_angle": 4.71238898038469, "end_angle": 1.5707963267948966},
             "L2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L3": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// A right triangle: its hypotenuse is slanted.
const char* const kTriangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 0}, "P3": {"x": 0, "y": 30}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P1"}}
})";

// A circle only.
const char* const kCircle = R"({
  "points": {"C": {"x": 0, "y": 0}},
  "curves": {"H": {"type": "SketchCircle", "center_point": "C", "radius": 5}}
})";

TEST(EdgeDimGenAlgoTest, DimensionsTheHorizontalAndVerticalLinesOfTheLoops)
{
    struct Case {
        const char* name;
        const char* json;
        Grouped expected;
    };
    const Case cases[] = {
        // Each side is widened to every point at its coordinate, so the bottom edge proposes both pairs of
        // corners; the top and right edges propose them again and meet their equivalents.
        {"a rectangle",
         kRectangle,
         {{"LinearDimension [P1 P2] p1200 Green fp{15}", "LinearDimension [P4 P3] p1200 Green fp{15}"},
          {"LinearDimension [P1 P4] p1200 Green fp{15}", "LinearDimension [P2 P3] p1200 Green fp{15}"}}},
        // The bottom line is carried to the end of the fillet (35 long), the right line down to its
        // start (20 long).
        {"a filleted corner",
         kFilletedCorner,
         {{"LinearDimension [P1 P3] p1200 Green fp{15}", "LinearDimension [P5 P4] p1200 Green fp{15}"},
          {"LinearDimension [P1 P5] p1200 Green fp{15}", "LinearDimension [P2 P4] p1200 Green fp{15}"}}},
        // The bottom line ends at the top of the round end, which lies above the bottom line's end: the
        // dimension still measures 30.
        {"a round end",
         kRoundEnd,
         {{"LinearDimension [P1 P2] p1200 Green fp{15}", "LinearDimension [P4 P3] p1200 Green fp{15}",
           "LinearDimension [P1 C] p1200 Green fp{15}"},
          {"LinearDimension [P1 P4] p1200 Green fp{15}", "LinearDimension [P2 P3] p1200 Green fp{15}"}}},
        // The bottom and left lines are dimensioned, each widened to the triangle's other point at the
        // coordinate of one of its ends; the hypotenuse proposes nothing.
        {"a slanted line gets nothing",
         kTriangle,
         {{"LinearDimension [P1 P2] p1200 Green fp{15}", "LinearDimension [P3 P2] p1200 Green fp{15}"},
          {"LinearDimension [P1 P3] p1200 Green fp{15}", "LinearDimension [P2 P3] p1200 Green fp{15}"}}},
        {"no lines", kCircle, {}},
    };
    EdgeDimGenAlgoDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        generator_test::expectProposedOnJson(def, c.json, registeredDefault(), c.expected);
    }
}

TEST(EdgeDimGenAlgoTest, OnTheSharedDrawings)
{
    using generator_test::Drawing;
    // The fillet carries the bottom and right lines to its far ends; slanted chamfers and arcs get nothing.
    const std::vector<generator_test::DrawingCase> cases = {
        {Drawing::Rectangle,
         {{"LinearDimension [P1 P2] p1200 Green fp{15}", "LinearDimension [P4 P3] p1200 Green fp{15}"},
          {"LinearDimension [P1 P4] p1200 Green fp{15}", "LinearDimension [P2 P3] p1200 Green fp{15}"}}},
        {Drawing::ChamferedRectangle,
         {{"LinearDimension [P1 P2] p1200 Green fp{15}", "LinearDimension [P5 P3] p1200 Green fp{15}"},
          {"LinearDimension [P1 P5] p1200 Green fp{15}", "LinearDimension [P2 P4] p1200 Green fp{15}"},
          {"LinearDimension [P5 P4] p1200 Green fp{15}", "LinearDimension [P1 P4] p1200 Green fp{15}"},
          {"LinearDimension [P1 P3] p1200 Green fp{15}", "LinearDimension [P2 P3] p1200 Green fp{15}"}}},
        {Drawing::FilletedRectangle,
         {{"LinearDimension [P1 P2] p1200 Green fp{15}", "LinearDimension [P5 P3] p1200 Green fp{15}"},
          {"LinearDimension [P1 P5] p1200 Green fp{15}", "LinearDimension [P2 P4] p1200 Green fp{15}"}}},
        {Drawing::StraightSlot,
         {{"LinearDimension [P1 P2] p1200 Green fp{15}", "LinearDimension [C1 C2] p1200 Green fp{15}",
           "LinearDimension [P4 P3] p1200 Green fp{15}"}}},
        {Drawing::CircularSlot, {}},
        {Drawing::LShape,
         {{"LinearDimension [P1 P2] p1200 Green fp{15}", "LinearDimension [P6 P3] p1200 Green fp{15}"},
          {"LinearDimension [P1 P6] p1200 Green fp{15}", "LinearDimension [P1 P5] p1200 Green fp{15}",
           "LinearDimension [P2 P5] p1200 Green fp{15}"},
          {"LinearDimension [P1 P4] p1200 Green fp{15}", "LinearDimension [P6 P5] p1200 Green fp{15}"},
          {"LinearDimension [P4 P2] p1200 Green fp{15}", "LinearDimension [P4 P3] p1200 Green fp{15}",
           "LinearDimension [P5 P3] p1200 Green fp{15}"},
          {"LinearDimension [P4 P5] p1200 Green fp{15}", "LinearDimension [P3 P5] p1200 Green fp{15}",
           "LinearDimension [P4 P6] p1200 Green fp{15}"},
          {"LinearDimension [P1 P4] p1200 Green fp{15}", "LinearDimension [P2 P3] p1200 Green fp{15}"}}},
        {Drawing::PlateWithTwoHoles,
         {{"LinearDimension [P1 P2] p1200 Green fp{15}", "LinearDimension [P4 P3] p1200 Green fp{15}"},
          {"LinearDimension [P1 P4] p1200 Green fp{15}", "LinearDimension [P2 P3] p1200 Green fp{15}"}}},
        {Drawing::ThreeViewBlock,
         {{"LinearDimension [F1 F2] p1200 Green fp{15}", "LinearDimension [F4 F3] p1200 Green fp{15}"},
          {"LinearDimension [F1 F4] p1200 Green fp{15}", "LinearDimension [F2 F3] p1200 Green fp{15}"},
          {"LinearDimension [T1 T2] p1200 Green fp{15}", "LinearDimension [T4 T3] p1200 Green fp{15}"},
          {"LinearDimension [T1 T4] p1200 Green fp{15}", "LinearDimension [T2 T3] p1200 Green fp{15}"},
          {"LinearDimension [R1 R2] p1200 Green fp{15}", "LinearDimension [R4 R3] p1200 Green fp{15}"},
          {"LinearDimension [R1 R4] p1200 Green fp{15}", "LinearDimension [R2 R3] p1200 Green fp{15}"}}},
    };
    generator_test::expectOnDrawings<EdgeDimGenAlgoDef>(cases, registeredDefault());
}

double measured(const std::shared_ptr<FungibleConstraint>& proposal)
{
    return static_cast<const LinearDimension&>(*proposal).measuringDistance();
}

TEST(EdgeDimGenAlgoTest, ALineWithAFilletIsDimensionedToTheEndOfTheFillet)
{
    RecipeHarness harness = RecipeHarness::fromJson(kFilletedCorner);
    ASSERT_TRUE(generator_test::runConstructed<EdgeDimGenAlgo>(harness, registeredDefault()));
    const auto dimensions = harness.proposals(ConstraintType::LinearDimension);
    ASSERT_EQ(dimensions.size(), 4U);
    EXPECT_DOUBLE_EQ(measured(dimensions[0]), 35.0);
    EXPECT_TRUE(static_cast<const LinearDimension&>(*dimensions[0]).isHorizontal());
    EXPECT_DOUBLE_EQ(measured(dimensions[2]), 20.0);
    EXPECT_TRUE(static_cast<const LinearDimension&>(*dimensions[2]).isVertical());

    RecipeHarness roundEnd = RecipeHarness::fromJson(kRoundEnd);
    ASSERT_TRUE(generator_test::runConstructed<EdgeDimGenAlgo>(roundEnd, registeredDefault()));
    for (const auto& dimension : roundEnd.requirements().front()->fungibleConstraints()) {
        EXPECT_DOUBLE_EQ(measured(dimension), 30.0);
    }
}

// A line whose end point is also the start and end of a host circle that touches it there: the circle is
// closed, so the line keeps its own end.
TEST(EdgeDimGenAlgoTest, AClosedCircleAtALineEndCarriesNothing)
{
    auto view = SketchFixtures::makeView();
    auto start = SketchFixtures::addPoint(view, 0, 0);
    auto end = SketchFixtures::addPoint(view, 30, 0);
    auto line = SketchFixtures::addLine(view, start, end);
    auto top = SketchFixtures::addPoint(view, 30, 10);

    RecipeHarness harness(view);
    HostStubs::CurveParts parts;
    parts.curve = std::make_unique<KrGeCircArc3d>(KrGePoint3d(30, 5, 0), KrGeVector3d::kZAxis, 5.0);
    parts.start = end;
    parts.end = end;
    parts.view = view;
    auto circle = std::make_shared<HostStubs::StubArc>(std::move(parts), nullptr);
    SketchFixtures::linkCurve(end, circle);
    // The loop of the line; the top of the circle lies at the x of the line's end.
    auto loop = std::make_shared<Loop>(
        std::vector<std::shared_ptr<IViewCurve>>{line},
        Loop::Points{NonFungibleDimensionPoint::get(start), NonFungibleDimensionPoint::get(end)});
    generator_test::setLoops(harness, {loop}, {{0}}, {0});
    ASSERT_TRUE(NonFungibleDimensionPoint::get(top));

    EdgeDimGenAlgoDef def;
    harness.run(def, registeredDefault());
    const auto dimensions = harness.proposals(ConstraintType::LinearDimension);
    ASSERT_EQ(dimensions.size(), 2U);
    for (const auto& dimension : dimensions) {
        EXPECT_DOUBLE_EQ(measured(dimension), 30.0);
    }
}

// A comb: the sides of every tooth run between the same two coordinates, so they all propose the one
// requirement of every pair of points there.
TEST(EdgeDimGenAlgoTest, LinesBetweenTheSameCoordinatesShareOneRequirement)
{
    auto view = SketchFixtures::makeView();
    const int teeth = 3;
    std::vector<std::shared_ptr<ViewPoint>> outline{SketchFixtures::addPoint(view, 0, 0),
                                                    SketchFixtures::addPoint(view, 50, 0),
                                                    SketchFixtures::addPoint(view, 50, 10)};
    for (int i = teeth - 1; i >= 0; --i) {
        const double left = 5 + 15.0 * i;
        outline.push_back(SketchFixtures::addPoint(view, left + 10, 10));
        outline.push_back(SketchFixtures::addPoint(view, left + 10, 30));
        outline.push_back(SketchFixtures::addPoint(view, left, 30));
        outline.push_back(SketchFixtures::addPoint(view, left, 10));
    }
    outline.push_back(SketchFixtures::addPoint(view, 0, 10));
    for (std::size_t i = 0; i < outline.size(); ++i) {
        SketchFixtures::addLine(view, outline[i], outline[(i + 1) % outline.size()]);
    }
    RecipeHarness harness(view);
    EdgeDimGenAlgoDef def;
    harness.run(def, registeredDefault());

    // The vertical requirement between y = 10 and y = 30 pairs each of the eight points at y = 10 with the
    // six tooth tops; every side of every tooth proposes it and meets its equivalents.
    std::size_t between10And30 = 0;
    for (const auto& requirement : harness.requirements()) {
        const auto& held = requirement->fungibleConstraints();
        const auto& first = static_cast<const LinearDimension&>(*held.front());
        if (first.isVertical() && measured(held.front()) == 20.0) {
            ++between10And30;
            EXPECT_EQ(held.size(), 8U);
        }
    }
    EXPECT_EQ(between10And30, 1U);
}

TEST(EdgeDimGenAlgoTest, LoopIndicesBeyondTheLoopsAreSkipped)
{
    RecipeHarness harness = RecipeHarness::fromJson(kTriangle);
    const auto loops = generator_test::baseViewData(harness).loops();
    ASSERT_EQ(loops.size(), 1U);
    generator_test::setLoops(harness, loops, {{7}, {0, 9}}, {0});
    EdgeDimGenAlgoDef def;
    harness.run(def, registeredDefault());
    EXPECT_EQ(harness.requirements().size(), 2U);
}

TEST(EdgeDimGenAlgoTest, TestsTheLimitBeforeEachViewOnly)
{
    // Two rectangles in the base view and one in a child view.
    auto base = SketchFixtures::makeView();
    SketchFixtures::addRectangle(base, 0, 0, 40, 20);
    SketchFixtures::addRectangle(base, 100, 0, 130, 50);
    auto child = SketchFixtures::makeView();
    SketchFixtures::addRectangle(child, 0, 0, 10, 10);
    SketchFixtures::addChildView(base, child);

    struct Case {
        const char* name;
        std::uint64_t limit;
        std::size_t expected;
    };
    const Case cases[] = {
        // Within the base view every line is tried; the recipe refuses what lies beyond its limit.
        {"limit 0", 0, 1},
        {"limit 2", 2, 3},
        // The base view's four requirements pass the limit, so the child view is not started.
        {"limit 3", 3, 4},
        {"no limit reached", 1000, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(base);
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = c.limit;
        EdgeDimGenAlgoDef def;
        EXPECT_TRUE(harness.run(def, registeredDefault()).returned);
        EXPECT_EQ(harness.requirements().size(), c.expected);
    }
    SketchFixtures::clearChildViews(base);
}

TEST(EdgeDimGenAlgoTest, ACopyRunsLikeTheOriginal)
{
    RecipeHarness harness = RecipeHarness::fromJson(kRectangle);
    std::vector<AutoDimensionViewDataDimGeneratorContext> elements{
        {&generator_test::baseViewData(harness), &harness.recipe()}};
    EdgeDimGenAlgo original(EdgeDimGenAlgo::Context(elements, &harness.chainInfo(), &harness.recipe()));
    original.algoSettings(registeredDefault());
    ASSERT_TRUE(original.execute());
    const auto byOriginal = grouped(harness);
    harness.recipe().clearConstraints();

    EdgeDimGenAlgo copy(original);
    EdgeDimGenAlgo moved(std::move(copy));
    ASSERT_TRUE(moved.execute());
    EXPECT_EQ(grouped(harness), byOriginal);
}

}  // namespace
}  // namespace Vemo
