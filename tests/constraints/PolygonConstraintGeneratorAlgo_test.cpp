// The polygon constraint generator: one PolygonConstraint per polygon loop, with the loop's corners (in
// loop order, the centre left out), its lines and the view's dimension point nearest to the corners' mean.
#include "vemo/constraints/PolygonConstraintGeneratorAlgo.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "constraints/ConstraintTestSupport.h"

namespace Vemo {
namespace {

using ::testing::UnorderedElementsAreArray;

using PolygonDef = HostAlgorithmDef<PolygonConstraintGeneratorAlgo, AlgoSettings<PolygonConstraintGeneratorAlgoDef>>;

// A regular hexagon of radius 10 about the origin (corners H1 to H6, sides S1 to S6) and the extra points.
std::string hexagonWith(const std::string& extraPoints)
{
    std::ostringstream points;
    points << std::setprecision(17);
    for (int i = 0; i < 6; ++i) {
        const double angle = i * 3.141592653589793 / 3.0;
        points << "\"H" << i + 1 << "\": {\"x\": " << 10.0 * std::cos(angle) << ", \"y\": " << 10.0 * std::sin(angle)
               << "}, ";
    }
    std::string curves;
    for (int i = 0; i < 6; ++i) {
        curves += std::string(i == 0 ? "" : ", ") + "\"S" + std::to_string(i + 1) +
                  "\": {\"type\": \"SketchLine\", \"start_point\": \"H" + std::to_string(i + 1) +
                  "\", \"end_point\": \"H" + std::to_string((i + 1) % 6 + 1) + "\"}";
    }
    return "{\"points\": {" + points.str() + extraPoints + "}, \"curves\": {" + curves + "}}";
}

const char* const kRectangle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 10, "y": 5}, "P4": {"x": 0, "y": 5},
             "M": {"x": 5, "y": 2.5}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// The first view point of every dimension point of the polygon loop, in loop order.
std::vector<std::shared_ptr<IViewPoint>> hexagonCorners(RecipeHarness& harness)
{
    for (const auto& loop : harness.chainInfo().viewData.front().loops()) {
        if (loop->getShapeType() == VemoCanonicalShapeType::Polygon) {
            std::vector<std::shared_ptr<IViewPoint>> corners;
            for (const auto& point : loop->points()) {
                corners.push_back(point->fungiblePoints().front());
            }
            return corners;
        }
    }
    ADD_FAILURE() << "no polygon loop";
    return {};
}

std::vector<std::shared_ptr<IViewLine>> hexagonSides(const RecipeHarness& harness)
{
    std::vector<std::shared_ptr<IViewLine>> sides;
    for (int i = 1; i <= 6; ++i) {
        sides.push_back(harness.document().curveAs<IViewLine>("S" + std::to_string(i)));
    }
    return sides;
}

// The one proposal of the recipe as a polygon constraint; empty (and a failure) when there is another number.
std::shared_ptr<PolygonConstraint> onlyPolygon(const RecipeHarness& harness)
{
    const auto polygons = harness.proposals(ConstraintType::PolygonConstraint);
    EXPECT_EQ(harness.requirements().size(), 1u);
    if (polygons.size() != 1) {
        ADD_FAILURE() << polygons.size() << " polygon constraints";
        return nullptr;
    }
    return std::static_pointer_cast<PolygonConstraint>(polygons.front());
}

TEST(PolygonConstraintGeneratorAlgo, HexagonWithACentrePoint)
{
    RecipeHarness harness = harnessFor(hexagonWith("\"C\": {\"x\": 0, \"y\": 0}"));
    runAndDescribe<PolygonDef>(harness, plainSettings<PolygonDef>(6));
    const auto polygon = onlyPolygon(harness);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->center(), harness.document().point("C"));
    EXPECT_EQ(polygon->polygonPoints(), hexagonCorners(harness));
    EXPECT_THAT(polygon->polygonLines(), UnorderedElementsAreArray(hexagonSides(harness)));
    EXPECT_EQ(polygon->priority(), 6);
    EXPECT_EQ(polygon->footPrintValue(), PolygonConstraintGeneratorAlgo::footPrint());
    EXPECT_TRUE(polygon->footPrintValue().test(95));
}

// Without a dimension point near its middle the centre is the view's nearest dimension point: here every
// corner is as near, so the corner first among the view's dimension points, which then leaves the corner
// list. (View analysis classifies a loop as a polygon only when a view point lies at its middle, so the
// test takes that point's dimension point out of the view data after analysis.)
TEST(PolygonConstraintGeneratorAlgo, WithoutACentreTheNearestPointIsTaken)
{
    RecipeHarness harness = harnessFor(hexagonWith("\"C\": {\"x\": 0, \"y\": 0}, \"FAR\": {\"x\": 100, \"y\": 100}"));
    AutoDimensionViewData& viewData = harness.chainInfo().viewData.front();
    viewData.removeDimensionPoint(KrGePoint3d(0, 0, 0));
    runAndDescribe<PolygonDef>(harness);
    const auto polygon = onlyPolygon(harness);
    ASSERT_NE(polygon, nullptr);
    std::shared_ptr<IViewPoint> firstCorner;
    for (const auto& point : viewData.getDimensionPoints()) {
        if (point->fungiblePoints().front() != harness.document().point("FAR")) {
            firstCorner = point->fungiblePoints().front();
            break;
        }
    }
    EXPECT_EQ(polygon->center(), firstCorner);
    std::vector<std::shared_ptr<IViewPoint>> corners = hexagonCorners(harness);
    corners.erase(std::remove(corners.begin(), corners.end(), firstCorner), corners.end());
    EXPECT_EQ(corners.size(), 5u);
    EXPECT_EQ(polygon->polygonPoints(), corners);
}

// Two points whose distances from the centre differ by less than 1e-6: the earlier dimension point wins.
TEST(PolygonConstraintGeneratorAlgo, NearlyEquallyNearPointsTheEarlierWins)
{
    RecipeHarness harness = harnessFor(hexagonWith(
        "\"C\": {\"x\": 0, \"y\": 0}, \"C1\": {\"x\": 0, \"y\": 5}, \"C2\": {\"x\": 0, \"y\": -5.0000005}"));
    AutoDimensionViewData& viewData = harness.chainInfo().viewData.front();
    viewData.removeDimensionPoint(KrGePoint3d(0, 0, 0));
    runAndDescribe<PolygonDef>(harness);
    std::shared_ptr<IViewPoint> earlier;
    for (const auto& point : viewData.getDimensionPoints()) {
        const auto& viewPoint = point->fungiblePoints().front();
        if (viewPoint == harness.document().point("C1") || viewPoint == harness.document().point("C2")) {
            earlier = viewPoint;
            break;
        }
    }
    ASSERT_NE(earlier, nullptr);
    const auto polygon = onlyPolygon(harness);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->center(), earlier);
}

TEST(PolygonConstraintGeneratorAlgo, ARectangleIsNoPolygon)
{
    RecipeHarness harness = harnessFor(kRectangle);
    EXPECT_TRUE(runAndDescribe<PolygonDef>(harness).empty());
}

}  // namespace
}  // namespace Vemo
