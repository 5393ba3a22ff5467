// Tests of the symmetric dimension generator and its settings: end-to-end, end-to-centre and
// centre-to-end dimensions of the first loop of each group of congruent loops, along each direction in
// which it is mirror-symmetric; the fallbacks between the strategies; the recipe limit; and the key
// "Strategy".
#include "vemo/dimensions/SymmetricDimsGenerator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

#include "GeneratorTestSupport.h"
#include "support/RecipeHarness.h"
#include "support/SettingsTextExpectations.h"

namespace Vemo {
namespace {

using generator_test::grouped;
using generator_test::Grouped;
using generator_test::loopOf;
using generator_test::printed;
using generator_test::setLoops;
using settings_text::expectBase;
using settings_text::keyLine;
using settings_text::textWithOwnKey;
using Strategy = SymmetricDimsGeneratorAlgoSetting::Strategy;

// Settings with priority 100, which appears as p100 in the expected lines, and the tolerances 1e-6
// and 1e-4. The strategy is taken as a plain int so that a test can also pass a number with no
// enumerator, such as 7 or -1.
std::shared_ptr<IAlgoSettings> withStrategy(int strategy)
{
    // The cast does no range check, so an unknown number reaches the generator as it stands.
    return std::make_shared<SymmetricDimsGeneratorAlgoSetting>(100, static_cast<Strategy>(strategy), 1e-6, 1e-4);
}

// A hat, mirror-symmetric about x = 20: coordinates x = 0, 10, 30, 40 and y = 0, 10, 20.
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

// The hat with a vertical centre line on x = 20 from Q1 (below the hat) to Q2 (above it).
const char* const kHatWithCentreLine = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 0}, "P3": {"x": 40, "y": 10}, "P4": {"x": 30, "y": 10},
             "P5": {"x": 30, "y": 20}, "P6": {"x": 10, "y": 20}, "P7": {"x": 10, "y": 10}, "P8": {"x": 0, "y": 10},
             "Q1": {"x": 20, "y": -5}, "Q2": {"x": 20, "y": 25}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
             "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
             "L6": {"type": "SketchLine", "start_point": "P6", "end_point": "P7"},
             "L7": {"type": "SketchLine", "start_point": "P7", "end_point": "P8"},
             "L8": {"type": "SketchLine", "start_point": "P8", "end_point": "P1"},
             "CL": {"type": "SketchLine", "start_point": "Q1", "end_point": "Q2", "centerline": true}}
})";

// A crown, mirror-symmetric about x = 20 with its tip P5 on the mirror line: x = 0, 10, 20, 30, 40.
const char* const kCrown = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 0}, "P3": {"x": 40, "y": 10}, "P4": {"x": 30, "y": 10},
             "P5": {"x": 20, "y": 30}, "P6": {"x": 10, "y": 10}, "P7": {"x": 0, "y": 10}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
             "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
             "L6": {"type": "SketchLine", "start_point": "P6", "end_point": "P7"},
             "L7": {"type": "SketchLine", "start_point": "P7", "end_point": "P1"}}
})";

// In outline order, which matters: an offset dimension names the first point of a coordinate in
// loop order. At x = 10 lie P6 and P7, so the expected line names P6; another order here would
// change that name.
const std::vector<std::string> kHatPoints = {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"};

// The end-to-end dimensions of the hat along x: 0 to 40 outside, 10 to 30 inside.
const Grouped kHatEndToEnd = {
    {"LinearDimension [P1 P2] p100 Green fp{19}", "LinearDimension [P8 P3] p100 Green fp{19}"},
    {"LinearDimension [P7 P4] p100 Green fp{19}", "LinearDimension [P6 P5] p100 Green fp{19}"},
};

// The hat with the centre line as a loop of its own: the hat symmetric along x only.
RecipeHarness hatWithCentreLine()
{
    RecipeHarness harness = RecipeHarness::fromJson(kHatWithCentreLine);
    // Loop 0 is the hat and loop 1 the centre line, each in a group of its own. The byte 2 marks
    // the hat as symmetric along x; the byte 0 keeps the generator from dimensioning the centre
    // line itself.
    setLoops(harness, {loopOf(harness, kHatPoints), loopOf(harness, {"Q1", "Q2"})}, {{0}, {1}}, {2, 0});
    return harness;
}

// Checks the starting point of the tests that use the analysed sketches: they expect dimensions
// along x alone, which holds only while the analysis reports the byte 2 for the hat and for the
// crown.
TEST(SymmetricDimsGeneratorTest, TheAnalysedSketchesAreSymmetricAlongXOnly)
{
    for (const char* json : {kHat, kCrown}) {
        RecipeHarness harness = RecipeHarness::fromJson(json);
        // Comparing with a vector of one element also fixes the number of loops: one outline per
        // sketch.
        EXPECT_EQ(generator_test::baseViewData(harness).getLoopSymmetryInfo(), std::vector<unsigned char>{2});
    }
}

// Runs the strategies on sketches without a centre line, where the centre can only be a point on
// the mirror line. The crown has one, its tip P5 at x = 20; the hat has none, so strategies 1 and
// 2 fall back to its end-to-end dimensions.
TEST(SymmetricDimsGeneratorTest, EachStrategyOnTheAnalysedSketches)
{
    struct Case {
        const char* name;
        const char* json;
        // An int rather than the enum, so that the table can hold numbers outside it.
        int strategy;
        // One inner list for each requirement, holding the proposals that are alternatives for the
        // same distance. For the crown's width, P1 to P2 at y = 0 and P7 to P3 at y = 10 both span
        // x = 0 to 40, so they share a list.
        Grouped expected;
    };
    // The crown shows how the strategies differ. End to end spans 0 to 40 and 10 to 30. End to
    // centre measures 0 to 10, 30 to 40, 0 to 20 and 20 to 40. Centre to end measures 0 to 20, 20
    // to 40, 10 to 20 and 20 to 30, so there each distance has the centre at one end.
    const Case cases[] = {
        {"end to end", kHat, 0, kHatEndToEnd},
        // Five groups: two nested dimensions, the middle coordinate gets none.
        {"end to end, five coordinates",
         kCrown,
         0,
         {{"LinearDimension [P1 P2] p100 Green fp{19}", "LinearDimension [P7 P3] p100 Green fp{19}"},
          {"LinearDimension [P6 P4] p100 Green fp{19}"}}},
        // Neither a centre line nor a point on the mirror line: the end-to-end dimensions instead.
        {"end to centre without a centre", kHat, 1, kHatEndToEnd},
        {"centre to end without a centre", kHat, 2, kHatEndToEnd},
        // The tip is the centre: each end is the baseline of its half, and both ends reach the tip.
        {"end to centre to the point on the mirror line",
         kCrown,
         1,
         {{"LinearDimension [P1 P6] p100 Green fp{19}", "LinearDimension [P7 P6] p100 Green fp{19}"},
          {"LinearDimension [P4 P2] p100 Green fp{19}", "LinearDimension [P4 P3] p100 Green fp{19}"},
          {"LinearDimension [P1 P5] p100 Green fp{19}", "LinearDimension [P7 P5] p100 Green fp{19}"},
          {"LinearDimension [P5 P2] p100 Green fp{19}", "LinearDimension [P5 P3] p100 Green fp{19}"}}},
        // Without a centre line, from the point on the mirror line to each group, outermost pairs first.
        {"centre to end from the point on the mirror line",
         kCrown,
         2,
         {{"LinearDimension [P7 P5] p100 Green fp{19}", "LinearDimension [P1 P5] p100 Green fp{19}"},
          {"LinearDimension [P5 P3] p100 Green fp{19}", "LinearDimension [P5 P2] p100 Green fp{19}"},
          {"LinearDimension [P6 P5] p100 Green fp{19}"},
          {"LinearDimension [P5 P4] p100 Green fp{19}"}}},
        {"an unknown strategy proposes nothing", kHat, 7, {}},
        {"a negative strategy proposes nothing", kHat, -1, {}},
    };
    SymmetricDimsGeneratorDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        generator_test::expectProposedOnJson(def, c.json, withStrategy(c.strategy), c.expected);
    }
}

// Runs the end-to-end strategy on drawings shared with other tests. A loop that is symmetric both
// ways gives one requirement per direction when it has a single pair of coordinates there; the
// parallel sides of the loop become alternatives in it.
TEST(SymmetricDimsGeneratorTest, OnTheSharedDrawings)
{
    using generator_test::Drawing;
    // The analysis finds the rectangle, the slot, the plate's loops and the block's views symmetric both ways
    // (first the group of the plate's outline, then that of its holes, which have one coordinate each); the
    // chamfered and filleted rectangles, the circular slot and the L-shape not at all.
    const std::vector<generator_test::DrawingCase> cases = {
        {Drawing::Rectangle,
         {{"LinearDimension [P1 P4] p100 Green fp{19}", "LinearDimension [P2 P3] p100 Green fp{19}"},
          {"LinearDimension [P1 P2] p100 Green fp{19}", "LinearDimension [P4 P3] p100 Green fp{19}"}}},
        {Drawing::ChamferedRectangle, {}},
        {Drawing::FilletedRectangle, {}},
        {Drawing::StraightSlot,
         {{"LinearDimension [P1 P4] p100 Green fp{19}", "LinearDimension [P2 P3] p100 Green fp{19}"},
          {"LinearDimension [P1 P2] p100 Green fp{19}", "LinearDimension [C1 C2] p100 Green fp{19}",
           "LinearDimension [P4 P3] p100 Green fp{19}"}}},
        {Drawing::CircularSlot, {}},
        {Drawing::LShape, {}},
        {Drawing::PlateWithTwoHoles,
         {{"LinearDimension [P1 P4] p100 Green fp{19}", "LinearDimension [P2 P3] p100 Green fp{19}"},
          {"LinearDimension [P1 P2] p100 Green fp{19}", "LinearDimension [P4 P3] p100 Green fp{19}"}}},
        {Drawing::ThreeViewBlock,
         {{"LinearDimension [F1 F4] p100 Green fp{19}", "LinearDimension [F2 F3] p100 Green fp{19}"},
          {"LinearDimension [F1 F2] p100 Green fp{19}", "LinearDimension [F4 F3] p100 Green fp{19}"},
          {"LinearDimension [T1 T4] p100 Green fp{19}", "LinearDimension [T2 T3] p100 Green fp{19}"},
          {"LinearDimension [T1 T2] p100 Green fp{19}", "LinearDimension [T4 T3] p100 Green fp{19}"},
          {"LinearDimension [R1 R4] p100 Green fp{19}", "LinearDimension [R2 R3] p100 Green fp{19}"},
          {"LinearDimension [R1 R2] p100 Green fp{19}", "LinearDimension [R4 R3] p100 Green fp{19}"}}},
    };
    // Strategy 0 needs no centre, so the outcome rests only on the symmetry found and the
    // coordinates of each loop.
    generator_test::expectOnDrawings<SymmetricDimsGeneratorDef>(cases, withStrategy(0));
}

// With a centre line the strategies no longer fall back to end to end. End to centre still gives
// linear dimensions between points, such as 0 to 10 and 0 to 20 for the left half, while the two
// centre-to-end strategies give offset dimensions measured from the line CL.
TEST(SymmetricDimsGeneratorTest, StrategiesWithACentreConstructionLine)
{
    // The centre is the view point at the start of the centre line, widened to the points at its x.
    const Grouped endToCentre = {
        {"LinearDimension [P1 P7] p100 Green fp{19}", "LinearDimension [P8 P7] p100 Green fp{19}",
         "LinearDimension [P8 P6] p100 Green fp{19}"},
        {"LinearDimension [P4 P2] p100 Green fp{19}", "LinearDimension [P4 P3] p100 Green fp{19}",
         "LinearDimension [P5 P3] p100 Green fp{19}"},
        {"LinearDimension [P1 Q1] p100 Green fp{19}", "LinearDimension [P8 Q1] p100 Green fp{19}",
         "LinearDimension [P8 Q2] p100 Green fp{19}"},
        {"LinearDimension [Q1 P2] p100 Green fp{19}", "LinearDimension [Q1 P3] p100 Green fp{19}",
         "LinearDimension [Q2 P3] p100 Green fp{19}"},
    };
    // From the line to the first point (in loop order) of each group, outermost pairs first, each a
    // requirement of its own.
    const Grouped centreToEnd = {
        {"OffsetDimension [CL P1] p100 Green fp{19}"},
        {"OffsetDimension [CL P2] p100 Green fp{19}"},
        {"OffsetDimension [CL P6] p100 Green fp{19}"},
        {"OffsetDimension [CL P4] p100 Green fp{19}"},
    };
    struct Case {
        int strategy;
        // A reference, so that two cases can share one list; the lists are declared before the
        // table and outlive it.
        const Grouped& expected;
    };
    // Strategies 2 and 3 are expected to give the same offset dimensions here.
    const Case cases[] = {{1, endToCentre}, {2, centreToEnd}, {3, centreToEnd}};
    SymmetricDimsGeneratorDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strategy);
        // A new recipe for each case: proposals stay in a recipe between runs, so those of an
        // earlier strategy would mix with the next one's.
        RecipeHarness harness = hatWithCentreLine();
        harness.run(def, withStrategy(c.strategy));
        EXPECT_EQ(grouped(harness), c.expected) << printed(grouped(harness));
    }
}

// Varies the loop groups and symmetry bytes around one unchanged outline and counts the
// requirements. The end-to-end strategy gives the hat two along x (0 to 40 and 10 to 30) and one
// along y (0 to 20).
TEST(SymmetricDimsGeneratorTest, OneLoopStandsForItsGroupAlongEachSymmetricDirection)
{
    struct Case {
        const char* name;
        // One byte per loop, by loop index: 1 stands for symmetric along y, 2 for along x, 3 for
        // both and 0 for neither.
        std::vector<unsigned char> symmetry;
        // Loop indices by group. Only the first index of a group is used.
        std::vector<std::vector<std::uint32_t>> groups;
        std::size_t expected;
    };
    // Symmetric both ways gives 2 + 1 = 3. In the group {5, 0} the index 5 lies beyond the single
    // loop, and the group is skipped without trying its second index, hence 0. An empty group is
    // skipped too, but the pass goes on to the next group, hence 2.
    const Case cases[] = {
        // Along y the hat has three coordinates: 0 to 20 only.
        {"symmetric both ways", {3}, {{0}}, 3},
        {"symmetric along y only", {1}, {{0}}, 1},
        {"not symmetric", {0}, {{0}}, 0},
        // The group's first index is the loop; a group listed twice is dimensioned twice, and meets its
        // equivalents.
        {"the group listed twice", {2}, {{0}, {0}}, 2},
        {"a first index beyond the loops", {2}, {{5, 0}}, 0},
        {"a first index beyond the symmetry bytes", {}, {{0}}, 0},
        {"an empty group", {2}, {{}, {0}}, 2},
    };
    SymmetricDimsGeneratorDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(kHat);
        // The symmetry given here takes the place of what the analysis found: the same hat,
        // analysed as 2, yields the dimension along y once its byte is 3 or 1.
        setLoops(harness, {loopOf(harness, kHatPoints)}, c.groups, c.symmetry);
        harness.run(def, withStrategy(0));
        EXPECT_EQ(harness.requirements().size(), c.expected) << printed(grouped(harness));
    }
}

// The limit is passed by one before the generator stops: in each case the count ends at the limit
// plus one.
TEST(SymmetricDimsGeneratorTest, TheLimitEndsThePassAndTheRun)
{
    struct Case {
        const char* name;
        int strategy;
        std::uint64_t limit;
        std::size_t expected;
    };
    // Without a limit this sketch gives two requirements end to end and four with the other
    // strategies. So the second case is not cut short, since its two are all there are, while the
    // last two cases stop at 2 and 3 of 4.
    const Case cases[] = {
        {"end to end, limit 0", 0, 0, 1},
        {"end to end, limit 1", 0, 1, 2},
        // The offset dimension that would pass the limit is dropped before it is added.
        {"centre to end with a line, limit 1", 2, 1, 2},
        {"end to centre, limit 2", 1, 2, 3},
    };
    SymmetricDimsGeneratorDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = hatWithCentreLine();
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = c.limit;
        // Stopping at the limit still counts as success: the run returns true.
        EXPECT_TRUE(harness.run(def, withStrategy(c.strategy)).returned);
        EXPECT_EQ(harness.requirements().size(), c.expected) << printed(grouped(harness));
    }

    // A recipe already past its limit gets nothing.
    RecipeHarness full = hatWithCentreLine();
    // With limit 0 the first run leaves one requirement, and 1 is already more than 0 when the
    // second run starts.
    full.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
    SymmetricDimsGeneratorDef other;
    full.run(other, withStrategy(0));
    // The last check means something only if exactly one requirement is there beforehand, so the
    // test stops here otherwise.
    ASSERT_EQ(full.requirements().size(), 1U);
    // The second run uses another strategy on purpose. Its offset dimensions differ from the
    // linear ones already present, so an unchanged count cannot come from equal proposals being
    // merged.
    full.run(other, withStrategy(2));
    EXPECT_EQ(full.requirements().size(), 1U);
}

// Settings of the plain template have no strategy field, and the generator then works end to end.
TEST(SymmetricDimsGeneratorTest, PlainSettingsGiveTheEndToEndStrategy)
{
    // The sketch with the centre line is needed: on the bare hat strategies 1 and 2 also end in
    // the end-to-end dimensions, so the result would not tell which strategy ran.
    RecipeHarness harness = hatWithCentreLine();
    ASSERT_TRUE(generator_test::runConstructed<SymmetricDimsGenerator>(
        harness, std::make_shared<AlgoSettings<SymmetricDimsGeneratorDef>>(100, 1e-6, 1e-4)));
    EXPECT_EQ(grouped(harness), kHatEndToEnd) << printed(grouped(harness));
}

// ---------------------------------------------------------------------------------------------
// The settings and their key.

TEST(SymmetricDimsGeneratorAlgoSettingTest, NameConstructorsAndDefaults)
{
    EXPECT_EQ(SymmetricDimsGeneratorAlgoSetting().algoDefDescription(), "SymmetricDimsGenerator");
    EXPECT_EQ(SymmetricDimsGeneratorAlgoSetting().strategy, SymmetricDimsGeneratorAlgoSetting::EndToEnd);
    // The arguments after the settings are the enabled flag, the priority and the two tolerances.
    // TurnOn and TurnOff differ in the flag alone: priority 1, both tolerances and the strategy
    // are the same.
    expectBase(SymmetricDimsGeneratorAlgoSetting(TurnOn{}), true, 1, 1e-6, 1e-4);
    EXPECT_EQ(SymmetricDimsGeneratorAlgoSetting(TurnOn{}).strategy, SymmetricDimsGeneratorAlgoSetting::EndToEnd);
    expectBase(SymmetricDimsGeneratorAlgoSetting(TurnOff{}), false, 1, 1e-6, 1e-4);
    EXPECT_EQ(SymmetricDimsGeneratorAlgoSetting(TurnOff{}).strategy, SymmetricDimsGeneratorAlgoSetting::EndToEnd);
    // Each value differs from its default and the two tolerances from each other, so an ignored or
    // swapped argument would show. 0.5 and 0.25 are exact in binary.
    const SymmetricDimsGeneratorAlgoSetting values(100, SymmetricDimsGeneratorAlgoSetting::CenterToEnd, 0.5, 0.25);
    expectBase(values, true, 100, 0.5, 0.25);
    EXPECT_EQ(values.strategy, SymmetricDimsGeneratorAlgoSetting::CenterToEnd);
}

TEST(SymmetricDimsGeneratorAlgoSettingTest, WritesItsKeyLast)
{
    // The tolerances are left out here and written as their defaults with six decimals, 1e-4 as
    // 0.000100. The strategy is written as its number, not its name.
    EXPECT_EQ(
        SymmetricDimsGeneratorAlgoSetting(100, SymmetricDimsGeneratorAlgoSetting::CenterToEndWithSymmetryConstraint)
            .serialize(),
        textWithOwnKey("1", "100", "0.000001", "0.000100", "Strategy", "3"));
    // A number without an enumerator is written unchanged, sign included.
    EXPECT_EQ(SymmetricDimsGeneratorAlgoSetting(1, static_cast<Strategy>(-7)).serialize(),
              textWithOwnKey("1", "1", "0.000001", "0.000100", "Strategy", "-7"));
}

// One object is read into several times, so each step starts from the value the step before it
// left.
TEST(SymmetricDimsGeneratorAlgoSettingTest, ReadsItsOwnKey)
{
    SymmetricDimsGeneratorAlgoSetting symmetric;
    symmetric.deserialize(keyLine("Strategy", "2"));
    EXPECT_EQ(symmetric.strategy, SymmetricDimsGeneratorAlgoSetting::CenterToEnd);
    // The smallest 32-bit value, accepted although no enumerator has it: reading does not check
    // that the strategy is known.
    symmetric.deserialize(keyLine("Strategy", "-2147483648"));
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(static_cast<std::int32_t>(symmetric.strategy), -2147483647 - 1);
    // Keys are case-sensitive, and keys these settings do not have are passed over without an
    // error. Neither line may change the field, so it still holds the smallest value and not 1.
    symmetric.deserialize(keyLine("strategy", "1") + keyLine("PriorityValueForDiametricDim", "1"));
    EXPECT_EQ(static_cast<std::int32_t>(symmetric.strategy), -2147483647 - 1);
}

// A value that std::stoi refuses must leave the strategy as it was.
TEST(SymmetricDimsGeneratorAlgoSettingTest, BadValuesThrowAndKeepTheField)
{
    // Both cases start from EndToCenter, which is not the default, so a field reset to EndToEnd
    // would be noticed. 2147483648 is one more than the largest 32-bit int and is out of range;
    // letters are an invalid argument. The flag tells these two kinds of error apart.
    const settings_text::BadValueCase cases[] = {
        {"strategy, too large",
         std::make_shared<SymmetricDimsGeneratorAlgoSetting>(1, SymmetricDimsGeneratorAlgoSetting::EndToCenter),
         keyLine("Strategy", "2147483648"), true, "stoi argument out of range"},
        {"strategy, letters",
         std::make_shared<SymmetricDimsGeneratorAlgoSetting>(1, SymmetricDimsGeneratorAlgoSetting::EndToCenter),
         keyLine("Strategy", "abc"), false, "invalid stoi argument"},
    };
    for (const auto& c : cases) {
        settings_text::expectRefused(c);
    }
}

// Only 0, 1 and 2 have names of their own; the other values tested share the name of strategy 3. A
// name therefore does not show that the generator knows the strategy: 7 gets one here, yet
// proposes nothing when run.
TEST(SymmetricDimsGeneratorAlgoSettingTest, StrategyNames)
{
    using S = SymmetricDimsGeneratorAlgoSetting;
    const std::pair<int, const char*> cases[] = {
        {0, "-End-To-End"},
        {1, "-End-To-Center"},
        {2, "-Center-To-End"},
        {3, "-Center-To-End-With-Symmetry-Constraint"},
        {7, "-Center-To-End-With-Symmetry-Constraint"},
        {-1, "-Center-To-End-With-Symmetry-Constraint"},
    };
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(S::getStrategyName(static_cast<S::Strategy>(value)), name) << value;
    }
}

// Settings of another algorithm carry no strategy, so a conversion can copy only the common
// values: the enabled flag, the priority and the tolerances.
TEST(SymmetricDimsGeneratorAlgoSettingTest, ConversionFromOtherSettingsGivesTheTurnOnStrategy)
{
    struct OtherDef {
        static std::string description() { return "OtherAlgo"; }
    };
    // None of these values is a default, so the final check can tell copied values from those of a
    // newly built object. The negative priority is carried over as it is.
    auto other = std::make_shared<AlgoSettings<OtherDef>>(-9, 0.5, 0.25);
    // TurnOn alone would give enabled settings; a disabled source shows that the flag is copied as
    // well.
    other->disable();
    const auto symmetric = cloneSettingsAs<SymmetricDimsGeneratorDef::SettingsType>(other);
    // typeid of the dereferenced pointer gives the type of the object itself. The check must stop
    // the test on failure, because the static_cast below is valid only for this type.
    ASSERT_EQ(typeid(*symmetric), typeid(SymmetricDimsGeneratorAlgoSetting));
    EXPECT_EQ(static_cast<const SymmetricDimsGeneratorAlgoSetting&>(*symmetric).strategy,
              SymmetricDimsGeneratorAlgoSetting::EndToEnd);
    expectBase(*symmetric, false, -9, 0.5, 0.25);
}

}  // namespace
}  // namespace Vemo
