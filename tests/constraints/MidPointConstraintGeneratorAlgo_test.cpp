// The midpoint constraint generator: a point at the middle of a line or an open arc, and curves whose
// middles coincide, filed by position within 1e-6 and tied in neighbouring pairs (points before curves).
#include "vemo/constraints/MidPointConstraintGeneratorAlgo.h"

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

using MidPointDef = HostAlgorithmDef<MidPointConstraintGeneratorAlgo, AlgoSettings<MidPointConstraintGeneratorAlgoDef>>;

// A line from (0,0) to (10,0) and a single point at (5, y).
std::string lineAndPoint(const char* y)
{
    return std::string(R"({"points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "M": {"x": 5, "y": )") + y +
           R"(}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"}}})";
}

// A rectangle with both diagonals drawn and no point where they cross.
const char* const kDiagonals = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 10, "y": 5}, "P4": {"x": 0, "y": 5}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "D1": {"type": "SketchLine", "start_point": "P1", "end_point": "P3"},
             "D2": {"type": "SketchLine", "start_point": "P2", "end_point": "P4"}}
})";

// The same with a point where the diagonals cross.
const char* const kDiagonalsAndCentre = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 10, "y": 5}, "P4": {"x": 0, "y": 5},
             "M": {"x": 5, "y": 2.5}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "D1": {"type": "SketchLine", "start_point": "P1", "end_point": "P3"},
             "D2": {"type": "SketchLine", "start_point": "P2", "end_point": "P4"}}
})";

// An upper semicircle whose middle is the point M, and a full circle with a point at its top.
const char* const kArcs = R"({
  "points": {"AC": {"x": 0, "y": 0}, "AS": {"x": 5, "y": 0}, "AE": {"x": -5, "y": 0}, "M": {"x": 0, "y": 5},
             "CC": {"x": 30, "y": 0}, "T": {"x": 30, "y": 5}},
  "curves": {"A1": {"type": "SketchArc", "start_point": "AS", "end_point": "AE", "center_point": "AC", "radius": 5,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0, "end_angle": 3.141592653589793},
             "H1": {"type": "SketchCircle", "center_point": "CC", "radius": 5}}
})";

struct MidPointCase {
    const char* name;
    std::string json;
    std::vector<std::string> expected;
};

TEST(MidPointConstraintGeneratorAlgo, ProposesMidpoints)
{
    const MidPointCase cases[] = {
        {"PointInTheMiddleOfALine", lineAndPoint("0"), {"MidPointConstraint [M L1] p8 Green fp{64}"}},
        {"WithinThePositionTolerance", lineAndPoint("0.0000005"), {"MidPointConstraint [M L1] p8 Green fp{64}"}},
        {"OutsideThePositionTolerance", lineAndPoint("0.00001"), {}},
        {"DiagonalsWithoutAPoint", kDiagonals, {"MidPointConstraint [D1 D2] p8 Green fp{64}"}},
        {"DiagonalsWithAPointPointFirst",
         kDiagonalsAndCentre,
         {"MidPointConstraint [M D1] p8 Green fp{64}", "MidPointConstraint [D1 D2] p8 Green fp{64}"}},
        {"OpenArcYesFullCircleNo", kArcs, {"MidPointConstraint [M A1] p8 Green fp{64}"}},
    };
    for (const MidPointCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = harnessFor(c.json);
        EXPECT_THAT(runAndDescribe<MidPointDef>(harness, plainSettings<MidPointDef>(8)),
                    UnorderedElementsAreArray(c.expected));
    }
}

}  // namespace
}  // namespace Vemo
