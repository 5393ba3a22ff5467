// The symmetry constraint generator: views whose raster is mirror-symmetric and that hold a line segment on
// the mirror line get a SymmetryConstraint for every pair of mirrored points; nearly symmetric views and
// views without such a line get none.
#include "vemo/constraints/SymmetryConstraintGeneratorAlgo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "constraints/ConstraintTestSupport.h"
#include "support/HostViewStubs.h"

namespace Vemo {
namespace {

using ::testing::ElementsAreArray;

using SymmetryDef = HostAlgorithmDef<SymmetryConstraintGeneratorAlgo, AlgoSettings<SymmetryConstraintGeneratorAlgoDef>>;

// A U-shaped bracket 100 wide and 60 high, its slot 40 wide and 40 deep, drawn about a vertical construction
// centre line at x = 50 that runs past its bottom and top.
const char* const kBracket = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 100, "y": 0}, "P3": {"x": 100, "y": 60}, "P4": {"x": 70, "y": 60},
             "P5": {"x": 70, "y": 20}, "P6": {"x": 30, "y": 20}, "P7": {"x": 30, "y": 60}, "P8": {"x": 0, "y": 60},
             "M1": {"x": 50, "y": -10}, "M2": {"x": 50, "y": 70}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
             "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
             "L6": {"type": "SketchLine", "start_point": "P6", "end_point": "P7"},
             "L7": {"type": "SketchLine", "start_point": "P7", "end_point": "P8"},
             "L8": {"type": "SketchLine", "start_point": "P8", "end_point": "P1"},
             "CL": {"type": "SketchLine", "start_point": "M1", "end_point": "M2", "centerline": true,
                    "construction_geom": true}}
})";

// The bracket with its right side bulging out as a spline: every point still has its mirror image, the
// picture has none.
const char* const kNearlySymmetricBracket = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 100, "y": 0}, "P3": {"x": 100, "y": 60}, "P4": {"x": 70, "y": 60},
             "P5": {"x": 70, "y": 20}, "P6": {"x": 30, "y": 20}, "P7": {"x": 30, "y": 60}, "P8": {"x": 0, "y": 60},
             "M1": {"x": 50, "y": -10}, "M2": {"x": 50, "y": 70}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "S2": {"type": "SketchFixedSpline", "start_point": "P2", "end_point": "P3", "degree": 3,
                    "periodic": false, "rational": false, "knots": [0, 0, 0, 0, 1, 1, 1, 1],
                    "control_points": [{"x": 100, "y": 0}, {"x": 115, "y": 20}, {"x": 115, "y": 40},
                                       {"x": 100, "y": 60}]},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
             "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
             "L6": {"type": "SketchLine", "start_point": "P6", "end_point": "P7"},
             "L7": {"type": "SketchLine", "start_point": "P7", "end_point": "P8"},
             "L8": {"type": "SketchLine", "start_point": "P8", "end_point": "P1"},
             "CL": {"type": "SketchLine", "start_point": "M1", "end_point": "M2", "centerline": true,
                    "construction_geom": true}}
})";

// A rectangle 80 x 40 with a horizontal line through its middle from side to side.
const char* const kRectangleWithMiddleLine = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 80, "y": 0}, "P3": {"x": 80, "y": 40}, "P4": {"x": 0, "y": 40},
             "M1": {"x": 0, "y": 20}, "M2": {"x": 80, "y": 20}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "ML": {"type": "SketchLine", "start_point": "M1", "end_point": "M2"}}
})";

// The rectangle with lines through both middles.
const char* const kRectangleWithBothMiddleLines = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 80, "y": 0}, "P3": {"x": 80, "y": 40}, "P4": {"x": 0, "y": 40},
             "M1": {"x": 0, "y": 20}, "M2": {"x": 80, "y": 20}, "N1": {"x": 40, "y": 0}, "N2": {"x": 40, "y": 40}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "ML": {"type": "SketchLine", "start_point": "M1", "end_point": "M2"},
             "NL": {"type": "SketchLine", "start_point": "N1", "end_point": "N2"}}
})";

// A plain rectangle: symmetric both ways, no line on either middle.
const char* const kRectangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 80, "y": 0}, "P3": {"x": 80, "y": 40}, "P4": {"x": 0, "y": 40}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// Five rows: the rectangle with its middle line and two more lines across it at y = 10 and y = 30; the
// bottom side is drawn as two segments meeting at N1 (40, 0), so the bottom row holds three points.
const char* const kRowsOfDifferentCounts = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 80, "y": 0}, "P3": {"x": 80, "y": 40}, "P4": {"x": 0, "y": 40},
             "N1": {"x": 40, "y": 0}, "K1": {"x": 0, "y": 10}, "K2": {"x": 80, "y": 10},
             "M1": {"x": 0, "y": 20}, "M2": {"x": 80, "y": 20}, "J1": {"x": 0, "y": 30}, "J2": {"x": 80, "y": 30}},
  "curves": {"B1": {"type": "SketchLine", "start_point": "P1", "end_point": "N1"},
             "B2": {"type": "SketchLine", "start_point": "N1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "KL": {"type": "SketchLine", "start_point": "K1", "end_point": "K2"},
             "ML": {"type": "SketchLine", "start_point": "M1", "end_point": "M2"},
             "JL": {"type": "SketchLine", "start_point": "J1", "end_point": "J2"}}
})";

struct SymmetryCase {
    const char* name;
    const char* json;
    std::vector<std::string> expected;
};

// Mirrored groups pair position by position in the order of the view's dimension points; the middle group
// (the centre line's ends, the middle line's ends) stays unpaired.
const SymmetryCase kCases[] = {
    {"BracketAboutItsCentreLine",
     kBracket,
     {"SymmetryConstraint [P1 P2 CL] p7 Green fp{123}", "SymmetryConstraint [P8 P3 CL] p7 Green fp{123}",
      "SymmetryConstraint [P6 P5 CL] p7 Green fp{123}", "SymmetryConstraint [P7 P4 CL] p7 Green fp{123}"}},
    {"NearlySymmetricBracketNothing", kNearlySymmetricBracket, {}},
    // Symmetric both ways; only the horizontal middle holds a line.
    {"RectangleWithMiddleLine",
     kRectangleWithMiddleLine,
     {"SymmetryConstraint [P1 P4 ML] p7 Green fp{123}", "SymmetryConstraint [P2 P3 ML] p7 Green fp{123}"}},
    {"BothMiddleLines",
     kRectangleWithBothMiddleLines,
     {"SymmetryConstraint [P1 P4 ML] p7 Green fp{123}", "SymmetryConstraint [N1 N2 ML] p7 Green fp{123}",
      "SymmetryConstraint [P2 P3 ML] p7 Green fp{123}", "SymmetryConstraint [P1 P2 NL] p7 Green fp{123}",
      "SymmetryConstraint [M1 M2 NL] p7 Green fp{123}", "SymmetryConstraint [P4 P3 NL] p7 Green fp{123}"}},
    {"NoLineOnTheMiddleNothing", kRectangle, {}},
    // The rows at y = 0 (three points) and y = 40 (two) do not pair; those at y = 10 and y = 30 do.
    {"RowsOfDifferentCounts",
     kRowsOfDifferentCounts,
     {"SymmetryConstraint [K1 J1 ML] p7 Green fp{123}", "SymmetryConstraint [K2 J2 ML] p7 Green fp{123}"}},
    // Points only: the view yields no raster, so nothing is symmetric.
    {"NoGeometryNothing", R"({"points": {"A": {"x": 0, "y": 0}, "B": {"x": 10, "y": 0}}})", {}},
};

TEST(SymmetryConstraintGeneratorAlgo, PairsMirroredPointsAcrossTheMiddleLine)
{
    for (const SymmetryCase& c : kCases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = harnessFor(c.json);
        EXPECT_THAT(runAndDescribe<SymmetryDef>(harness, plainSettings<SymmetryDef>(7)), ElementsAreArray(c.expected));
        // Every constraint is a requirement of its own.
        EXPECT_EQ(harness.requirements().size(), c.expected.size());
    }
}

// The rectangle with its middle line as a host view whose list of curves also holds an empty entry and a
// line without geometry or end points: both are passed over.
TEST(SymmetryConstraintGeneratorAlgo, CurvesWithoutGeometryArePassedOver)
{
    using namespace HostStubs;
    auto view = std::make_shared<StubView>();
    std::vector<std::shared_ptr<StubPoint>> points;
    for (const auto& [x, y] :
         std::vector<std::pair<double, double>>{{0, 0}, {80, 0}, {80, 40}, {0, 40}, {0, 20}, {80, 20}}) {
        points.push_back(std::make_shared<StubPoint>(view, KrGePoint3d(x, y, 0), points.size()));
        view->pointList.push_back(points.back());
    }
    const auto addLine = [&](std::size_t from, std::size_t to) {
        CurveParts parts;
        parts.curve = std::make_unique<KrGeLineSeg3d>(points[from]->position(), points[to]->position());
        parts.start = points[from];
        parts.end = points[to];
        parts.id = 10 + view->edgeList.size();
        auto line = std::make_shared<OwnedStub<StubLine>>(view, std::move(parts));
        points[from]->linkCurve(line);
        points[to]->linkCurve(line);
        view->edgeList.push_back(line);
        return line;
    };
    addLine(0, 1);
    addLine(1, 2);
    addLine(2, 3);
    addLine(3, 0);
    const auto middle = addLine(4, 5);
    view->edgeList.push_back(nullptr);
    CurveParts empty;
    empty.id = 20;
    view->edgeList.push_back(std::make_shared<OwnedStub<StubLine>>(view, std::move(empty)));

    RecipeHarness harness(view);
    runAndDescribe<SymmetryDef>(harness, plainSettings<SymmetryDef>(7));
    std::vector<std::vector<std::shared_ptr<IViewGeometry>>> pairs;
    for (const auto& proposal : harness.proposals(ConstraintType::SymmetryConstraint)) {
        const auto& symmetry = static_cast<const SymmetryConstraint&>(*proposal);
        EXPECT_EQ(symmetry.symmetryLine(), middle);
        pairs.push_back({symmetry.geometry1(), symmetry.geometry2()});
    }
    EXPECT_EQ(pairs, (std::vector<std::vector<std::shared_ptr<IViewGeometry>>>{{points[0], points[3]},
                                                                               {points[1], points[2]}}));
}

// The user's own symmetry constraint of a pair absorbs the generated one and stays the user's.
TEST(SymmetryConstraintGeneratorAlgo, TheUsersConstraintAbsorbsTheGeneratedOne)
{
    RecipeHarness harness = harnessFor(kRectangleWithMiddleLine);
    const SketchDocument& d = harness.document();
    const auto users = std::make_shared<SymmetryConstraint>(d.point("P4"), d.point("P1"), d.curveAs<IViewLine>("ML"));
    users->setZone(DimensionZone::Dominant);
    harness.seed(users, BitSet<2>(), 50);
    EXPECT_THAT(runAndDescribe<SymmetryDef>(harness, plainSettings<SymmetryDef>(7)),
                ElementsAreArray({"SymmetryConstraint [P4 P1 ML] p50 Dominant fp{123}",
                                  "SymmetryConstraint [P2 P3 ML] p7 Green fp{123}"}));
}

TEST(SymmetryConstraintGeneratorAlgo, AnEmptyContextReturnsFalse)
{
    SymmetryConstraintGeneratorAlgo algorithm{IConstraintGeneratorAlgorithm::Context()};
    algorithm.algoSettings(plainSettings<SymmetryDef>(7));
    IAutoDimensionAlgorithm& run = algorithm;
    EXPECT_FALSE(run.execute());
}

TEST(SymmetryConstraintGeneratorAlgo, OnePairAtATime)
{
    RecipeHarness harness = harnessFor(kRectangleWithMiddleLine);
    SymmetryDef definition(kConstraintStage);
    auto algorithm = definition.createAlgorithm(harness.chainInfo(), harness.recipe(), plainSettings<SymmetryDef>(9));
    auto& symmetry = dynamic_cast<SymmetryConstraintGeneratorAlgo&>(*algorithm);
    AutoDimensionViewDataDimGeneratorContext element{&harness.chainInfo().viewData.front(), &harness.recipe()};
    const auto line = harness.document().curveAs<IViewLine>("ML");
    const auto p1 = harness.document().point("P1");
    // A missing point or line, or one point twice: nothing.
    symmetry.addSymmetryConstraintForPoints(p1, p1, line, element);
    symmetry.addSymmetryConstraintForPoints(p1, nullptr, line, element);
    symmetry.addSymmetryConstraintForPoints(p1, harness.document().point("P4"), nullptr, element);
    EXPECT_TRUE(harness.descriptions().empty());
    symmetry.addSymmetryConstraintForPoints(p1, harness.document().point("P4"), line, element);
    EXPECT_THAT(harness.descriptions(), ElementsAreArray({"SymmetryConstraint [P1 P4 ML] p9 Green fp{123}"}));
}

}  // namespace
}  // namespace Vemo
