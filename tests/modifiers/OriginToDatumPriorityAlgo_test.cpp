// Tests of the origin-to-datum modifier a host registers: its number and footprint, which linear
// dimensions lose priority (those ending at a free point at the origin), and what it leaves alone.
#include "vemo/modifiers/OriginToDatumPriorityAlgo.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/MergeModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using merger_test::bits;
using merger_test::linear;
using merger_test::lines;
using merger_test::printed;

using OriginToDatumDef = HostAlgorithmDef<OriginToDatumPriorityAlgo, AlgoSettings<OriginToDatumPriorityAlgoDef>>;

// A rectangle P1 (10, 10) to P3 (70, 50) with free points O at the origin and F at (5, 5).
const char* const kSketch = R"({
  "points": {"P1": {"x": 10, "y": 10}, "P2": {"x": 70, "y": 10}, "P3": {"x": 70, "y": 50}, "P4": {"x": 10, "y": 50},
             "O": {"x": 0, "y": 0}, "F": {"x": 5, "y": 5}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// A line and a free point N at (0.0000005, 0).
const char* const kNearOrigin = R"({
  "points": {"P1": {"x": 10, "y": 10}, "P2": {"x": 70, "y": 10}, "N": {"x": 0.0000005, "y": 0}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"}}
})";

// Two lines meeting at Q1 at the origin.
const char* const kCornerAtOrigin = R"({
  "points": {"Q1": {"x": 0, "y": 0}, "Q2": {"x": 0, "y": -20}, "Q3": {"x": -20, "y": 0}, "P1": {"x": 10, "y": 10}},
  "curves": {"K1": {"type": "SketchLine", "start_point": "Q1", "end_point": "Q2"},
             "K2": {"type": "SketchLine", "start_point": "Q3", "end_point": "Q1"}}
})";

// Checks that the algorithm and its host definition agree on number 54, the bit that appears in
// the footprints expected below.
TEST(OriginToDatumPriorityAlgoTest, NumberFootprintAndDefinition)
{
    merger_test::expectIdentity<OriginToDatumPriorityAlgo, OriginToDatumDef>(54, "OriginToDatumPriorityAlgo",
                                                                             AlgorithmType::PriorityModifier);
}

// Each case seeds a single horizontal dimension at priority 100 and runs the modifier on it. To
// lose priority, one end must be at the origin and that point must belong to no curve. The zone
// stays Green throughout, since this modifier works on priority alone.
TEST(OriginToDatumPriorityAlgoTest, LowersDimensionsToAFreePointAtTheOrigin)
{
    struct Case {
        const char* name;
        const char* json;
        const char* start;
        const char* end;
        std::string expected;
    };
    // The first two cases swap the ends to show that either may be the origin point. F at (5, 5)
    // is free but too far away, N at 0.0000005 is inside the 1e-6 tolerance, and Q1 is exactly at
    // the origin but is where K1 and K2 meet, so it is not free.
    const Case cases[] = {
        {"from the free origin point", kSketch, "O", "P2", "LinearDimension [O P2] p50 Green fp{1,54}"},
        {"to the free origin point", kSketch, "P2", "O", "LinearDimension [P2 O] p50 Green fp{1,54}"},
        {"a free point off the origin", kSketch, "F", "P2", "LinearDimension [F P2] p100 Green fp{1}"},
        {"within 1e-6 of the origin", kNearOrigin, "N", "P2", "LinearDimension [N P2] p50 Green fp{1,54}"},
        {"a corner at the origin has curves", kCornerAtOrigin, "Q1", "P1", "LinearDimension [Q1 P1] p100 Green fp{1}"},
        {"between corners of the rectangle", kSketch, "P1", "P2", "LinearDimension [P1 P2] p100 Green fp{1}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case loads its own sketch and recipe, so a lowered priority cannot leak into the
        // next case.
        RecipeHarness harness = RecipeHarness::fromJson(c.json);
        harness.seed(linear(harness.document(), c.start, c.end, LinearDimension::Horizontal), bits({1}), 100);
        OriginToDatumDef def;
        // The first setting, 50, is the amount taken off: 100 - 50 gives the p50 in the expected
        // lines. The second, 1e-6, is the distance within which a point counts as lying at the
        // origin.
        const auto result =
            harness.run(def, std::make_shared<AlgoSettings<OriginToDatumPriorityAlgoDef>>(50, 1e-6, 1e-4));
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(lines(harness), (RequirementLines{{c.expected}})) << printed(lines(harness));
    }
}

// Puts two proposals from the origin point O into one recipe. Both would qualify by position, so
// the first stays only for being invalid, and the second shows what happens at the lower limit of
// the priority type.
TEST(OriginToDatumPriorityAlgoTest, InvalidAndOtherProposalsAreNotTouchedAndTheDecreaseSaturates)
{
    RecipeHarness harness = RecipeHarness::fromJson(kSketch);
    // A linear dimension missing its end is not valid.
    auto invalid = std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(harness.document().point("O")),
                                                     std::shared_ptr<IViewPoint>(), LinearDimension::Horizontal);
    // It starts at O, so without the validity check it would drop to 50 and gain bit 54.
    harness.seed(invalid, bits({1}), 100);
    auto low = linear(harness.document(), "O", "P1", LinearDimension::Vertical);
    harness.seed(low, bits({3}), 0);
    // Set after seeding, to leave room for a decrease of only 10. Subtracting the full 50 would
    // overflow a signed 64-bit integer, which is undefined behaviour in C++, so the result has to
    // be clamped at the minimum.
    low->setPriority(std::numeric_limits<std::int64_t>::min() + 10);
    OriginToDatumDef def;
    harness.run(def, std::make_shared<AlgoSettings<OriginToDatumPriorityAlgoDef>>(50, 1e-6, 1e-4));
    EXPECT_EQ(invalid->priority(), 100);
    EXPECT_EQ(invalid->footPrintValue(), bits({1}));
    EXPECT_EQ(low->priority(), std::numeric_limits<std::int64_t>::min());
    // Bit 54 is recorded even though the decrease was cut short.
    EXPECT_EQ(low->footPrintValue(), bits({3, 54}));
}

}  // namespace
}  // namespace Vemo
