// Tests of the angular priority modifier a host registers: its number and footprint, the raise by the
// longer edge against the view's longest line (truncated, held within the 64-bit range), one raise per
// view of the chain, and the views that change nothing.
#include "vemo/modifiers/AngularDimensionPriorityModifierAlgo.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/DrawingFixtures.h"
#include "support/MergeModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using merger_test::bits;

using AngularPriorityDef =
    HostAlgorithmDef<AngularDimensionPriorityModifierAlgo, AlgoSettings<AngularDimensionPriorityModifierAlgoDef>>;

// Horizontal lines, each named by its length: E100 (the longest), E80, E40 and E33.
const char* const kLines = R"({
  "points": {"A0": {"x": 0, "y": 0}, "B0": {"x": 100, "y": 0}, "A1": {"x": 0, "y": 10}, "B1": {"x": 80, "y": 10},
             "A2": {"x": 0, "y": 20}, "B2": {"x": 40, "y": 20}, "A3": {"x": 0, "y": 30}, "B3": {"x": 33, "y": 30}},
  "curves": {"E100": {"type": "SketchLine", "start_point": "A0", "end_point": "B0"},
             "E80": {"type": "SketchLine", "start_point": "A1", "end_point": "B1"},
             "E40": {"type": "SketchLine", "start_point": "A2", "end_point": "B2"},
             "E33": {"type": "SketchLine", "start_point": "A3", "end_point": "B3"}}
})";

// The dimension keeps the line objects of the document passed in, so the caller decides which
// sketch its edges belong to; one test below passes a sketch other than the harness's own.
std::shared_ptr<AngularDimension> angular(const SketchDocument& document, const char* first, const char* second)
{
    return std::make_shared<AngularDimension>(document.curveAs<IViewLine>(first), document.curveAs<IViewLine>(second));
}

// The first settings argument is the weight that scales the raise; the third is the angular
// tolerance, which these tests leave at one value because no expected priority here turns on it.
std::shared_ptr<IAlgoSettings> weight(std::int64_t p)
{
    return std::make_shared<AlgoSettings<AngularDimensionPriorityModifierAlgoDef>>(p, 1e-6, 1e-4);
}

TEST(AngularDimensionPriorityModifierAlgoTest, NumberFootprintAndDefinition)
{
    // The number 117 is also the bit the modifier leaves in a dimension's footprint, so the
    // bits({38, 117}) expected further down depends on it.
    merger_test::expectIdentity<AngularDimensionPriorityModifierAlgo, AngularPriorityDef>(
        117, "AngularDimensionPriorityModifierAlgo", AlgorithmType::PriorityModifier);
    // Footprint bits are stored in 64-bit words: bit 117 falls in word 1, which covers 64 to 127,
    // at position 117 - 64 = 53.
    EXPECT_EQ(AngularDimensionPriorityModifierAlgo::footPrint().word(1), std::uint64_t{1} << 53);
}

// The raise is weight * longer edge / longest line of the view, cut to a whole number and added to
// the priority. For edges 40 and 80 with weight 50 that is 50 * 80 / 100 = 40, so 1 becomes 41.
TEST(AngularDimensionPriorityModifierAlgoTest, RaisesByTheLongerEdgeAgainstTheLongestLine)
{
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        std::int64_t weight;
        std::int64_t priority;
        std::int64_t expected;
    };
    // The longest line is E100 in every row. The truncation row gives 10 * 33 / 100 = 3.3, which
    // adds 3 and ends at 4. In the last two rows the raise is a full +10 or -10 from a start 5
    // away from the limit, so a plain 64-bit addition would overflow; the sum has to stop at the
    // limit instead.
    const Case cases[] = {
        {"edges 40 and 80, weight 50", "E40", "E80", 50, 1, 41},
        {"the longer edge either way round", "E80", "E40", 50, 1, 41},
        {"3.3 is truncated", "E33", "E33", 10, 1, 4},
        {"a negative weight lowers", "E80", "E40", -50, 1, -39},
        {"held at the largest value", "E100", "E40", 10, std::numeric_limits<std::int64_t>::max() - 5,
         std::numeric_limits<std::int64_t>::max()},
        {"held at the smallest value", "E100", "E40", -10, std::numeric_limits<std::int64_t>::min() + 5,
         std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(kLines);
        auto dimension = angular(harness.document(), c.first, c.second);
        harness.seed(dimension, bits({38}), 1);
        // Seeding hands over priority 1, so the row's own start value has to be set afterwards; in
        // the other order the two limit rows would not begin near the limits.
        dimension->setPriority(c.priority);
        AngularPriorityDef def;
        const auto result = harness.run(def, weight(c.weight));
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(dimension->priority(), c.expected);
        // The modifier adds its bit to the footprint and keeps the generator's bit 38, even where
        // the priority was lowered or held at a limit.
        EXPECT_EQ(dimension->footPrintValue(), bits({38, 117}));
    }
}

// The edge is measured against each view's own longest line, not against the view the dimension
// lies in. The ratio may therefore exceed 1, as in the right view: 10 * 60 / 40 = 15. Together
// with the start value this gives 1 + 10 + 10 + 15 = 36.
TEST(AngularDimensionPriorityModifierAlgoTest, EveryViewOfTheChainRaisesEveryAngularDimensionOfTheRecipe)
{
    // The block's front view: lines 60 and 40; top: 60 and 30; right: 30 and 40. The front's angle between
    // FL1 (60) and FL2 (40), weight 10: + 10 (front) + 10 (top) + 15 (right, 60 over 40).
    const HostDrawing block = DrawingFixtures::threeViewBlock();
    RecipeHarness harness(block.view());
    // A curve that is not a line would make the cast yield null, and a dimension with a missing
    // edge gets no raise, so the expected 36 also confirms that both casts succeeded.
    auto dimension = std::make_shared<AngularDimension>(std::dynamic_pointer_cast<IViewLine>(block.curve("FL1")),
                                                        std::dynamic_pointer_cast<IViewLine>(block.curve("FL2")));
    harness.seed(dimension, bits({38}), 1);
    AngularPriorityDef def;
    harness.run(def, weight(10));
    EXPECT_EQ(dimension->priority(), 36);
}

TEST(AngularDimensionPriorityModifierAlgoTest, ViewsWhoseLinesHaveNoLengthChangeNothing)
{
    const SketchDocument lines = SketchJsonFixtures::read(kLines);
    struct Case {
        const char* name;
        const char* json;
        std::int64_t expected;
    };
    // The two zero-length rows hold the same two lines and differ in curve order alone, so they
    // rely on the reader keeping the order written in the JSON. With Z first the view still
    // counts, and its length 100 gives 50 * 80 / 100 = 40 on top of 1.
    const Case cases[] = {
        {"no lines", R"({"points": {"A": {"x": 0, "y": 0}}, "curves": {}})", 1},
        {"a zero-length line last: the running minimum ends at 0",
         R"({"points": {"A": {"x": 0, "y": 0}, "B": {"x": 100, "y": 0}},
             "curves": {"L": {"type": "SketchLine", "start_point": "A", "end_point": "B"},
                        "Z": {"type": "SketchLine", "start_point": "A", "end_point": "A"}}})",
         1},
        {"a zero-length line first: the next length replaces it",
         R"({"points": {"A": {"x": 0, "y": 0}, "B": {"x": 100, "y": 0}},
             "curves": {"Z": {"type": "SketchLine", "start_point": "A", "end_point": "A"},
                        "L": {"type": "SketchLine", "start_point": "A", "end_point": "B"}}})",
         41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(c.json);
        // The angular dimension lies in another sketch; the recipe's angular dimensions all count.
        auto dimension = angular(lines, "E40", "E80");
        harness.seed(dimension, bits({38}), 1);
        AngularPriorityDef def;
        harness.run(def, weight(50));
        EXPECT_EQ(dimension->priority(), c.expected);
    }
}

// A dimension without its second edge is passed over completely: E80 alone would be enough for a
// raise of 40, yet neither the priority nor the footprint changes. The run still reports true,
// whereas an algorithm built on an empty context reports false.
TEST(AngularDimensionPriorityModifierAlgoTest, MissingEdgesAndEmptyContexts)
{
    RecipeHarness harness = RecipeHarness::fromJson(kLines);
    auto missing = std::make_shared<AngularDimension>(harness.document().curveAs<IViewLine>("E80"), nullptr);
    harness.seed(missing, bits({38}), 1);
    EXPECT_TRUE(merger_test::runConstructed<AngularDimensionPriorityModifierAlgo>(harness, weight(50)));
    EXPECT_EQ(missing->priority(), 1);
    EXPECT_EQ(missing->footPrintValue(), bits({38}));
    AngularDimensionPriorityModifierAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_FALSE(empty.execute());
}

}  // namespace
}  // namespace Vemo
