// Tests of the overall dimension generator and of the settings of both overall generators: one
// horizontal and one vertical dimension between the extreme coordinates of each view, the priority of an
// overall dimension that spans the extents of the curves, and the key
// "PriorityValueForActualOverallPriority" with the tolerance the text does not carry.
#include "vemo/dimensions/OverallDimsGeneratorAlgo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/dimensions/OverallDimsGeneratorPerLoopAlgo.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

#include "GeneratorTestSupport.h"
#include "support/RecipeHarness.h"
#include "support/SettingsTextExpectations.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using generator_test::grouped;
using generator_test::Grouped;
using generator_test::printed;
using settings_text::expectBase;
using settings_text::keyLine;
using settings_text::textWithOwnKey;

// Argument order: base priority 4000, actual-overall priority 1, point tolerance 1e-6, then the
// two base tolerances 1e-6 and 1e-4. The first two are both integers and the last three all
// doubles, so a swapped pair would still compile. Each call builds a new object, so a run cannot
// pass changed settings on to the next one.
std::shared_ptr<IAlgoSettings> registeredDefault()
{
    return std::make_shared<OverallDimsGeneratorAlgoSettings>(4000, 1, 1e-6, 1e-6, 1e-4);
}

// A 40 by 20 rectangle divided by a line at x = 10.
const char* const kDividedRectangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 40, "y": 0}, "P4": {"x": 40, "y": 20},
             "P5": {"x": 10, "y": 20}, "P6": {"x": 0, "y": 20}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
             "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
             "L6": {"type": "SketchLine", "start_point": "P6", "end_point": "P1"},
             "L7": {"type": "SketchLine", "start_point": "P2", "end_point": "P5"}}
})";

// One vertical line.
const char* const kVerticalLine = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 0, "y": 30}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"}}
})";

// The corner points reach as far as the curves in both directions, x from 0 to 40 and y from 0 to
// 20, so both overall dimensions qualify as actual overall ones.
const char* const kRectangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 0}, "P3": {"x": 40, "y": 20}, "P4": {"x": 0, "y": 20}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// The rectangle with its right side bulging out as a half arc about C to x = 50.
const char* const kBulgingRight = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 0}, "C": {"x": 40, "y": 10}, "P3": {"x": 40, "y": 20},
             "P4": {"x": 0, "y": 20}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "C", "radius": 10,
                    "reference_vector": {"x": 1}, "start_angle": 4.71238898038469, "end_angle": 1.5707963267948966},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// The horizontal requirement comes first and the vertical one second. The inner line at x = 10
// adds no horizontal dimension of its own, because 10 is not an extreme x. Its ends P2 and P5
// still appear in the vertical group, because they lie at y = 0 and y = 20.
TEST(OverallDimsGeneratorAlgoTest, DimensionsTheExtremeCoordinatesOfTheView)
{
    // Each inner list of expected is one requirement, and its strings are the interchangeable
    // proposals of that requirement. In the strings, p is the priority and fp the footprint bits.
    struct Case {
        const char* name;
        const char* json;
        Grouped expected;
    };
    // The vertical line yields a single group: both points have x = 0, so there is no horizontal
    // extent to dimension, and just the vertical one from y = 0 to y = 30 remains.
    const Case cases[] = {
        // The helper pairs every point at x = 0 with its level partner at x = 40, and every point at
        // y = 0 with its plumb partner at y = 20.
        {"points at x = 0, 10, 40 and y = 0, 20",
         kDividedRectangle,
         {{"LinearDimension [P1 P3] p4000 Green fp{20}", "LinearDimension [P6 P4] p4000 Green fp{20}"},
          {"LinearDimension [P1 P6] p4000 Green fp{20}", "LinearDimension [P2 P5] p4000 Green fp{20}",
           "LinearDimension [P3 P4] p4000 Green fp{20}"}}},
        {"all points on one vertical line", kVerticalLine, {{"LinearDimension [P1 P2] p4000 Green fp{20}"}}},
    };
    OverallDimsGeneratorAlgoDef def;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        generator_test::expectProposedOnJson(def, c.json, registeredDefault(), c.expected);
    }
}

// A group lists one proposal for each pairing found. In the circular slot every horizontal
// proposal ends at P2 and every vertical one at P3, so several points at one extreme share a
// single partner at the other.
TEST(OverallDimsGeneratorAlgoTest, OnTheSharedDrawings)
{
    using generator_test::Drawing;
    // Every point at an extreme coordinate takes part, arc centres included; each view of the block gets its own.
    const std::vector<generator_test::DrawingCase> cases = {
        {Drawing::Rectangle,
         {{"LinearDimension [P1 P2] p4000 Green fp{20}", "LinearDimension [P4 P3] p4000 Green fp{20}"},
          {"LinearDimension [P1 P4] p4000 Green fp{20}", "LinearDimension [P2 P3] p4000 Green fp{20}"}}},
        {Drawing::ChamferedRectangle,
         {{"LinearDimension [P1 P2] p4000 Green fp{20}", "LinearDimension [P5 P3] p4000 Green fp{20}"},
          {"LinearDimension [P1 P5] p4000 Green fp{20}", "LinearDimension [P2 P4] p4000 Green fp{20}"}}},
        {Drawing::FilletedRectangle,
         {{"LinearDimension [P1 P2] p4000 Green fp{20}", "LinearDimension [P5 P3] p4000 Green fp{20}"},
          {"LinearDimension [P1 P5] p4000 Green fp{20}", "LinearDimension [P2 P4] p4000 Green fp{20}"}}},
        {Drawing::StraightSlot,
         {{"LinearDimension [P1 P2] p4000 Green fp{20}", "LinearDimension [C1 C2] p4000 Green fp{20}",
           "LinearDimension [P4 P3] p4000 Green fp{20}"},
          {"LinearDimension [P1 P4] p4000 Green fp{20}", "LinearDimension [P2 P3] p4000 Green fp{20}"}}},
        {Drawing::CircularSlot,
         {{"LinearDimension [C1 P2] p4000 Green fp{20}", "LinearDimension [P4 P2] p4000 Green fp{20}",
           "LinearDimension [C3 P2] p4000 Green fp{20}", "LinearDimension [P3 P2] p4000 Green fp{20}"},
          {"LinearDimension [C1 P3] p4000 Green fp{20}", "LinearDimension [P1 P3] p4000 Green fp{20}",
           "LinearDimension [C2 P3] p4000 Green fp{20}", "LinearDimension [P2 P3] p4000 Green fp{20}"}}},
        {Drawing::LShape,
         {{"LinearDimension [P1 P2] p4000 Green fp{20}", "LinearDimension [P6 P3] p4000 Green fp{20}"},
          {"LinearDimension [P1 P6] p4000 Green fp{20}", "LinearDimension [P2 P5] p4000 Green fp{20}"}}},
        {Drawing::PlateWithTwoHoles,
         {{"LinearDimension [P1 P2] p4000 Green fp{20}", "LinearDimension [P4 P3] p4000 Green fp{20}"},
          {"LinearDimension [P1 P4] p4000 Green fp{20}", "LinearDimension [P2 P3] p4000 Green fp{20}"}}},
        {Drawing::ThreeViewBlock,
         {{"LinearDimension [F1 F2] p4000 Green fp{20}", "LinearDimension [F4 F3] p4000 Green fp{20}"},
          {"LinearDimension [F1 F4] p4000 Green fp{20}", "LinearDimension [F2 F3] p4000 Green fp{20}"},
          {"LinearDimension [T1 T2] p4000 Green fp{20}", "LinearDimension [T4 T3] p4000 Green fp{20}"},
          {"LinearDimension [T1 T4] p4000 Green fp{20}", "LinearDimension [T2 T3] p4000 Green fp{20}"},
          {"LinearDimension [R1 R2] p4000 Green fp{20}", "LinearDimension [R4 R3] p4000 Green fp{20}"},
          {"LinearDimension [R1 R4] p4000 Green fp{20}", "LinearDimension [R2 R3] p4000 Green fp{20}"}}},
    };
    generator_test::expectOnDrawings<OverallDimsGeneratorAlgoDef>(cases, registeredDefault());
}

// Two settings work together here: the recipe's useActualOverall switches the test on, and the
// generator's own settings supply the priority to give. With the flag off the base priority 4000
// stands, even for a rectangle whose points span its extents.
TEST(OverallDimsGeneratorAlgoTest, ActualOverallDimensionsGetTheirOwnPriorityWhenTheRecipeAsks)
{
    // horizontal and vertical are the priorities expected in requirement 0 and requirement 1,
    // which relies on the generator proposing the horizontal dimension first.
    struct Case {
        const char* name;
        const char* json;
        bool useActualOverall;
        std::int64_t horizontal;
        std::int64_t vertical;
    };
    // For the bulging shape the points span x from 0 to 40 while the curves reach 50. That gap of
    // 10 exceeds the tolerance of 1e-6, so the horizontal dimension keeps 4000. In y both span 0
    // to 20, so the vertical one gets 1.
    const Case cases[] = {
        {"a rectangle", kRectangle, true, 1, 1},
        {"a rectangle, not asked", kRectangle, false, 4000, 4000},
        // The arc reaches beyond the points at x = 40; in y the points span the extents.
        {"an arc bulging on the right", kBulgingRight, true, 4000, 1},
        {"an arc bulging on the right, not asked", kBulgingRight, false, 4000, 4000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(c.json);
        harness.settings().useActualOverall = c.useActualOverall;
        ASSERT_TRUE(generator_test::runConstructed<OverallDimsGeneratorAlgo>(harness, registeredDefault()));
        // The count guards the index accesses below. A failed ASSERT leaves the whole test, so the
        // remaining cases are then not run.
        ASSERT_EQ(harness.requirements().size(), 2U);
        // All proposals of a requirement are checked, not just the first, because the
        // interchangeable ones have to agree on the priority.
        for (const auto& proposal : harness.requirements()[0]->fungibleConstraints()) {
            EXPECT_EQ(proposal->priority(), c.horizontal);
        }
        for (const auto& proposal : harness.requirements()[1]->fungibleConstraints()) {
            EXPECT_EQ(proposal->priority(), c.vertical);
        }
    }
}

// Same shape as in the previous test, where the horizontal dimension failed with a tolerance of
// 1e-6. The tolerance alone decides the outcome here: the gap is 50 - 40 = 10, right at the limit
// of 10, so a gap equal to the tolerance has to count as spanning.
TEST(OverallDimsGeneratorAlgoTest, TheActualOverallToleranceWidensTheExtentsTest)
{
    // The arc bulges 10 beyond the points; a tolerance of 10 takes that as spanning the extents.
    RecipeHarness harness = RecipeHarness::fromJson(kBulgingRight);
    harness.settings().useActualOverall = true;
    OverallDimsGeneratorAlgoDef def;
    // The third argument is the point tolerance; the two after it are the base tolerances and stay
    // at their usual values. Priority 7 differs from both 4000 and the default 1, so it can have
    // come from these settings alone.
    harness.run(def, std::make_shared<OverallDimsGeneratorAlgoSettings>(4000, 7, 10.0, 1e-6, 1e-4));
    ASSERT_EQ(harness.requirements().size(), 2U);
    EXPECT_EQ(harness.requirements()[0]->fungibleConstraints().front()->priority(), 7);
    EXPECT_EQ(harness.requirements()[1]->fungibleConstraints().front()->priority(), 7);
}

// AlgoSettings without the generator's own class has no actual-overall priority and no point
// tolerance. The generator must still run with it, keeping the given base priority 4000 and
// filling in the missing priority with 1.
TEST(OverallDimsGeneratorAlgoTest, PlainSettingsGiveTheTurnOnActualOverallValues)
{
    RecipeHarness harness = RecipeHarness::fromJson(kRectangle);
    harness.settings().useActualOverall = true;
    OverallDimsGeneratorAlgoDef def;
    harness.run(def, std::make_shared<AlgoSettings<OverallDimsGeneratorAlgoDef>>(4000, 1e-6, 1e-4));
    ASSERT_EQ(harness.requirements().size(), 2U);
    EXPECT_EQ(harness.requirements()[0]->fungibleConstraints().front()->priority(), 1);

    // A second harness starts from an empty recipe, so the count of 2 belongs to this run alone.
    // The flag is left untouched and 4000 is expected, so the harness has to start with
    // useActualOverall off.
    RecipeHarness notAsked = RecipeHarness::fromJson(kRectangle);
    notAsked.run(def, std::make_shared<AlgoSettings<OverallDimsGeneratorAlgoDef>>(4000, 1e-6, 1e-4));
    ASSERT_EQ(notAsked.requirements().size(), 2U);
    EXPECT_EQ(notAsked.requirements()[0]->fungibleConstraints().front()->priority(), 4000);
}

// Two rectangles in two views give two requirements each, four in all when nothing is refused. The
// run still returns true when the recipe refuses some of them, so a caller cannot tell from the
// result that the limit was hit.
TEST(OverallDimsGeneratorAlgoTest, TheRecipeRefusesWhatLiesBeyondItsLimit)
{
    // The generator does not test the limit itself: past it the recipe refuses the proposals, in the base
    // view and in the child view alike.
    auto base = SketchFixtures::makeView();
    SketchFixtures::addRectangle(base, 0, 0, 40, 20);
    auto child = SketchFixtures::makeView();
    SketchFixtures::addRectangle(child, 0, 0, 10, 10);
    SketchFixtures::addChildView(base, child);
    struct Case {
        const char* name;
        std::uint64_t limit;
        std::size_t expected;
    };
    // The recipe refuses once its count is above the limit, so one more than the limit gets in.
    // With limit 0 the first requirement is accepted at count 0 and the second refused at count 1;
    // with limit 2 the third is accepted at count 2 and the fourth refused.
    const Case cases[] = {{"limit 0", 0, 1}, {"limit 2", 2, 3}, {"no limit reached", 1000, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(base);
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = c.limit;
        OverallDimsGeneratorAlgoDef def;
        EXPECT_TRUE(harness.run(def, registeredDefault()).returned);
        EXPECT_EQ(harness.requirements().size(), c.expected);
    }
    // The link has to last through all three cases, since each counts the child's requirements
    // too. The loop uses EXPECT and not ASSERT, so a failing case does not skip this step.
    SketchFixtures::clearChildViews(base);
}

// ---------------------------------------------------------------------------------------------
// The settings of both overall generators.

TEST(OverallDimsSettingsTest, NamesOfTheDefinitions)
{
    EXPECT_EQ(OverallDimsGeneratorAlgoSettings().algoDefDescription(), "OverallDimsGeneratorAlgo");
    EXPECT_EQ(OverallDimsGeneratorPerLoopAlgoSettings().algoDefDescription(), "OverallDimsGeneratorPerLoopAlgo");
}

// The values 0.5, 0.25 and 0.125 are exact in binary, so they can be compared with EXPECT_EQ. They
// also differ from each other and from the defaults, so two swapped constructor arguments would
// show.
TEST(OverallDimsSettingsTest, ConstructorsGiveTheOwnDefaultsAndValues)
{
    {
        SCOPED_TRACE("OverallDimsGeneratorAlgoSettings");
        const OverallDimsGeneratorAlgoSettings byDefault;
        expectBase(byDefault, true, 1, 1e-6, 1e-4);
        EXPECT_EQ(byDefault.priorityValueForActualOverallPriority, 1);
        EXPECT_EQ(byDefault.pointTolerance, 1e-6);
        const OverallDimsGeneratorAlgoSettings off{TurnOff{}};
        expectBase(off, false, 1, 1e-6, 1e-4);
        const OverallDimsGeneratorAlgoSettings values(4000, 7, 0.5, 0.25, 0.125);
        expectBase(values, true, 4000, 0.25, 0.125);
        EXPECT_EQ(values.priorityValueForActualOverallPriority, 7);
        EXPECT_EQ(values.pointTolerance, 0.5);
    }
    {
        SCOPED_TRACE("OverallDimsGeneratorPerLoopAlgoSettings");
        // TurnOn gives the same values as the default constructor of the other class above;
        // TurnOff changes just the enabled flag.
        const OverallDimsGeneratorPerLoopAlgoSettings on{TurnOn{}};
        expectBase(on, true, 1, 1e-6, 1e-4);
        EXPECT_EQ(on.priorityValueForActualOverallPriority, 1);
        EXPECT_EQ(on.pointTolerance, 1e-6);
        expectBase(OverallDimsGeneratorPerLoopAlgoSettings(TurnOff{}), false, 1, 1e-6, 1e-4);
    }
}

// Every value, the disabled state included, differs from its default, so a field the copy
// constructor left out would show up as a default value.
TEST(OverallDimsSettingsTest, CopiesCarryEveryField)
{
    OverallDimsGeneratorAlgoSettings source(4000, 7, 0.5, 0.25, 0.125);
    source.disable();
    OverallDimsGeneratorAlgoSettings copy(source);
    expectBase(copy, false, 4000, 0.25, 0.125);
    EXPECT_EQ(copy.priorityValueForActualOverallPriority, 7);
    EXPECT_EQ(copy.pointTolerance, 0.5);
}

TEST(OverallDimsSettingsTest, EachClassWritesItsKeyLast)
{
    // The three-argument constructor leaves the base tolerances at 1e-6 and 1e-4, which the text
    // shows with six decimals. The point tolerance 0.5 has no place in the expected text. A
    // negative priority is written as it is.
    EXPECT_EQ(OverallDimsGeneratorAlgoSettings(4000, -3, 0.5).serialize(),
              textWithOwnKey("1", "4000", "0.000001", "0.000100", "PriorityValueForActualOverallPriority", "-3"));
    EXPECT_EQ(OverallDimsGeneratorPerLoopAlgoSettings(TurnOff{}).serialize(),
              textWithOwnKey("0", "1", "0.000001", "0.000100", "PriorityValueForActualOverallPriority", "1"));
}

TEST(OverallDimsSettingsTest, ReadsItsOwnKey)
{
    OverallDimsGeneratorPerLoopAlgoSettings perLoop;
    // The number is read in the manner of std::stoll: leading blanks are skipped and reading stops
    // at the first character that is not a digit, so " 42x" gives 42 and does not throw.
    perLoop.deserialize(keyLine("PriorityValueForActualOverallPriority", " 42x"));
    EXPECT_EQ(perLoop.priorityValueForActualOverallPriority, 42);

    OverallDimsGeneratorAlgoSettings overall;
    overall.deserialize(keyLine("PriorityValueForActualOverallPriority", "12"));
    EXPECT_EQ(overall.priorityValueForActualOverallPriority, 12);
    // Text without the own key leaves the field alone: it stays at 12 and does not fall back to
    // the default 1. Keys the class does not know are passed over without an error.
    overall.deserialize(keyLine("PriorityValueForDiametricDim", "5") + keyLine("Strategy", "3"));
    EXPECT_EQ(overall.priorityValueForActualOverallPriority, 12);
}

TEST(OverallDimsSettingsTest, BadValuesThrowAndKeepTheField)
{
    // 9223372036854775808 is 2^63, one more than a signed 64-bit integer can hold, so std::stoll
    // reports it as out of range, while letters are an invalid argument. The flag in each case
    // tells these two apart. The starting value 5 is not the default, so a field reset to 1 would
    // not pass for one that was kept.
    const settings_text::BadValueCase cases[] = {
        {"actual overall, too large", std::make_shared<OverallDimsGeneratorAlgoSettings>(1, 5),
         keyLine("PriorityValueForActualOverallPriority", "9223372036854775808"), true, "stoll argument out of range"},
        {"actual overall, letters", std::make_shared<OverallDimsGeneratorAlgoSettings>(1, 5),
         keyLine("PriorityValueForActualOverallPriority", "abc"), false, "invalid stoll argument"},
        {"per loop, letters", std::make_shared<OverallDimsGeneratorPerLoopAlgoSettings>(1, 5),
         keyLine("PriorityValueForActualOverallPriority", "abc"), false, "invalid stoll argument"},
    };
    for (const auto& c : cases) {
        settings_text::expectRefused(c);
    }
}

// A round trip through text loses the point tolerance: the writer has 0.5, but the reader keeps
// the 1e-6 it was constructed with. Settings that need another tolerance must be passed as an
// object.
TEST(OverallDimsSettingsTest, PointToleranceIsNotCarriedByTheText)
{
    OverallDimsGeneratorAlgoSettings written(4000, 9, 0.5, 0.25, 0.125);
    OverallDimsGeneratorAlgoSettings read{TurnOn{}};
    read.deserialize(written.serialize());
    expectBase(read, true, 4000, 0.25, 0.125);
    EXPECT_EQ(read.priorityValueForActualOverallPriority, 9);
    EXPECT_EQ(read.pointTolerance, 1e-6);
}

TEST(OverallDimsSettingsTest, ConversionFromOtherSettingsKeepsBaseValuesAndGivesTurnOnExtras)
{
    // A definition unrelated to the overall generators, so the source settings are of a foreign
    // class and the conversion has nothing but base values to take over.
    struct OtherDef {
        static std::string description() { return "OtherAlgo"; }
    };
    auto other = std::make_shared<AlgoSettings<OtherDef>>(-9, 0.5, 0.25);
    other->disable();
    const auto overall = cloneSettingsAs<OverallDimsGeneratorAlgoDef::SettingsType>(other);
    // The exact type is asserted first because the static_cast below checks nothing at run time;
    // on an object of another class it would be undefined behaviour.
    ASSERT_EQ(typeid(*overall), typeid(OverallDimsGeneratorAlgoSettings));
    expectBase(*overall, false, -9, 0.5, 0.25);
    EXPECT_EQ(static_cast<const OverallDimsGeneratorAlgoSettings&>(*overall).pointTolerance, 1e-6);
}

// Counterpart of the test above: when the source already has the target class, the extras 9 and
// 0.5 come from the source and not from the TurnOn values 1 and 1e-6.
TEST(OverallDimsSettingsTest, ConversionOfTheOwnClassCopiesTheExtras)
{
    const auto source = std::make_shared<OverallDimsGeneratorAlgoSettings>(4000, 9, 0.5, 0.25, 0.125);
    const auto copy = cloneSettingsAs<OverallDimsGeneratorAlgoSettings>(source);
    // Compares the pointers: the result has to be a separate object, so that changing the clone
    // leaves the source as it was.
    ASSERT_NE(copy, source);
    const auto& overall = dynamic_cast<const OverallDimsGeneratorAlgoSettings&>(*copy);
    expectBase(overall, true, 4000, 0.25, 0.125);
    EXPECT_EQ(overall.priorityValueForActualOverallPriority, 9);
    EXPECT_EQ(overall.pointTolerance, 0.5);
}

}  // namespace
}  // namespace Vemo
