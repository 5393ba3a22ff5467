// The coincident constraint generator: view points at one dimension point, points on line segments and on
// other curves, single points on the extension of lone lines; in correction mode only points near, but not
// exactly on, the geometry, tied to a nearby end point where there is one.
#include "vemo/constraints/CoincidentConstraintGeneratorAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "constraints/ConstraintTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using ::testing::UnorderedElementsAreArray;

using CoincidentDef =
    HostAlgorithmDef<CoincidentConstraintGeneratorAlgo, AlgoSettings<CoincidentConstraintGeneratorAlgoDef>>;

// Two lines meeting at (5,5), each with a point of its own there.
const char* const kMeetingLines = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 5, "y": 5}, "Q1": {"x": 5, "y": 5}, "Q2": {"x": 10, "y": 0}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "Q1", "end_point": "Q2"}}
})";

// A line with a single point in its middle.
const char* const kPointInTheMiddle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "M": {"x": 5, "y": 0}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"}}
})";

// A line on y = 0 and three points that end vertical lines: 0.001 above its middle, 0.002 beside and 0.001
// above its start point, and exactly on it; and a single point 0.001 above it.
const char* const kNearTheLine = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0},
             "A": {"x": 5, "y": 0.001}, "A2": {"x": 5, "y": 5},
             "B": {"x": 0.002, "y": 0.001}, "B2": {"x": 0.002, "y": 5},
             "E": {"x": 8, "y": 0}, "E2": {"x": 8, "y": -5},
             "I": {"x": 3, "y": 0.001}},
  "curves": {"L": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "XA": {"type": "SketchLine", "start_point": "A", "end_point": "A2"},
             "XB": {"type": "SketchLine", "start_point": "B", "end_point": "B2"},
             "XE": {"type": "SketchLine", "start_point": "E", "end_point": "E2"}}
})";

// A full circle with a single point on it.
const char* const kPointOnCircle = R"({
  "points": {"C": {"x": 0, "y": 0}, "S": {"x": 5, "y": 0}},
  "curves": {"H": {"type": "SketchCircle", "center_point": "C", "radius": 5}}
})";

const char* const kPointNearCircle = R"({
  "points": {"C": {"x": 0, "y": 0}, "S": {"x": 5.001, "y": 0}},
  "curves": {"H": {"type": "SketchCircle", "center_point": "C", "radius": 5}}
})";

// An ellipse with its axis lines, whose ends lie on it, and a further point on it.
const char* const kEllipse = R"({
  "points": {"EC": {"x": 0, "y": 0}, "EA1": {"x": -30, "y": 0}, "EA2": {"x": 30, "y": 0},
             "EB1": {"x": 0, "y": -15}, "EB2": {"x": 0, "y": 15}, "T": {"x": 21.213203435596427, "y": 10.606601717798213}},
  "curves": {"E1": {"type": "SketchEllipse", "center_point": "EC", "major_axis": {"x": 1, "y": 0, "z": 0},
                    "normal": {"x": 0, "y": 0, "z": 1}, "major_axis_radius": 30, "minor_axis_radius": 15,
                    "major_axis_line": "AX1", "minor_axis_line": "AX2"},
             "AX1": {"type": "SketchEllipticalArcAxis", "start_point": "EA1", "end_point": "EA2", "is_major": true,
                     "construction_geom": true},
             "AX2": {"type": "SketchEllipticalArcAxis", "start_point": "EB1", "end_point": "EB2", "is_major": false,
                     "construction_geom": true}}
})";

// A quarter arc from (5,0) to (0,5) with a single point on it and one near its start.
const char* const kArcWithPoints = R"({
  "points": {"AC": {"x": 0, "y": 0}, "AS": {"x": 5, "y": 0}, "AE": {"x": 0, "y": 5}, "Q": {"x": 3, "y": 4},
             "R": {"x": 5.001, "y": 0.002}},
  "curves": {"A1": {"type": "SketchArc", "start_point": "AS", "end_point": "AE", "center_point": "AC", "radius": 5,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0, "end_angle": 1.5707963267948966}}
})";

// A lone line and a single point on its extension, beyond its end.
const char* const kPointOnTheExtension = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "S": {"x": 15, "y": 0}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"}}
})";

const char* const kPointNearTheExtension = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "S": {"x": 15, "y": 0.001}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"}}
})";

const char* const kConstructionLine = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "M": {"x": 5, "y": 0}, "S": {"x": 15, "y": 0}},
  "curves": {"K": {"type": "SketchLine", "start_point": "P1", "end_point": "P2", "construction_geom": true}}
})";

struct CoincidentCase {
    const char* name;
    const char* json;
    bool correctionMode;
    double linearTolerance;
    std::vector<std::string> expected;
};

const CoincidentCase kCases[] = {
    {"ViewPointsAtOneDimensionPoint", kMeetingLines, false, 1e-6, {"CoincidentConstraint [P2 Q1] p4 Green fp{56}"}},
    {"ViewPointsAtOneDimensionPointNotInCorrectionMode", kMeetingLines, true, 0.01, {}},
    {"PointInTheMiddleOfALineNotItsEnds",
     kPointInTheMiddle,
     false,
     1e-6,
     {"CoincidentConstraint [M L1] p4 Green fp{56}"}},
    // A is tied to the line, B to the line's start point (found from the start point, which lies as near to
    // B's line as B to the line); E already lies on the line and the single point I ends no curve.
    {"CorrectionModeNearTheLine",
     kNearTheLine,
     true,
     0.01,
     {"CoincidentConstraint [P1 B] p4 Green fp{56}", "CoincidentConstraint [A L] p4 Green fp{56}"}},
    {"CorrectionModeWithTheDefaultToleranceNothing", kNearTheLine, true, 1e-6, {}},
    {"PointOnACircle", kPointOnCircle, false, 1e-6, {"CoincidentConstraint [S H] p4 Green fp{56}"}},
    {"PointNearAClosedCurveInCorrectionModeNothing", kPointNearCircle, true, 0.01, {}},
    {"PointOnAnOpenArc", kArcWithPoints, false, 1e-6, {"CoincidentConstraint [Q A1] p4 Green fp{56}"}},
    {"CorrectionModePointNearAnArcEndIsTiedToTheEnd",
     kArcWithPoints,
     true,
     0.01,
     {"CoincidentConstraint [R AS] p4 Green fp{56}"}},
    {"EllipseAxisEndsAreNotTiedAnotherPointIs", kEllipse, false, 1e-6, {"CoincidentConstraint [T E1] p4 Green fp{56}"}},
    {"SinglePointOnTheExtensionOfALoneLine",
     kPointOnTheExtension,
     false,
     1e-6,
     {"CoincidentConstraint [S L1] p4 Green fp{56}"}},
    {"SinglePointNearTheExtensionInCorrectionMode",
     kPointNearTheExtension,
     true,
     0.01,
     {"CoincidentConstraint [S L1] p4 Green fp{56}"}},
    {"SinglePointNearTheExtensionInNormalModeNothing", kPointNearTheExtension, false, 0.01, {}},
    {"AConstructionLineNeverReceivesAConstraint", kConstructionLine, false, 1e-6, {}},
};

TEST(CoincidentConstraintGeneratorAlgo, ProposesCoincidences)
{
    for (const CoincidentCase& c : kCases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = harnessFor(c.json, c.correctionMode);
        EXPECT_THAT(runAndDescribe<CoincidentDef>(harness, plainSettings<CoincidentDef>(4, c.linearTolerance)),
                    UnorderedElementsAreArray(c.expected));
    }
}

// The fit points of a spline lie on it but are never tied to it; another point on it is.
TEST(CoincidentConstraintGeneratorAlgo, FitPointsAreNotTiedToTheirSpline)
{
    auto view = SketchFixtures::makeView();
    const auto f1 = SketchFixtures::addPoint(view, 0, 0);
    const auto f2 = SketchFixtures::addPoint(view, 10, 10);
    const auto f3 = SketchFixtures::addPoint(view, 20, 0);
    const auto spline = SketchFixtures::addSpline(view, {f1, f2, f3});
    const auto onIt = SketchFixtures::addPoint(view, 5, 5);
    RecipeHarness harness(view);
    runAndDescribe<CoincidentDef>(harness);
    const auto proposals = harness.proposals(ConstraintType::CoincidentConstraint);
    ASSERT_EQ(proposals.size(), 1u);
    const auto& coincident = static_cast<const CoincidentConstraint&>(*proposals.front());
    EXPECT_EQ(coincident.point(), onIt);
    EXPECT_EQ(coincident.geometry(), spline);
}

TEST(CoincidentConstraintGeneratorAlgo, ConstraintAlreadyHeldIsNotProposedAgain)
{
    RecipeHarness harness = harnessFor(kPointInTheMiddle);
    harness.seed(std::make_shared<CoincidentConstraint>(std::shared_ptr<IViewPoint>(harness.document().point("M")),
                                                        harness.document().curve("L1")));
    EXPECT_THAT(runAndDescribe<CoincidentDef>(harness, plainSettings<CoincidentDef>(4)),
                UnorderedElementsAreArray(std::vector<std::string>{"CoincidentConstraint [M L1] p4 Green fp{56}"}));
    EXPECT_EQ(harness.requirements().size(), 1u);
}

}  // namespace
}  // namespace Vemo
