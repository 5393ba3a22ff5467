// The inter-loop axial point constraint generator: horizontal and vertical constraints between points of
// two loops (not between two ends of axial lines), between single points and between single points and
// loops, each kind at its own priority; and the text form of its settings.
#include "vemo/constraints/InterLoopAxialPointConstraintGeneratorAlgo.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/LoopUtils.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "constraints/ConstraintTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using ::testing::UnorderedElementsAreArray;

using InterLoopAxialPointDef =
    HostAlgorithmDef<InterLoopAxialPointConstraintGeneratorAlgo, InterLoopAxialPointConstraintGeneratorAlgoSettings>;

// A rectangle and, beside it, a circle whose centre lies at the height of the rectangle's bottom edge.
const char* const kRectangleAndCircle = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 10, "y": 5}, "P4": {"x": 0, "y": 5},
             "C": {"x": 20, "y": 0}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "H": {"type": "SketchCircle", "center_point": "C", "radius": 2}}
})";

const char* const kThreeSinglePoints = R"({
  "points": {"S1": {"x": 0, "y": 0}, "S2": {"x": 0, "y": 5}, "S3": {"x": 3, "y": 5}}
})";

// A lone line on y = 0, a single point on its extension and one above its end.
const char* const kLineAndSinglePoints = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "S1": {"x": 20, "y": 0}, "S2": {"x": 10, "y": 4}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"}}
})";

// Every single point lies on the extension of the lone line: the list is kept, nothing is made for it.
const char* const kLineAndPointsOnIt = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "S1": {"x": 20, "y": 0}, "S2": {"x": -5, "y": 0}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"}}
})";

struct InterLoopCase {
    const char* name;
    const char* json;
    std::vector<std::string> expected;
};

// Loop pairs at priority 3, single points among themselves at 5, single points to loops at 4.
const InterLoopCase kInterLoopCases[] = {
    {"CornersOnAxialEdgesAreNotTied", kTwoRectangles, {}},
    // View analysis lists the circle's loop before the rectangle's, so the centre heads the group of y = 0
    // and is tied to both bottom corners (see LoopPairInTheOrderGiven for the other order).
    {"CircleCentreToTheRectangleCorners",
     kRectangleAndCircle,
     {"HorizontalConstraint [C P1] p3 Green fp{71}", "HorizontalConstraint [C P2] p3 Green fp{71}"}},
    {"SinglePointsAmongThemselves",
     kThreeSinglePoints,
     {"VerticalConstraint [S1 S2] p5 Green fp{71}", "HorizontalConstraint [S2 S3] p5 Green fp{71}"}},
    {"SinglePointOnTheLineExtensionIsDropped", kLineAndSinglePoints, {"VerticalConstraint [S2 P2] p4 Green fp{71}"}},
    {"EveryPointOnTheLineKeepsTheListAndMakesNothing",
     kLineAndPointsOnIt,
     {"HorizontalConstraint [S2 S1] p5 Green fp{71}"}},
};

TEST(InterLoopAxialPointConstraintGeneratorAlgo, ProposesConstraintsBetweenPiecesOfGeometry)
{
    for (const InterLoopCase& c : kInterLoopCases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = harnessFor(c.json);
        auto settings = std::make_shared<InterLoopAxialPointConstraintGeneratorAlgoSettings>(3, 4, 5);
        EXPECT_THAT(runAndDescribe<InterLoopAxialPointDef>(harness, settings), UnorderedElementsAreArray(c.expected));
    }
}

// The loop whose points come first heads each group: from the rectangle only its first bottom corner is
// tied to the centre, from the circle the centre is tied to both corners.
TEST(InterLoopAxialPointConstraintGeneratorAlgo, LoopPairInTheOrderGiven)
{
    struct Order {
        bool rectangleFirst;
        std::vector<std::string> expected;
    };
    const Order orders[] = {
        {true, {"HorizontalConstraint [P1 C] p8 Green fp{71}"}},
        {false, {"HorizontalConstraint [C P1] p8 Green fp{71}", "HorizontalConstraint [C P2] p8 Green fp{71}"}},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.rectangleFirst ? "rectangle first" : "circle first");
        RecipeHarness harness = harnessFor(kRectangleAndCircle);
        InterLoopAxialPointDef definition(kConstraintStage);
        auto algorithm = definition.createAlgorithm(harness.chainInfo(), harness.recipe(),
                                                    definition.createAlgorithmSettings(TurnOn{}));
        auto* generator = dynamic_cast<InterLoopAxialPointConstraintGeneratorAlgo*>(algorithm.get());
        ASSERT_NE(generator, nullptr);
        AutoDimensionViewData& viewData = harness.chainInfo().viewData.front();
        AutoDimensionViewDataDimGeneratorContext element{&viewData, &harness.recipe()};
        std::shared_ptr<Loop> rectangle;
        std::shared_ptr<Loop> circle;
        for (const auto& loop : viewData.loops()) {
            (loop->curves().size() == 4 ? rectangle : circle) = loop;
        }
        ASSERT_TRUE(rectangle && circle);
        if (order.rectangleFirst) {
            generator->addAxialConsBetweenLoops(rectangle, circle, element, 8);
        } else {
            generator->addAxialConsBetweenLoops(circle, rectangle, element, 8);
        }
        EXPECT_THAT(harness.descriptions(), UnorderedElementsAreArray(order.expected));
    }
}

TEST(InterLoopAxialPointConstraintGeneratorAlgo, PlainSettingsGiveTheExtraPrioritiesTheirDefaults)
{
    RecipeHarness harness = harnessFor(kThreeSinglePoints);
    auto plain = std::make_shared<AlgoSettings<InterLoopAxialPointConstraintGeneratorAlgoDef>>(9, 1e-6, 1e-4);
    EXPECT_THAT(runAndDescribe<InterLoopAxialPointDef>(harness, plain),
                UnorderedElementsAreArray(std::vector<std::string>{"VerticalConstraint [S1 S2] p1 Green fp{71}",
                                                                   "HorizontalConstraint [S2 S3] p1 Green fp{71}"}));
}

TEST(InterLoopAxialPointConstraintGeneratorAlgoSettings, DefaultsAndName)
{
    const InterLoopAxialPointConstraintGeneratorAlgoSettings on{TurnOn{}};
    const InterLoopAxialPointConstraintGeneratorAlgoSettings off{TurnOff{}};
    const InterLoopAxialPointConstraintGeneratorAlgoSettings full;
    for (const auto* settings : {&on, &off, &full}) {
        EXPECT_EQ(settings->priorityValue(), 1);
        EXPECT_EQ(settings->distinctAndPointUsedByLoopAxialConstraintValue, 1);
        EXPECT_EQ(settings->distinctPointAxialConstraintValue, 1);
        EXPECT_DOUBLE_EQ(settings->linearTolerance(), 1e-6);
        EXPECT_DOUBLE_EQ(settings->angularTolerance(), 1e-4);
        EXPECT_EQ(settings->algoDefDescription(), "InterLoopAxialPointConstraintGeneratorAlgo");
    }
    EXPECT_TRUE(on.isEnabled());
    EXPECT_FALSE(off.isEnabled());
    EXPECT_TRUE(full.isEnabled());
}

TEST(InterLoopAxialPointConstraintGeneratorAlgoSettings, TextForm)
{
    InterLoopAxialPointConstraintGeneratorAlgoSettings settings(2, -7, 12);
    std::string text;
    settings.serializeData(text);
    EXPECT_EQ(text, "\t\t\t\t\t\t\"DistinctAndPointUsedByLoopAxialConstraintValue\": \"-7\",\n"
                    "\t\t\t\t\t\t\"DistinctPointAxialConstraintValue\": \"12\",\n");

    InterLoopAxialPointConstraintGeneratorAlgoSettings read{TurnOn{}};
    read.deserialize(settings.serialize());
    EXPECT_EQ(read.priorityValue(), 2);
    EXPECT_EQ(read.distinctAndPointUsedByLoopAxialConstraintValue, -7);
    EXPECT_EQ(read.distinctPointAxialConstraintValue, 12);

    read.deserializeKeyValue("DistinctPointAxialConstraintValue", "30");
    EXPECT_EQ(read.distinctPointAxialConstraintValue, 30);
    read.deserializeKeyValue("distinctPointAxialConstraintValue", "31");
    EXPECT_EQ(read.distinctPointAxialConstraintValue, 30);
    EXPECT_THROW(read.deserializeKeyValue("DistinctPointAxialConstraintValue", "abc"), std::invalid_argument);
    EXPECT_THROW(read.deserializeKeyValue("DistinctAndPointUsedByLoopAxialConstraintValue", "99999999999999999999"),
                 std::out_of_range);
    EXPECT_EQ(read.distinctPointAxialConstraintValue, 30);
}

// The run gives what its public steps give when called one by one in the order of the run: every pair of
// loops, the single points among themselves, every loop against the single points. The sketch has loops
// that share coordinates and loops that share none.
TEST(InterLoopAxialPointConstraintGeneratorAlgo, RunEqualsItsStepsOneByOne)
{
    const auto makeView = [] {
        auto view = SketchFixtures::makeView();
        for (int k = 0; k < 4; ++k) {
            const double x = 12.0 * k;
            const double y = k % 2 == 0 ? 0.0 : 0.5;
            SketchFixtures::addRectangle(view, x, y, x + 8.0, y + 4.0);
            SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, x + 8.0, 10.0 + k % 2), 1.5);
            SketchFixtures::addPoint(view, x + 8.0, 20.0);
        }
        SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 0, 30), SketchFixtures::addPoint(view, 10, 30));
        SketchFixtures::addPoint(view, 24.0, 30.0);
        return view;
    };
    RecipeHarness byRun(makeView());
    const auto settings = std::make_shared<InterLoopAxialPointConstraintGeneratorAlgoSettings>(3, 4, 5);
    const std::vector<std::string> ran = runAndDescribe<InterLoopAxialPointDef>(byRun, settings);
    EXPECT_GE(ran.size(), 10u);

    RecipeHarness bySteps(makeView());
    InterLoopAxialPointDef definition(kConstraintStage);
    auto algorithm = definition.createAlgorithm(bySteps.chainInfo(), bySteps.recipe(), settings);
    auto* generator = dynamic_cast<InterLoopAxialPointConstraintGeneratorAlgo*>(algorithm.get());
    ASSERT_NE(generator, nullptr);
    AutoDimensionViewData& viewData = bySteps.chainInfo().viewData.front();
    AutoDimensionViewDataDimGeneratorContext element{&viewData, &bySteps.recipe()};
    const auto& loops = viewData.loops();
    for (std::size_t i = 0; i + 1 < loops.size(); ++i) {
        for (std::size_t j = i + 1; j < loops.size(); ++j) {
            generator->addAxialConsBetweenLoopsForPointsUsedByLoop(loops[i], loops[j], element, 3);
        }
    }
    std::vector<std::shared_ptr<IViewPoint>> distinct = getDistinctPoints(loops);
    generator->addAxialConsForDistinctPoints(distinct, element, 5);
    for (const auto& loop : loops) {
        generator->addAxialConsBetweenDistinctAndPointUsedByLoops(loop, distinct, element, 4);
    }
    EXPECT_EQ(bySteps.descriptions(), ran);
}

}  // namespace
}  // namespace Vemo
