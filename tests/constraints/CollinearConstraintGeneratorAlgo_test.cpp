// The collinear constraint generator: single points on one line, three at a time in the order of the
// view's single points, and neighbouring lines of each colinear group; loop points never take part.
#include "vemo/constraints/CollinearConstraintGeneratorAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/analysis/ColinearLinesGeneratorAlgorithm.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "constraints/ConstraintTestSupport.h"

namespace Vemo {
namespace {

using ::testing::UnorderedElementsAreArray;

using CollinearDef =
    HostAlgorithmDef<CollinearConstraintGeneratorAlgo, AlgoSettings<CollinearConstraintGeneratorAlgoDef>>;
// The colinear line analysis, which a host registers to give the views their colinear groups.
using ColinearLinesDef =
    HostAlgorithmDef<ColinearLinesGeneratorAlgorithm, AlgoSettings<ColinearLinesGeneratorAlgorithmDef>, 14>;

const char* const kDiagonalPoints = R"({
  "points": {"S1": {"x": 0, "y": 0}, "S2": {"x": 1, "y": 1}, "S3": {"x": 2, "y": 2}, "S4": {"x": 3, "y": 3}}
})";

const char* const kTwoPoints = R"({
  "points": {"S1": {"x": 0, "y": 0}, "S2": {"x": 1, "y": 1}}
})";

const char* const kVerticalPoints = R"({
  "points": {"S1": {"x": 0, "y": 0}, "S2": {"x": 0, "y": 5}, "S3": {"x": 0, "y": 9}}
})";

// The slopes from S1 are 1 and 1.000005.
const char* const kNearlyCollinearPoints = R"({
  "points": {"S1": {"x": 0, "y": 0}, "S2": {"x": 1, "y": 1}, "S3": {"x": 2, "y": 2.00001}}
})";

// Two rectangle corners lie on the diagonal of the single points, but only the single points count.
const char* const kRectangleAndPoints = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 10, "y": 10}, "P4": {"x": 0, "y": 10},
             "S1": {"x": 20, "y": 20}, "S2": {"x": 30, "y": 30}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// Three lines on y = 0 and one on y = 10.
const char* const kColinearLines = R"({
  "points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 10, "y": 0}, "B1": {"x": 20, "y": 0}, "B2": {"x": 30, "y": 0},
             "C1": {"x": 40, "y": 0}, "C2": {"x": 50, "y": 0}, "D1": {"x": 0, "y": 10}, "D2": {"x": 5, "y": 10}},
  "curves": {"A": {"type": "SketchLine", "start_point": "A1", "end_point": "A2"},
             "B": {"type": "SketchLine", "start_point": "B1", "end_point": "B2"},
             "C": {"type": "SketchLine", "start_point": "C1", "end_point": "C2"},
             "D": {"type": "SketchLine", "start_point": "D1", "end_point": "D2"}}
})";

struct CollinearCase {
    const char* name;
    const char* json;
    double angularTolerance;
    bool withColinearGroups;
    std::vector<std::string> expected;
};

const CollinearCase kCases[] = {
    // Both candidate groups merge into one set of four points.
    {"FourPointsOnADiagonal",
     kDiagonalPoints,
     1e-4,
     false,
     {"CollinearConstraint [S1 S2 S3] p2 Green fp{57}", "CollinearConstraint [S2 S3 S4] p2 Green fp{57}"}},
    {"TwoPointsNothing", kTwoPoints, 1e-4, false, {}},
    {"PointsOnAVerticalLine", kVerticalPoints, 1e-4, false, {"CollinearConstraint [S1 S2 S3] p2 Green fp{57}"}},
    {"SlopesWithinTheAngularToleranceAreOne",
     kNearlyCollinearPoints,
     1e-4,
     false,
     {"CollinearConstraint [S1 S2 S3] p2 Green fp{57}"}},
    {"SlopesOutsideTheAngularToleranceAreNot", kNearlyCollinearPoints, 1e-7, false, {}},
    {"LoopPointsTakeNoPart", kRectangleAndPoints, 1e-4, false, {}},
    {"NeighbouringLinesOfAColinearGroup",
     kColinearLines,
     1e-4,
     true,
     {"CollinearConstraint [A B] p2 Green fp{57}", "CollinearConstraint [B C] p2 Green fp{57}"}},
    {"NoColinearGroupsNoLineConstraints", kColinearLines, 1e-4, false, {}},
};

TEST(CollinearConstraintGeneratorAlgo, ProposesCollinearPointsAndLines)
{
    for (const CollinearCase& c : kCases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = harnessFor(c.json);
        if (c.withColinearGroups) {
            ColinearLinesDef colinearLines(static_cast<AlgorithmType>(6));
            ASSERT_TRUE(harness.run(colinearLines).returned);
        }
        EXPECT_THAT(runAndDescribe<CollinearDef>(harness, plainSettings<CollinearDef>(2, 1e-6, c.angularTolerance)),
                    UnorderedElementsAreArray(c.expected));
    }
}

}  // namespace
}  // namespace Vemo
