// The parallel constraint generator: every pair of parallel line segments within one loop, the earlier in
// the loop first; in correction mode only pairs parallel within the settings' tolerance but not exactly.
#include "vemo/constraints/ParallelConstraintGeneratorAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "constraints/ConstraintTestSupport.h"

namespace Vemo {
namespace {

using ::testing::UnorderedElementsAreArray;

using ParallelDef = HostAlgorithmDef<ParallelConstraintGeneratorAlgo, AlgoSettings<ParallelConstraintGeneratorAlgoDef>>;

const char* const kRectangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 10, "y": 5}, "P4": {"x": 0, "y": 5}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// A triangle whose base is drawn as two segments on one line.
const char* const kSplitBase = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 5, "y": 0}, "P3": {"x": 10, "y": 0}, "P4": {"x": 5, "y": 5}},
  "curves": {"B1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "B2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "S1": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "S2": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// Two parallel lone lines and a circle: no loop holds two segments.
const char* const kSeparateLoops = R"({
  "points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 10, "y": 0}, "B1": {"x": 0, "y": 10}, "B2": {"x": 10, "y": 10},
             "C": {"x": 30, "y": 0}},
  "curves": {"A": {"type": "SketchLine", "start_point": "A1", "end_point": "A2"},
             "B": {"type": "SketchLine", "start_point": "B1", "end_point": "B2"},
             "H": {"type": "SketchCircle", "center_point": "C", "radius": 3}}
})";

// A quadrilateral with exactly parallel vertical sides and a top about 0.001 radians off the bottom.
const char* const kNearlyRectangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 10, "y": 5}, "P4": {"x": 0, "y": 5.01}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

struct ParallelCase {
    const char* name;
    const char* json;
    bool correctionMode;
    double angularTolerance;
    std::vector<std::string> expected;
};

// View analysis lists a rectangle's sides as bottom, left, top, right.
const ParallelCase kCases[] = {
    {"RectangleOppositeSides",
     kRectangle,
     false,
     1e-4,
     {"ParallelConstraint [L1 L3] p7 Green fp{98}", "ParallelConstraint [L4 L2] p7 Green fp{98}"}},
    {"SegmentsOnOneLineAreParallel", kSplitBase, false, 1e-4, {"ParallelConstraint [B1 B2] p7 Green fp{98}"}},
    {"DifferentLoopsNothing", kSeparateLoops, false, 1e-4, {}},
    {"NormalModeWithinTheLooseTolerance",
     kNearlyRectangle,
     false,
     0.01,
     {"ParallelConstraint [L1 L3] p7 Green fp{98}", "ParallelConstraint [L4 L2] p7 Green fp{98}"}},
    {"NormalModeOnlyTheExactPair", kNearlyRectangle, false, 1e-4, {"ParallelConstraint [L4 L2] p7 Green fp{98}"}},
    {"CorrectionModeOnlyTheNearPair", kNearlyRectangle, true, 0.01, {"ParallelConstraint [L1 L3] p7 Green fp{98}"}},
    {"CorrectionModeWithTheDefaultToleranceNothing", kNearlyRectangle, true, 1e-4, {}},
};

TEST(ParallelConstraintGeneratorAlgo, ProposesParallelSegmentsOfOneLoop)
{
    for (const ParallelCase& c : kCases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = harnessFor(c.json, c.correctionMode);
        EXPECT_THAT(runAndDescribe<ParallelDef>(harness, plainSettings<ParallelDef>(7, 1e-6, c.angularTolerance)),
                    UnorderedElementsAreArray(c.expected));
    }
}

}  // namespace
}  // namespace Vemo
