// The equal constraint generator: lines of equal length and arcs of equal radius (open arcs and full
// circles apart), each size's first curve tied to the others, arcs at a raised priority; and the text form
// of its settings.
#include "vemo/constraints/EqualConstraintGeneratorAlgo.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/framework/HostAlgorithmDef.h"

#include "constraints/ConstraintTestSupport.h"

namespace Vemo {
namespace {

using ::testing::UnorderedElementsAreArray;

using EqualDef = HostAlgorithmDef<EqualConstraintGeneratorAlgo, EqualConstraintGeneratorAlgoSettings>;

// Runs the generator on small JSON sketches and compares the text of its proposals, which shows
// the type, the tied curves, the priority, the zone and the footprint. Each run gets a fresh
// harness, so no proposal carries over from one sketch to the next. The settings tests then cover
// defaults, writing and reading without a sketch. In this rectangle L1 and L3 are 10 long and L2
// and L4 are 5, which gives two separate pairs.
const char* const kRectangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 10, "y": 5}, "P4": {"x": 0, "y": 5}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// Three circles and a quarter arc, all of radius 2, and an ellipse.
const char* const kCirclesAndArc = R"({
  "points": {"C1": {"x": 0, "y": 0}, "C2": {"x": 10, "y": 0}, "C3": {"x": 20, "y": 0},
             "AC": {"x": 30, "y": 0}, "AS": {"x": 32, "y": 0}, "AE": {"x": 30, "y": 2}, "EC": {"x": 50, "y": 0}},
  "curves": {"H1": {"type": "SketchCircle", "center_point": "C1", "radius": 2},
             "H2": {"type": "SketchCircle", "center_point": "C2", "radius": 2},
             "H3": {"type": "SketchCircle", "center_point": "C3", "radius": 2},
             "A1": {"type": "SketchArc", "start_point": "AS", "end_point": "AE", "center_point": "AC", "radius": 2,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0,
                    "end_angle": 1.5707963267948966},
             "E1": {"type": "SketchEllipse", "center_point": "EC", "major_axis": {"x": 1, "y": 0, "z": 0},
                    "normal": {"x": 0, "y": 0, "z": 1}, "major_axis_radius": 2, "minor_axis_radius": 2}}
})";

// Two lone lines, of length 10 and from x = 0 to the given end.
std::string twoLines(const char* secondEnd)
{
    // The end is passed as text and pasted into the JSON unchanged, so the parser sees exactly the
    // digits written in the case. Line B starts at x = 0 and is horizontal, so that number is also
    // its length.
    return std::string(R"({"points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 10, "y": 0},
                                      "B1": {"x": 0, "y": 10}, "B2": {"x": )") +
           secondEnd + R"(, "y": 10}},
      "curves": {"A": {"type": "SketchLine", "start_point": "A1", "end_point": "A2"},
                 "B": {"type": "SketchLine", "start_point": "B1", "end_point": "B2"}}})";
}

struct EqualCase {
    const char* name;
    std::string json;
    // Descriptions in any order; an empty list means that the run may propose nothing.
    std::vector<std::string> expected;
};

TEST(EqualConstraintGeneratorAlgo, ProposesEqualSizes)
{
    // The two tolerance cases lie on either side of the default linear tolerance of 1e-6:
    // 10.0000005 differs from 10 by 5e-7 and is tied, 10.00001 differs by 1e-5 and is not.
    const EqualCase cases[] = {
        {"RectangleSidesInPairs",
         kRectangle,
         {"EqualConstraint [L1 L3] p5 Green fp{58}", "EqualConstraint [L2 L4] p5 Green fp{58}"}},
        // A star from the first circle, at 5 + 100; the open arc is tied to no circle, the ellipse to nothing.
        {"CirclesFromTheFirstTheArcApart",
         kCirclesAndArc,
         {"EqualConstraint [H1 H2] p105 Green fp{58}", "EqualConstraint [H1 H3] p105 Green fp{58}"}},
        {"LengthsWithinTheToleranceAreOne", twoLines("10.0000005"), {"EqualConstraint [A B] p5 Green fp{58}"}},
        {"LengthsOutsideTheToleranceAreNot", twoLines("10.00001"), {}},
    };
    for (const EqualCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = harnessFor(c.json);
        // Priority 5 and a raise of 100: line proposals stay at p5, circle proposals come out at 5
        // + 100 = p105.
        auto settings = std::make_shared<EqualConstraintGeneratorAlgoSettings>(5, 100);
        // The order of the proposals is free, but the order of the curves inside the brackets is
        // part of the text, so [H2 H1] would not match [H1 H2].
        EXPECT_THAT(runAndDescribe<EqualDef>(harness, settings), UnorderedElementsAreArray(c.expected));
    }
}

TEST(EqualConstraintGeneratorAlgo, PlainSettingsRaiseNothing)
{
    RecipeHarness harness = harnessFor(kCirclesAndArc);
    // Settings without the raise field must be accepted too. The pairs are the same as with the
    // generator's own settings, but stay at the plain priority 5.
    auto plain = std::make_shared<AlgoSettings<EqualConstraintGeneratorAlgoDef>>(5, 1e-6, 1e-4);
    EXPECT_THAT(runAndDescribe<EqualDef>(harness, plain),
                UnorderedElementsAreArray(std::vector<std::string>{"EqualConstraint [H1 H2] p5 Green fp{58}",
                                                                   "EqualConstraint [H1 H3] p5 Green fp{58}"}));
}

// The raise saturates instead of overflowing.
TEST(EqualConstraintGeneratorAlgo, RaisedPriorityIsHeldAtTheLimit)
{
    RecipeHarness harness = harnessFor(kCirclesAndArc);
    // The priority is one below the largest 64-bit value, so adding 100 would pass the limit by
    // 99, and signed overflow is undefined in C++. The result has to be the limit itself, not a
    // wrapped negative number.
    auto settings =
        std::make_shared<EqualConstraintGeneratorAlgoSettings>(std::numeric_limits<std::int64_t>::max() - 1, 100);
    // Run for its effect on the harness; the descriptions are not needed, as the priorities are
    // read from the proposals.
    runAndDescribe<EqualDef>(harness, settings);
    // Without this count the loop below would pass on an empty list. The two are the ties from H1
    // to H2 and to H3.
    ASSERT_EQ(harness.proposals().size(), 2u);
    for (const auto& proposal : harness.proposals()) {
        EXPECT_EQ(proposal->priority(), std::numeric_limits<std::int64_t>::max());
    }
}

TEST(EqualConstraintGeneratorAlgoSettings, DefaultsAndName)
{
    const EqualConstraintGeneratorAlgoSettings on{TurnOn{}};
    const EqualConstraintGeneratorAlgoSettings off{TurnOff{}};
    const EqualConstraintGeneratorAlgoSettings full;
    // The three ways of construction may differ only in the enabled flag, which is checked after
    // the loop.
    for (const auto* settings : {&on, &off, &full}) {
        EXPECT_EQ(settings->priorityValue(), 1);
        EXPECT_EQ(settings->priorityIncreaseForEqualConstraintOnNonLinearCurves, 0);
        EXPECT_DOUBLE_EQ(settings->linearTolerance(), 1e-6);
        EXPECT_DOUBLE_EQ(settings->angularTolerance(), 1e-4);
        EXPECT_EQ(settings->algoDefDescription(), "EqualConstraintGeneratorAlgo");
    }
    EXPECT_TRUE(on.isEnabled());
    EXPECT_FALSE(off.isEnabled());
    EXPECT_TRUE(full.isEnabled());
}

TEST(EqualConstraintGeneratorAlgoSettings, TextForm)
{
    // A negative raise is valid and keeps its sign in the text.
    EqualConstraintGeneratorAlgoSettings settings(3, -20);
    std::string text;
    settings.serializeData(text);
    // serializeData writes only the field this class adds, and the tabs, quotes, comma and line
    // end are part of the form. The priority 3 is not in this text; it comes back below through
    // serialize.
    EXPECT_EQ(text, "\t\t\t\t\t\t\"PriorityIncreaseForEqualConstraintOnNonLinearCurves\": \"-20\",\n");

    // Starts from priority 1 and raise 0, so the 3 and -20 expected below can only have come from
    // the text.
    EqualConstraintGeneratorAlgoSettings read{TurnOn{}};
    read.deserialize(settings.serialize());
    EXPECT_EQ(read.priorityValue(), 3);
    EXPECT_EQ(read.priorityIncreaseForEqualConstraintOnNonLinearCurves, -20);

    read.deserializeKeyValue("PriorityIncreaseForEqualConstraintOnNonLinearCurves", "100");
    EXPECT_EQ(read.priorityIncreaseForEqualConstraintOnNonLinearCurves, 100);
    // An unknown key is ignored: no exception, and the field keeps its value.
    read.deserializeKeyValue("Other", "7");
    EXPECT_EQ(read.priorityIncreaseForEqualConstraintOnNonLinearCurves, 100);
    // A value that is not a number throws, and the check after it wants the earlier 100 still in
    // place, so the text has to be converted before the field is assigned.
    EXPECT_THROW(read.deserializeKeyValue("PriorityIncreaseForEqualConstraintOnNonLinearCurves", "x"),
                 std::invalid_argument);
    EXPECT_EQ(read.priorityIncreaseForEqualConstraintOnNonLinearCurves, 100);
}

}  // namespace
}  // namespace Vemo
