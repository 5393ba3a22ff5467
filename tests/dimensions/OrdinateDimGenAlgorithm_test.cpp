// Tests of the ordinate dimension generators: dimensions from the origin of each view to every coordinate
// of its dimension points, all starting at the origin's side, the origin recorded as the view's ordinate
// origin, the datum corner and datum point that choose it, the recipe limit, and the symmetric variant
// that represents each mirror-symmetric loop by one datum point.
#include "vemo/dimensions/OrdinateDimGenAlgorithm.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/dimensions/SymmetricWithOrdinateDimGenAlgorithm.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "GeneratorTestSupport.h"
#include "support/RecipeHarness.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using generator_test::dimensionPointOf;
using generator_test::grouped;
using generator_test::Grouped;
using generator_test::loopOf;
using generator_test::printed;
using generator_test::setLoops;

// The first argument is the priority. It comes back as p2500 in the expected strings, so the
// number here and those strings have to change together. Each call makes a new settings object, so
// two runs that use this helper do not share one.
std::shared_ptr<IAlgoSettings> ordinateDefault()
{
    return std::make_shared<AlgoSettings<OrdinateDimGenAlgorithmDef>>(2500, 1e-6, 1e-4);
}

// Priority 100 appears as p100 in the expected strings of the symmetric tests. A test that
// compares this generator's text with the ordinate generator's cannot use these settings, because
// the priorities alone would make the strings differ.
std::shared_ptr<IAlgoSettings> symmetricDefault()
{
    return std::make_shared<AlgoSettings<SymmericWithOrdinateDimGenAlgorithmDef>>(100, 1e-6, 1e-4);
}

// A 40 by 20 rectangle divided by a line at x = 10, and a point D at (25, 10) on its own.
const char* const kDividedRectangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 40, "y": 0}, "P4": {"x": 40, "y": 20},
             "P5": {"x": 10, "y": 20}, "P6": {"x": 0, "y": 20}, "D": {"x": 25, "y": 10}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
             "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
             "L6": {"type": "SketchLine", "start_point": "P6", "end_point": "P1"},
             "L7": {"type": "SketchLine", "start_point": "P2", "end_point": "P5"}}
})";

// Datum corner 0: the vertical ordinate dimensions from the points at y = 0 to y = 10 (D) and y = 20, then
// the horizontal ones from the points at x = 0 to x = 10, 25 (D) and 40.
const Grouped kFromTheCorner = {
    {"LinearDimension [P1 D] p2500 Green fp{45}", "LinearDimension [P2 D] p2500 Green fp{45}",
     "LinearDimension [P3 D] p2500 Green fp{45}"},
    {"LinearDimension [P1 P6] p2500 Green fp{45}", "LinearDimension [P2 P5] p2500 Green fp{45}",
     "LinearDimension [P3 P4] p2500 Green fp{45}"},
    {"LinearDimension [P1 P2] p2500 Green fp{45}", "LinearDimension [P6 P5] p2500 Green fp{45}"},
    {"LinearDimension [P1 D] p2500 Green fp{45}", "LinearDimension [P6 D] p2500 Green fp{45}"},
    {"LinearDimension [P1 P3] p2500 Green fp{45}", "LinearDimension [P6 P4] p2500 Green fp{45}"},
};

// Coordinates equal to the origin's own give no dimension, and the rest are taken in ascending
// order, not by distance. From D at (25, 10) the vertical groups go to y = 0 and y = 20. The
// horizontal ones go to x = 0, 10 and 40, although x = 0 is 25 away and x = 10 only 15.
TEST(OrdinateDimGenAlgorithmTest, FromTheOriginOfTheViewToEveryCoordinate)
{
    struct Case {
        const char* name;
        Datum datum;
        // The id of the point to set as the recipe's datum, or null to leave the recipe without
        // one. Null together with kDatumPoint exercises the fallback to the corner.
        const char* datumPointId;
        Grouped expected;
        // The id of the point that must be recorded as the view's ordinate origin after the run.
        // It is checked apart from the dimensions, since their text alone does not say which point
        // was recorded.
        const char* origin;
    };
    const Case cases[] = {
        {"datum corner 0", kDatumMinXMinY, nullptr, kFromTheCorner, "P1"},
        // The datum point's setting without a datum point takes the corner of the smallest x and y.
        {"the datum point setting without a datum point", kDatumPoint, nullptr, kFromTheCorner, "P1"},
        // From D at x = 25 (and y = 10) to each coordinate, starting at D every time.
        {"the recipe's datum point",
         kDatumPoint,
         "D",
         {{"LinearDimension [D P2] p2500 Green fp{45}", "LinearDimension [D P1] p2500 Green fp{45}",
           "LinearDimension [D P3] p2500 Green fp{45}"},
          {"LinearDimension [D P5] p2500 Green fp{45}", "LinearDimension [D P6] p2500 Green fp{45}",
           "LinearDimension [D P4] p2500 Green fp{45}"},
          {"LinearDimension [D P1] p2500 Green fp{45}", "LinearDimension [D P6] p2500 Green fp{45}"},
          {"LinearDimension [D P2] p2500 Green fp{45}", "LinearDimension [D P5] p2500 Green fp{45}"},
          {"LinearDimension [D P3] p2500 Green fp{45}", "LinearDimension [D P4] p2500 Green fp{45}"}},
         "D"},
    };
    // One definition object serves all the cases while each case gets its own harness, so the
    // expected results also require that a run does not depend on the one before it.
    OrdinateDimGenAlgorithmDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(kDividedRectangle);
        harness.settings().datum = c.datum;
        // Clearing the datum first makes the null cases certain to run without a datum point. It
        // has to come before setDatum below, or it would drop the point that the last case needs.
        harness.recipe().resetDatum();
        if (c.datumPointId != nullptr) {
            harness.recipe().setDatum(harness.view(), dimensionPointOf(harness, c.datumPointId));
        }
        const auto result = harness.run(def, ordinateDefault());
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        // The comparison is sensitive to order, both of the groups and of the strings inside a
        // group: P2, P1, P3 in the first group from D is the order in which they must appear.
        EXPECT_EQ(grouped(harness), c.expected) << printed(grouped(harness));
        // The origin follows the datum that took effect, not the setting alone: kDatumPoint
        // records P1 when the recipe has no datum point and D when D is set.
        EXPECT_EQ(harness.recipe().ordinateOrigin(harness.view()), dimensionPointOf(harness, c.origin));
    }
}

TEST(OrdinateDimGenAlgorithmTest, OnTheSharedDrawings)
{
    using generator_test::Drawing;
    // From the corner of the smallest x and y of each view, vertical first.
    const std::vector<generator_test::DrawingCase> cases = {
        {Drawing::Rectangle,
         {{"LinearDimension [P1 P4] p2500 Green fp{45}", "LinearDimension [P2 P3] p2500 Green fp{45}"},
          {"LinearDimension [P1 P2] p2500 Green fp{45}", "LinearDimension [P4 P3] p2500 Green fp{45}"}}},
        {Drawing::ChamferedRectangle,
         {{"LinearDimension [P1 P3] p2500 Green fp{45}", "LinearDimension [P2 P3] p2500 Green fp{45}"},
          {"LinearDimension [P1 P5] p2500 Green fp{45}", "LinearDimension [P2 P4] p2500 Green fp{45}"},
          {"LinearDimension [P1 P4] p2500 Green fp{45}", "LinearDimension [P5 P4] p2500 Green fp{45}"},
          {"LinearDimension [P1 P2] p2500 Green fp{45}", "LinearDimension [P5 P3] p2500 Green fp{45}"}}},
        {Drawing::FilletedRectangle,
         {{"LinearDimension [P1 C1] p2500 Green fp{45}", "LinearDimension [P2 P3] p2500 Green fp{45}"},
          {"LinearDimension [P1 P5] p2500 Green fp{45}", "LinearDimension [P2 P4] p2500 Green fp{45}"},
          {"LinearDimension [P1 C1] p2500 Green fp{45}", "LinearDimension [P5 P4] p2500 Green fp{45}"},
          {"LinearDimension [P1 P2] p2500 Green fp{45}", "LinearDimension [P5 P3] p2500 Green fp{45}"}}},
        {Drawing::StraightSlot,
         {{"LinearDimension [P1 C1] p2500 Green fp{45}", "LinearDimension [P2 C2] p2500 Green fp{45}"},
          {"LinearDimension [P1 P4] p2500 Green fp{45}", "LinearDimension [P2 P3] p2500 Green fp{45}"},
          {"LinearDimension [P1 P2] p2500 Green fp{45}", "LinearDimension [C1 C2] p2500 Green fp{45}",
           "LinearDimension [P4 P3] p2500 Green fp{45}"}}},
        {Drawing::CircularSlot,
         {{"LinearDimension [C1 P4] p2500 Green fp{45}", "LinearDimension [P1 P4] p2500 Green fp{45}",
           "LinearDimension [C2 P4] p2500 Green fp{45}", "LinearDimension [P2 P4] p2500 Green fp{45}"},
          {"LinearDimension [C1 C3] p2500 Green fp{45}", "LinearDimension [P1 C3] p2500 Green fp{45}",
           "LinearDimension [C2 C3] p2500 Green fp{45}", "LinearDimension [P2 C3] p2500 Green fp{45}"},
          {"LinearDimension [C1 P3] p2500 Green fp{45}", "LinearDimension [P1 P3] p2500 Green fp{45}",
           "LinearDimension [C2 P3] p2500 Green fp{45}", "LinearDimension [P2 P3] p2500 Green fp{45}"},
          {"LinearDimension [C1 P1] p2500 Green fp{45}", "LinearDimension [P4 P1] p2500 Green fp{45}",
           "LinearDimension [C3 P1] p2500 Green fp{45}", "LinearDimension [P3 P1] p2500 Green fp{45}"},
          {"LinearDimension [C1 C2] p2500 Green fp{45}", "LinearDimension [P4 C2] p2500 Green fp{45}",
           "LinearDimension [C3 C2] p2500 Green fp{45}", "LinearDimension [P3 C2] p2500 Green fp{45}"},
          {"LinearDimension [C1 P2] p2500 Green fp{45}", "LinearDimension [P4 P2] p2500 Green fp{45}",
           "LinearDimension [C3 P2] p2500 Green fp{45}", "LinearDimension [P3 P2] p2500 Green fp{45}"}}},
        {Drawing::LShape,
         {{"LinearDimension [P1 P4] p2500 Green fp{45}", "LinearDimension [P2 P3] p2500 Green fp{45}"},
          {"LinearDimension [P1 P6] p2500 Green fp{45}", "LinearDimension [P2 P5] p2500 Green fp{45}"},
          {"LinearDimension [P1 P4] p2500 Green fp{45}", "LinearDimension [P6 P5] p2500 Green fp{45}"},
          {"LinearDimension [P1 P2] p2500 Green fp{45}", "LinearDimension [P6 P3] p2500 Green fp{45}"}}},
        {Drawing::PlateWithTwoHoles,
         {{"LinearDimension [P1 H1] p2500 Green fp{45}", "LinearDimension [P2 H2] p2500 Green fp{45}"},
          {"LinearDimension [P1 P4] p2500 Green fp{45}", "LinearDimension [P2 P3] p2500 Green fp{45}"},
          {"LinearDimension [P1 H1] p2500 Green fp{45}", "LinearDimension [P4 H1] p2500 Green fp{45}"},
          {"LinearDimension [P1 H2] p2500 Green fp{45}", "LinearDimension [P4 H2] p2500 Green fp{45}"},
          {"LinearDimension [P1 P2] p2500 Green fp{45}", "LinearDimension [P4 P3] p2500 Green fp{45}"}}},
        {Drawing::ThreeViewBlock,
         {{"LinearDimension [F1 F4] p2500 Green fp{45}", "LinearDimension [F2 F3] p2500 Green fp{45}"},
          {"LinearDimension [F1 F2] p2500 Green fp{45}", "LinearDimension [F4 F3] p2500 Green fp{45}"},
          {"LinearDimension [T1 T4] p2500 Green fp{45}", "LinearDimension [T2 T3] p2500 Green fp{45}"},
          {"LinearDimension [T1 T2] p2500 Green fp{45}", "LinearDimension [T4 T3] p2500 Green fp{45}"},
          {"LinearDimension [R1 R4] p2500 Green fp{45}", "LinearDimension [R2 R3] p2500 Green fp{45}"},
          {"LinearDimension [R1 R2] p2500 Green fp{45}", "LinearDimension [R4 R3] p2500 Green fp{45}"}}},
    };
    // The printed text does not name the axis, so the same string can stand in two groups, and
    // only the group's place tells them apart. In the L-shape, [P1 P4] is first the vertical
    // dimension to the height of P3 and P4, then the horizontal one to the x of P4 and P5. The
    // three-view block finishes both directions of one view before the next view begins.
    generator_test::expectOnDrawings<OrdinateDimGenAlgorithmDef>(cases, ordinateDefault());
}

// Both ends of the line lie at y = 0, which is also the origin's y, so the vertical direction has
// nothing to measure. Along x there are 0 and 40, which give the single group expected here.
TEST(OrdinateDimGenAlgorithmTest, OneCoordinateAlongAnAxisGivesNothingAlongItButTheOriginIsRecorded)
{
    RecipeHarness harness = RecipeHarness::fromJson(R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 0}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"}}
    })");
    OrdinateDimGenAlgorithmDef def;
    harness.run(def, ordinateDefault());
    EXPECT_EQ(grouped(harness), (Grouped{{"LinearDimension [P1 P2] p2500 Green fp{45}"}}));
    // The origin belongs to the view and not to one direction, so the empty vertical direction
    // does not keep it from being recorded.
    EXPECT_EQ(harness.recipe().ordinateOrigin(harness.view()), dimensionPointOf(harness, "P1"));
}

TEST(OrdinateDimGenAlgorithmTest, WithoutAnOriginNothingIsMadeOrRecorded)
{
    // A datum value outside the corners and the datum point names no origin.
    RecipeHarness harness = RecipeHarness::fromJson(kDividedRectangle);
    // The drawing has coordinates in both directions, and the same drawing gives five groups from
    // a corner. The empty result below therefore comes from the datum value and not from a lack of
    // points.
    harness.settings().datum = static_cast<Datum>(7);
    OrdinateDimGenAlgorithmDef def;
    // Finding no origin is not a failure: the run still returns true and merely leaves the recipe
    // as it was.
    EXPECT_TRUE(harness.run(def, ordinateDefault()).returned);
    EXPECT_TRUE(harness.requirements().empty());
    EXPECT_EQ(harness.recipe().ordinateOrigin(harness.view()), nullptr);
}

// The limit is compared with the number of requirements already made, and a pass stops once that
// number exceeds it, so a limited run ends with limit + 1 requirements. The base view alone needs
// three: one to y = 20, then one each to x = 10 and x = 40. The child view adds two, hence five
// without a limit.
TEST(OrdinateDimGenAlgorithmTest, TheLimitEndsThePassAndNoFurtherViewIsStarted)
{
    // The divided rectangle (without D) in the base view, a 10 by 10 square in a child view.
    auto base = SketchFixtures::makeView();
    SketchFixtures::addRectangle(base, 0, 0, 40, 20);
    // The dividing line ends on the rectangle's bottom and top edges, so it adds the coordinate x
    // = 10 but no new y. That keeps the vertical direction at one requirement and the horizontal
    // one at two. The order in which the two end points are created is not fixed by the language,
    // which does no harm because only counts are checked.
    SketchFixtures::addLine(base, SketchFixtures::addPoint(base, 10, 0), SketchFixtures::addPoint(base, 10, 20));
    auto child = SketchFixtures::makeView();
    SketchFixtures::addRectangle(child, 0, 0, 10, 10);
    SketchFixtures::addChildView(base, child);
    struct Case {
        const char* name;
        std::uint64_t limit;
        std::size_t expected;
        // Whether the child view was reached at all. With limit 2 the base view is completed, yet
        // its third requirement already exceeds the limit, so the child must stay untouched.
        bool childStarted;
    };
    const Case cases[] = {
        // The vertical pass passes the limit; the horizontal pass makes one refused attempt.
        {"limit 0", 0, 1, false},
        {"limit 1", 1, 2, false},
        {"limit 2", 2, 3, false},
        {"no limit reached", 1000, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case starts with no requirements and no recorded origins, so what
        // an earlier limit let through does not count towards the next one. The views themselves
        // are shared by the cases.
        RecipeHarness harness(base);
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = c.limit;
        OrdinateDimGenAlgorithmDef def;
        EXPECT_TRUE(harness.run(def, ordinateDefault()).returned);
        // This counts requirements, not dimension strings. The dimensions that reach one
        // coordinate from several points form one requirement, so the rectangle's two dimensions
        // to y = 20 count once.
        EXPECT_EQ(harness.requirements().size(), c.expected);
        // The recorded origin serves as the sign that a view was started, because it is set even
        // for a direction that yields no dimensions.
        EXPECT_EQ(harness.recipe().ordinateOrigin(child) != nullptr, c.childStarted);
    }
    // The link between the views may be removed only after the last case, since each case runs on
    // the same base view and the case without a limit expects the child's two requirements.
    SketchFixtures::clearChildViews(base);
}

// Runs the algorithm class itself instead of going through its definition, and expects the same
// groups. The harness keeps its default datum setting here, which must therefore act like the
// corner of the smallest x and y.
TEST(OrdinateDimGenAlgorithmTest, BuiltFromItsPublicConstructor)
{
    RecipeHarness harness = RecipeHarness::fromJson(kDividedRectangle);
    EXPECT_TRUE(generator_test::runConstructed<OrdinateDimGenAlgorithm>(harness, ordinateDefault()));
    EXPECT_EQ(grouped(harness), kFromTheCorner) << printed(grouped(harness));
}

// ---------------------------------------------------------------------------------------------
// The symmetric variant.

// A hat, mirror-symmetric about x = 20, and a point R at (55, 5) on its own.
const char* const kHatAndPoint = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 0}, "P3": {"x": 40, "y": 10}, "P4": {"x": 30, "y": 10},
             "P5": {"x": 30, "y": 20}, "P6": {"x": 10, "y": 20}, "P7": {"x": 10, "y": 10}, "P8": {"x": 0, "y": 10},
             "R": {"x": 55, "y": 5}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
             "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
             "L6": {"type": "SketchLine", "start_point": "P6", "end_point": "P7"},
             "L7": {"type": "SketchLine", "start_point": "P7", "end_point": "P8"},
             "L8": {"type": "SketchLine", "start_point": "P8", "end_point": "P1"}}
})";

// The outline of the hat without R, which goes into a loop of its own. Leaving R out matters for
// the symmetry: a point at x = 55 has no mirror image about x = 20.
const std::vector<std::string> kHatPoints = {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"};

// The hat symmetric along x and R not symmetric, with R the recipe's datum point.
RecipeHarness hatAndPoint(std::vector<unsigned char> symmetry)
{
    RecipeHarness harness = RecipeHarness::fromJson(kHatAndPoint);
    // Loops are referred to by index: the hat is loop 0 and R is loop 1, each in its own group.
    // The symmetry bytes are matched to the loops by position, so {2, 0} marks the hat and leaves
    // R unmarked. Tests pass other lengths on purpose.
    setLoops(harness, {loopOf(harness, kHatPoints), loopOf(harness, {"R"})}, {{0}, {1}}, std::move(symmetry));
    // The setting and the recipe's datum point are both needed. Without the point the origin would
    // fall back to the corner of the smallest x and y, which is P1 on the hat and not R.
    harness.settings().datum = kDatumPoint;
    harness.recipe().setDatum(harness.view(), dimensionPointOf(harness, "R"));
    return harness;
}

// The hat's x coordinates 0, 10, 30 and 40 pair up about x = 20 into spans of 40 and 20, which
// gives the two groups with bit 47. From R at x = 55 those coordinates are 55, 45, 25 and 15 away,
// so 40 is the nearest and the horizontal part shrinks from four groups to one. The three heights
// 0, 10 and 20 all stay.
TEST(SymmetricWithOrdinateDimGenAlgorithmTest, ASymmetricLoopIsRepresentedByItsDatumPoint)
{
    RecipeHarness harness = hatAndPoint({2, 0});
    SymmericWithOrdinateDimGenAlgorithmDef def;
    const auto result = harness.run(def, symmetricDefault());
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    const Grouped expected = {
        // The hat's own x features, end to end, with bit 47.
        {"LinearDimension [P1 P2] p100 Green fp{47}", "LinearDimension [P8 P3] p100 Green fp{47}"},
        {"LinearDimension [P7 P4] p100 Green fp{47}", "LinearDimension [P6 P5] p100 Green fp{47}"},
        // The vertical ordinate dimensions from R reach every point, the hat not being symmetric in y.
        {"LinearDimension [R P2] p100 Green fp{45}", "LinearDimension [R P1] p100 Green fp{45}"},
        {"LinearDimension [R P3] p100 Green fp{45}", "LinearDimension [R P8] p100 Green fp{45}",
         "LinearDimension [R P7] p100 Green fp{45}", "LinearDimension [R P4] p100 Green fp{45}"},
        {"LinearDimension [R P5] p100 Green fp{45}", "LinearDimension [R P6] p100 Green fp{45}"},
        // The horizontal ones reach only the hat's point nearest to R along x, widened to its coordinate.
        {"LinearDimension [R P2] p100 Green fp{45}", "LinearDimension [R P3] p100 Green fp{45}"},
    };
    EXPECT_EQ(grouped(harness), expected) << printed(grouped(harness));
    // Although the hat's points are reduced to one for the horizontal direction, the origin is
    // still the recipe's datum point.
    EXPECT_EQ(harness.recipe().ordinateOrigin(harness.view()), dimensionPointOf(harness, "R"));
}

// A drawing whose loop is not marked symmetric, such as the L-shape or the chamfered rectangle,
// gives the same groups as the ordinate generator with priority 100. For the rectangle the datum
// point is the origin itself, so no group with bit 45 follows. The straight slot likewise loses
// the dimension to the height of its centres. End-to-end groups come horizontal first, ordinate
// groups vertical first.
TEST(SymmetricWithOrdinateDimGenAlgorithmTest, OnTheSharedDrawings)
{
    using generator_test::Drawing;
    // A loop symmetric both ways is dimensioned end to end and reaches the ordinate dimensions only through
    // its datum point: the plate's outline through its corner at the origin, each hole through its centre.
    const std::vector<generator_test::DrawingCase> cases = {
        {Drawing::Rectangle,
         {{"LinearDimension [P1 P2] p100 Green fp{47}", "LinearDimension [P4 P3] p100 Green fp{47}"},
          {"LinearDimension [P1 P4] p100 Green fp{47}", "LinearDimension [P2 P3] p100 Green fp{47}"}}},
        {Drawing::ChamferedRectangle,
         {{"LinearDimension [P1 P3] p100 Green fp{45}", "LinearDimension [P2 P3] p100 Green fp{45}"},
          {"LinearDimension [P1 P5] p100 Green fp{45}", "LinearDimension [P2 P4] p100 Green fp{45}"},
          {"LinearDimension [P1 P4] p100 Green fp{45}", "LinearDimension [P5 P4] p100 Green fp{45}"},
          {"LinearDimension [P1 P2] p100 Green fp{45}", "LinearDimension [P5 P3] p100 Green fp{45}"}}},
        {Drawing::FilletedRectangle,
         {{"LinearDimension [P1 C1] p100 Green fp{45}", "LinearDimension [P2 P3] p100 Green fp{45}"},
          {"LinearDimension [P1 P5] p100 Green fp{45}", "LinearDimension [P2 P4] p100 Green fp{45}"},
          {"LinearDimension [P1 C1] p100 Green fp{45}", "LinearDimension [P5 P4] p100 Green fp{45}"},
          {"LinearDimension [P1 P2] p100 Green fp{45}", "LinearDimension [P5 P3] p100 Green fp{45}"}}},
        {Drawing::StraightSlot,
         {{"LinearDimension [P1 P2] p100 Green fp{47}", "LinearDimension [C1 C2] p100 Green fp{47}",
           "LinearDimension [P4 P3] p100 Green fp{47}"},
          {"LinearDimension [P1 P4] p100 Green fp{47}", "LinearDimension [P2 P3] p100 Green fp{47}"}}},
        {Drawing::CircularSlot,
         {{"LinearDimension [C1 P4] p100 Green fp{45}", "LinearDimension [P1 P4] p100 Green fp{45}",
           "LinearDimension [C2 P4] p100 Green fp{45}", "LinearDimension [P2 P4] p100 Green fp{45}"},
          {"LinearDimension [C1 C3] p100 Green fp{45}", "LinearDimension [P1 C3] p100 Green fp{45}",
           "LinearDimension [C2 C3] p100 Green fp{45}", "LinearDimension [P2 C3] p100 Green fp{45}"},
          {"LinearDimension [C1 P3] p100 Green fp{45}", "LinearDimension [P1 P3] p100 Green fp{45}",
           "LinearDimension [C2 P3] p100 Green fp{45}", "LinearDimension [P2 P3] p100 Green fp{45}"},
          {"LinearDimension [C1 P1] p100 Green fp{45}", "LinearDimension [P4 P1] p100 Green fp{45}",
           "LinearDimension [C3 P1] p100 Green fp{45}", "LinearDimension [P3 P1] p100 Green fp{45}"},
          {"LinearDimension [C1 C2] p100 Green fp{45}", "LinearDimension [P4 C2] p100 Green fp{45}",
           "LinearDimension [C3 C2] p100 Green fp{45}", "LinearDimension [P3 C2] p100 Green fp{45}"},
          {"LinearDimension [C1 P2] p100 Green fp{45}", "LinearDimension [P4 P2] p100 Green fp{45}",
           "LinearDimension [C3 P2] p100 Green fp{45}", "LinearDimension [P3 P2] p100 Green fp{45}"}}},
        {Drawing::LShape,
         {{"LinearDimension [P1 P4] p100 Green fp{45}", "LinearDimension [P2 P3] p100 Green fp{45}"},
          {"LinearDimension [P1 P6] p100 Green fp{45}", "LinearDimension [P2 P5] p100 Green fp{45}"},
          {"LinearDimension [P1 P4] p100 Green fp{45}", "LinearDimension [P6 P5] p100 Green fp{45}"},
          {"LinearDimension [P1 P2] p100 Green fp{45}", "LinearDimension [P6 P3] p100 Green fp{45}"}}},
        {Drawing::PlateWithTwoHoles,
         {{"LinearDimension [P1 P2] p100 Green fp{47}", "LinearDimension [P4 P3] p100 Green fp{47}"},
          {"LinearDimension [P1 P4] p100 Green fp{47}", "LinearDimension [P2 P3] p100 Green fp{47}"},
          {"LinearDimension [P1 H1] p100 Green fp{45}", "LinearDimension [P2 H2] p100 Green fp{45}"},
          {"LinearDimension [P1 H1] p100 Green fp{45}", "LinearDimension [P4 H1] p100 Green fp{45}"},
          {"LinearDimension [P1 H2] p100 Green fp{45}", "LinearDimension [P4 H2] p100 Green fp{45}"}}},
        {Drawing::ThreeViewBlock,
         {{"LinearDimension [F1 F2] p100 Green fp{47}", "LinearDimension [F4 F3] p100 Green fp{47}"},
          {"LinearDimension [F1 F4] p100 Green fp{47}", "LinearDimension [F2 F3] p100 Green fp{47}"},
          {"LinearDimension [T1 T2] p100 Green fp{47}", "LinearDimension [T4 T3] p100 Green fp{47}"},
          {"LinearDimension [T1 T4] p100 Green fp{47}", "LinearDimension [T2 T3] p100 Green fp{47}"},
          {"LinearDimension [R1 R2] p100 Green fp{47}", "LinearDimension [R4 R3] p100 Green fp{47}"},
          {"LinearDimension [R1 R4] p100 Green fp{47}", "LinearDimension [R2 R3] p100 Green fp{47}"}}},
    };
    generator_test::expectOnDrawings<SymmericWithOrdinateDimGenAlgorithmDef>(cases, symmetricDefault());
}

TEST(SymmetricWithOrdinateDimGenAlgorithmTest, WithoutSymmetryItIsTheOrdinateGenerator)
{
    RecipeHarness symmetric = hatAndPoint({0, 0});
    SymmericWithOrdinateDimGenAlgorithmDef def;
    // The priority is raised from this generator's usual 100 to 2500 because it is part of the
    // compared text. With symmetricDefault() the groups would differ in p100 against p2500 even if
    // the dimensions agreed.
    symmetric.run(def, std::make_shared<AlgoSettings<SymmericWithOrdinateDimGenAlgorithmDef>>(2500, 1e-6, 1e-4));
    RecipeHarness ordinate = hatAndPoint({0, 0});
    OrdinateDimGenAlgorithmDef ordinateDef;
    ordinate.run(ordinateDef, ordinateDefault());
    EXPECT_EQ(grouped(symmetric), grouped(ordinate));
    // Two empty results would also be equal, so this makes sure that the comparison above was
    // about real dimensions.
    EXPECT_FALSE(grouped(symmetric).empty());
}

// The symmetry bytes have to match the loops in number. One byte too few or too many makes the
// generator skip the view completely, instead of treating the unmatched loop as not symmetric or
// ignoring the surplus byte.
TEST(SymmetricWithOrdinateDimGenAlgorithmTest, ViewsItLeavesAlone)
{
    struct Case {
        const char* name;
        std::vector<unsigned char> symmetry;
    };
    const Case cases[] = {{"fewer symmetry bytes than loops", {2}}, {"more symmetry bytes than loops", {2, 0, 0}}};
    SymmericWithOrdinateDimGenAlgorithmDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = hatAndPoint(c.symmetry);
        harness.run(def, symmetricDefault());
        EXPECT_TRUE(harness.requirements().empty());
        // A skipped view gets no origin either, although R is set as the datum point and would
        // otherwise be recorded.
        EXPECT_EQ(harness.recipe().ordinateOrigin(harness.view()), nullptr);
    }
}

TEST(SymmetricWithOrdinateDimGenAlgorithmTest, EveryLoopOfASymmetricGroupGivesItsDatumPointOnce)
{
    // The hat listed as the first loop of two groups: taken out twice, its datum point appended once.
    RecipeHarness harness = RecipeHarness::fromJson(kHatAndPoint);
    // Index 0 stands in two groups, so the hat is met twice while the symmetry bytes still number
    // two, one for each loop and not one for each group. With three bytes the view would be
    // skipped.
    setLoops(harness, {loopOf(harness, kHatPoints), loopOf(harness, {"R"})}, {{0}, {0}, {1}}, {2, 0});
    harness.settings().datum = kDatumPoint;
    harness.recipe().setDatum(harness.view(), dimensionPointOf(harness, "R"));
    SymmericWithOrdinateDimGenAlgorithmDef def;
    harness.run(def, symmetricDefault());
    const auto requirements = grouped(harness);
    // This has to be an ASSERT, which leaves the test at once, because calling back() on an empty
    // list is undefined behaviour.
    ASSERT_FALSE(requirements.empty());
    // The last group is the horizontal ordinate one, the only place where the hat is reduced to
    // its datum point. It must hold x = 40 once through P2 and once through P3, with no repeated
    // string and no farther coordinate of the hat after it.
    EXPECT_EQ(requirements.back(), (std::vector<std::string>{"LinearDimension [R P2] p100 Green fp{45}",
                                                             "LinearDimension [R P3] p100 Green fp{45}"}));
}

// All passes share one count of requirements. Without a limit there are 2 end to end, 3 vertical
// and 1 horizontal, which makes 6. With limit 1 the second end-to-end requirement already exceeds
// it, so the result is 2. With limit 3 both end-to-end ones fit, and the second vertical one
// brings the count to 4 and ends the work.
TEST(SymmetricWithOrdinateDimGenAlgorithmTest, TheLimitEndsTheRun)
{
    struct Case {
        const char* name;
        std::uint64_t limit;
        std::size_t expected;
    };
    // The end-to-end pass ends at the limit; each ordinate pass then makes one refused attempt.
    const Case cases[] = {{"limit 0", 0, 1}, {"limit 1", 1, 2}, {"limit 3", 3, 4}, {"no limit reached", 1000, 6}};
    SymmericWithOrdinateDimGenAlgorithmDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = hatAndPoint({2, 0});
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = c.limit;
        // Reaching the limit is a normal end: the run reports true for the limited cases as well
        // as for the unlimited one.
        EXPECT_TRUE(harness.run(def, symmetricDefault()).returned);
        EXPECT_EQ(harness.requirements().size(), c.expected) << printed(grouped(harness));
    }
}

TEST(SymmetricWithOrdinateDimGenAlgorithmTest, BuiltFromItsPublicConstructor)
{
    RecipeHarness constructed = hatAndPoint({2, 0});
    EXPECT_TRUE(generator_test::runConstructed<SymmetricWithOrdinateDimGenAlgorithm>(constructed, symmetricDefault()));
    // The second run needs a harness of its own, built from the same input. On the first one, the
    // requirements and the origin left by the constructed algorithm would mix with the results to
    // be compared.
    RecipeHarness byDefinition = hatAndPoint({2, 0});
    SymmericWithOrdinateDimGenAlgorithmDef def;
    byDefinition.run(def, symmetricDefault());
    EXPECT_EQ(grouped(constructed), grouped(byDefinition));
}

}  // namespace
}  // namespace Vemo
