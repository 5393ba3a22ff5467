// Tests of the aligned dimension generator and its settings: the aligned dimensions of inclined lines (run
// on across quarter arcs that round their corners), the offset dimensions the recipe may ask for beside
// them, the settings' key, the recipe limit, and a run through the engine with the built-in table.
#include "vemo/dimensions/AlignedDimGenAlgo.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/RecipeHarness.h"
#include "support/SettingsTextExpectations.h"
#include "support/SlantedDrawingFixtures.h"
#include "support/SlantedTestSupport.h"

namespace Vemo {
namespace {

using SlantedTest::Requirements;

// ---------------------------------------------------------------------------------------------
// Settings.

using settings_text::expectBase;
using settings_text::keyLine;
using settings_text::textWithOwnKey;

// Checks the ways to build the settings and then assignment. The own field, the factor added to an
// offset dimension's priority, is read separately each time because expectBase covers just the
// enabled flag, the priority and the two tolerances.
TEST(AlignedDimGenAlgoDefSettingsTest, ConstructorsGiveTheOwnDefaultsAndValues)
{
    EXPECT_EQ(AlignedDimGenAlgoDefSettings().algoDefDescription(), "AlignedDimGenAlgo");
    EXPECT_EQ(AlignedDimGenAlgoDefSettings().priorityChangeFactorForOffsetDimOverLinearDim, 100);
    EXPECT_EQ(AlignedDimGenAlgoDefSettings(TurnOn{}).priorityChangeFactorForOffsetDimOverLinearDim, 100);
    // Turning the algorithm off clears just the enabled flag: priority 1, the tolerances 1e-6 and
    // 1e-4 and the factor 100 are still filled in.
    const AlignedDimGenAlgoDefSettings off{TurnOff{}};
    expectBase(off, false, 1, 1e-6, 1e-4);
    EXPECT_EQ(off.priorityChangeFactorForOffsetDimOverLinearDim, 100);
    // The factor is the second argument, between the priority and the tolerances. Both of the
    // first two are integers, so a swap would still compile; the distinct values 100 and -20 make
    // it show.
    const AlignedDimGenAlgoDefSettings values(100, -20, 0.5, 0.25);
    expectBase(values, true, 100, 0.5, 0.25);
    EXPECT_EQ(values.priorityChangeFactorForOffsetDimOverLinearDim, -20);

    // The target starts with the default factor 100, so reading -20 afterwards proves that
    // assignment carries the derived class's field and not just the base part.
    AlignedDimGenAlgoDefSettings assigned;
    assigned = values;
    expectBase(assigned, true, 100, 0.5, 0.25);
    EXPECT_EQ(assigned.priorityChangeFactorForOffsetDimOverLinearDim, -20);
}

// Covers both directions of the text form: the own key is written after the base values, and
// reading looks for exactly that key.
TEST(AlignedDimGenAlgoDefSettingsTest, WritesAndReadsItsKey)
{
    // Enabled settings have priority 1 here, not 100; the 100 at the end is the factor. The
    // tolerances are written with six decimals, so 1e-6 becomes 0.000001, the smallest step this
    // form can show.
    EXPECT_EQ(std::make_shared<AlignedDimGenAlgoDefSettings>(TurnOn{})->serialize(),
              textWithOwnKey("1", "1", "0.000001", "0.000100", "PriorityChangeFactorForOffsetDimOverLinearDim", "100"));
    // The two-argument constructor takes priority and factor and leaves the tolerances at 1e-6 and
    // 1e-4. A negative factor is written with its sign.
    EXPECT_EQ(
        AlignedDimGenAlgoDefSettings(100, -7).serialize(),
        textWithOwnKey("1", "100", "0.000001", "0.000100", "PriorityChangeFactorForOffsetDimOverLinearDim", "-7"));

    // The text read here holds the own key alone, so the other keys need not be present for the
    // factor to change from 100 to -20.
    AlignedDimGenAlgoDefSettings aligned;
    aligned.deserialize(keyLine("PriorityChangeFactorForOffsetDimOverLinearDim", "-20"));
    EXPECT_EQ(aligned.priorityChangeFactorForOffsetDimOverLinearDim, -20);
    // Keys that differ in any character are ignored.
    aligned.deserialize(keyLine("PriorityChangeFactorForOffsetDimOverLineardim", "5") +
                        keyLine("PriorityChangeFactorForOffsetDimOverLinearDim ", "6"));
    // Neither 5 nor 6 arrived: the first key differs just in the case of one letter, the second
    // just by a trailing space, so matching neither folds case nor trims.
    EXPECT_EQ(aligned.priorityChangeFactorForOffsetDimOverLinearDim, -20);
}

// A value that cannot be read as a 64-bit integer has to raise an exception before the field is
// written, so that the settings stay usable with their former factor.
TEST(AlignedDimGenAlgoDefSettingsTest, BadValuesThrowAndKeepTheField)
{
    struct Case {
        const char* value;
        bool outOfRange;
        const char* message;
    };
    // Two kinds of failure are told apart: text without a number, and a number that does not fit.
    // 9223372036854775808 is one more than the largest signed 64-bit value.
    const Case cases[] = {
        {"", false, "invalid stoll argument"},
        {"abc", false, "invalid stoll argument"},
        {"9223372036854775808", true, "stoll argument out of range"},
    };
    for (const auto& c : cases) {
        // The factor starts at 5 rather than at the default 100, so a field that was reset to its
        // default could not pass for one that was kept.
        settings_text::expectRefused({c.value, std::make_shared<AlignedDimGenAlgoDefSettings>(1, 5),
                                      keyLine("PriorityChangeFactorForOffsetDimOverLinearDim", c.value), c.outOfRange,
                                      c.message});
    }
}

// Settings may reach the definition as the general template class, which has no factor. Conversion
// has to yield the definition's own class without losing what the source did hold.
TEST(AlignedDimGenAlgoDefSettingsTest, TheDefinitionConvertsOtherSettingsToItsOwnClass)
{
    // The source carries just priority and tolerances; these are taken over, and the factor, which
    // it cannot supply, falls back to the default 100.
    const auto aligned = cloneSettingsAs<AlignedDimGenAlgoDef::SettingsType>(
        std::make_shared<AlgoSettings<AlignedDimGenAlgoDef>>(100, 0.5, 0.25));
    // typeid on the dereferenced pointer compares the dynamic type. It has to be an ASSERT, since
    // the static_cast below would be undefined on an object of another class.
    ASSERT_EQ(typeid(*aligned), typeid(AlignedDimGenAlgoDefSettings));
    expectBase(*aligned, true, 100, 0.5, 0.25);
    EXPECT_EQ(static_cast<const AlignedDimGenAlgoDefSettings&>(*aligned).priorityChangeFactorForOffsetDimOverLinearDim,
              100);

    // When the source already is of the own class, its factor -4 must survive; a conversion that
    // copied just the base values would give 100 here.
    const auto copy = cloneSettingsAs<AlignedDimGenAlgoDef::SettingsType>(
        std::make_shared<AlignedDimGenAlgoDefSettings>(300, -4, 0.5, 0.25));
    ASSERT_EQ(typeid(*copy), typeid(AlignedDimGenAlgoDefSettings));
    expectBase(*copy, true, 300, 0.5, 0.25);
    EXPECT_EQ(static_cast<const AlignedDimGenAlgoDefSettings&>(*copy).priorityChangeFactorForOffsetDimOverLinearDim,
              -4);
}

// ---------------------------------------------------------------------------------------------
// The generator.

Requirements alignedOf(RecipeHarness& harness, std::shared_ptr<IAlgoSettings> settings = nullptr)
{
    AlignedDimGenAlgoDef def;
    if (!settings) {
        // Stands in for the definition's enabled settings, whose priority is 1. With priority 100
        // and factor 100 the expected texts read p100 for aligned and p200 for offset dimensions.
        settings = std::make_shared<AlignedDimGenAlgoDefSettings>(100, 100, 1e-6, 1e-4);
    }
    // Runs this one definition directly on the harness's recipe, without the pipeline. The
    // requirements are read back from the harness afterwards, so they include whatever the recipe
    // held before the call.
    const auto result = harness.run(def, settings);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    return SlantedTest::requirementsOf(harness);
}

// Runs with the recipe's offset option left untouched, so just aligned dimensions appear. The last
// two sketches have sides parallel to the axes and must give nothing.
TEST(AlignedDimGenAlgoTest, DimensionsEveryInclinedLine)
{
    struct Case {
        const char* name;
        std::function<SketchDocument()> sketch;
        Requirements expected;
    };
    const Case cases[] = {
        // From each inclined line's end point to its start point.
        {"trapezoid",
         &SlantedDrawingFixtures::trapezoid,
         {{"LinearDimension(A) [P1 P4] p100 Green fp{39}"}, {"LinearDimension(A) [P3 P2] p100 Green fp{39}"}}},
        {"right triangle", &SlantedDrawingFixtures::rightTriangle, {{"LinearDimension(A) [P3 P2] p100 Green fp{39}"}}},
        {"tilted rectangle",
         &SlantedDrawingFixtures::tiltedRectangle,
         {{"LinearDimension(A) [P4 P3] p100 Green fp{39}"},
          {"LinearDimension(A) [P1 P4] p100 Green fp{39}"},
          {"LinearDimension(A) [P2 P1] p100 Green fp{39}"},
          {"LinearDimension(A) [P3 P2] p100 Green fp{39}"}}},
        // Rounded at both ends: between the far ends of the two fillets, the side's length between its
        // neighbouring sides.
        {"tilted rounded rectangle",
         &SlantedDrawingFixtures::tiltedRoundedRectangle,
         {{"LinearDimension(A) [P6 P1] p100 Green fp{39}"},
          {"LinearDimension(A) [P4 P7] p100 Green fp{39}"},
          {"LinearDimension(A) [P8 P3] p100 Green fp{39}"},
          {"LinearDimension(A) [P2 P5] p100 Green fp{39}"}}},
        // Rounded at one end only: the dimension spans that arc's chord (from the arc's far end to the line's
        // end at the arc), so both lines at the fillet give the one chord dimension.
        {"tilted rectangle with one rounded corner",
         &SlantedDrawingFixtures::tiltedRectangleWithOneRoundedCorner,
         {{"LinearDimension(A) [P5 P4] p100 Green fp{39}"},
          {"LinearDimension(A) [P1 P5] p100 Green fp{39}"},
          {"LinearDimension(A) [P2 P3] p100 Green fp{39}"}}},
        {"rectangle", &DrawingFixtures::rectangle, {}},
        {"filleted rectangle", &DrawingFixtures::filletedRectangle, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh harness: requirements stay in the recipe, and an equal one
        // already there would absorb the new proposal.
        RecipeHarness harness(c.sketch());
        EXPECT_EQ(alignedOf(harness), c.expected);
    }
}

// Shows how the offset priority is derived: the aligned priority plus the factor, so 100 + 100 =
// 200, 100 - 30 = 70, and 100 + 0 = 100 for settings that have no factor.
TEST(AlignedDimGenAlgoTest, TheRecipeMayAskForOffsetDimensionsBeside)
{
    struct Case {
        const char* name;
        std::shared_ptr<IAlgoSettings> settings;
        Requirements expected;
    };
    const Case cases[] = {
        // Each offset dimension is a requirement of its own, raised by the settings' factor, right after its
        // aligned dimension; the offsets of the opposite sides are the same two and absorbed.
        {"factor 100",
         std::make_shared<AlignedDimGenAlgoDefSettings>(100, 100, 1e-6, 1e-4),
         {{"LinearDimension(A) [P4 P3] p100 Green fp{39}"},
          {"OffsetDimension [L4 L2] p200 Green fp{39}"},
          {"LinearDimension(A) [P1 P4] p100 Green fp{39}"},
          {"OffsetDimension [L1 L3] p200 Green fp{39}"},
          {"LinearDimension(A) [P2 P1] p100 Green fp{39}"},
          {"LinearDimension(A) [P3 P2] p100 Green fp{39}"}}},
        {"factor -30",
         std::make_shared<AlignedDimGenAlgoDefSettings>(100, -30, 1e-6, 1e-4),
         {{"LinearDimension(A) [P4 P3] p100 Green fp{39}"},
          {"OffsetDimension [L4 L2] p70 Green fp{39}"},
          {"LinearDimension(A) [P1 P4] p100 Green fp{39}"},
          {"OffsetDimension [L1 L3] p70 Green fp{39}"},
          {"LinearDimension(A) [P2 P1] p100 Green fp{39}"},
          {"LinearDimension(A) [P3 P2] p100 Green fp{39}"}}},
        // Settings of another class raise the offset dimensions by nothing.
        {"plain settings",
         std::make_shared<AlgoSettings<AlignedDimGenAlgoDef>>(100, 1e-6, 1e-4),
         {{"LinearDimension(A) [P4 P3] p100 Green fp{39}"},
          {"OffsetDimension [L4 L2] p100 Green fp{39}"},
          {"LinearDimension(A) [P1 P4] p100 Green fp{39}"},
          {"OffsetDimension [L1 L3] p100 Green fp{39}"},
          {"LinearDimension(A) [P2 P1] p100 Green fp{39}"},
          {"LinearDimension(A) [P3 P2] p100 Green fp{39}"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(SlantedDrawingFixtures::tiltedRectangle());
        // The recipe's option, not the algorithm's settings, decides whether offset dimensions are
        // made. The tilted rectangle then gives six requirements, four aligned and two offset,
        // instead of four.
        harness.settings().createOffsetDimensions = true;
        EXPECT_EQ(alignedOf(harness, c.settings), c.expected);
    }

    // The inclined sides of the trapezoid and of the right triangle meet no line across them: no offset
    // dimension can stand in for their aligned dimensions.
    RecipeHarness trapezoid(SlantedDrawingFixtures::trapezoid());
    trapezoid.settings().createOffsetDimensions = true;
    EXPECT_EQ(alignedOf(trapezoid), (Requirements{{"LinearDimension(A) [P1 P4] p100 Green fp{39}"},
                                                  {"LinearDimension(A) [P3 P2] p100 Green fp{39}"}}));
    RecipeHarness triangle(SlantedDrawingFixtures::rightTriangle());
    triangle.settings().createOffsetDimensions = true;
    EXPECT_EQ(alignedOf(triangle), (Requirements{{"LinearDimension(A) [P3 P2] p100 Green fp{39}"}}));
}

// The sum of priority and factor has to be clamped, since overflow of a signed integer is
// undefined. 100 plus the largest value stays at 9223372036854775807, and -100 plus the smallest
// stays at -9223372036854775808.
TEST(AlignedDimGenAlgoTest, TheOffsetPriorityStopsAtTheLimitsOfItsType)
{
    struct Case {
        std::int64_t priority;
        std::int64_t factor;
        const char* offset;
    };
    // Priority and factor share a sign in both rows, because a sum of two values with opposite
    // signs cannot leave the range.
    const Case cases[] = {
        {100, std::numeric_limits<std::int64_t>::max(), "OffsetDimension [L4 L2] p9223372036854775807 Green fp{39}"},
        {-100, std::numeric_limits<std::int64_t>::min(), "OffsetDimension [L4 L2] p-9223372036854775808 Green fp{39}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        RecipeHarness harness(SlantedDrawingFixtures::tiltedRectangle());
        harness.settings().createOffsetDimensions = true;
        const Requirements requirements =
            alignedOf(harness, std::make_shared<AlignedDimGenAlgoDefSettings>(c.priority, c.factor, 1e-6, 1e-4));
        // Guards the index below: with fewer than two requirements, reading element 1 would be out
        // of bounds.
        ASSERT_GE(requirements.size(), 2U);
        // The offset dimension is second because it directly follows the aligned dimension of the
        // first side.
        EXPECT_EQ(requirements[1], (SlantedTest::Requirement{c.offset}));
    }
}

// The limit is compared after a dimension has been added, and the run ends once the recipe holds
// more than the limit. The result is therefore one above it, as long as there are sides left.
TEST(AlignedDimGenAlgoTest, StopsAtTheRecipeLimit)
{
    struct Case {
        std::uint64_t limit;
        std::size_t requirements;
    };
    // Limit 0 still lets one through and limit 1 lets two. Limit 3 gives 4, which is also the
    // number of sides, so limit 10 gives no more.
    const Case cases[] = {{0, 1}, {1, 2}, {3, 4}, {10, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        RecipeHarness harness(SlantedDrawingFixtures::tiltedRectangle());
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = c.limit;
        EXPECT_EQ(alignedOf(harness).size(), c.requirements);
    }
    // With offset dimensions the limit is tested after each pair.
    RecipeHarness withOffsets(SlantedDrawingFixtures::tiltedRectangle());
    withOffsets.settings().createOffsetDimensions = true;
    withOffsets.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
    EXPECT_EQ(alignedOf(withOffsets).size(), 1U);
}

// Goes through the engine's pipeline with the table's own settings instead of settings passed by
// the test. The p100 and p200 below show that the table supplies priority 100 and factor 100, not
// the priority 1 of the definition's enabled settings.
TEST(AlignedDimGenAlgoTest, TheBuiltInTableRunsItWithItsDefaults)
{
    RecipeHarness harness(SlantedDrawingFixtures::tiltedRectangle());
    harness.settings().createOffsetDimensions = true;
    // Restricts the pipeline to this algorithm's number; requirements from other algorithms would
    // otherwise mix into the list.
    SlantedTest::runOnly(harness, {AlignedDimGenAlgoDef::kAlgoNum});
    ASSERT_TRUE(harness.runPipeline());
    // Compared in sorted form, so the test does not depend on the order in which the pipeline
    // leaves the recipe. These are the same six requirements as in the "factor 100" case above.
    EXPECT_EQ(SlantedTest::sortedRequirementsOf(harness),
              (Requirements{{"LinearDimension(A) [P1 P4] p100 Green fp{39}"},
                            {"LinearDimension(A) [P2 P1] p100 Green fp{39}"},
                            {"LinearDimension(A) [P3 P2] p100 Green fp{39}"},
                            {"LinearDimension(A) [P4 P3] p100 Green fp{39}"},
                            {"OffsetDimension [L1 L3] p200 Green fp{39}"},
                            {"OffsetDimension [L4 L2] p200 Green fp{39}"}}));
}

}  // namespace
}  // namespace Vemo
