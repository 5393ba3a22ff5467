// Tests of the merger of angular dimensions of equal angle: which angular dimensions of a loop become
// one requirement (angles within the settings' angular tolerance, both lines in the loop), and that
// nothing else changes.
#include "vemo/modifiers/AngularDimensionsWithSameMeasuringAngleMergingAlgo.h"

#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/MergeModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using merger_test::bits;
using merger_test::lines;
using merger_test::printed;

// Three corners, each a horizontal line Hn and a ray Rn from its start: at 30 degrees (corner 1), at
// 30.00003 degrees (corner 2, 5e-7 radians more) and at 31 degrees (corner 3).
std::string cornersJson()
{
    // Returns the JSON point 10 units from the corner (x, 0) in the given direction, so all rays
    // have the same length and corners differ in their angle alone.
    const auto ray = [](double x, double degrees) {
        constexpr double kPi = 3.14159265358979323846;
        const double radians = degrees * kPi / 180.0;
        std::ostringstream text;
        // Seventeen significant digits let a double survive the trip through text. With the
        // stream's default of six, the y of C2, about 5.0000045, would be written as 5 and the
        // tiny difference between corners 1 and 2 would be lost.
        text << std::setprecision(17) << "{\"x\": " << x + 10 * std::cos(radians)
             << ", \"y\": " << 10 * std::sin(radians) << "}";
        return text.str();
    };
    return R"({
      "points": {"A1": {"x": 0, "y": 0}, "B1": {"x": 10, "y": 0}, "C1": )" +
           ray(0, 30) + R"(,
                 "A2": {"x": 20, "y": 0}, "B2": {"x": 30, "y": 0}, "C2": )" +
           ray(20, 30.00003) + R"(,
                 "A3": {"x": 40, "y": 0}, "B3": {"x": 50, "y": 0}, "C3": )" +
           ray(40, 31) + R"(},
      "curves": {"H1": {"type": "SketchLine", "start_point": "A1", "end_point": "B1"},
                 "R1": {"type": "SketchLine", "start_point": "A1", "end_point": "C1"},
                 "H2": {"type": "SketchLine", "start_point": "A2", "end_point": "B2"},
                 "R2": {"type": "SketchLine", "start_point": "A2", "end_point": "C2"},
                 "H3": {"type": "SketchLine", "start_point": "A3", "end_point": "B3"},
                 "R3": {"type": "SketchLine", "start_point": "A3", "end_point": "C3"}}
    })";
}

// Merged and unmerged dimensions print the same text: this merger leaves priority 100 and
// footprint {38} as they were and adds no bit of its own. A merge shows solely in how the expected
// lines are nested, one inner list per requirement.
std::string line(const char* edge1, const char* edge2)
{
    return std::string("AngularDimension [") + edge1 + " " + edge2 + "] p100 Green fp{38}";
}

class AngularMergingTest : public testing::Test {
protected:
    AngularDimensionsWithSameMeasuringAngleMergingAlgoDef merger;

    // Takes the lines from the harness's own document, the same source loopOf uses, because a
    // dimension is grouped in a loop only if both its lines belong to that loop.
    static std::shared_ptr<AngularDimension> angular(const RecipeHarness& harness, const char* first,
                                                     const char* second)
    {
        return std::make_shared<AngularDimension>(harness.document().curveAs<IViewLine>(first),
                                                  harness.document().curveAs<IViewLine>(second));
    }

    // A loop of the document's curves (its points are those the curves end at).
    static std::shared_ptr<Loop> loopOf(const RecipeHarness& harness, const std::vector<std::string>& curveIds)
    {
        // The curves need not connect or close, which lets a test put any corners into one loop.
        // One point is added per curve, its start, so H1 and R1 both contribute A1.
        Loop::Curves curves;
        Loop::Points points;
        for (const auto& id : curveIds) {
            const auto curve = harness.document().curve(id);
            curves.push_back(curve);
            points.push_back(NonFungibleDimensionPoint::get(curve->startPoint()));
        }
        return std::make_shared<Loop>(curves, points);
    }
};

TEST_F(AngularMergingTest, TheFourRightAnglesOfARectangleBecomeOneRequirement)
{
    RecipeHarness harness(DrawingFixtures::rectangle());
    // Grouping works loop by loop, so without a loop the four dimensions would stay apart; the
    // assertion stops the test here rather than letting it fail later with a less clear message.
    ASSERT_EQ(harness.chainInfo().viewData.front().loops().size(), 1U);
    // The pairs walk round the rectangle and close with L4 and L1, so every corner gives one right
    // angle. Each is seeded as its own requirement, and the merged one lists them in this order.
    for (const auto& [first, second] :
         std::vector<std::pair<const char*, const char*>>{{"L1", "L2"}, {"L2", "L3"}, {"L3", "L4"}, {"L4", "L1"}}) {
        harness.seed(angular(harness, first, second), bits({38}), 100);
    }
    const auto result = harness.run(merger);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    EXPECT_EQ(lines(harness),
              (RequirementLines{{line("L1", "L2"), line("L2", "L3"), line("L3", "L4"), line("L4", "L1")}}))
        << printed(lines(harness));
}

TEST_F(AngularMergingTest, AnglesWithinTheToleranceOfOneLoopMerge)
{
    struct Case {
        const char* name;
        double angularTolerance;
        std::vector<std::vector<std::string>> loops;
        RequirementLines expected;
    };
    const std::vector<std::string> all = {"H1", "R1", "H2", "R2", "H3", "R3"};
    // Corners 1 and 2 differ by 0.00003 degrees, about 5.2e-7 radians: inside 1e-4 but outside
    // 1e-8. Corner 3 is about 0.01745 radians away, which only the tolerance 0.02 takes in. The
    // last two rows keep 1e-4, at which corners 1 and 2 would merge in a single loop, so there the
    // split of the loops alone keeps them apart.
    const Case cases[] = {
        {"one loop: 30 and 30.00003 degrees merge, 31 stays",
         1e-4,
         {all},
         {{line("H1", "R1"), line("H2", "R2")}, {line("H3", "R3")}}},
        {"a coarse tolerance takes 31 degrees in",
         0.02,
         {all},
         {{line("H1", "R1"), line("H2", "R2"), line("H3", "R3")}}},
        {"a fine tolerance keeps 30.00003 apart",
         1e-8,
         {all},
         {{line("H1", "R1")}, {line("H2", "R2")}, {line("H3", "R3")}}},
        {"equal angles in different loops stay apart",
         1e-4,
         {{"H1", "R1"}, {"H2", "R2", "H3", "R3"}},
         {{line("H1", "R1")}, {line("H2", "R2")}, {line("H3", "R3")}}},
        {"a dimension whose lines lie in different loops is never grouped",
         1e-4,
         {{"H1", "R1", "H2"}, {"R2", "H3", "R3"}},
         {{line("H1", "R1")}, {line("H2", "R2")}, {line("H3", "R3")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A run regroups the recipe's requirements, so every row needs a new harness to start from
        // three separate ones.
        RecipeHarness harness = RecipeHarness::fromJson(cornersJson());
        std::vector<std::shared_ptr<Loop>> loops;
        for (const auto& ids : c.loops) {
            loops.push_back(loopOf(harness, ids));
        }
        // Replaces whatever loops the harness built from the sketch; this has to come before the
        // run, which groups by the loops it finds in the view data.
        harness.chainInfo().viewData.front().setLoops(std::move(loops));
        harness.seed(angular(harness, "H1", "R1"), bits({38}), 100);
        harness.seed(angular(harness, "H2", "R2"), bits({38}), 100);
        harness.seed(angular(harness, "H3", "R3"), bits({38}), 100);
        // Only the third argument, the angular tolerance in radians, varies between rows.
        harness.run(merger, std::make_shared<AlgoSettings<AngularDimensionsWithSameMeasuringAngleMergingAlgoDef>>(
                                1, 1e-6, c.angularTolerance));
        EXPECT_EQ(lines(harness), c.expected) << printed(lines(harness));
    }
}

// All four angles are 90 degrees, so nothing but the two exclusions keeps them from becoming one
// requirement.
TEST_F(AngularMergingTest, SharedRequirementsAndOtherViewsAreLeftAlone)
{
    RecipeHarness harness(DrawingFixtures::rectangle());
    const SketchDocument other = DrawingFixtures::rectangle();
    // Two right angles already alternatives of one requirement, and two of another view.
    const auto shared = harness.seed(angular(harness, "L1", "L2"), bits({38}), 100);
    // Passing the requirement returned by the first seed makes this dimension its second
    // alternative instead of opening a new requirement.
    harness.seed(angular(harness, "L3", "L4"), bits({38}), 100, shared);
    // These lines have the same names and coordinates as the harness's own but come from a
    // separately built document; equal geometry is not enough to count as part of the view's loop.
    harness.seed(std::make_shared<AngularDimension>(other.curveAs<IViewLine>("L1"), other.curveAs<IViewLine>("L2")),
                 bits({38}), 100);
    harness.seed(std::make_shared<AngularDimension>(other.curveAs<IViewLine>("L3"), other.curveAs<IViewLine>("L4")),
                 bits({38}), 100);
    // Taken after the last seed, so the comparison covers the grouping, order, priorities and
    // footprints of all four dimensions.
    const RequirementLines before = lines(harness);
    // The run reports true even though it merged nothing: finding no group is not a failure.
    EXPECT_TRUE(merger_test::runConstructed<AngularDimensionsWithSameMeasuringAngleMergingAlgo>(harness, nullptr));
    EXPECT_EQ(lines(harness), before);
}

}  // namespace
}  // namespace Vemo
