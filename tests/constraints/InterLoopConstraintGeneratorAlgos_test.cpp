// The inter-loop parallel and perpendicular constraint generators: for every pair of loops of a view, at
// most one constraint, between the first pair of non-construction line segments (the earlier loop's
// curve first) that the test accepts under the settings' tolerances.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/constraints/InterLoopParallelConstraintGeneratorAlgo.h"
#include "vemo/constraints/InterLoopPerpendicularConstraintGeneratorAlgo.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "constraints/ConstraintTestSupport.h"

namespace Vemo {
namespace {

using ::testing::UnorderedElementsAreArray;

using InterLoopParallelDef = HostAlgorithmDef<InterLoopParallelConstraintGeneratorAlgo,
                                              AlgoSettings<InterLoopParallelConstraintGeneratorAlgoDef>>;
using InterLoopPerpendicularDef = HostAlgorithmDef<InterLoopPerpendicularConstraintGeneratorAlgo,
                                                   AlgoSettings<InterLoopPerpendicularConstraintGeneratorAlgoDef>>;

// Three lone lines (two horizontal, one vertical), a circle and a construction line along X.
const char* const kLonelyLines = R"({
  "points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 10, "y": 0}, "B1": {"x": 0, "y": 10}, "B2": {"x": 8, "y": 10},
             "V1": {"x": 30, "y": 0}, "V2": {"x": 30, "y": 6}, "C": {"x": 50, "y": 50},
             "K1": {"x": 0, "y": 30}, "K2": {"x": 10, "y": 30}},
  "curves": {"A": {"type": "SketchLine", "start_point": "A1", "end_point": "A2"},
             "B": {"type": "SketchLine", "start_point": "B1", "end_point": "B2"},
             "V": {"type": "SketchLine", "start_point": "V1", "end_point": "V2"},
             "H": {"type": "SketchCircle", "center_point": "C", "radius": 3},
             "K": {"type": "SketchLine", "start_point": "K1", "end_point": "K2", "construction_geom": true}}
})";

// Two lone lines about 0.001 radians apart.
const char* const kNearlyParallel = R"({
  "points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 10, "y": 0}, "B1": {"x": 0, "y": 10}, "B2": {"x": 10, "y": 10.01}},
  "curves": {"A": {"type": "SketchLine", "start_point": "A1", "end_point": "A2"},
             "B": {"type": "SketchLine", "start_point": "B1", "end_point": "B2"}}
})";

enum class Kind { Parallel, Perpendicular };

struct InterLoopCase {
    const char* name;
    Kind kind;
    const char* json;
    double angularTolerance;
    std::vector<std::string> expected;
};

const InterLoopCase kCases[] = {
    // The loops list each rectangle's sides as bottom, left, top, right.
    {"TwoRectanglesOneParallel", Kind::Parallel, kTwoRectangles, 1e-4, {"ParallelConstraint [L1 M1] p6 Green fp{67}"}},
    {"TwoRectanglesOnePerpendicular",
     Kind::Perpendicular,
     kTwoRectangles,
     1e-4,
     {"PerpendicularConstraint [L1 M4] p6 Green fp{66}"}},
    {"OnePerLoopPairNeverTheCircleOrTheConstructionLine",
     Kind::Parallel,
     kLonelyLines,
     1e-4,
     {"ParallelConstraint [A B] p6 Green fp{67}"}},
    // View analysis lists the loops of A, V and B in that order.
    {"PerpendicularLonelyLines",
     Kind::Perpendicular,
     kLonelyLines,
     1e-4,
     {"PerpendicularConstraint [A V] p6 Green fp{66}", "PerpendicularConstraint [V B] p6 Green fp{66}"}},
    {"NearlyParallelWithinTheAngularTolerance",
     Kind::Parallel,
     kNearlyParallel,
     0.01,
     {"ParallelConstraint [A B] p6 Green fp{67}"}},
    {"NearlyParallelOutsideTheAngularTolerance", Kind::Parallel, kNearlyParallel, 1e-4, {}},
    {"ExactlyParallelWithAngularToleranceZero",
     Kind::Parallel,
     kTwoRectangles,
     0.0,
     {"ParallelConstraint [L1 M1] p6 Green fp{67}"}},
};

TEST(InterLoopConstraintGenerators, OneConstraintPerPairOfLoops)
{
    for (const InterLoopCase& c : kCases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = harnessFor(c.json);
        const std::vector<std::string> described =
            c.kind == Kind::Parallel
                ? runAndDescribe<InterLoopParallelDef>(harness,
                                                       plainSettings<InterLoopParallelDef>(6, 1e-6, c.angularTolerance))
                : runAndDescribe<InterLoopPerpendicularDef>(
                      harness, plainSettings<InterLoopPerpendicularDef>(6, 1e-6, c.angularTolerance));
        EXPECT_THAT(described, UnorderedElementsAreArray(c.expected));
    }
}

TEST(InterLoopConstraintGenerators, CorrectionModeIsNotRead)
{
    for (const bool correction : {false, true}) {
        RecipeHarness harness = harnessFor(kTwoRectangles, correction);
        EXPECT_EQ(runAndDescribe<InterLoopParallelDef>(harness, plainSettings<InterLoopParallelDef>(6)),
                  std::vector<std::string>{"ParallelConstraint [L1 M1] p6 Green fp{67}"});
    }
}

// The shared loop-pair routine takes a 32-bit priority: larger priorities are held at its limit.
TEST(InterLoopConstraintGenerators, PriorityBeyondThirtyTwoBitsIsHeldAtTheLimit)
{
    RecipeHarness harness = harnessFor(kTwoRectangles);
    EXPECT_EQ(runAndDescribe<InterLoopParallelDef>(harness, plainSettings<InterLoopParallelDef>(std::int64_t{1} << 40)),
              std::vector<std::string>{"ParallelConstraint [L1 M1] p2147483647 Green fp{67}"});
}

}  // namespace
}  // namespace Vemo
