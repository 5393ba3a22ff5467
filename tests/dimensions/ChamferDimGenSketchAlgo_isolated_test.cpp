// Tests of the chamfer sketch dimension generator, which a host registers, and of its settings: the table
// registers the definition as a host does; the chamfers' own dimensions by strategy (with and without
// merging equal chamfers), reused dimensions, the spans of the sides beside the chamfers and their datums,
// the recipe limit, and a pipeline run with the definition registered.
#include "vemo/dimensions/ChamferDimGenSketchAlgo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmsInitializer.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/DrawingFixtures.h"
#include "support/RecipeHarness.h"
#include "support/SettingsTextExpectations.h"
#include "support/SlantedDrawingFixtures.h"
#include "support/SlantedTestSupport.h"

namespace Vemo {
namespace {

using SlantedTest::Requirement;
using SlantedTest::Requirements;

using ChamferSketchDef = HostAlgorithmDef<ChamferDimGenSketchAlgo, ChamferDimGenAlgoSettings>;

// The span priority and the chamfer priority of the runs below.
constexpr std::int64_t kSpanPriority = 300;
constexpr std::int64_t kChamferPriority = 700;

// The definition as a host registers it (with its default settings), once per process.
IAutoDimensionAlgorithmDef& registeredDefinition()
{
    static IAutoDimensionAlgorithmDef* const registered = [] {
        AlgorithmsInitializer::init();
        auto& manager = AutoDimensionAlgoManager::getManager();
        manager.registerAlgoDef(std::make_unique<ChamferSketchDef>());
        manager.registerDefaultSetting(
            std::make_shared<ChamferDimGenAlgoSettings>(kSpanPriority, kChamferPriority, AlignedAndAngle, false));
        return manager.getAlgoDef("ChamferDimGenSketchAlgo");
    }();
    return *registered;
}

Requirements sketchDimensions(RecipeHarness& harness, ChamferDimensionStrategy strategy, bool mergeEqual = false)
{
    const auto result =
        harness.run(registeredDefinition(),
                    std::make_shared<ChamferDimGenAlgoSettings>(kSpanPriority, kChamferPriority, strategy, mergeEqual));
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    return SlantedTest::requirementsOf(harness);
}

// ---------------------------------------------------------------------------------------------
// Settings and identity.

using settings_text::keyLine;

void expectSettings(const ChamferDimGenAlgoSettings& settings, bool enabled, std::int64_t priority,
                    std::int64_t offsetPriority, unsigned strategy, bool mergeEqual)
{
    EXPECT_EQ(settings.isEnabled(), enabled);
    EXPECT_EQ(settings.priorityValue(), priority);
    EXPECT_EQ(settings.offsetChamferDimPriority, offsetPriority);
    EXPECT_EQ(static_cast<unsigned>(settings.chamferDimStrategy), strategy);
    EXPECT_EQ(settings.mergeEqualChamferDims, mergeEqual);
    EXPECT_EQ(settings.linearTolerance(), 1e-6);
    EXPECT_EQ(settings.angularTolerance(), 1e-4);
    EXPECT_EQ(settings.reservedValue, 1);
}

TEST(ChamferDimGenAlgoSettingsTest, ConstructorsGiveTheOwnDefaultsAndValues)
{
    EXPECT_EQ(ChamferDimGenAlgoSettings().algoDefDescription(), "ChamferDimGenSketchAlgo");
    expectSettings(ChamferDimGenAlgoSettings(), true, 1, 1, 0, false);
    expectSettings(ChamferDimGenAlgoSettings(TurnOn{}), true, 1, 1, 0, false);
    expectSettings(ChamferDimGenAlgoSettings(TurnOff{}), false, 1, 1, 0, false);
    expectSettings(ChamferDimGenAlgoSettings(40, -5, HorizontalAndAngle, true), true, 40, -5, 2, true);

    ChamferDimGenAlgoSettings assigned;
    assigned = ChamferDimGenAlgoSettings(40, -5, AlignedAndAngle, true);
    expectSettings(assigned, true, 40, -5, 1, true);
    const ChamferDimGenAlgoSettings copy(assigned);
    expectSettings(copy, true, 40, -5, 1, true);
}

TEST(ChamferDimGenAlgoSettingsTest, WritesAndReadsTheStrategyAndTheChamferPriority)
{
    const std::string text = "{\n" + keyLine("Enabled", "1") + keyLine("PriorityValue", "40") +
                             keyLine("LinearTolerance", "0.000001") + keyLine("AngularTolerance", "0.000100") +
                             keyLine("ChamferDimStrategy", "2") + keyLine("OffsetChamferDimPriority", "-5", true) +
                             "\t\t\t\t\t}\n";
    EXPECT_EQ(ChamferDimGenAlgoSettings(40, -5, HorizontalAndAngle, false).serialize(), text);
    // The merge flag is not part of the text.
    EXPECT_EQ(ChamferDimGenAlgoSettings(40, -5, HorizontalAndAngle, true).serialize(), text);

    ChamferDimGenAlgoSettings read{TurnOn{}};
    read.deserialize(text);
    expectSettings(read, true, 40, -5, 2, false);

    struct Case {
        const char* value;
        unsigned strategy;
    };
    // The strategy keeps the low 16 bits of the unsigned number read.
    const Case strategies[] = {{"1", 1}, {"7", 7}, {"65538", 2}, {"-1", 65535}, {" 2x", 2}};
    for (const auto& c : strategies) {
        SCOPED_TRACE(c.value);
        ChamferDimGenAlgoSettings settings;
        settings.deserialize(keyLine("ChamferDimStrategy", c.value));
        EXPECT_EQ(static_cast<unsigned>(settings.chamferDimStrategy), c.strategy);
    }

    // Keys that differ in any character are ignored.
    ChamferDimGenAlgoSettings untouched(40, -5, HorizontalAndAngle, false);
    untouched.deserialize(keyLine("chamferDimStrategy", "1") + keyLine("OffsetChamferDimPriority ", "9") +
                          keyLine("MergeEqualChamferDims", "1"));
    expectSettings(untouched, true, 40, -5, 2, false);
}

TEST(ChamferDimGenAlgoSettingsTest, BadValuesThrowAndKeepTheFields)
{
    struct Case {
        const char* key;
        const char* value;
        bool outOfRange;
        const char* message;
    };
    const Case cases[] = {
        {"ChamferDimStrategy", "abc", false, "invalid stoull argument"},
        {"ChamferDimStrategy", "18446744073709551616", true, "stoull argument out of range"},
        {"OffsetChamferDimPriority", "", false, "invalid stoll argument"},
        {"OffsetChamferDimPriority", "9223372036854775808", true, "stoll argument out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        ChamferDimGenAlgoSettings settings(40, -5, HorizontalAndAngle, false);
        const std::string before = settings.serialize();
        try {
            settings.deserialize(keyLine(c.key, c.value));
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_TRUE(c.outOfRange);
            EXPECT_STREQ(e.what(), c.message);
        } catch (const std::invalid_argument& e) {
            EXPECT_FALSE(c.outOfRange);
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(settings.serialize(), before);
    }
}

TEST(ChamferDimGenSketchAlgoTest, TheHostsDefinitionCarriesItsNumberNameAndSettings)
{
    const BitSet<2>& footPrint = ChamferDimGenSketchAlgo::footPrint();
    EXPECT_EQ(&footPrint, &ChamferDimGenSketchAlgo::footPrint());
    EXPECT_EQ(footPrint.word(0), 0U);
    EXPECT_EQ(footPrint.word(1), std::uint64_t{1} << 36);

    IAutoDimensionAlgorithmDef& def = registeredDefinition();
    EXPECT_EQ(def.name(), "ChamferDimGenSketchAlgo");
    EXPECT_EQ(def.getAlgoNum(), 100U);
    EXPECT_EQ(def.getFootPrint().word(1), footPrint.word(1));
    EXPECT_EQ(def.type(), AlgorithmType::DimensionGenerator);
    const auto made = def.createAlgorithmSettings(TurnOn{});
    ASSERT_EQ(typeid(*made), typeid(ChamferDimGenAlgoSettings));

    // Plain settings filed under the name become the class's enabled defaults with their base values.
    const auto converted =
        def.cloneSettings(std::make_shared<AlgoSettings<ChamferDimGenSketchAlgoDef>>(40, 1e-6, 1e-4));
    ASSERT_EQ(typeid(*converted), typeid(ChamferDimGenAlgoSettings));
    expectSettings(static_cast<const ChamferDimGenAlgoSettings&>(*converted), true, 40, 1, 0, false);
}

// ---------------------------------------------------------------------------------------------
// The generator.

// The spans of the chamfered rectangle in a chain recipe: its vertical side L2 and its horizontal side L4
// are shared with no other chamfer; each spans the part.
const Requirement kHeightSpan = {"LinearDimension(V) [P1 P5] p300 Green fp{100}",
                                 "LinearDimension(V) [P2 P4] p300 Green fp{100}"};
const Requirement kWidthSpan = {"LinearDimension(H) [P1 P2] p300 Green fp{100}",
                                "LinearDimension(H) [P5 P3] p300 Green fp{100}"};

TEST(ChamferDimGenSketchAlgoTest, EachStrategyMakesItsDimensionsOfTheChamfer)
{
    struct Case {
        const char* name;
        ChamferDimensionStrategy strategy;
        Requirements expected;
    };
    const Case cases[] = {
        // The offsets from each neighbour to the chamfer's far end: its two legs.
        {"horizontal and vertical",
         HorizontalAndVertical,
         {{"OffsetDimension [L2 P4] p700 Green fp{100}"},
          {"OffsetDimension [L4 P3] p700 Green fp{100}"},
          kHeightSpan,
          kWidthSpan}},
        // The angle to the horizontal neighbour (here the second one) and the chamfer's length.
        {"aligned and angle",
         AlignedAndAngle,
         {{"AngularDimension [L3 L4] p700 Green fp{100}"},
          {"LinearDimension(A) [P3 P4] p700 Green fp{100}"},
          kHeightSpan,
          kWidthSpan}},
        // The angle to the horizontal second neighbour and the offset from it to the end that does not
        // touch it.
        {"horizontal and angle",
         HorizontalAndAngle,
         {{"AngularDimension [L3 L4] p700 Green fp{100}"},
          {"OffsetDimension [L4 P3] p700 Green fp{100}"},
          kHeightSpan,
          kWidthSpan}},
        {"any other value: spans only", static_cast<ChamferDimensionStrategy>(3), {kHeightSpan, kWidthSpan}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(DrawingFixtures::chamferedRectangle());
        harness.settings().strategy = 1;
        EXPECT_EQ(sketchDimensions(harness, c.strategy), c.expected);
    }
}

TEST(ChamferDimGenSketchAlgoTest, MergingPutsTheDimensionsOfEqualChamfersTogether)
{
    struct Case {
        const char* name;
        ChamferDimensionStrategy strategy;
        bool mergeEqual;
        Requirements chamferDimensions;
    };
    const Case cases[] = {
        {"offsets, not merged",
         HorizontalAndVertical,
         false,
         {{"OffsetDimension [L1 P3] p700 Green fp{100}"},
          {"OffsetDimension [L2 P2] p700 Green fp{100}"},
          {"OffsetDimension [L2 P5] p700 Green fp{100}"},
          {"OffsetDimension [L3 P4] p700 Green fp{100}"},
          {"OffsetDimension [L3 P7] p700 Green fp{100}"},
          {"OffsetDimension [L4 P6] p700 Green fp{100}"},
          {"OffsetDimension [L4 P1] p700 Green fp{100}"},
          {"OffsetDimension [L1 P8] p700 Green fp{100}"}}},
        // Offsets measuring in parallel directions: from the horizontal sides, and from the vertical ones.
        {"offsets, merged",
         HorizontalAndVertical,
         true,
         {{"OffsetDimension [L1 P3] p700 Green fp{100}", "OffsetDimension [L3 P4] p700 Green fp{100}",
           "OffsetDimension [L3 P7] p700 Green fp{100}", "OffsetDimension [L1 P8] p700 Green fp{100}"},
          {"OffsetDimension [L2 P2] p700 Green fp{100}", "OffsetDimension [L2 P5] p700 Green fp{100}",
           "OffsetDimension [L4 P6] p700 Green fp{100}", "OffsetDimension [L4 P1] p700 Green fp{100}"}}},
        {"angles and lengths, merged",
         AlignedAndAngle,
         true,
         {{"AngularDimension [L1 C1] p700 Green fp{100}", "AngularDimension [C2 L3] p700 Green fp{100}",
           "AngularDimension [L3 C3] p700 Green fp{100}", "AngularDimension [C4 L1] p700 Green fp{100}"},
          {"LinearDimension(A) [P2 P3] p700 Green fp{100}", "LinearDimension(A) [P4 P5] p700 Green fp{100}",
           "LinearDimension(A) [P6 P7] p700 Green fp{100}", "LinearDimension(A) [P8 P1] p700 Green fp{100}"}}},
        // Without a geometric test: every further offset joins the first.
        {"angles and offsets, merged",
         HorizontalAndAngle,
         true,
         {{"AngularDimension [L1 C1] p700 Green fp{100}", "AngularDimension [C2 L3] p700 Green fp{100}",
           "AngularDimension [L3 C3] p700 Green fp{100}", "AngularDimension [C4 L1] p700 Green fp{100}"},
          {"OffsetDimension [L1 P3] p700 Green fp{100}", "OffsetDimension [L3 P4] p700 Green fp{100}",
           "OffsetDimension [L3 P7] p700 Green fp{100}", "OffsetDimension [L1 P8] p700 Green fp{100}"}}},
    };
    // Each side has chamfers at both ends: found from both groups, the width and the height once each.
    const Requirements spans = {
        {"LinearDimension(H) [P8 P3] p300 Green fp{100}", "LinearDimension(H) [P7 P4] p300 Green fp{100}"},
        {"LinearDimension(V) [P1 P6] p300 Green fp{100}", "LinearDimension(V) [P2 P5] p300 Green fp{100}"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(SlantedDrawingFixtures::fourChamfers());
        harness.settings().strategy = 1;
        Requirements expected = c.chamferDimensions;
        expected.insert(expected.end(), spans.begin(), spans.end());
        EXPECT_EQ(sketchDimensions(harness, c.strategy, c.mergeEqual), expected);
    }
}

TEST(ChamferDimGenSketchAlgoTest, AnOffsetTheRecipeAlreadyHeldTakesPartInTheMerge)
{
    // The first offset the strategy makes is absorbed by the one already held; the further offsets that
    // measure in its direction join that one's requirement.
    RecipeHarness harness(SlantedDrawingFixtures::fourChamfers());
    harness.settings().strategy = 1;
    const auto& document = harness.document();
    harness.seed(std::make_shared<OffsetDimension>(document.curveAs<IViewLine>("L1"), document.point("P3")),
                 BitSet<2>(), 50);
    const Requirements requirements = sketchDimensions(harness, HorizontalAndVertical, true);
    ASSERT_EQ(requirements.size(), 4U);
    EXPECT_EQ(
        requirements[0],
        (Requirement{"OffsetDimension [L1 P3] p700 Green fp{100}", "OffsetDimension [L3 P4] p700 Green fp{100}",
                     "OffsetDimension [L3 P7] p700 Green fp{100}", "OffsetDimension [L1 P8] p700 Green fp{100}"}));
    EXPECT_EQ(
        requirements[1],
        (Requirement{"OffsetDimension [L2 P2] p700 Green fp{100}", "OffsetDimension [L2 P5] p700 Green fp{100}",
                     "OffsetDimension [L4 P6] p700 Green fp{100}", "OffsetDimension [L4 P1] p700 Green fp{100}"}));
}

TEST(ChamferDimGenSketchAlgoTest, ChamfersShareABucketWhenTheirLengthsAgreeWithin1e6)
{
    struct Case {
        double secondLength;
        std::size_t lengthRequirements;
    };
    const Case cases[] = {{2.0, 1}, {2.0000005, 1}, {2.00001, 2}, {3.0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondLength);
        RecipeHarness harness(SlantedDrawingFixtures::rectangleWithTwoChamfers(2.0, c.secondLength));
        sketchDimensions(harness, AlignedAndAngle, true);
        std::size_t lengthRequirements = 0;
        for (const auto& requirement : harness.requirements()) {
            const auto& first = requirement->fungibleConstraints().front();
            const auto linear = std::dynamic_pointer_cast<LinearDimension>(first);
            lengthRequirements += linear && linear->directionType() == LinearDimension::Aligned ? 1 : 0;
        }
        EXPECT_EQ(lengthRequirements, c.lengthRequirements);
    }
}

TEST(ChamferDimGenSketchAlgoTest, ReusesTheAngleAndTheLengthTheRecipeHoldsAtTheStrategysPriority)
{
    RecipeHarness harness(DrawingFixtures::chamferedRectangle());
    harness.settings().strategy = 1;
    const auto& document = harness.document();
    // Proposed by other generators: a horizontal dimension between the chamfer's ends, worth more than the
    // chamfer priority, and the angle between the chamfer and its horizontal neighbour in the other order.
    harness.seed(
        std::make_shared<LinearDimension>(document.point("P3"), document.point("P4"), LinearDimension::Horizontal),
        ChamferDimGenAlgoDef::footPrint(), 5000);
    harness.seed(
        std::make_shared<AngularDimension>(document.curveAs<IViewLine>("L4"), document.curveAs<IViewLine>("L3")),
        BitSet<2>(), 9000);
    // Both take the chamfer priority (lower than they had) and the generator's footprint; no new ones.
    EXPECT_EQ(sketchDimensions(harness, AlignedAndAngle),
              (Requirements{{"LinearDimension(H) [P3 P4] p700 Green fp{27,100}"},
                            {"AngularDimension [L4 L3] p700 Green fp{100}"},
                            kHeightSpan,
                            kWidthSpan}));
}

TEST(ChamferDimGenSketchAlgoTest, ChamferEndsAndNeighboursDecideWhatIsMade)
{
    struct Case {
        const char* name;
        std::function<SketchDocument()> sketch;
        ChamferDimensionStrategy strategy;
        Requirements expected;
    };
    const Case cases[] = {
        // A third curve at the chamfer's start: no offset from that end.
        {"a third curve at an end",
         &SlantedDrawingFixtures::chamferWithThirdCurve,
         HorizontalAndVertical,
         {{"OffsetDimension [L4 P3] p700 Green fp{100}"}, kHeightSpan, kWidthSpan}},
        // Between two inclined lines: the offsets, the length without an angle, nothing for strategy 2, and
        // no spans.
        {"inclined neighbours, offsets",
         &SlantedDrawingFixtures::chamferBetweenInclinedLines,
         HorizontalAndVertical,
         {{"OffsetDimension [L1 P3] p700 Green fp{100}"}, {"OffsetDimension [L2 P2] p700 Green fp{100}"}}},
        {"inclined neighbours, length",
         &SlantedDrawingFixtures::chamferBetweenInclinedLines,
         AlignedAndAngle,
         {{"LinearDimension(A) [P2 P3] p700 Green fp{100}"}}},
        {"inclined neighbours, offset and angle",
         &SlantedDrawingFixtures::chamferBetweenInclinedLines,
         HorizontalAndAngle,
         {}},
        // Two chamfers sharing an inclined side: attended to, without a span.
        {"shared inclined side",
         &SlantedDrawingFixtures::tiltedRectangleWithTwoChamfers,
         static_cast<ChamferDimensionStrategy>(3),
         {}},
        // No chamfer next to a spline or between two arcs, and no error.
        {"beside a spline", &SlantedDrawingFixtures::chamferBesideSpline, AlignedAndAngle, {}},
        {"between two arcs", &DrawingFixtures::straightSlot, AlignedAndAngle, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(c.sketch());
        harness.settings().strategy = 1;
        EXPECT_EQ(sketchDimensions(harness, c.strategy), c.expected);
    }
}

TEST(ChamferDimGenSketchAlgoTest, ABaselineRecipeMeasuresTheSpansFromTheDatumCorner)
{
    struct Case {
        const char* name;
        std::uint16_t recipeStrategy;
        Datum corner;
        const char* datumPoint;
        Requirements expected;
    };
    // The L-shape's chamfer group reaches x 20 to 60 and y 0 to 20; the part reaches x 0 to 60, y 0 to 50.
    const Case cases[] = {
        {"chain recipe: over the group",
         1,
         kDatumMinXMinY,
         nullptr,
         {{"LinearDimension(V) [P1 P5] p300 Green fp{100}", "LinearDimension(V) [P2 P4] p300 Green fp{100}"},
          {"LinearDimension(H) [P5 P3] p300 Green fp{100}", "LinearDimension(H) [P6 P3] p300 Green fp{100}",
           "LinearDimension(H) [P5 P2] p300 Green fp{100}"}}},
        // From the view's lowest-x point to the group's highest x; along y the datum corner is the group's.
        {"baseline, datum corner 0",
         2,
         kDatumMinXMinY,
         nullptr,
         {{"LinearDimension(V) [P1 P5] p300 Green fp{100}", "LinearDimension(V) [P2 P4] p300 Green fp{100}"},
          {"LinearDimension(H) [P1 P2] p300 Green fp{100}", "LinearDimension(H) [P7 P3] p300 Green fp{100}"}}},
        // From the group's lowest y to the view's highest-y point; along x to the view's highest-x point,
        // which is the group's.
        {"baseline, datum corner 3",
         2,
         kDatumMaxXMaxY,
         nullptr,
         {{"LinearDimension(V) [P1 P7] p300 Green fp{100}", "LinearDimension(V) [P2 P6] p300 Green fp{100}"},
          {"LinearDimension(H) [P5 P3] p300 Green fp{100}", "LinearDimension(H) [P6 P3] p300 Green fp{100}",
           "LinearDimension(H) [P5 P2] p300 Green fp{100}"}}},
        // With a datum point of the view the far side is that point: up to P7 along y; along x the corner's
        // point and P7 share their x, so that span measures nothing.
        {"baseline, datum corner 0, datum point P7",
         2,
         kDatumMinXMinY,
         "P7",
         {{"LinearDimension(V) [P1 P7] p300 Green fp{100}", "LinearDimension(V) [P2 P6] p300 Green fp{100}"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(SlantedDrawingFixtures::lShapeWithChamfer());
        harness.settings().strategy = c.recipeStrategy;
        harness.settings().datum = c.corner;
        if (c.datumPoint != nullptr) {
            harness.recipe().setDatum(
                harness.view(), findNonFungibleDimensionPoint(harness.chainInfo().viewData.front().getDimensionPoints(),
                                                              harness.document().point(c.datumPoint)));
        }
        EXPECT_EQ(sketchDimensions(harness, static_cast<ChamferDimensionStrategy>(3)), c.expected);
    }
}

TEST(ChamferDimGenSketchAlgoTest, StopsAtTheRecipeLimit)
{
    struct Case {
        std::uint64_t limit;
        std::size_t requirements;
    };
    // The strategy's additions are refused past the limit; the run ends after the first span that leaves
    // the recipe past it.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {100, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        RecipeHarness harness(DrawingFixtures::chamferedRectangle());
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = c.limit;
        EXPECT_EQ(sketchDimensions(harness, HorizontalAndVertical).size(), c.requirements);
    }
}

TEST(ChamferDimGenSketchAlgoTest, ADimensionOfTheSketchItselfIsReusedAtTheStrategysPriority)
{
    // The sketch's own aligned dimension of the chamfer's length reaches the recipe when the pipeline runs.
    RecipeHarness harness = RecipeHarness::fromJson(R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 60, "y": 30},
                 "P4": {"x": 50, "y": 40}, "P5": {"x": 0, "y": 40}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P1"}},
      "dimensions": {"D1": {"type": "SketchLinearDimension", "entity_one": "P3", "entity_two": "P4",
                            "orientation": "AlignedDimensionOrientation",
                            "parameter": {"name": "d0", "role": "Length", "value": 14.142135623730951,
                                          "type": "ModelParameter"}}}
    })");
    harness.settings().strategy = 1;
    SlantedTest::runOnly(harness, {registeredDefinition().getAlgoNum()});
    ASSERT_TRUE(harness.runPipeline());
    std::vector<std::string> lengths;
    for (const auto& proposal : harness.proposals(ConstraintType::LinearDimension)) {
        const auto linear = std::dynamic_pointer_cast<LinearDimension>(proposal);
        if (linear->directionType() == LinearDimension::Aligned) {
            lengths.push_back(SlantedTest::describe(harness, proposal));
        }
    }
    // One dimension of the chamfer's length, the sketch's own, now at the chamfer priority with the footprint.
    ASSERT_EQ(lengths.size(), 1U);
    EXPECT_NE(lengths.front().find("[P3 P4] p700 "), std::string::npos) << lengths.front();
    EXPECT_NE(lengths.front().find("fp{100}"), std::string::npos) << lengths.front();
}

TEST(ChamferDimGenSketchAlgoTest, RunsInThePipelineOnceTheHostRegistersIt)
{
    IAutoDimensionAlgorithmDef& def = registeredDefinition();
    RecipeHarness harness(DrawingFixtures::chamferedRectangle());
    harness.settings().strategy = 1;
    SlantedTest::runOnly(harness, {def.getAlgoNum()});
    ASSERT_TRUE(harness.runPipeline());
    // The registered default: strategy 1 at the chamfer priority, spans at the span priority.
    EXPECT_EQ(SlantedTest::sortedRequirementsOf(harness),
              (Requirements{{"AngularDimension [L3 L4] p700 Green fp{100}"},
                            {"LinearDimension(A) [P3 P4] p700 Green fp{100}"},
                            kWidthSpan,
                            kHeightSpan}));
}

}  // namespace
}  // namespace Vemo
