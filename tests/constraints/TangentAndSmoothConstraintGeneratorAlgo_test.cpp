// The tangent and smooth constraint generator: curves meeting with a common tangent at a shared end point
// (smooth when both are splines with parallel curvature vectors there) and curves touching elsewhere; in
// correction mode only nearly tangent joins and curves that nearly touch.
#include "vemo/constraints/TangentAndSmoothConstraintGeneratorAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "constraints/ConstraintTestSupport.h"
#include "support/HostViewStubs.h"

namespace Vemo {
namespace {

using ::testing::ElementsAreArray;

using TangentDef =
    HostAlgorithmDef<TangentAndSmoothConstraintGeneratorAlgo, AlgoSettings<TangentAndSmoothConstraintGeneratorAlgoDef>>;

// A line along y = 0 up to P2 (20, 0), where a quarter arc about C (20, 10) starts, tangent to it.
const char* const kLineArcJoin = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 20, "y": 0}, "P3": {"x": 30, "y": 10}, "C": {"x": 20, "y": 10}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "C", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 4.71238898038469,
                    "end_angle": 6.283185307179586}}
})";

// The same arc met by a line 0.02 radians off its tangent.
const char* const kLineArcNearlyTangent = R"({
  "points": {"P1": {"x": 0, "y": -0.4}, "P2": {"x": 20, "y": 0}, "P3": {"x": 30, "y": 10}, "C": {"x": 20, "y": 10}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "C", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 4.71238898038469,
                    "end_angle": 6.283185307179586}}
})";

// Two quarter arcs of radius 10 about C1 (0, 0) and C2 (20, 0) meeting at Q (10, 0), both vertical there.
const char* const kArcArcJoin = R"({
  "points": {"Q": {"x": 10, "y": 0}, "R1": {"x": 0, "y": 10}, "R2": {"x": 20, "y": -10},
             "C1": {"x": 0, "y": 0}, "C2": {"x": 20, "y": 0}},
  "curves": {"A1": {"type": "SketchArc", "start_point": "Q", "end_point": "R1", "center_point": "C1", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0,
                    "end_angle": 1.5707963267948966},
             "A2": {"type": "SketchArc", "start_point": "Q", "end_point": "R2", "center_point": "C2", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 3.141592653589793,
                    "end_angle": 4.71238898038469}}
})";

// Two lines meeting on one line at P2.
const char* const kCollinearLines = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 20, "y": 0}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"}}
})";

// Two cubic splines meeting at O (0, 0), both running along x there; their second derivatives there are
// (0, 6) both (S2), or (0, 6) and (6, 6) (S3).
const char* const kSplineJoins = R"({
  "points": {"A": {"x": -3, "y": 0}, "O": {"x": 0, "y": 0}, "B": {"x": 3, "y": 0}},
  "curves": {"S1": {"type": "SketchFixedSpline", "start_point": "A", "end_point": "O", "degree": 3,
                    "periodic": false, "rational": false, "knots": [0, 0, 0, 0, 1, 1, 1, 1],
                    "control_points": [{"x": -3, "y": 0}, {"x": -2, "y": 1}, {"x": -1, "y": 0}, {"x": 0, "y": 0}]},
             "S2": {"type": "SketchFixedSpline", "start_point": "O", "end_point": "B", "degree": 3,
                    "periodic": false, "rational": false, "knots": [0, 0, 0, 0, 1, 1, 1, 1],
                    "control_points": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 2, "y": 1}, {"x": 3, "y": 0}]}}
})";

const char* const kSplineTangentJoin = R"({
  "points": {"A": {"x": -3, "y": 0}, "O": {"x": 0, "y": 0}, "B": {"x": 3, "y": 0}},
  "curves": {"S1": {"type": "SketchFixedSpline", "start_point": "A", "end_point": "O", "degree": 3,
                    "periodic": false, "rational": false, "knots": [0, 0, 0, 0, 1, 1, 1, 1],
                    "control_points": [{"x": -3, "y": 0}, {"x": -2, "y": 1}, {"x": -1, "y": 0}, {"x": 0, "y": 0}]},
             "S3": {"type": "SketchFixedSpline", "start_point": "O", "end_point": "B", "degree": 3,
                    "periodic": false, "rational": false, "knots": [0, 0, 0, 0, 1, 1, 1, 1],
                    "control_points": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 3, "y": 1}, {"x": 3, "y": 0}]}}
})";

// An arc (listed first) about C (0, 10) starting at O (0, 0) and the spline S1 ending there, both along x.
const char* const kSplineArcJoin = R"({
  "points": {"A": {"x": -3, "y": 0}, "O": {"x": 0, "y": 0}, "E": {"x": 10, "y": 10}, "C": {"x": 0, "y": 10}},
  "curves": {"AR": {"type": "SketchArc", "start_point": "O", "end_point": "E", "center_point": "C", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 4.71238898038469,
                    "end_angle": 6.283185307179586},
             "S1": {"type": "SketchFixedSpline", "start_point": "A", "end_point": "O", "degree": 3,
                    "periodic": false, "rational": false, "knots": [0, 0, 0, 0, 1, 1, 1, 1],
                    "control_points": [{"x": -3, "y": 0}, {"x": -2, "y": 1}, {"x": -1, "y": 0}, {"x": 0, "y": 0}]}}
})";

// A line ending at O (0, 0) and two arcs starting there, about C1 (0, 10) and C2 (0, -10), all along x at O.
const char* const kThreeCurvesAtOnePoint = R"({
  "points": {"P": {"x": -10, "y": 0}, "O": {"x": 0, "y": 0}, "E1": {"x": 10, "y": 10}, "E2": {"x": 10, "y": -10},
             "C1": {"x": 0, "y": 10}, "C2": {"x": 0, "y": -10}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P", "end_point": "O"},
             "A1": {"type": "SketchArc", "start_point": "O", "end_point": "E1", "center_point": "C1", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 4.71238898038469,
                    "end_angle": 6.283185307179586},
             "A2": {"type": "SketchArc", "start_point": "E2", "end_point": "O", "center_point": "C2", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0,
                    "end_angle": 1.5707963267948966}}
})";

// A circle of radius 10 about O and a line from x = -10 to 10 at the height given (touching at 10).
std::string lineAndCircle(const std::string& height, const std::string& fromX = "-10", const std::string& toX = "10")
{
    return R"({
      "points": {"P1": {"x": )" +
           fromX + R"(, "y": )" + height + R"(}, "P2": {"x": )" + toX + R"(, "y": )" + height + R"(},
                 "O": {"x": 0, "y": 0}},
      "curves": {"L": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "C": {"type": "SketchCircle", "center_point": "O", "radius": 10}}
    })";
}

// Two concentric arcs 0.005 apart.
const char* const kConcentricArcs = R"({
  "points": {"O": {"x": 0, "y": 0}, "A1": {"x": 10, "y": 0}, "A2": {"x": 0, "y": 10},
             "B1": {"x": 10.005, "y": 0}, "B2": {"x": 0, "y": 10.005}},
  "curves": {"A": {"type": "SketchArc", "start_point": "A1", "end_point": "A2", "center_point": "O", "radius": 10,
                   "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0,
                   "end_angle": 1.5707963267948966},
             "B": {"type": "SketchArc", "start_point": "B1", "end_point": "B2", "center_point": "O",
                   "radius": 10.005, "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0,
                   "end_angle": 1.5707963267948966}}
})";

// A conic drawn straight (its apex on its chord) from (0, 0) to (10, 0) and a line overlapping it from
// (2, 0) to (20, 0): the overlap's two ends and the middle of the conic lie on one line.
const char* const kStraightConicOnALine = R"({
  "points": {"K1": {"x": 0, "y": 0}, "K2": {"x": 10, "y": 0}, "KA": {"x": 5, "y": 0},
             "P1": {"x": 2, "y": 0}, "P2": {"x": 20, "y": 0}},
  "curves": {"K": {"type": "SketchConicCurve", "start_point": "K1", "end_point": "K2", "apex_point": "KA",
                   "rho": {"name": "rho", "role": "Rho", "value": 0.5, "type": "ModelParameter"}},
             "L": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"}}
})";

struct TangentCase {
    const char* name;
    std::string json;
    bool correctionMode;
    double linearTolerance;
    double angularTolerance;
    std::vector<std::string> expected;
};

const std::vector<TangentCase>& cases()
{
    static const std::vector<TangentCase> kCases = {
        {"LineArcJoin", kLineArcJoin, false, 1e-6, 1e-4, {"TangentConstraint [L1 A1] p7 Green fp{63}"}},
        {"ArcArcJoin", kArcArcJoin, false, 1e-6, 1e-4, {"TangentConstraint [A1 A2] p7 Green fp{63}"}},
        {"CollinearLinesNothing", kCollinearLines, false, 1e-6, 1e-4, {}},
        {"SplinesWithParallelCurvatureAreSmooth",
         kSplineJoins,
         false,
         1e-6,
         1e-4,
         {"SmoothConstraint [S1 S2] p7 Green fp{63}"}},
        {"SplinesWithOtherCurvatureAreTangent",
         kSplineTangentJoin,
         false,
         1e-6,
         1e-4,
         {"TangentConstraint [S1 S3] p7 Green fp{63}"}},
        // The spline is the key curve although the arc comes first at the joint.
        {"SplineArcJoinTheSplineFirst",
         kSplineArcJoin,
         false,
         1e-6,
         1e-4,
         {"TangentConstraint [S1 AR] p7 Green fp{63}"}},
        {"ThreeCurvesTheKeyWithEachOther",
         kThreeCurvesAtOnePoint,
         false,
         1e-6,
         1e-4,
         {"TangentConstraint [L1 A1] p7 Green fp{63}", "TangentConstraint [L1 A2] p7 Green fp{63}"}},
        {"LineTouchingACircle", lineAndCircle("10"), false, 1e-6, 1e-4, {"TangentConstraint [L C] p7 Green fp{63}"}},
        {"LineCrossingACircleNothing", lineAndCircle("5"), false, 1e-6, 1e-4, {}},
        // Normal mode: a join 0.02 radians off is no tangent join.
        {"NearlyTangentJoinNothingInNormalMode", kLineArcNearlyTangent, false, 1e-6, 0.05, {}},
        // Correction mode.
        {"NearlyTangentJoin", kLineArcNearlyTangent, true, 1e-6, 0.05, {"TangentConstraint [L1 A1] p7 Green fp{63}"}},
        {"ExactJoinNothingInCorrectionMode", kLineArcJoin, true, 0.01, 0.05, {}},
        {"NearlyTangentJoinNothingWithTheDefaultTolerance", kLineArcNearlyTangent, true, 1e-6, 1e-4, {}},
        {"LineTooCloseToTheCircle", lineAndCircle("10.0005"), true, 0.01, 1e-4, {}},
        {"LineAGapAwayFromTheCircle",
         lineAndCircle("10.005"),
         true,
         0.01,
         1e-4,
         {"TangentConstraint [L C] p7 Green fp{63}"}},
        {"GapWithTheDefaultToleranceNothing", lineAndCircle("10.005"), true, 1e-6, 1e-4, {}},
        {"ShortLineInsideTheCircleNothing", lineAndCircle("9.995", "-0.1", "0.1"), true, 0.01, 1e-4, {}},
        {"LineCuttingSlightlyIntoTheCircle",
         lineAndCircle("9.995"),
         true,
         0.01,
         1e-4,
         {"TangentConstraint [L C] p7 Green fp{63}"}},
        {"LineCuttingDeepIntoTheCircleNothing", lineAndCircle("9.9"), true, 0.01, 1e-4, {}},
        {"ConcentricArcsNothing", kConcentricArcs, true, 0.01, 1e-4, {}},
        {"OverlapWhoseMiddleLiesOnItsChordNothing", kStraightConicOnALine, true, 0.01, 1e-4, {}},
    };
    return kCases;
}

TEST(TangentAndSmoothConstraintGeneratorAlgo, ProposesTangentAndSmoothJoins)
{
    for (const TangentCase& c : cases()) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = harnessFor(c.json, c.correctionMode);
        EXPECT_THAT(
            runAndDescribe<TangentDef>(harness, plainSettings<TangentDef>(7, c.linearTolerance, c.angularTolerance)),
            ElementsAreArray(c.expected));
        EXPECT_EQ(harness.requirements().size(), c.expected.size());
    }
}

// Thirty circles in rows of six, each touched on top by a line of its own: every touching pair is found
// once, in the order of the view's curves.
TEST(TangentAndSmoothConstraintGeneratorAlgo, ManyTouchingPairsInTheOrderOfTheViewsCurves)
{
    std::string points;
    std::string curves;
    std::vector<std::string> expected;
    for (int k = 0; k < 30; ++k) {
        const std::string id = std::to_string(k);
        const int x = 20 * (k % 6);
        const int y = 20 * (k / 6);
        points += (k == 0 ? "" : ",") + std::string("\"O") + id + "\": {\"x\": " + std::to_string(x) +
                  ", \"y\": " + std::to_string(y) + "}, \"A" + id + "\": {\"x\": " + std::to_string(x - 8) +
                  ", \"y\": " + std::to_string(y + 5) + "}, \"B" + id + "\": {\"x\": " + std::to_string(x + 8) +
                  ", \"y\": " + std::to_string(y + 5) + "}";
        curves += (k == 0 ? "" : ",") + std::string("\"L") + id +
                  "\": {\"type\": \"SketchLine\", \"start_point\": \"A" + id + "\", \"end_point\": \"B" + id +
                  "\"}, \"C" + id + "\": {\"type\": \"SketchCircle\", \"center_point\": \"O" + id +
                  "\", \"radius\": 5}";
        expected.push_back("TangentConstraint [L" + id + " C" + id + "] p7 Green fp{63}");
    }
    RecipeHarness harness = harnessFor("{\"points\": {" + points + "}, \"curves\": {" + curves + "}}");
    EXPECT_THAT(runAndDescribe<TangentDef>(harness, plainSettings<TangentDef>(7)), ElementsAreArray(expected));
}

// A host view whose arc at Q has no geometry and whose list of curves holds an empty entry: the arc takes
// part in neither pass and the run goes on.
TEST(TangentAndSmoothConstraintGeneratorAlgo, CurvesWithoutGeometryArePassedOver)
{
    using namespace HostStubs;
    auto view = std::make_shared<StubView>();
    const auto p = std::make_shared<StubPoint>(view, KrGePoint3d(0, 0, 0), 0);
    const auto q = std::make_shared<StubPoint>(view, KrGePoint3d(10, 0, 0), 1);
    const auto r = std::make_shared<StubPoint>(view, KrGePoint3d(20, 10, 0), 2);
    const auto c = std::make_shared<StubPoint>(view, KrGePoint3d(10, 10, 0), 3);
    CurveParts lineParts;
    lineParts.curve = std::make_unique<KrGeLineSeg3d>(p->position(), q->position());
    lineParts.start = p;
    lineParts.end = q;
    lineParts.id = 10;
    const auto line = std::make_shared<OwnedStub<StubLine>>(view, std::move(lineParts));
    CurveParts arcParts;
    arcParts.start = q;
    arcParts.end = r;
    arcParts.id = 11;
    const auto arc = std::make_shared<OwnedStub<StubArc>>(view, std::move(arcParts), c);
    p->linkCurve(line);
    q->linkCurve(line);
    q->linkCurve(arc);
    r->linkCurve(arc);
    c->linkCurve(arc);
    view->edgeList = {line, nullptr, arc};
    view->pointList = {p, q, r, c};
    for (const bool correctionMode : {false, true}) {
        SCOPED_TRACE(correctionMode ? "correction mode" : "normal mode");
        RecipeHarness harness(view);
        harness.settings().geometryCorrectionMode = correctionMode;
        EXPECT_TRUE(runAndDescribe<TangentDef>(harness, plainSettings<TangentDef>(7, 0.01, 0.05)).empty());
    }
}

// The user's own tangent constraint on the join absorbs the generated one: it stays the user's, keeps the
// higher priority and takes the generator's footprint bit.
TEST(TangentAndSmoothConstraintGeneratorAlgo, TheUsersConstraintAbsorbsTheGeneratedOne)
{
    RecipeHarness harness = harnessFor(kLineArcJoin);
    const auto users =
        std::make_shared<TangentConstraint>(harness.document().curve("A1"), harness.document().curve("L1"));
    users->setZone(DimensionZone::Dominant);
    harness.seed(users, BitSet<2>(), 50);
    EXPECT_THAT(runAndDescribe<TangentDef>(harness, plainSettings<TangentDef>(7)),
                ElementsAreArray({"TangentConstraint [A1 L1] p50 Dominant fp{63}"}));
}

TEST(TangentAndSmoothConstraintGeneratorAlgo, AnEmptyContextReturnsTrue)
{
    TangentAndSmoothConstraintGeneratorAlgo algorithm{IConstraintGeneratorAlgorithm::Context()};
    algorithm.algoSettings(plainSettings<TangentDef>(7));
    IAutoDimensionAlgorithm& run = algorithm;
    EXPECT_TRUE(run.execute());
}

}  // namespace
}  // namespace Vemo
