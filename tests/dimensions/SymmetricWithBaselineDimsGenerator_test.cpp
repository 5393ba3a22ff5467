// Tests of the symmetric generator with baseline fallback: end-to-end dimensions along each symmetric
// direction of a group's first loop, the baseline dimensions of every loop of the view along a direction
// without symmetry (at priority 100, with the baseline generator's bit), the datum corner and datum point
// of the baseline walk, views it leaves alone, and the recipe limit.
#include "vemo/dimensions/SymmetricWithBaselineDimsGenerator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "GeneratorTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using generator_test::grouped;
using generator_test::Grouped;
using generator_test::loopOf;
using generator_test::printed;
using generator_test::setLoops;

// The priority given here reaches only the end-to-end dimensions. The fallback's baseline
// dimensions stay at 100, so a test that passes 250 can tell the two kinds apart by priority: p250
// against p100 in the expected strings.
std::shared_ptr<IAlgoSettings> withPriority(std::int64_t priority)
{
    return std::make_shared<AlgoSettings<SymmetricWithBaselineDimsGeneratorDef>>(priority, 1e-6, 1e-4);
}

// A hat, mirror-symmetric about x = 20 (and not about any horizontal line).
const char* const kHat = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 0}, "P3": {"x": 40, "y": 10}, "P4": {"x": 30, "y": 10},
             "P5": {"x": 30, "y": 20}, "P6": {"x": 10, "y": 20}, "P7": {"x": 10, "y": 10}, "P8": {"x": 0, "y": 10}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
             "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
             "L6": {"type": "SketchLine", "start_point": "P6", "end_point": "P7"},
             "L7": {"type": "SketchLine", "start_point": "P7", "end_point": "P8"},
             "L8": {"type": "SketchLine", "start_point": "P8", "end_point": "P1"}}
})";

// The end-to-end dimensions of the hat along x, with bit 32 at the settings' priority 250.
const Grouped kEndToEndAlongX = {
    {"LinearDimension [P1 P2] p250 Green fp{32}", "LinearDimension [P8 P3] p250 Green fp{32}"},
    {"LinearDimension [P7 P4] p250 Green fp{32}", "LinearDimension [P6 P5] p250 Green fp{32}"},
};

// The vertical baseline dimensions from y = 0 (datum corner 0): to y = 10 and to y = 20.
const Grouped kBaselineFromTheBottom = {
    {"LinearDimension [P1 P8] p100 Green fp{4,32}", "LinearDimension [P2 P3] p100 Green fp{4,32}",
     "LinearDimension [P1 P7] p100 Green fp{4,32}", "LinearDimension [P2 P4] p100 Green fp{4,32}"},
    {"LinearDimension [P1 P6] p100 Green fp{4,32}", "LinearDimension [P2 P5] p100 Green fp{4,32}"},
};

// Concatenates two expected results. The first is taken by value, so the shared constants stay
// unchanged. The order of the arguments matters because the groups are compared in sequence: what
// is measured along y goes first, what is measured along x second.
Grouped joined(Grouped first, const Grouped& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Covers both paths in one run. The hat has its symmetry along x, so x gets end-to-end pairs, 0 to
// 40 and then 10 to 30. It has none along y, so the baseline walk supplies y from 0 to 10 and from
// 0 to 20. No datum is chosen here, and the result is the one that corner 0 gives.
TEST(SymmetricWithBaselineDimsGeneratorTest, SymmetricAlongXWithABaselineFallbackAlongY)
{
    RecipeHarness harness = RecipeHarness::fromJson(kHat);
    // The symmetry information holds one byte per loop, and the hat is a single loop. The value 2
    // marks the symmetry that yields end-to-end dimensions along x. The check is an ASSERT because
    // the expectation below means nothing if the loop is classified differently.
    ASSERT_EQ(generator_test::baseViewData(harness).getLoopSymmetryInfo(), std::vector<unsigned char>{2});
    SymmetricWithBaselineDimsGeneratorDef def;
    const auto result = harness.run(def, withPriority(250));
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    // Each inner list holds equivalent dimensions, meaning the same measurement taken between
    // other points. For example, [P1 P2] and [P8 P3] both span x from 0 to 40. The printed groups
    // appear only when the comparison fails.
    EXPECT_EQ(grouped(harness), joined(kBaselineFromTheBottom, kEndToEndAlongX)) << printed(grouped(harness));
}

// The footprint bits show which path made a dimension. End-to-end ones carry 32 alone, while
// baseline ones add 4 when they measure along y and 2 when they measure along x. The rectangle is
// symmetric both ways and shows only 32. The L-shape has no symmetry and shows {4,32} for its
// heights, then {2,32} for its widths.
TEST(SymmetricWithBaselineDimsGeneratorTest, OnTheSharedDrawings)
{
    using generator_test::Drawing;
    // Loops without symmetry get the baseline dimensions of the view from the datum corner, vertical first.
    const std::vector<generator_test::DrawingCase> cases = {
        {Drawing::Rectangle,
         {{"LinearDimension [P1 P4] p100 Green fp{32}", "LinearDimension [P2 P3] p100 Green fp{32}"},
          {"LinearDimension [P1 P2] p100 Green fp{32}", "LinearDimension [P4 P3] p100 Green fp{32}"}}},
        {Drawing::ChamferedRectangle,
         {{"LinearDimension [P1 P3] p100 Green fp{4,32}", "LinearDimension [P2 P3] p100 Green fp{4,32}"},
          {"LinearDimension [P1 P5] p100 Green fp{4,32}", "LinearDimension [P2 P4] p100 Green fp{4,32}"},
          {"LinearDimension [P1 P4] p100 Green fp{2,32}", "LinearDimension [P5 P4] p100 Green fp{2,32}"},
          {"LinearDimension [P1 P2] p100 Green fp{2,32}", "LinearDimension [P5 P3] p100 Green fp{2,32}"}}},
        {Drawing::FilletedRectangle,
         {{"LinearDimension [P1 C1] p100 Green fp{4,32}", "LinearDimension [P2 P3] p100 Green fp{4,32}"},
          {"LinearDimension [P1 P5] p100 Green fp{4,32}", "LinearDimension [P2 P4] p100 Green fp{4,32}"},
          {"LinearDimension [P1 C1] p100 Green fp{2,32}", "LinearDimension [P5 P4] p100 Green fp{2,32}"},
          {"LinearDimension [P1 P2] p100 Green fp{2,32}", "LinearDimension [P5 P3] p100 Green fp{2,32}"}}},
        {Drawing::StraightSlot,
         {{"LinearDimension [P1 P4] p100 Green fp{32}", "LinearDimension [P2 P3] p100 Green fp{32}"},
          {"LinearDimension [P1 P2] p100 Green fp{32}", "LinearDimension [C1 C2] p100 Green fp{32}",
           "LinearDimension [P4 P3] p100 Green fp{32}"}}},
        {Drawing::CircularSlot,
         {{"LinearDimension [C1 P4] p100 Green fp{4,32}", "LinearDimension [P1 P4] p100 Green fp{4,32}",
           "LinearDimension [C2 P4] p100 Green fp{4,32}", "LinearDimension [P2 P4] p100 Green fp{4,32}"},
          {"LinearDimension [C1 C3] p100 Green fp{4,32}", "LinearDimension [P1 C3] p100 Green fp{4,32}",
           "LinearDimension [C2 C3] p100 Green fp{4,32}", "LinearDimension [P2 C3] p100 Green fp{4,32}"},
          {"LinearDimension [C1 P3] p100 Green fp{4,32}", "LinearDimension [P1 P3] p100 Green fp{4,32}",
           "LinearDimension [C2 P3] p100 Green fp{4,32}", "LinearDimension [P2 P3] p100 Green fp{4,32}"},
          {"LinearDimension [C1 P1] p100 Green fp{2,32}", "LinearDimension [P4 P1] p100 Green fp{2,32}",
           "LinearDimension [C3 P1] p100 Green fp{2,32}", "LinearDimension [P3 P1] p100 Green fp{2,32}"},
          {"LinearDimension [C1 C2] p100 Green fp{2,32}", "LinearDimension [P4 C2] p100 Green fp{2,32}",
           "LinearDimension [C3 C2] p100 Green fp{2,32}", "LinearDimension [P3 C2] p100 Green fp{2,32}"},
          {"LinearDimension [C1 P2] p100 Green fp{2,32}", "LinearDimension [P4 P2] p100 Green fp{2,32}",
           "LinearDimension [C3 P2] p100 Green fp{2,32}", "LinearDimension [P3 P2] p100 Green fp{2,32}"}}},
        {Drawing::LShape,
         {{"LinearDimension [P1 P4] p100 Green fp{4,32}", "LinearDimension [P2 P3] p100 Green fp{4,32}"},
          {"LinearDimension [P1 P6] p100 Green fp{4,32}", "LinearDimension [P2 P5] p100 Green fp{4,32}"},
          {"LinearDimension [P1 P4] p100 Green fp{2,32}", "LinearDimension [P6 P5] p100 Green fp{2,32}"},
          {"LinearDimension [P1 P2] p100 Green fp{2,32}", "LinearDimension [P6 P3] p100 Green fp{2,32}"}}},
        {Drawing::PlateWithTwoHoles,
         {{"LinearDimension [P1 P4] p100 Green fp{32}", "LinearDimension [P2 P3] p100 Green fp{32}"},
          {"LinearDimension [P1 P2] p100 Green fp{32}", "LinearDimension [P4 P3] p100 Green fp{32}"}}},
        {Drawing::ThreeViewBlock,
         {{"LinearDimension [F1 F4] p100 Green fp{32}", "LinearDimension [F2 F3] p100 Green fp{32}"},
          {"LinearDimension [F1 F2] p100 Green fp{32}", "LinearDimension [F4 F3] p100 Green fp{32}"},
          {"LinearDimension [T1 T4] p100 Green fp{32}", "LinearDimension [T2 T3] p100 Green fp{32}"},
          {"LinearDimension [T1 T2] p100 Green fp{32}", "LinearDimension [T4 T3] p100 Green fp{32}"},
          {"LinearDimension [R1 R4] p100 Green fp{32}", "LinearDimension [R2 R3] p100 Green fp{32}"},
          {"LinearDimension [R1 R2] p100 Green fp{32}", "LinearDimension [R4 R3] p100 Green fp{32}"}}},
    };
    // With priority 100 both kinds of dimension print p100, so in these cases only the footprint
    // separates them.
    generator_test::expectOnDrawings<SymmetricWithBaselineDimsGeneratorDef>(cases, withPriority(100));
}

// The hat falls back to the baseline along y only, so the datum can change nothing but the y
// dimensions. That is why corner 1, which differs from corner 0 just in x, expects the same result
// as corner 0.
TEST(SymmetricWithBaselineDimsGeneratorTest, TheBaselineWalkFollowsTheDatum)
{
    struct Case {
        const char* name;
        Datum datum;
        const char* datumPointId;  // the recipe's datum point of the view, or none
        // Only the dimensions along y are listed per case. The end-to-end ones along x are the
        // same for every datum and are appended at the comparison.
        Grouped baseline;
    };
    const Case cases[] = {
        {"corner 0", kDatumMinXMinY, nullptr, kBaselineFromTheBottom},
        {"corner 1 walks up in y as well", kDatumMaxXMinY, nullptr, kBaselineFromTheBottom},
        // From y = 20 down; each dimension still starts at its smaller coordinate.
        {"corner 2",
         kDatumMinXMaxY,
         nullptr,
         {{"LinearDimension [P7 P6] p100 Green fp{4,32}", "LinearDimension [P4 P5] p100 Green fp{4,32}",
           "LinearDimension [P8 P6] p100 Green fp{4,32}", "LinearDimension [P3 P5] p100 Green fp{4,32}"},
          {"LinearDimension [P1 P6] p100 Green fp{4,32}", "LinearDimension [P2 P5] p100 Green fp{4,32}"}}},
        // From the points at the datum point's y = 10 to every other coordinate of the loop.
        {"the datum point",
         kDatumPoint,
         "P3",
         {{"LinearDimension [P1 P8] p100 Green fp{4,32}", "LinearDimension [P1 P7] p100 Green fp{4,32}",
           "LinearDimension [P2 P4] p100 Green fp{4,32}", "LinearDimension [P2 P3] p100 Green fp{4,32}"},
          {"LinearDimension [P8 P6] p100 Green fp{4,32}", "LinearDimension [P7 P6] p100 Green fp{4,32}",
           "LinearDimension [P4 P5] p100 Green fp{4,32}", "LinearDimension [P3 P5] p100 Green fp{4,32}"}}},
        {"the datum point setting without a datum point", kDatumPoint, nullptr, kBaselineFromTheBottom},
    };
    SymmetricWithBaselineDimsGeneratorDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The harness collects the requirements of a run, so each case needs a new one. Otherwise
        // the dimensions of the previous datum would still be there when the groups are compared.
        RecipeHarness harness = RecipeHarness::fromJson(kHat);
        harness.settings().datum = c.datum;
        // Clears the datum the recipe may hold, so that the cases with a null id run without a
        // datum point. The last case depends on this to reach the fallback to the bottom. The
        // reset has to come before setDatum, or it would discard the point just set.
        harness.recipe().resetDatum();
        if (c.datumPointId != nullptr) {
            // P3 lies at y = 10, between the other two heights of the hat. The walk therefore goes
            // both ways and gives 0 to 10 and 10 to 20, but no dimension from 0 to 20.
            harness.recipe().setDatum(harness.view(), generator_test::dimensionPointOf(harness, c.datumPointId));
        }
        harness.run(def, withPriority(250));
        // The x part is the same constant in all cases, which also checks that the datum does not
        // leak into the symmetric direction.
        EXPECT_EQ(grouped(harness), joined(c.baseline, kEndToEndAlongX)) << printed(grouped(harness));
    }
}

// The symmetry bytes must match the loops in number: with one loop, both zero and two bytes lead
// to no dimensions at all. Empty groups and loop indices out of range are passed over without
// dimensions.
TEST(SymmetricWithBaselineDimsGeneratorTest, ViewsAndGroupsItLeavesAlone)
{
    const std::vector<std::string> hat = {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"};
    struct Case {
        const char* name;
        // Each group lists indices into the view's loops. With the hat as the only loop, 0 is the
        // one valid index and 4 points past the end.
        std::vector<std::vector<std::uint32_t>> groups;
        // One byte per loop, read as bits. The value 2 gives end-to-end dimensions along x, and 3
        // adds the bit for y, so the height from 0 to 20 becomes an end-to-end dimension at p250
        // and no baseline dimension appears.
        std::vector<unsigned char> symmetry;
        Grouped expected;
    };
    const Case cases[] = {
        {"fewer symmetry bytes than loops", {{0}}, {}, {}},
        {"more symmetry bytes than loops", {{0}}, {2, 2}, {}},
        {"an empty group and one beyond the loops", {{}, {4}}, {2}, {}},
        // The fallback runs once for every group whose loop lacks the symmetry; the second run meets the
        // equivalents of the first.
        {"the fallback repeated", {{0}, {0}}, {2}, joined(kBaselineFromTheBottom, kEndToEndAlongX)},
        {"symmetric both ways",
         {{0}},
         {3},
         joined({{"LinearDimension [P1 P6] p250 Green fp{32}", "LinearDimension [P2 P5] p250 Green fp{32}"}},
                kEndToEndAlongX)},
    };
    SymmetricWithBaselineDimsGeneratorDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(kHat);
        // Replaces the loops, groups and symmetry bytes that came from the drawing. This has to
        // happen before the run, and it allows combinations that do not fit together, such as one
        // loop with two symmetry bytes.
        setLoops(harness, {loopOf(harness, hat)}, c.groups, c.symmetry);
        harness.run(def, withPriority(250));
        // For the repeated group this comparison also proves that nothing is doubled: the second
        // fallback run adds neither new groups nor further entries to the existing ones.
        EXPECT_EQ(grouped(harness), c.expected) << printed(grouped(harness));
    }
}

// The dimension that passes the limit is still kept, so a limit of n leaves n + 1 requirements
// until the hat has no more to give. Limit 0 leaves 1, limit 2 leaves 3, and 1000 leaves all 4.
TEST(SymmetricWithBaselineDimsGeneratorTest, TheLimitEndsTheWalkAndTheRun)
{
    struct Case {
        const char* name;
        std::uint64_t limit;
        std::size_t expected;
    };
    const Case cases[] = {{"limit 0", 0, 1}, {"limit 1", 1, 2}, {"limit 2", 2, 3}, {"no limit reached", 1000, 4}};
    SymmetricWithBaselineDimsGeneratorDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(kHat);
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = c.limit;
        // Reaching the limit counts as a normal end: the run returns true in every case, including
        // limit 0.
        EXPECT_TRUE(harness.run(def, withPriority(250)).returned);
        // Equivalent dimensions share one requirement. The full result prints ten dimensions, six
        // along y and four along x, but they form four groups and so count as 4.
        EXPECT_EQ(harness.requirements().size(), c.expected) << printed(grouped(harness));
    }
}

// Runs the generator class itself instead of going through its Def, and expects the same
// dimensions as the first test, so the two ways of starting it must stay in step.
TEST(SymmetricWithBaselineDimsGeneratorTest, BuiltFromItsPublicConstructor)
{
    RecipeHarness harness = RecipeHarness::fromJson(kHat);
    EXPECT_TRUE(generator_test::runConstructed<SymmetricWithBaselineDimsGenerator>(harness, withPriority(250)));
    EXPECT_EQ(grouped(harness), joined(kBaselineFromTheBottom, kEndToEndAlongX)) << printed(grouped(harness));
}

}  // namespace
}  // namespace Vemo
