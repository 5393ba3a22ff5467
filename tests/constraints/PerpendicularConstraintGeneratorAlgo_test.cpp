// The perpendicular constraint generator: perpendicular segments of one loop that share a point (at their
// ends or a T-junction) at priorityValue, and segments joined through an arc at the settings' arc
// priority; construction curves take no part; and the text form of its settings.
#include "vemo/constraints/PerpendicularConstraintGeneratorAlgo.h"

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

using PerpendicularDef =
    HostAlgorithmDef<PerpendicularConstraintGeneratorAlgo, PerpendicularConstraintGeneratorAlgoSettings>;

// Two segments meeting at (10,0); the second ends at (x, 5), or is a construction line.
std::string corner(const char* x, bool construction = false)
{
    return std::string(R"({"points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": )") + x +
           R"(, "y": 5}},
      "curves": {"A": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "B": {"type": "SketchLine", "start_point": "P2", "end_point": "P3", "construction_geom": )" +
           (construction ? "true" : "false") + "}}}";
}

// Two perpendicular segments joined by a fillet arc from the end of the first to the start of the second.
std::string fillet(bool constructionArc)
{
    return std::string(R"({"points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 8, "y": 0}, "AC": {"x": 8, "y": 2},
                 "P3": {"x": 10, "y": 2}, "P4": {"x": 10, "y": 10}},
      "curves": {"A": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "F": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "AC", "radius": 2,
                       "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 4.71238898038469,
                       "end_angle": 6.283185307179586, "construction_geom": )") +
           (constructionArc ? "true" : "false") + R"(},
                 "B": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"}}})";
}

// A segment that ends on the middle of another.
const char* const kTJunction = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "T1": {"x": 5, "y": 0}, "T2": {"x": 5, "y": 5}},
  "curves": {"A": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "B": {"type": "SketchLine", "start_point": "T1", "end_point": "T2"}}
})";

// Two segments meeting at (10,0) and a half circle from that corner to the far end of the second.
const char* const kCornerWithArc = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 10, "y": 5}, "AC": {"x": 10, "y": 2.5}},
  "curves": {"A": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "B": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "F": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "AC", "radius": 2.5,
                   "reference_vector": {"x": 0, "y": -1, "z": 0}, "start_angle": 0,
                   "end_angle": 3.141592653589793}}
})";

// Two perpendicular lone lines, apart.
const char* const kSeparateLines = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "Q1": {"x": 20, "y": 0}, "Q2": {"x": 20, "y": 5}},
  "curves": {"A": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "B": {"type": "SketchLine", "start_point": "Q1", "end_point": "Q2"}}
})";

struct PerpendicularCase {
    const char* name;
    std::string json;
    bool correctionMode;
    double angularTolerance;
    std::vector<std::string> expected;
};

TEST(PerpendicularConstraintGeneratorAlgo, ProposesPerpendicularSegmentsOfOneLoop)
{
    // Touching pairs at 4, pairs joined through an arc at 9.
    const PerpendicularCase cases[] = {
        {"SegmentsMeetingAtARightAngle", corner("10"), false, 1e-4, {"PerpendicularConstraint [A B] p4 Green fp{59}"}},
        {"SegmentsJoinedByAFillet", fillet(false), false, 1e-4, {"PerpendicularConstraint [A B] p9 Green fp{59}"}},
        {"AConstructionArcJoinsNothing", fillet(true), false, 1e-4, {}},
        {"TJunction", kTJunction, false, 1e-4, {"PerpendicularConstraint [A B] p4 Green fp{59}"}},
        {"DifferentLoopsNothing", kSeparateLines, false, 1e-4, {}},
        {"AConstructionSegmentTakesNoPart", corner("10", true), false, 1e-4, {}},
        {"NotPerpendicularNothing", corner("12"), false, 1e-4, {}},
        // About 0.002 radians off a right angle.
        {"CorrectionModeNearlyPerpendicular",
         corner("10.01"),
         true,
         0.01,
         {"PerpendicularConstraint [A B] p4 Green fp{59}"}},
        {"CorrectionModeExactlyPerpendicularNothing", corner("10"), true, 0.01, {}},
        {"CorrectionModeWithTheDefaultToleranceNothing", corner("10.01"), true, 1e-4, {}},
        {"CorrectionModeExactFilletNothing", fillet(false), true, 0.01, {}},
        // Found by both cases: the recipe keeps one constraint with the higher priority.
        {"TouchingAndJoinedByAnArc", kCornerWithArc, false, 1e-4, {"PerpendicularConstraint [A B] p9 Green fp{59}"}},
    };
    for (const PerpendicularCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = harnessFor(c.json, c.correctionMode);
        auto settings = std::make_shared<PerpendicularConstraintGeneratorAlgoSettings>(4, 9, 1e-6, c.angularTolerance);
        EXPECT_THAT(runAndDescribe<PerpendicularDef>(harness, settings), UnorderedElementsAreArray(c.expected));
    }
}

TEST(PerpendicularConstraintGeneratorAlgo, PlainSettingsGiveTheArcPriorityItsDefault)
{
    RecipeHarness harness = harnessFor(fillet(false));
    auto plain = std::make_shared<AlgoSettings<PerpendicularConstraintGeneratorAlgoDef>>(4, 1e-6, 1e-4);
    EXPECT_EQ(runAndDescribe<PerpendicularDef>(harness, plain),
              std::vector<std::string>{"PerpendicularConstraint [A B] p1 Green fp{59}"});
}

TEST(PerpendicularConstraintGeneratorAlgoSettings, DefaultsAndName)
{
    const PerpendicularConstraintGeneratorAlgoSettings on{TurnOn{}};
    const PerpendicularConstraintGeneratorAlgoSettings off{TurnOff{}};
    const PerpendicularConstraintGeneratorAlgoSettings full;
    for (const auto* settings : {&on, &off, &full}) {
        EXPECT_EQ(settings->priorityValue(), 1);
        EXPECT_EQ(settings->perpendicularArcConstraint(), 1);
        EXPECT_DOUBLE_EQ(settings->linearTolerance(), 1e-6);
        EXPECT_DOUBLE_EQ(settings->angularTolerance(), 1e-4);
        EXPECT_EQ(settings->algoDefDescription(), "PerpendicularConstraintGeneratorAlgo");
    }
    EXPECT_TRUE(on.isEnabled());
    EXPECT_FALSE(off.isEnabled());
    EXPECT_TRUE(full.isEnabled());
}

TEST(PerpendicularConstraintGeneratorAlgoSettings, TextForm)
{
    PerpendicularConstraintGeneratorAlgoSettings settings(3, -40);
    std::string text;
    settings.serializeData(text);
    EXPECT_EQ(text, "\t\t\t\t\t\t\"PerpendicularArcConstraint\": \"-40\",\n");

    PerpendicularConstraintGeneratorAlgoSettings read{TurnOn{}};
    read.deserialize(settings.serialize());
    EXPECT_EQ(read.priorityValue(), 3);
    EXPECT_EQ(read.perpendicularArcConstraint(), -40);

    read.deserializeKeyValue("PerpendicularArcConstraint", "12");
    EXPECT_EQ(read.perpendicularArcConstraint(), 12);
    read.deserializeKeyValue("perpendicularArcConstraint", "13");
    EXPECT_EQ(read.perpendicularArcConstraint(), 12);
    EXPECT_THROW(read.deserializeKeyValue("PerpendicularArcConstraint", "many"), std::invalid_argument);
    EXPECT_THROW(read.deserializeKeyValue("PerpendicularArcConstraint", "9223372036854775808"), std::out_of_range);
    EXPECT_EQ(read.perpendicularArcConstraint(), 12);
}

}  // namespace
}  // namespace Vemo
