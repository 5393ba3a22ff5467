// Tests of the high-priority angular dimension identifier a host registers and its settings: the number,
// footprint and definition name, which angular dimensions get the settings' priority under the threshold
// factor, and the factor's settings text.
#include "vemo/modifiers/HighPriorityAngularDimIdentifierAlgo.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/MergeModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using merger_test::bits;

using HighPriorityDef =
    HostAlgorithmDef<HighPriorityAngularDimIdentifierAlgo, HighPriorityAngularDimIdentifierAlgoSettings>;

// Horizontal lines, each named by its length: E100 (the longest), E70, E60, E45, E40, E20.
const char* const kLines = R"({
  "points": {"A0": {"x": 0, "y": 0}, "B0": {"x": 100, "y": 0}, "A1": {"x": 0, "y": 10}, "B1": {"x": 70, "y": 10},
             "A2": {"x": 0, "y": 20}, "B2": {"x": 60, "y": 20}, "A3": {"x": 0, "y": 30}, "B3": {"x": 45, "y": 30},
             "A4": {"x": 0, "y": 40}, "B4": {"x": 40, "y": 40}, "A5": {"x": 0, "y": 50}, "B5": {"x": 20, "y": 50}},
  "curves": {"E100": {"type": "SketchLine", "start_point": "A0", "end_point": "B0"},
             "E70": {"type": "SketchLine", "start_point": "A1", "end_point": "B1"},
             "E60": {"type": "SketchLine", "start_point": "A2", "end_point": "B2"},
             "E45": {"type": "SketchLine", "start_point": "A3", "end_point": "B3"},
             "E40": {"type": "SketchLine", "start_point": "A4", "end_point": "B4"},
             "E20": {"type": "SketchLine", "start_point": "A5", "end_point": "B5"}}
})";

// The name has to match in full: the last test passes its opening part, ThresholdFactor, as a key
// and expects the factor to stay as it was.
const char* const kFactorKey = "ThresholdFactorForHighPriorityAngularDimEdgeLength";

TEST(HighPriorityAngularDimIdentifierAlgoTest, NumberFootprintAndDefinition)
{
    merger_test::expectIdentity<HighPriorityAngularDimIdentifierAlgo, HighPriorityDef>(
        118, "HighPriorityAngularDimIdentifierAlgo", AlgorithmType::PriorityModifier);
    // The footprint bit follows from the number: with 64 bits to a word, 118 = 64 + 54, so it is
    // bit 54 of the second word. Changing the number moves this bit too.
    EXPECT_EQ(HighPriorityAngularDimIdentifierAlgo::footPrint().word(1), std::uint64_t{1} << 54);
}

// The threshold is the factor times the longest line of the drawing, here 0.5 x 100 = 50. One edge
// must be longer than that and the other longer than half of it, 25, in either order. E60 with E40
// passes, E60 with E20 fails on the second condition, and E40 with E45 fails because neither
// exceeds 50.
TEST(HighPriorityAngularDimIdentifierAlgoTest, LongEdgesAgainstTheLongestLineGetTheSettingsPriority)
{
    struct Case {
        const char* name;
        double factor;
        const char* first;
        const char* second;
        bool qualifies;
    };
    // E100 sets the threshold even in the cases that do not measure it. If the longer edge of the
    // dimension itself were used, E40 with E45 would be held against 22.5 and would qualify. The
    // comparison is strict: with factor 1, E100 is not longer than 100.
    const Case cases[] = {
        {"both above the threshold 50", 0.5, "E60", "E70", true},
        {"one above, the other above half of it", 0.5, "E60", "E40", true},
        {"the same the other way round", 0.5, "E40", "E60", true},
        {"one above, the other not above half of it", 0.5, "E60", "E20", false},
        {"both at most the threshold", 0.5, "E40", "E45", false},
        {"factor 0: every dimension with edges of length", 0.0, "E20", "E40", true},
        {"factor 1: edges would have to be longer than the longest line", 1.0, "E100", "E100", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case keeps the priority and footprint set by one case from
        // reaching the next.
        RecipeHarness harness = RecipeHarness::fromJson(kLines);
        auto dimension = std::make_shared<AngularDimension>(harness.document().curveAs<IViewLine>(c.first),
                                                            harness.document().curveAs<IViewLine>(c.second));
        // Bit 38 and priority 100 are the starting state. A dimension that does not qualify must
        // keep exactly these, and one that qualifies must keep bit 38 alongside the new bit.
        harness.seed(dimension, bits({38}), 100);
        HighPriorityDef def;
        const auto result =
            harness.run(def, std::make_shared<HighPriorityAngularDimIdentifierAlgoSettings>(7000, c.factor));
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        // The settings' value replaces the old priority and is not added to it: the result is
        // 7000, not 7100.
        EXPECT_EQ(dimension->priority(), c.qualifies ? 7000 : 100);
        EXPECT_EQ(dimension->footPrintValue(), c.qualifies ? bits({38, 118}) : bits({38}));
    }
}

TEST(HighPriorityAngularDimIdentifierAlgoTest, PlainSettingsReadAsFactorZeroAndEmptyContextsFail)
{
    RecipeHarness harness = RecipeHarness::fromJson(kLines);
    auto dimension = std::make_shared<AngularDimension>(harness.document().curveAs<IViewLine>("E20"),
                                                        harness.document().curveAs<IViewLine>("E40"));
    harness.seed(dimension, bits({38}), 100);
    // These plain settings carry no threshold factor. The pair E20 and E40 shows which value is
    // then used: with 0.5 neither edge would exceed 50 and the priority would stay 100, while with
    // 0 both edges exceed the threshold and the priority becomes 900.
    EXPECT_TRUE(merger_test::runConstructed<HighPriorityAngularDimIdentifierAlgo>(
        harness, std::make_shared<AlgoSettings<HighPriorityAngularDimIdentifierAlgoDef>>(900, 1e-6, 1e-4)));
    EXPECT_EQ(dimension->priority(), 900);
    HighPriorityAngularDimIdentifierAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    // An empty context counts as failure here, whereas the strategy modifier and the offset-ends
    // reducer return true for one.
    EXPECT_FALSE(empty.execute());
}

TEST(HighPriorityAngularDimIdentifierAlgoSettingsTest, DefaultsAndTheFactorKey)
{
    const HighPriorityAngularDimIdentifierAlgoSettings on{TurnOn{}};
    const HighPriorityAngularDimIdentifierAlgoSettings off{TurnOff{}};
    const HighPriorityAngularDimIdentifierAlgoSettings full;
    EXPECT_TRUE(on.isEnabled());
    EXPECT_FALSE(off.isEnabled());
    EXPECT_TRUE(full.isEnabled());
    // The three ways of construction may differ only in the enabled flag; the values below have to
    // agree for all of them.
    for (const auto* settings : {&on, &off, &full}) {
        EXPECT_EQ(settings->priorityValue(), 1);
        EXPECT_EQ(settings->linearTolerance(), 1e-6);
        EXPECT_EQ(settings->angularTolerance(), 1e-4);
        EXPECT_EQ(settings->thresholdFactorForHighPriorityAngularDimEdgeLength(), 0.0);
        EXPECT_EQ(settings->algoDefDescription(), "HighPriorityAngularDimIdentifierAlgo");
    }

    // The factor comes second, ahead of the two tolerances, while the plain settings take the
    // linear tolerance in that place. Both are doubles, so a mix-up would compile without
    // complaint.
    HighPriorityAngularDimIdentifierAlgoSettings written(5, 0.5, 1e-6, 1e-4);
    const std::string text = written.serialize();
    // The factor is written as quoted text with six decimals, so 0.5 appears as 0.500000.
    EXPECT_NE(text.find(std::string("\"") + kFactorKey + "\": \"0.500000\""), std::string::npos) << text;
    // Starts with priority 1 and factor 0, so the 5 and 0.5 found afterwards can only have come
    // from the text.
    HighPriorityAngularDimIdentifierAlgoSettings read{TurnOn{}};
    read.deserialize(text);
    EXPECT_EQ(read.thresholdFactorForHighPriorityAngularDimEdgeLength(), 0.5);
    EXPECT_EQ(read.priorityValue(), 5);

    // Other keys are ignored; a value that is no number throws the standard conversion's exception.
    read.deserializeKeyValue("ThresholdFactor", "0.75");
    EXPECT_EQ(read.thresholdFactorForHighPriorityAngularDimEdgeLength(), 0.5);
    EXPECT_THROW(read.deserializeKeyValue(kFactorKey, "half"), std::invalid_argument);
    // This text is a well-formed number but too large for a double, whose largest value is about
    // 1.8e308, hence a different exception from the one for text without digits.
    EXPECT_THROW(read.deserializeKeyValue(kFactorKey, "1e999"), std::out_of_range);
}

}  // namespace
}  // namespace Vemo
